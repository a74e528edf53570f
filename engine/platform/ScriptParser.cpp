/*
 * Turns script text into events, one for each line that holds words, and stops at the first bad
 * line. Parse cuts out a line, drops its comment, splits it into words and passes them to
 * ParseLine, which checks them and fills in one event. The words are views into the caller's text,
 * which must stay alive during parsing, while the events hold their own copies. A result carries
 * events or an error, never both; an empty script gives neither.
 */
#include "engine/platform/ScriptParser.h"

#include "engine/platform/KeyNames.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace {

// Words of a line; a double-quoted run (with \" and \\ escapes) belongs to the word it is in,
// blanks included, and stays quoted in the word.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // The word starts here and may open a quote part-way: a" b"c is one word of six
        // characters.
        size_t start = i;
        bool quoted = false;
        for (; i < line.size(); ++i) {
            char c = line[i];
            // Steps over the escaped character so that \" does not end the quoted run.
            if (quoted && c == '\\' && i + 1 < line.size()) {
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && (c == ' ' || c == '\t')) {
                break;
            }
        }
        // Trailing blanks leave i equal to start, and no empty word is added.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The line without its comment: a "#" starts one only at the start of the line or after a blank,
// and never inside quotes (so "Button#2" and "a # b" in quotes stay whole). Sets `unterminated`
// when a quote is left open.
std::string_view StripComment(std::string_view line, bool& unterminated) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size())
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            unterminated = false;
            return line.substr(0, i);
        }
    }
    unterminated = quoted;
    return line;
}

// A word that is one quoted run ("..."), unescaped into `out`; false when the word is not quoted.
// Inside the quotes \" stands for a quote and \\ for a backslash; any other backslash stays.
bool Unquote(std::string_view word, std::string& out) {
    // The length test comes first because a lone quote character is both front and back of its
    // word.
    if (word.size() < 2 || word.front() != '"' || word.back() != '"') return false;
    std::string_view inner = word.substr(1, word.size() - 2);
    out.clear();
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '"') return false;  // two quoted runs glued together: not one value
        if (inner[i] == '\\' && i + 1 < inner.size() && (inner[i + 1] == '"' || inner[i + 1] == '\\')) {
            out += inner[++i];
        } else {
            out += inner[i];
        }
    }
    return true;
}

// The whole word must be used up, so 1.5x fails. from_chars ignores the locale, takes no leading
// plus sign and accepts inf and nan, which the isfinite test then turns away.
bool ParseFloat(std::string_view w, float& out) {
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size() && std::isfinite(out);
}

