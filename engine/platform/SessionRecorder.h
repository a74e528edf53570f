#pragma once
// Records a session as it is played: every input fed to the input system (by the window or a script)
// and every interface value a script sets, frame-stamped in the scripted-run format, with the run's
// set-up (seed, frame time, physics step, start scene, screen size, stored settings, the saved games
// and other text files of the data directory), the frame times
// of frames that measured real time, and a state checkpoint every N frames while recording is on.
//
// It listens from the first frame whether or not recording is on, so that a recording switched on
// later (F9) still starts where the session started and replays exactly; the checkpoints cover the
// time the "REC" badge shows. F9 switches recording on and off; the file grows at every checkpoint
// while recording is on (a run that dies keeps it, without its end line) and switching off (or the
// end of the run) writes it whole. Add it after the input system and the script runner.

#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/platform/ScriptEvent.h"
#include "engine_api/Math.h"

namespace eng {

class SessionRecorder : public EngineSystem {
  public:
    struct Options {
        /// Where the recording goes; empty: each stop writes the next free recording-N.txt in the
        /// data directory.
        std::string path;
        /// Recording from the first frame (--record).
        bool startOn = false;
        /// Frames between state checkpoints.
        int hashEvery = 60;
        /// The start scene's name.
        std::string scene;
    };

    /// Takes the set-up from `engine` now (call before the start scene loads) and starts listening.
    SessionRecorder(Engine& engine, Options options);

    void PreUpdate(Engine& engine) override;
    void BeginInterfacePass(Engine& engine) override;
    void EndFrame(Engine& engine) override;

    /// Switches recording on (from the current frame) or off (writing the file).
    void Toggle(Engine& engine);
    /// Ends the recording when it is on and writes the file; false when it could not be written.
    bool Stop(Engine& engine);
    bool recording() const { return on_; }
    /// The last file written, empty before the first.
    const std::string& lastFile() const { return lastFile_; }
    /// Bytes held for the recording so far.
    size_t bytes() const { return header_.size() + body_.size(); }

  private:
    void OnInput(Engine& engine, const ScriptEvent& ev);
    std::string NextFreeFile(Engine& engine) const;
    /// Picks the file (--record's, else the next free recording-N.txt) and writes what is held so far.
    void StartFile(Engine& engine);

    Options options_;
    std::string header_, body_;
    bool on_ = false;
    int64_t from_ = 1;
    /// Frame time every frame takes unless it has its own line; 0 for frames that measure real time.
    double frameTime_ = 0;
    /// Device pushes (gamepad sticks, mouse look) fed this frame, and the ones last written.
    std::map<std::string, Vector2> padsNow_, padsWritten_;
    /// The screen size last written (the set-up's, then each resize's).
    Vector2 size_;
    std::string lastFile_;
    /// The file of the recording that is on, written up to `written_` bytes of `body_`.
    std::string path_;
    std::ofstream file_;
    size_t written_ = 0;
    double noteUntil_ = -1;
};

}  // namespace eng
