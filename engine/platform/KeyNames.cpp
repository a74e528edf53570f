/*
 * Translates key names written by people into one fixed spelling. CanonicalKeyName cuts a chord at
 * each plus sign, sends the parts through OneKey and joins the results in the order written.
 * OneKey tries single characters, function keys, full names and then aliases, and an empty result
 * from it makes the whole chord empty.
 */
#include "engine/platform/KeyNames.h"

#include <array>
#include <cctype>

namespace eng {

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative char values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string OneKey(std::string_view w) {
    // Letters become upper case and digits stay: "z" gives "Z". This also takes a lone "f" before
    // the function key test.
    if (w.size() == 1 && std::isalnum(static_cast<unsigned char>(w[0])))
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(w[0]))));
    if (w.size() >= 2 && w.size() <= 3 && (w[0] == 'F' || w[0] == 'f')) {
        int n = 0;
        // A character that is not a digit drives n negative, and later digits keep it there: "Fx1"
        // goes to -100, then -999. "f12" goes to 1, then 12.
        for (char c : w.substr(1))
            n = std::isdigit(static_cast<unsigned char>(c)) ? n * 10 + (c - '0') : -100;
        if (n >= 1 && n <= 12) {
            std::string name(1, 'F');  // built in two steps: GCC 12 warns wrongly about "F" + text
            name += std::to_string(n);
            return name;
        }
    }
    static constexpr std::array<std::string_view, 13> kNames = {
        "Escape",    "Space",     "Up",         "Down",   "Left", "Right",    "LeftCtrl",
        "RightCtrl", "LeftShift", "RightShift", "Return", "Tab",  "Backspace"};
    // Returns the table's spelling, not the caller's, so "leftctrl" gives "LeftCtrl".
    for (std::string_view n : kNames)
        if (SameLetters(w, n)) return std::string(n);
    if (SameLetters(w, "Delete") || SameLetters(w, "Del")) return "Delete";
    struct Alias {
        std::string_view written, name;
    };
    // Names without a side mean the left key. Whole words are compared, so "Back" gives Escape
    // while "Backspace" remains its own key.
    static constexpr std::array<Alias, 12> kAliases = {{{"Esc", "Escape"},
                                                        {"Back", "Escape"},
                                                        {"Ctrl", "LeftCtrl"},
                                                        {"Control", "LeftCtrl"},
                                                        {"LCtrl", "LeftCtrl"},
                                                        {"RCtrl", "RightCtrl"},
                                                        {"Shift", "LeftShift"},
                                                        {"LShift", "LeftShift"},
                                                        {"RShift", "RightShift"},
                                                        {"Enter", "Return"},
                                                        {"Spacebar", "Space"},
                                                        {"Backspace", "Backspace"}}};
    for (const Alias& a : kAliases)
        if (SameLetters(w, a.written)) return std::string(a.name);
    return {};
}

}  // namespace

std::string CanonicalKeyName(std::string_view written) {
    std::string out;
    size_t start = 0;
    for (;;) {
        size_t plus = written.find('+', start);
        std::string key = OneKey(written.substr(start, plus == std::string_view::npos ? plus : plus - start));
        // One unknown part spoils the chord. "Ctrl+" fails too, since its last part is empty, and
        // so does "Ctrl + Z", because blanks are not trimmed.
        if (key.empty()) return {};
        if (!out.empty()) out += '+';
        out += key;
        if (plus == std::string_view::npos) return out;
        start = plus + 1;
    }
}

}  // namespace eng
