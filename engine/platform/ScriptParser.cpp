#include "engine/platform/ScriptParser.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ParseFloat(std::string_view w, float& out) {
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(out);
}

template <class T>
bool ParseInt(std::string_view w, T& out) {
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

/// Parses the words of one non-empty line into `ev`; returns an error text (without the location).
std::string ParseLine(const std::vector<std::string_view>& w, std::string_view rest, ScriptEvent& ev) {
    if (!ParseInt(w[0], ev.frame) || ev.frame < 0)
        return "frame '" + std::string(w[0]) + "' is not a non-negative integer";
    if (w.size() < 2) return "missing verb after the frame number";
    std::string verb(w[1]);
    size_t args = w.size() - 2;
    auto count = [&](size_t n, const char* usage) -> std::string {
        if (args < n) return "'" + verb + "' needs " + usage;
        if (args > n) return "'" + verb + "' takes " + usage + ", got extra '" + std::string(w[2 + n]) + "'";
        return {};
    };
    auto point = [&](size_t at, Vector2& p) -> std::string {
        if (!ParseFloat(w[at], p.x)) return "'" + verb + "': '" + std::string(w[at]) + "' is not a number";
        if (!ParseFloat(w[at + 1], p.y))
            return "'" + verb + "': '" + std::string(w[at + 1]) + "' is not a number";
        return {};
    };
    if (verb == "down" || verb == "move") {
        ev.verb = verb == "down" ? ScriptVerb::PointerDown : ScriptVerb::PointerMove;
        if (auto e = count(2, "X Y"); !e.empty()) return e;
        return point(2, ev.point);
    }
    if (verb == "up") {
        ev.verb = ScriptVerb::PointerUp;
        return count(0, "no arguments");
    }
    if (verb == "touch") {
        ev.verb = ScriptVerb::Touch;
        if (auto e = count(4, "ID down|move|up X Y"); !e.empty()) return e;
        if (!ParseInt(w[2], ev.touchId) || ev.touchId < 0)
            return "'touch': id '" + std::string(w[2]) + "' is not a non-negative integer";
        if (w[3] == "down")
            ev.phase = TouchPhase::Began;
        else if (w[3] == "move")
            ev.phase = TouchPhase::Moved;
        else if (w[3] == "up")
            ev.phase = TouchPhase::Ended;
        else
            return "'touch': phase '" + std::string(w[3]) + "' is not down, move or up";
        return point(4, ev.point);
    }
    if (verb == "key" || verb == "keydown" || verb == "keyup") {
        ev.verb = verb == "key"       ? ScriptVerb::Key
                  : verb == "keydown" ? ScriptVerb::KeyDown
                                      : ScriptVerb::KeyUp;
        if (auto e = count(1, "a key NAME"); !e.empty()) return e;
        ev.name = std::string(w[2]);
        return {};
    }
    if (verb == "stick") {
        ev.verb = ScriptVerb::Stick;
        if (auto e = count(3, "NAME X Y"); !e.empty()) return e;
        ev.name = std::string(w[2]);
        return point(3, ev.point);
    }
    if (verb == "click") {
        ev.verb = ScriptVerb::Click;
        if (args < 1) return "'click' needs an element NAME";
        ev.name = std::string(rest);
        return {};
    }
    if (verb == "set") {
        ev.verb = ScriptVerb::Set;
        if (args < 2) return "'set' needs NAME VALUE";
        ev.value = std::string(w.back());
        std::string_view name = rest.substr(0, static_cast<size_t>(w.back().data() - rest.data()));
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
        ev.name = std::string(name);
        return {};
    }
    if (verb == "screenshot" || verb == "report") {
        ev.verb = verb == "screenshot" ? ScriptVerb::Screenshot : ScriptVerb::Report;
        if (auto e = count(1, "a FILE"); !e.empty()) return e;
        ev.name = std::string(w[2]);
        return {};
    }
    return "unknown verb '" + verb + "'";
}

}  // namespace

ScriptParseResult ScriptParser::Parse(std::string_view text, const std::string& fileName) {
    ScriptParseResult result;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto words = SplitWords(line);
        if (words.empty()) continue;
        // Everything after the verb, trimmed: names that may hold spaces.
        std::string_view rest;
        if (words.size() > 2) {
            rest = line.substr(static_cast<size_t>(words[2].data() - line.data()));
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
        }
        ScriptEvent ev;
        ev.line = lineNo;
        if (std::string e = ParseLine(words, rest, ev); !e.empty()) {
            result.events.clear();
            result.error = fileName + ":" + std::to_string(lineNo) + ": " + e;
            return result;
        }
        result.events.push_back(std::move(ev));
    }
    return result;
}

ScriptParseResult ScriptParser::ParseFile(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    std::ostringstream text;
    if (in && in.peek() != std::ifstream::traits_type::eof()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        ScriptParseResult r;
        r.error = path + ": cannot read the script file";
        return r;
    }
    return Parse(text.str(), path);
}

}  // namespace eng
