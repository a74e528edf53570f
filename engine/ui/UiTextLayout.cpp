/*
 * Breaks styled text into lines and gives each stretch of one style a position in a box. Words are
 * first gathered into lines using the caller's measuring function, and alignment comes second
 * because it needs the number of lines and each line's final width. Text that does not fit is
 * neither cut nor shrunk.
 */
#include "engine/ui/UiTextLayout.h"

namespace eng {

namespace {

struct Piece {
    std::string text;
    bool bold = false;
    Color color;
    float width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
};

// Width without trailing spaces, which may hang over the right edge.
float VisibleWidth(const std::string& word, bool bold, const MeasureText& measure) {
    // A word made only of spaces has no visible width, so it never starts a new line by itself
    // unless the line is already too wide.
    size_t end = word.find_last_not_of(' ');
    return end == std::string::npos ? 0 : measure(std::string_view(word).substr(0, end + 1), bold);
}

void Append(Line& line, const std::string& word, const TextRun& run, float width) {
    // Neighbouring words of one style are joined, so a line holds one piece per change of style
    // rather than one per word.
    if (!line.pieces.empty() && line.pieces.back().bold == run.bold &&
        line.pieces.back().color == run.color) {
        line.pieces.back().text += word;
        line.pieces.back().width += width;
    } else {
        line.pieces.push_back({word, run.bold, run.color, width});
    }
    line.width += width;
}

}  // namespace

std::vector<PlacedText> LayoutText(const std::vector<TextRun>& runs, const Rect& box, float lineHeight,
                                   TextAnchor alignment, bool wrap, const MeasureText& measure) {
    // Starting with one line means the loop can always use the last one, even for empty text.
    std::vector<Line> lines(1);
    for (const TextRun& run : runs) {
        size_t i = 0;
        while (i < run.text.size()) {
            // "\n", "\r\n" and a lone "\r" each end a line.
            if (run.text[i] == '\n' || run.text[i] == '\r') {
                if (run.text[i] == '\r' && i + 1 < run.text.size() && run.text[i + 1] == '\n') ++i;
                lines.emplace_back();
                ++i;
                continue;
            }
            // A word and the spaces after it.
            size_t end = run.text.find_first_of(" \r\n", i);
            if (end == std::string::npos) end = run.text.size();
            end = run.text.find_first_not_of(' ', end);
            if (end == std::string::npos) end = run.text.size();
            size_t nl = run.text.find_first_of("\r\n", i);
            if (nl != std::string::npos && nl < end) end = nl;
            std::string word = run.text.substr(i, end - i);
            i = end;
            float w = measure(word, run.bold);
            // A word is not moved from an empty line, so one wider than the box overflows instead
            // of looping. In a box of 100, a line at 70 accepts a word of visible width 30 even if
            // its trailing space reaches 105.
            if (wrap && !lines.back().pieces.empty() &&
                lines.back().width + VisibleWidth(word, run.bold, measure) > box.width)
                lines.emplace_back();
            Append(lines.back(), word, run, w);
        }
    }
    // The alignment is read as a cell in a grid of three columns, row by row: value 5 gives column
    // 2 (right) and row 1 (middle).
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float total = lineHeight * static_cast<float>(lines.size());
    float y = box.y + (row == 0 ? 0 : row == 1 ? (box.height - total) * 0.5f : box.height - total);
    std::vector<PlacedText> out;
    for (const Line& line : lines) {
        float w = 0;
        if (!line.pieces.empty()) {
            // Trailing spaces of the line do not count for alignment.
            const Piece& last = line.pieces.back();
            // Only the last piece can end in hanging spaces, so its full width is swapped for its
            // visible one.
            w = line.width - last.width + VisibleWidth(last.text, last.bold, measure);
        }
        float x = box.x + (col == 0 ? 0 : col == 1 ? (box.width - w) * 0.5f : box.width - w);
        for (const Piece& p : line.pieces) {
            out.push_back({p.text, p.bold, p.color, {x, y}});
            // Pieces advance by their full width, spaces included, so the next style starts where
            // the previous one ended.
            x += p.width;
        }
        y += lineHeight;
    }
    return out;
}

}  // namespace eng
