// The consent answers' file: one "identifier=yes|no" line per answered identifier.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine_api/Consent.h"
#include "engine_api/Engine.h"
#include "engine_api/Files.h"
#include "engine_api/Log.h"

namespace eng {

namespace consentfile {

std::string FilePath(const Engine& e) {
    return (std::filesystem::path(e.dataDir()) / kConsentFileName).string();
}

/// The well-formed answers of the file; `damaged` tells whether any line did not read as one.
std::map<std::string, ConsentStatus> ReadAnswers(const std::string& path, bool& damaged) {
    damaged = false;
    std::map<std::string, ConsentStatus> answers;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened, as before the first answer, yields no answers and does not
    // count as damaged.
    if (!in) return answers;
    std::string line;
    while (std::getline(in, line)) {
        // Binary mode keeps carriage returns, so they are stripped here to let files with Windows
        // line ends read.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        size_t eq = line.find('=');
        std::string id = eq == std::string::npos ? std::string() : line.substr(0, eq);
        std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
        // "ads=yes" is accepted; "ads", "=yes" and "ads=maybe" are each damaged. The value's case
        // matters.
        if (id.empty() || (value != "yes" && value != "no")) {
            damaged = true;
            continue;
        }
        // When an identifier is repeated, the last well-formed line wins.
        answers[id] = value == "yes" ? ConsentStatus::Yes : ConsentStatus::No;
    }
    return answers;
}

}  // namespace consentfile

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Yes:
            return "Yes";
        case ConsentStatus::No:
            return "No";
        case ConsentStatus::Unanswered:
            break;
    }
    return "Unanswered";
}

// Reads the file anew on each call, so the result follows what is on disk. Damage elsewhere in the
// file does not affect an answer that reads; the warning comes only when this identifier has none.
ConsentStatus Consent::Status(const std::string& id) const {
    bool damaged = false;
    std::string path = consentfile::FilePath(engine_);
    auto answers = consentfile::ReadAnswers(path, damaged);
    auto it = answers.find(id);
    if (it != answers.end()) return it->second;
    if (damaged)
        engine_.log().Warning("consent file " + path + " is damaged; \"" + id + "\" reads as unanswered");
    return ConsentStatus::Unanswered;
}

bool Consent::SetStatus(const std::string& id, ConsentStatus status) {
    // These characters would break the line format: "a=b" stored as "a=b=yes" would read back as
    // identifier "a" with the value "b=yes".
    if (id.empty() || id.find_first_of("=\r\n") != std::string::npos) {
        engine_.log().Warning("consent identifier not stored (empty, or holds '=' or a line break)");
        return false;
    }
    bool damaged = false;
    std::string path = consentfile::FilePath(engine_);
    // Damaged lines are dropped: the file is written whole again from the answers that still read.
    auto answers = consentfile::ReadAnswers(path, damaged);
    // Unanswered has no written form; it is the absence of a line, so setting it removes the
    // entry.
    if (status == ConsentStatus::Unanswered)
        answers.erase(id);
    else
        answers[id] = status;
    std::ostringstream text;
    for (const auto& [key, value] : answers)
        text << key << '=' << (value == ConsentStatus::Yes ? "yes" : "no") << '\n';
    std::string error;
    // The whole file is replaced even for one changed answer, and false tells the caller it was
    // not stored.
    if (!WriteFileDurably(path, text.str(), error)) {
        engine_.log().Error("consent answer not stored: " + error);
        return false;
    }
    return true;
}

}  // namespace eng
