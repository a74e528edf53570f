#pragma once
// Scripted runs of the game scene that share one data directory, so that a second run sees what the
// first one stored (a restart of the app), and reading the report's interface list.

#include <string>
#include <vector>

#include "support/GameRunSupport.h"

namespace camtest {

/// Runs the game scene headless for `frames` frames with `script` in `dir` (data in `dir`/data, kept
/// between runs) and returns the report.
inline gametest::GameReport RunIn(const std::filesystem::path& dir, const std::string& script, int frames) {
    apptest::WriteFile(dir / "script.txt", script);
    std::filesystem::remove(dir / "report.json");
    auto r =
        apptest::RunSandbox(dir, "--headless --scene game --fixed-dt 0.016666667 --data-dir data --frames " +
                                     std::to_string(frames) + " --script script.txt --report report.json");
    gametest::GameReport rep;
    rep.status = r.status;
    rep.err = r.err;
    rep.text = apptest::ReadFile(dir / "report.json");
    return rep;
}

/// True when the report's interface list holds an element named `name`.
inline bool InUi(const std::string& report, const std::string& name) {
    size_t ui = report.find("\"ui\": [");
    return ui != std::string::npos && report.find("\"name\": \"" + name + "\"", ui) != std::string::npos;
}

/// The text the interface element `name` shows in the report's list; empty when absent.
inline std::string UiText(const std::string& report, const std::string& name) {
    size_t ui = report.find("\"ui\": [");
    if (ui == std::string::npos) return {};
    size_t at = report.find("\"name\": \"" + name + "\"", ui);
    if (at == std::string::npos) return {};
    size_t t = report.find("\"text\": \"", at);
    if (t == std::string::npos) return {};
    t += 9;
    return report.substr(t, report.find('"', t) - t);
}

/// The numbers of the array `key` in `section` of the report (e.g. the camera's "position").
inline std::vector<double> Array(const gametest::GameReport& r, const std::string& key,
                                 const std::string& section) {
    std::vector<double> out;
    size_t from = r.text.find("\"" + section + "\"");
    if (from == std::string::npos) return out;
    size_t at = r.text.find("\"" + key + "\": [", from);
    if (at == std::string::npos) return out;
    const char* p = r.text.c_str() + at + key.size() + 5;
    while (*p && *p != ']') {
        char* end = nullptr;
        out.push_back(std::strtod(p, &end));
        if (end == p) break;
        p = end;
        while (*p == ',' || *p == ' ') ++p;
    }
    return out;
}

/// The value of a setting in the report, NaN when absent.
inline double Setting(const gametest::GameReport& r, const std::string& key) {
    return r.Number(key, "settings");
}

}  // namespace camtest
