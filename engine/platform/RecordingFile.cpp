/*
 * Reads and writes a recorded session as a text file in which input lines stand among lines
 * starting with "#" that hold set-up, data files, frame times and checkpoints. DataFileLines,
 * EventLine and CheckpointLines produce pieces of that text. Load hands a file to Parse, which
 * checks the "#" lines itself, passes checkpoint and frame lines to DataLines, and has
 * ScriptParser read the inputs from the same text. ApplySettings and WriteFiles then put the
 * recorded settings and files in place, relying on the checks Parse made.
 */
#include "engine/platform/RecordingFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/platform/ScriptParser.h"
#include "engine_api/Engine.h"

namespace eng {

namespace {

// Splits at spaces and tabs, and runs of them yield no empty words. The words are views into the
// line, which lets Parse work out a word's offset from its pointer.
std::vector<std::string_view> RecordingWords(std::string_view line) {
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

// Accepts a word only when the number fills it completely, so "12x", "+12" and an empty word fail.
// Floating-point values must also be finite, because from_chars reads "inf" and "nan". The base
// counts for integers only.
template <class T>
bool ReadNumber(std::string_view w, T& out, int base = 10) {
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(w.data(), w.data() + w.size(), out);
    else
        r = std::from_chars(w.data(), w.data() + w.size(), out, base);
    if (r.ec != std::errc() || r.ptr != w.data() + w.size() || w.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

/// A typed text as one quoted script word.
std::string Quoted(const std::string& text) {
    // Quotes and backslashes get a backslash in front: a"b becomes "a\"b".
    std::string q = "\"";
    for (char c : text) {
        if (c == '\n' || c == '\r') continue;  // a line break would end the script line
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string PointText(Vector2 p) {
    return RecordingFile::Number(p.x) + " " + RecordingFile::Number(p.y);
}

/// Reads the "#t", "#=", "#b" and "#s" lines into a recording; a checkpoint's three lines must come
/// together and in that order.
struct DataLines {
    Recording& rec;
    /// 0: no checkpoint open; 1: its "#=" came; 2: its "#b" came.
    int stage = 0;
    // The body count promised by the "#=" line, kept until the "#b" line can be checked against
    // it.
    uint64_t bodies = 0;

    /// An error text, or empty.
    std::string Read(char kind, const std::vector<std::string_view>& w) {
        int64_t frame = 0;
        // The first word is the tag and the second the frame; frames count from 1.
        if (w.size() < 2 || !ReadNumber(w[1], frame) || frame < 1)
            return std::string("a frame number must follow #") + kind;
        if (kind == 't') {
            double s = 0;
            if (w.size() != 3 || !ReadNumber(w[2], s) || s < 0) return "a frame time needs FRAME SECONDS";
            rec.frameTimes[frame] = s;
            return {};
        }
        // A change of screen size at this frame, within the same limits as the "size" set-up line.
        if (kind == 'r') {
            int width = 0, height = 0;
            if (w.size() != 4 || !ReadNumber(w[2], width) || !ReadNumber(w[3], height) || width <= 0 ||
                height <= 0 || width > 16384 || height > 16384)
                return "a screen size needs FRAME WIDTH HEIGHT";
            rec.screenSizes[frame] = {width, height};
            return {};
        }
        if (kind == '=') {
            if (stage != 0) return "a checkpoint's lines are incomplete";
            StateCheckpoint c;
            c.frame = frame;
            // The hash must have exactly 16 hex digits, so a shortened one is refused instead of
            // being read as a smaller number.
            if (w.size() != 4 || w[2].size() != 16 || !ReadNumber(w[2], c.total, 16) ||
                !ReadNumber(w[3], bodies))
                return "a checkpoint needs FRAME HASH BODIES";
            // Frames must rise strictly; a repeated frame is refused as well.
            if (!rec.checkpoints.empty() && rec.checkpoints.back().frame >= frame)
                return "checkpoint frames must rise";
            rec.checkpoints.push_back(std::move(c));
            stage = 1;
            return {};
        }
        // Only "b" and "s" get this far, since Parse passes on no other tags. Each must name the
        // open checkpoint's frame: "#b" is accepted at stage 1 and "#s" at stage 2.
        if (rec.checkpoints.empty() || rec.checkpoints.back().frame != frame ||
            stage != (kind == 'b' ? 1 : 2))
            return std::string("a #") + kind + " line out of its checkpoint's order";
        StateCheckpoint& c = rec.checkpoints.back();
        if (kind == 'b') {
            // Takes off the tag and the frame. Comparing before the reserve below means that a
            // damaged, huge count never asks for memory.
            if (w.size() - 2 != bodies)
                return "a checkpoint's body line does not hold its " + std::to_string(bodies) + " bodies";
            c.bodies.reserve(bodies);
            for (size_t i = 2; i < w.size(); ++i) {
                uint32_t h = 0;
                if (w[i].size() != 8 || !ReadNumber(w[i], h, 16))
                    return "'" + std::string(w[i]) + "' is not a body hash";
                c.bodies.push_back(h);
            }
            stage = 2;
            return {};
        }
        for (size_t i = 2; i < w.size(); ++i) {
            // The last colon divides name and hash, so a name may hold colons itself:
            // "a:b:0000002a" is the name "a:b" with hash 42. It cannot hold blanks, which separate
            // the entries.
            size_t colon = w[i].rfind(':');
            uint32_t h = 0;
            if (colon == std::string_view::npos || colon == 0 || w[i].size() - colon - 1 != 8 ||
                !ReadNumber(w[i].substr(colon + 1), h, 16))
                return "'" + std::string(w[i]) + "' is not NAME:HASH";
            c.statics.emplace_back(std::string(w[i].substr(0, colon)), h);
        }
        // The checkpoint is complete, and the next "#=" line may come.
        stage = 0;
        return {};
    }
};

}  // namespace

// A frame's own recorded time wins over the fixed one. The last fallback is for a recording with
// measured times that is asked about a frame without one.
double Recording::FrameSeconds(int64_t frame) const {
    if (auto it = frameTimes.find(frame); it != frameTimes.end()) return it->second;
    return frameTime ? *frameTime : 1.0 / 60.0;
}

void Recording::ApplySettings(Engine& engine) const {
    Settings& s = engine.settings();
    // Cleared first, so that no setting of the current player mixes with the recorded ones.
    s.DeleteAll();
    for (const std::string& line : settings) {
        // Checked when the file was read: "i|f VALUE KEY".
        size_t s2 = line.find(' ', 2);
        std::string value = line.substr(2, s2 - 2), key = line.substr(s2 + 1);
        if (line[0] == 'i') {
            int v = 0;
            ReadNumber(value, v);
            s.SetInt(key, v);
        } else {
            float v = 0;
            ReadNumber(value, v);
            s.SetFloat(key, v);
        }
    }
}

// Returns how many files were not written, either because one was there already and overwrite is
// off, or because writing failed. Zero means that the data folder now holds every recorded file.
int Recording::WriteFiles(const std::string& dataDir, bool overwrite) const {
    namespace fs = std::filesystem;
    int kept = 0;
    for (const auto& [path, content] : files) {
        fs::path target = fs::path(dataDir) / path;
        std::error_code ec;
        if (!overwrite && fs::exists(target, ec)) {
            ++kept;
            continue;
        }
        // An error here needs no check of its own: the stream below then fails to open and the
        // file is counted.
        fs::create_directories(target.parent_path(), ec);
        // Binary, so that line breaks land on disk exactly as recorded.
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << content;
        // Flushed before the test, since a full disk may show only when the buffer is written out.
        out.flush();
        if (!out) ++kept;
    }
    return kept;
}

// Accepts a relative path of one or two parts, such as "save.txt" or "slots/a.txt"; "a/b/c" has
// three and is refused. A leading slash must be refused because joining an absolute path to a
// folder drops the folder, and ".." because it climbs out of it.
bool RecordingFile::IsSafeDataPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    int parts = 0;
    size_t start = 0;
    // The loop also runs with start equal to the size, so the empty part after a trailing slash is
    // seen and "slots/" is refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string_view part(path.data() + start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        // Control characters are refused too; a line break in a name would split its "#! file"
        // line.
        for (char c : part)
            if (static_cast<unsigned char>(c) < 0x20) return false;
        ++parts;
        start = slash + 1;
    }
    return parts <= 2;
}

std::string RecordingFile::DataFileLines(const std::string& dataDir) {
    namespace fs = std::filesystem;
    // Saved games and other small text files; the settings come as settings, and what the game
    // writes for the player to take away (pictures, recordings) or leaves half done is not needed.
    constexpr uintmax_t kMostBytes = 64u << 20;
    // The two name rules hold only at the top of the folder; the extension rule holds in
    // subfolders as well.
    auto wanted = [](const fs::path& p, bool top) {
        const std::string name = p.filename().string(), ext = p.extension().string();
        if (ext == ".png" || ext == ".tmp") return false;
        if (top && (name == "settings.txt" || (name.starts_with("recording-") && ext == ".txt")))
            return false;
        return true;
    };
    std::vector<std::pair<std::string, fs::path>> found;
    std::error_code ec;
    // Looks at the folder and one level below it, which matches the two parts that IsSafeDataPath
    // allows. Entries that cannot be read are passed over.
    for (fs::directory_iterator top(dataDir, ec), end; !ec && top != end; top.increment(ec)) {
        std::error_code e2;
        if (top->is_regular_file(e2)) {
            if (wanted(top->path(), true)) found.emplace_back(top->path().filename().string(), top->path());
        } else if (top->is_directory(e2)) {
            for (fs::directory_iterator in(top->path(), e2), end2; !e2 && in != end2; in.increment(e2)) {
                std::error_code e3;
                if (in->is_regular_file(e3) && wanted(in->path(), false))
                    found.emplace_back(top->path().filename().string() + "/" + in->path().filename().string(),
                                       in->path());
            }
        }
    }
    // Directory order is not defined, so sorting makes equal folders give equal text. It also
    // settles which files come first under the size limit.
    std::sort(found.begin(), found.end());
    std::string lines;
    uintmax_t total = 0;
    for (const auto& [rel, full] : found) {
        if (!IsSafeDataPath(rel)) continue;
        std::error_code e4;
        uintmax_t size = fs::file_size(full, e4);
        // A file that would pass the limit is skipped, but the search goes on: after 60 MiB, a 10
        // MiB file is left out and a later 2 MiB one still fits.
        if (e4 || total + size > kMostBytes) continue;
        std::ifstream in(full, std::ios::binary);
        std::ostringstream buf;
        buf << in.rdbuf();
        std::string content = buf.str();
        if (!in || content.find('\0') != std::string::npos) continue;  // binary: not replay input
        total += content.size();
        // The size is that of the content itself, without the "#| " marks; Parse compares it with
        // what it puts together again.
        lines += "#! file " + rel + " " + std::to_string(content.size()) + "\n";
        size_t at = 0;
        // Writes one more line than there are line breaks, so the ending survives: "a\n" gives "#|
        // a" and an empty "#| ", and an empty file gives a single empty line.
        while (true) {
            size_t nl = content.find('\n', at);
            lines += "#| ";
            lines.append(content, at, nl == std::string::npos ? std::string::npos : nl - at);
            lines += '\n';
            if (nl == std::string::npos) break;
            at = nl + 1;
        }
    }
    return lines;
}

RecordingLoad RecordingFile::Load(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    // Tested first because some systems let a folder be opened as a stream. Binary mode keeps the
    // byte counts of the embedded files right.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        RecordingLoad r;
        r.error = path + ": cannot read the recording";
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

// Makes one pass over the "#" lines, then checks what only the whole file can show, and last reads
// the inputs. The first problem ends the work, and the result then holds only an error text.
RecordingLoad RecordingFile::Parse(const std::string& text, const std::string& fileName) {
    RecordingLoad result;
    Recording& rec = result.recording;
    auto fail = [&](int line, const std::string& what) {
        RecordingLoad failed;
        failed.error = fileName;
        if (line > 0) failed.error.append(":").append(std::to_string(line));
        failed.error.append(": ").append(what);
        return failed;
    };
    // The set-up keys met so far. It stays empty until the recorder line, which is how a text of
    // another kind is noticed.
    std::set<std::string> seen;
    DataLines data{rec};
    bool ended = false;
    // The file whose "#|" lines come now, and its size.
    bool openFile = false, firstPiece = false;
    size_t fileBytes = 0;
    int lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t endOfLine = text.find('\n', pos);
        if (endOfLine == std::string::npos) endOfLine = text.size();
        std::string_view line(text.data() + pos, endOfLine - pos);
        pos = endOfLine + 1;
        ++lineNo;
        // Handled before a carriage return is removed or words are split, since these lines belong
        // to a file and every byte counts.
        if (line.starts_with("#|")) {
            // A line of the file named last, kept byte for byte.
            if (!openFile) return fail(lineNo, "damaged: a file line without its '#! file' line");
            std::string& content = rec.files.back().second;
            // Breaks go between pieces and not after the last one, the reverse of how
            // DataFileLines splits.
            if (!firstPiece) content += '\n';
            firstPiece = false;
            // Drops the mark and one blank; a bare "#|" counts as an empty line.
            content.append(line.substr(line.size() > 2 && line[2] == ' ' ? 3 : 2));
            continue;
        }
        // The first line of another kind closes the file, and its size must now match.
        if (openFile) {
            if (rec.files.back().second.size() != fileBytes)
                return fail(lineNo, "damaged: the file " + rec.files.back().first + " is not whole");
            openFile = false;
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto w = RecordingWords(line);
        if (w.empty()) continue;
        // Blank lines were skipped above, so only real text after the end line is refused.
        if (ended) return fail(lineNo, "damaged: text after the end line");
        if (line.size() < 2 || line[0] != '#' ||
            (line[1] != '!' && line[1] != 't' && line[1] != '=' && line[1] != 'b' && line[1] != 's' &&
             line[1] != 'r')) {
            if (seen.empty() && line[0] != '#')
                return fail(lineNo, "not a session recording (no '#! recorder' line)");
            continue;  // an input or a comment: the script reader checks them below
        }
        // For example "#basic" starts like a "#b" line, but its first word is longer than two
        // characters.
        if (line[1] != '!' && w[0].size() != 2) continue;  // a comment that happens to start alike
        if (line[1] != '!') {
            if (!seen.count("recorder"))
                return fail(lineNo, "not a session recording (no '#! recorder' line)");
            if (std::string e = data.Read(line[1], w); !e.empty()) return fail(lineNo, "damaged: " + e);
            continue;
        }
        if (w.size() < 2 || w[0] != "#!") return fail(lineNo, "damaged: a set-up line needs a key");
        std::string key(w[1]);
        if (seen.empty() && key != "recorder")
            return fail(lineNo, "not a session recording (no '#! recorder' line)");
        // Settings and files may come many times and are not entered in seen; a second line with
        // another key is refused.
        if (key != "setting" && key != "file" && !seen.insert(key).second)
            return fail(lineNo, "damaged: '" + key + "' is given twice");
        auto one = [&](auto& out) { return w.size() == 3 && ReadNumber(w[2], out); };
        bool ok = true;
        if (key == "recorder") {
            int format = 0;
            if (!one(format)) return fail(lineNo, "damaged: the recorder line has no format number");
            // Checked at once, before any line that another format might write differently is
            // read.
            if (format != Recording::kFormat)
                return fail(lineNo, "made by another version of the recorder (format " +
                                        std::to_string(format) + "; this build reads format " +
                                        std::to_string(Recording::kFormat) + ")");
        } else if (key == "seed") {
            ok = one(rec.seed);
        } else if (key == "frame-time") {
            double s = 0;
            if (w.size() == 3 && w[2] == "measured")
                rec.frameTime.reset();
            else if ((ok = one(s) && s > 0))
                rec.frameTime = s;
        } else if (key == "fixed-step") {
            ok = one(rec.fixedStep) && rec.fixedStep > 0;
        } else if (key == "scene") {
            ok = w.size() == 3;
            if (ok) rec.scene = std::string(w[2]);
        } else if (key == "size") {
            ok = w.size() == 4 && ReadNumber(w[2], rec.width) && ReadNumber(w[3], rec.height) &&
                 rec.width > 0 && rec.height > 0 && rec.width <= 16384 && rec.height <= 16384;
        } else if (key == "hash-every") {
            ok = one(rec.hashEvery) && rec.hashEvery > 0;
        } else if (key == "from") {
            ok = one(rec.from) && rec.from >= 1;
        } else if (key == "end") {
            ok = one(rec.end) && rec.end >= 0;
            ended = true;
        } else if (key == "file") {
            // "#! file PATH BYTES": the path may hold spaces; the byte count is the last word.
            size_t last = line.rfind(' ');
            // For "#! file saves/my game.txt 120" the path starts at 8 and the last blank is at
            // 25, so the 17 characters between them are the path.
            size_t at = static_cast<size_t>(w[1].data() - line.data()) + w[1].size() + 1;
            std::string path = last > at ? std::string(line.substr(at, last - at)) : std::string();
            // The path is checked here because WriteFiles joins it to the data folder without a
            // check of its own.
            ok = w.size() >= 4 && ReadNumber(w.back(), fileBytes) && IsSafeDataPath(path);
            if (ok) {
                rec.files.emplace_back(path, std::string());
                openFile = true;
                firstPiece = true;
            }
        } else if (key == "setting") {
            // "#! setting i|f VALUE KEY": the key is the rest of the line and may hold spaces.
            size_t at = static_cast<size_t>(w.size() > 2 ? w[2].data() - line.data() : line.size());
            std::string setting(line.substr(at));
            int iv = 0;
            float fv = 0;
            // The numbers read here are thrown away; the text is stored, and ApplySettings reads
            // it again without testing for failure.
            ok = w.size() >= 5 && (w[2] == "i" ? ReadNumber(w[3], iv) : w[2] == "f" && ReadNumber(w[3], fv));
            if (ok) rec.settings.push_back(setting);
        } else {
            return fail(lineNo, "damaged: unknown set-up line '" + key + "'");
        }
        if (!ok) return fail(lineNo, "damaged: bad value on the '" + key + "' line");
    }
    // Reported even if all bytes came, because the end line must follow the files.
    if (openFile) return fail(0, "damaged: the recording ends inside a file");
    if (seen.empty()) return fail(0, "not a session recording (no '#! recorder' line)");
    // The recorder and end lines are missing from this list since the checks around it cover them.
    for (const char* key : {"seed", "frame-time", "fixed-step", "scene", "size", "hash-every", "from"})
        if (!seen.count(key))
            return fail(0, std::string("damaged: the '") + key + "' set-up line is missing");
    if (!ended) return fail(0, "damaged: the recording has no end line (it was cut off)");
    if (data.stage != 0) return fail(0, "damaged: the last checkpoint is incomplete");
    for (const StateCheckpoint& c : rec.checkpoints)
        if (c.frame > rec.end) return fail(0, "damaged: a checkpoint lies after the end frame");
    // Measured times must be complete from frame 1 to the end, or FrameSeconds would replace a gap
    // with its default.
    if (!rec.frameTime)
        for (int64_t f = 1; f <= rec.end; ++f)
            if (!rec.frameTimes.count(f))
                return fail(0, "damaged: frame " + std::to_string(f) + " has no frame time");

    // Given the whole text, not just the inputs, so that its line numbers are those of the file.
    ScriptParseResult script = ScriptParser::Parse(text, fileName);
    if (!script.ok()) {
        // "FILE:LINE: what" as the script reader says it, with the word "damaged" after the place.
        size_t at = script.error.find(": ", fileName.size());
        std::string e = script.error;
        if (at != std::string::npos) e.insert(at + 2, "damaged: ");
        RecordingLoad failed;
        failed.error = e;
        return failed;
    }
    for (const ScriptEvent& ev : script.events)
        if (ev.frame > rec.end)
            return fail(ev.line,
                        "damaged: an input on frame " + std::to_string(ev.frame) + ", after the end frame");
    rec.events = std::move(script.events);
    return result;
}

// The shortest text that reads back to the same value, independent of the locale. Large values may
// use an exponent, which ReadNumber accepts.
std::string RecordingFile::Number(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string RecordingFile::Number(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Writes an event as one script line with the frame in front, for example "12 keydown LeftCtrl".
std::string RecordingFile::EventLine(int64_t frame, const ScriptEvent& ev) {
    std::string s = std::to_string(frame) + " ";
    switch (ev.verb) {
        case ScriptVerb::PointerDown:
            s += "down " + PointText(ev.point);
            break;
        case ScriptVerb::PointerMove:
            s += "move " + PointText(ev.point);
            break;
        case ScriptVerb::PointerUp:
            s += "up";
            break;
        case ScriptVerb::Wheel:
            // Only the vertical notches are written.
            s += "wheel " + Number(ev.point.y);
            break;
        case ScriptVerb::Touch:
            // Any phase other than Began and Moved is written as "up", so a cancelled touch is
            // replayed as a lift.
            s += "touch " + std::to_string(ev.touchId) +
                 (ev.phase == TouchPhase::Began   ? " down "
                  : ev.phase == TouchPhase::Moved ? " move "
                                                  : " up ") +
                 PointText(ev.point);
            break;
        case ScriptVerb::Key:
            s += "key " + ev.name;
            break;
        case ScriptVerb::KeyDown:
            s += "keydown " + ev.name;
            break;
        case ScriptVerb::KeyUp:
            s += "keyup " + ev.name;
            break;
        case ScriptVerb::Stick:
            s += "stick " + ev.name + " " + PointText(ev.point);
            break;
        case ScriptVerb::Pad:
            s += "pad " + ev.name + " " + PointText(ev.point);
            break;
        case ScriptVerb::Click:
            s += "click " + ev.name;
            break;
        case ScriptVerb::Set:
            s += "set " + ev.name + " " + Quoted(ev.value);
            break;
        case ScriptVerb::Text:
            // A text event carries its text in the name field, while Set keeps its text in value.
            s += "text " + Quoted(ev.name);
            break;
        case ScriptVerb::Screenshot:
            s += "screenshot " + ev.name;
            break;
        case ScriptVerb::Report:
            s += "report " + ev.name;
            break;
    }
    return s + "\n";
}

// Writes the three lines in the order DataLines demands. With no bodies or statics, "#b" and "#s"
// still appear with just the frame, since the reader needs both to finish the checkpoint.
std::string RecordingFile::CheckpointLines(const StateCheckpoint& c) {
    const std::string f = std::to_string(c.frame);
    std::string s =
        "#= " + f + " " + StateHash::Hex(c.total) + " " + std::to_string(c.bodies.size()) + "\n#b " + f;
    char buf[16];
    // Each body takes nine characters, a blank and eight hex digits.
    s.reserve(s.size() + c.bodies.size() * 9 + 64);
    for (uint32_t h : c.bodies) {
        // Padded with zeros to the eight digits the reader insists on: 42 is written as 0000002a.
        std::snprintf(buf, sizeof buf, " %08x", h);
        s += buf;
    }
    s += "\n#s " + f;
    for (const auto& [name, h] : c.statics) {
        std::snprintf(buf, sizeof buf, ":%08x", h);
        s += " " + name + buf;
    }
    return s + "\n";
}

}  // namespace eng
