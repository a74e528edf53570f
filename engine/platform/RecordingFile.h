#pragma once
// The session-recording file: a scripted-run file (every input a script line, so it also runs as a
// --script) with the run's set-up, its frame times and state checkpoints on lines the script reader
// skips as comments:
//
//   #! recorder 1                  format version, always the first set-up line
//   #! seed 0 | #! frame-time 0.0166... or measured | #! fixed-step 0.02 | #! scene game
//   #! size 1280 720 | #! hash-every 60 | #! setting i 1 QUALITY (one per stored setting)
//   #! file Slot1/level_storage.xml 1234   a file of the data directory at the start, its bytes
//   #| <level ...                  ... its lines, each after "#| "
//   #! from 1                      frame the recording was switched on (checkpoints start there)
//   12 down 640 360                inputs, as script lines
//   #t 12 0.0171                   a frame's own frame time (when it is not the frame-time above)
//   #r 300 1920 1080               the screen's size from that frame on (a resized window)
//   #= 60 0123456789abcdef 412     checkpoint: frame, state hash, rigid bodies
//   #b 60 1a2b3c4d ...             one hash per rigid body
//   #s 60 materialCounter:1a2b3c4d ...  one hash per shared value
//   #! end 7200                    last frame; a file without it was cut off

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ScriptEvent.h"
#include "engine/platform/StateHash.h"

namespace eng {

struct Recording {
    /// The format this build writes and reads.
    static constexpr int kFormat = 1;

    uint64_t seed = 0;
    /// Seconds per frame; unset when the recorded frames measured real time (each has its own).
    std::optional<double> frameTime;
    /// The physics step at the start.
    float fixedStep = 0.02f;
    std::string scene;
    int width = 1280, height = 720;
    int hashEvery = 60;
    /// Stored settings at the start, as "i VALUE KEY" or "f VALUE KEY".
    std::vector<std::string> settings;
    /// Files of the data directory at the start (saved games), by path relative to it.
    std::vector<std::pair<std::string, std::string>> files;
    int64_t from = 1;
    int64_t end = 0;
    std::vector<ScriptEvent> events;
    /// Frame times of frames that do not take `frameTime`.
    std::map<int64_t, double> frameTimes;
    std::vector<StateCheckpoint> checkpoints;
    /// Screen sizes (width, height) from the frames where the window changed size.
    std::map<int64_t, std::pair<int, int>> screenSizes;

    /// Seconds frame `frame` advances by: its own time, else `frameTime`, else 1/60.
    double FrameSeconds(int64_t frame) const;
    /// Writes every setting into `engine`'s store in place of what it held.
    void ApplySettings(class Engine& engine) const;
    /// Writes the recorded files into `dataDir`; an existing file is kept unless `overwrite`. Returns
    /// the number of files kept or not written.
    int WriteFiles(const std::string& dataDir, bool overwrite) const;
};

struct RecordingLoad {
    Recording recording;
    /// Empty on success, else one line saying what is wrong with the file.
    std::string error;
    bool ok() const { return error.empty(); }
};

class RecordingFile {
  public:
    /// Reads and checks a whole recording: a damaged file, one of another format version and one cut
    /// off before its end line give an error naming the file (and the line where there is one).
    static RecordingLoad Load(const std::string& path);
    /// Checks recording text; `fileName` only labels messages.
    static RecordingLoad Parse(const std::string& text, const std::string& fileName);

    // Writing: each returns one whole line with its line break.
    /// The script line that reproduces `ev` at `frame`.
    static std::string EventLine(int64_t frame, const ScriptEvent& ev);
    /// The "#! file" lines of the data directory's files worth replaying with (saved games and other
    /// text files up to one folder deep; not the settings, recordings, pictures or temporary files).
    static std::string DataFileLines(const std::string& dataDir);
    /// True for a path a recording may name inside the data directory: relative, at most one folder
    /// deep, no "." or ".." parts, no separators other than "/".
    static bool IsSafeDataPath(const std::string& path);
    /// The three lines of a checkpoint.
    static std::string CheckpointLines(const StateCheckpoint& c);
    /// A number as its shortest text that reads back to the same value.
    static std::string Number(double v);
    static std::string Number(float v);
};

}  // namespace eng
