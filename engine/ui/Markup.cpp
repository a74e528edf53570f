// Rich-text markup: <b>…</b> and <color=…>…</color>, nested. A tag is honoured only when it is known
// and properly closed; everything else stays in the text as typed.

#include <cctype>
#include <optional>
#include <string_view>

#include "engine_api/Widgets.h"

namespace eng {

namespace {

enum class TagKind { Bold, Color };

// A tag found in the source text. ReadTag fills in everything but `matched`, which MatchedTags
// sets once a partner is found. The colour has meaning only on an opening colour tag.
struct Tag {
    size_t begin = 0, end = 0;  // byte range of the tag in the source, end exclusive
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Color color;
    bool matched = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColorValue(std::string_view v) {
    // Quotes are removed only as an equal pair. The size check keeps a lone quote from counting as
    // both its own start and end.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        // Seven characters are # with RRGGBB, nine add an alpha pair; the short three-digit form
        // is rejected.
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        // Alpha keeps its 1 when only six digits are given: #FF8000 becomes 1, 128/255, 0, 1.
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 1, k = 0; i < v.size(); i += 2, ++k) {
            int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{ch[0], ch[1], ch[2], ch[3]};
    }
    std::string lower;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char c : v) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Named {
        const char* name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 128 / 255.0f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 165 / 255.0f, 0, 1}},
    };
    for (const Named& n : kNames)
        if (lower == n.name) return n.color;
    return std::nullopt;
}

// Reads a known tag starting at s[i] == '<'; nullopt when it is not one.
std::optional<Tag> ReadTag(const std::string& s, size_t i) {
    size_t close = s.find('>', i);
    if (close == std::string::npos) return std::nullopt;
    std::string_view body(s.data() + i + 1, close - i - 1);
    Tag t;
    t.begin = i, t.end = close + 1;
    // Names are compared exactly, so <B> or <b > is no tag and stays visible as text.
    if (body == "b") return t;
    if (body == "/b") return t.closing = true, t;
    t.kind = TagKind::Color;
    if (body == "/color") return t.closing = true, t;
    constexpr std::string_view kOpen = "color=";
    if (body.substr(0, kOpen.size()) != kOpen) return std::nullopt;
    auto c = ParseColorValue(body.substr(kOpen.size()));
    // An unreadable or empty colour makes the whole tag unknown, so it is shown as typed.
    if (!c) return std::nullopt;
    t.color = *c;
    return t;
}

// Finds the known tags and marks the ones that pair up properly.
std::vector<Tag> MatchedTags(const std::string& s) {
    std::vector<Tag> tags;
    // After a tag the scan resumes just behind it; after a failed '<' it moves on by one
    // character. In "a < b <b>" the first '<' reads up to the '>' and fails, yet the real tag is
    // still found.
    for (size_t i = s.find('<'); i != std::string::npos; i = s.find('<', i + 1))
        if (auto t = ReadTag(s, i)) {
            tags.push_back(*t);
            i = t->end - 1;
        }
    // Indices of opening tags still waiting for a partner, innermost last. A closing tag pairs
    // only with the innermost one, otherwise it is ignored and the stack stays as it is. In
    // <b><color=red>x</b></color> the colour pair matches, while both bold tags remain text.
    std::vector<size_t> open;
    for (size_t k = 0; k < tags.size(); ++k) {
        Tag& t = tags[k];
        if (!t.closing) {
            open.push_back(k);
        } else if (!open.empty() && tags[open.back()].kind == t.kind) {
            tags[open.back()].matched = t.matched = true;
            open.pop_back();
        }
    }
    return tags;
}

}  // namespace

std::vector<TextRun> ParseMarkup(const std::string& text, Color baseColor, bool baseBold) {
    std::vector<Tag> tags = MatchedTags(text);
    std::vector<TextRun> runs;
    // The base colour lies at the bottom and is never popped, because only matched tags are
    // applied and each matched closing tag has an earlier opening one. So `colors.back()` is valid
    // throughout.
    std::vector<Color> colors{baseColor};
    // A depth rather than a flag, so closing an inner bold tag does not end an outer one or the
    // base bold.
    int boldDepth = baseBold ? 1 : 0;
    auto emit = [&](size_t from, size_t to) {
        if (to <= from) return;
        bool bold = boldDepth > 0;
        Color c = colors.back();
        // Text whose style equals that of the last run is joined to it: "a<b></b>b" yields the
        // single run "ab".
        if (!runs.empty() && runs.back().bold == bold && runs.back().color == c)
            runs.back().text.append(text, from, to - from);
        else
            runs.push_back({text.substr(from, to - from), bold, c});
    };
    size_t pos = 0;
    for (const Tag& t : tags) {
        if (!t.matched) continue;
        // Text before the tag must be emitted before the tag changes the style. Unmatched tags
        // were skipped without moving `pos`, so they are part of this text.
        emit(pos, t.begin);
        pos = t.end;
        if (t.kind == TagKind::Bold)
            boldDepth += t.closing ? -1 : 1;
        else if (t.closing)
            colors.pop_back();
        else
            colors.push_back(t.color);
    }
    emit(pos, text.size());
    return runs;
}

std::string StripMarkup(const std::string& text) {
    std::string out;
    // Colour and weight do not affect the text, so arbitrary base values will do here.
    for (const TextRun& r : ParseMarkup(text, Color::White(), false)) out += r.text;
    return out;
}

}  // namespace eng