template <class T>
bool ParseInt(std::string_view w, T& out) {
    // Overflow sets ec, and a leftover such as the .0 of 12.0 leaves ptr short of the end; both
    // are refused.
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

/// Parses the words of one non-empty line into `ev`; returns an error text (without the location).
std::string ParseLine(const std::vector<std::string_view>& w, std::string_view rest, ScriptEvent& ev) {
    // w[0] exists because Parse skips lines without words.
    if (!ParseInt(w[0], ev.frame) || ev.frame < 0)
        return "frame '" + std::string(w[0]) + "' is not a non-negative integer";
    if (w.size() < 2) return "missing verb after the frame number";
    std::string verb(w[1]);
    size_t args = w.size() - 2;
    // Gives an empty text when there are exactly n arguments. With 5 up now, args is 1 against n =
    // 0, and w[2 + 0] names the extra word now.
    auto count = [&](size_t n, const char* usage) -> std::string {
        if (args < n) return "'" + verb + "' needs " + usage;
        if (args > n) return "'" + verb + "' takes " + usage + ", got extra '" + std::string(w[2 + n]) + "'";
        return {};
    };
    // Reads w[at] and w[at + 1] without a bounds check, so count must have passed first.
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
    if (verb == "wheel") {
        ev.verb = ScriptVerb::Wheel;
        if (auto e = count(1, "DY"); !e.empty()) return e;
        // The notches go into point.y; point.x keeps its default.
        if (!ParseFloat(w[2], ev.point.y)) return "'wheel': '" + std::string(w[2]) + "' is not a number";
        return {};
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
        // Known keys in any letter case or alias become the game's names; others stay as written
        // (the runner warns when it presses them).
        ev.name = CanonicalKeyName(w[2]);
        if (ev.name.empty()) ev.name = std::string(w[2]);
        return {};
    }
    if (verb == "stick") {
        ev.verb = ScriptVerb::Stick;
        if (auto e = count(3, "NAME X Y"); !e.empty()) return e;
        ev.name = std::string(w[2]);
        return point(3, ev.point);
    }
    if (verb == "pad") {
        ev.verb = ScriptVerb::Pad;
        if (auto e = count(3, "NAME X Y"); !e.empty()) return e;
        ev.name = std::string(w[2]);
        return point(3, ev.point);
    }
    if (verb == "text") {
        ev.verb = ScriptVerb::Text;
        if (auto e = count(1, "one \"quoted\" TEXT"); !e.empty()) return e;
        // A word without quotes is taken as it stands, backslashes included. One with a quote
        // anywhere must be a single quoted run, so a"b" is an error.
        if (w[2].find('"') == std::string_view::npos)
            ev.name = std::string(w[2]);
        else if (!Unquote(w[2], ev.name))
            return "'text': " + std::string(w[2]) + " is not one quoted text";
        return {};
    }
    if (verb == "click") {
        ev.verb = ScriptVerb::Click;
        // Checks just the minimum, since the name may hold blanks: 5 click Start Game gives the
        // name Start Game, with its inner spacing and any quotes kept.
        if (args < 1) return "'click' needs an element NAME";
        ev.name = std::string(rest);
        return {};
    }
    if (verb == "set") {
        ev.verb = ScriptVerb::Set;
        // The last word is the value and everything between it and the verb is the name: 5 set Max
        // Speed 3 gives the name Max Speed and the value 3.
        if (args < 2) return "'set' needs NAME VALUE";
        if (w.back().find('"') == std::string_view::npos)
            ev.value = std::string(w.back());
        else if (!Unquote(w.back(), ev.value))
            return "'set': value " + std::string(w.back()) + " is not one quoted text";
        // Both views point into the same line, so the pointer difference is the length of the name
        // plus the blanks after it. Two or more arguments guarantee that the value starts after
        // rest does.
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
    // With <=, text ending in a line break gets one more, empty pass, which is skipped below.
    // Without a final break, end is text.size() and pos becomes one past it, which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // Takes off the carriage return of Windows line endings, which would otherwise stick to
        // the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        bool unterminated = false;
        line = StripComment(line, unterminated);
        auto words = SplitWords(line);
        if (words.empty()) continue;
        // Everything after the verb, trimmed: names that may hold spaces.
        std::string_view rest;
        if (words.size() > 2) {
            // words[2] is a view into line, so the pointer difference is its offset there.
            rest = line.substr(static_cast<size_t>(words[2].data() - line.data()));
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
        }
        ScriptEvent ev;
        ev.line = lineNo;
        // An open quote is reported ahead of other errors, because it has swallowed the rest of
        // the line into one word and a later message would mislead.
        std::string e = unterminated ? "a quote is not closed" : std::string();
        if (e.empty()) e = ParseLine(words, rest, ev);
        if (!e.empty()) {
            // Drops the events already read, so a caller cannot run half a script.
            result.events.clear();
            result.error = fileName + ":" + std::to_string(lineNo) + ": " + e;
            return result;
        }
        // Events stay in file order; nothing here sorts them by frame.
        result.events.push_back(std::move(ev));
    }
    return result;
}

ScriptParseResult ScriptParser::ParseFile(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    // Checked before opening because some platforms open a directory as a stream without an error.
    // Anything else leaves the stream closed, which the test below reports.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty buffer would set the fail bit on text, so an empty file skips the copy
    // and parses as a script without events.
    if (in && in.peek() != std::ifstream::traits_type::eof()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
        ScriptParseResult r;
        r.error = path + ": cannot read the script file";
        return r;
    }
    return Parse(text.str(), path);
}

}  // namespace eng
