/*
 * Builds the text of a replayable session and saves it to a file. The constructor fixes header_
 * and hooks into the input system and the script runner; OnInput and PreUpdate then add lines to
 * body_ whether or not recording is on. Switching on therefore only opens a file, notes the
 * starting frame and enables the checkpoints of EndFrame, so a recording begun late still holds
 * all inputs gathered before it. While on, the file grows at each checkpoint, and Stop replaces it
 * with the complete text.
 */
#include "engine/platform/SessionRecorder.h"

#include <filesystem>
#include <fstream>

#include "engine/core/EngineAccess.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/RecordingFile.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/StateHash.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Gui.h"
#include "engine_api/Input.h"

namespace eng {

namespace {

/// The key that switches recording on and off; never written into a recording.
constexpr const char* kRecordKey = "F9";
/// Real seconds the "saved" note stays under the badge.
constexpr double kNoteSeconds = 3;

/// Writes `text` to `path` through a temporary file, so that a failed write leaves no half file.
bool WriteWhole(const std::string& path, const std::string& text) {
    // Placed beside the target so that the rename stays within one file system.
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered data may fail only when it is flushed, so this must come before the check.
        out.flush();
        if (!out) {
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::error_code ec;
    // With an error code a failed rename is returned as false instead of thrown.
    std::filesystem::rename(tmp, path, ec);
    if (ec) std::remove(tmp.c_str());
    return !ec;
}

// Tells the type by asking twice with different defaults: a stored 7 answers 7 both times and gets
// "i", a float answers 0 and then 1 and gets "f".
std::string SettingLines(Settings& settings) {
    std::string s;
    for (const auto& [key, text] : settings.Snapshot()) {
        // An integer reads back the same whatever default is asked for; a float reads as the default.
        bool isInt = settings.GetInt(key, 0) == settings.GetInt(key, 1);
        s += std::string("#! setting ") + (isInt ? "i " : "f ") + text + " " + key + "\n";
    }
    return s;
}

}  // namespace

SessionRecorder::SessionRecorder(Engine& engine, Options options) : options_(std::move(options)) {
    // Zero stands for a measured frame time, for which PreUpdate writes the length of each frame.
    frameTime_ = engine.options().fixedFrameTime > 0 ? engine.options().fixedFrameTime : 0;
    Vector2 size = engine.graphics().screenSize();
    // Graphics that report no size fall back to the size in the options.
    if (size.x <= 0 || size.y <= 0)
        size = {static_cast<float>(engine.options().width), static_cast<float>(engine.options().height)};
    size_ = size;
    header_ =
        "# A recorded session: replay it with  sandbox --replay FILE  (the lines without a leading #\n"
        "# are the inputs, so the file also runs as a --script)\n";
    header_ += "#! recorder " + std::to_string(Recording::kFormat) + "\n";
    header_ += "#! seed " + std::to_string(engine.options().seed) + "\n";
    header_ += "#! frame-time " +
               (frameTime_ > 0 ? RecordingFile::Number(frameTime_) : std::string("measured")) + "\n";
    header_ += "#! fixed-step " + RecordingFile::Number(engine.time().fixedDeltaTime()) + "\n";
    header_ += "#! scene " + options_.scene + "\n";
    header_ += "#! size " + std::to_string(static_cast<int>(size.x)) + " " +
               std::to_string(static_cast<int>(size.y)) + "\n";
    header_ += "#! hash-every " + std::to_string(options_.hashEvery) + "\n";
    header_ += SettingLines(engine.settings());
    header_ += RecordingFile::DataFileLines(engine.dataDir());
    // Both hooks are set only here, so the input system and the script runner must be added before
    // the recorder is built. They hold `this` and the engine by reference, and both must be alive
    // whenever an event is passed on.
    if (auto* input = EngineAccess::FindSystem<InputSystem>(engine))
        input->SetFeedListener([this, &engine](const ScriptEvent& ev) { OnInput(engine, ev); });
    if (auto* script = EngineAccess::FindSystem<ScriptRunner>(engine))
        script->onDirectInput = [this, &engine](const ScriptEvent& ev) { OnInput(engine, ev); };
    if (options_.startOn) {
        on_ = true;
        StartFile(engine);
    }
}

void SessionRecorder::StartFile(Engine& engine) {
    // Written as it grows (at every checkpoint), so that a run that dies keeps what it recorded; the
    // stop writes the whole file again in one piece.
    path_ = options_.path.empty() ? NextFreeFile(engine) : options_.path;
    file_.close();
    // Closing a stream that is not open sets its fail bit, which would otherwise linger; the same
    // stream serves one recording after another.
    file_.clear();
    file_.open(path_, std::ios::binary | std::ios::trunc);
    file_ << header_ << "#! from " << from_ << "\n" << body_;
    file_.flush();
    if (!file_) engine.log().Warning("cannot write the recording to " + path_ + " as it grows");
    // Marks how much of body_ the file has, so that EndFrame appends only the rest.
    written_ = body_.size();
}

void SessionRecorder::OnInput(Engine& engine, const ScriptEvent& ev) {
    // Left in, the key would switch recording during a replay.
    if ((ev.verb == ScriptVerb::KeyDown || ev.verb == ScriptVerb::KeyUp) && ev.name == kRecordKey) return;
    // Only the last push of a frame is kept here; PreUpdate writes it if it differs from the one
    // before.
    if (ev.verb == ScriptVerb::Pad) {
        padsNow_[ev.name] = ev.point;
        return;
    }
    body_ += RecordingFile::EventLine(engine.time().frameCount(), ev);
}

void SessionRecorder::PreUpdate(Engine& engine) {
    const int64_t frame = engine.time().frameCount();
    // With a fixed frame time only frames that differ from it get a line; the comparison is exact.
    if (frameTime_ <= 0 || engine.frameSeconds() != frameTime_)
        body_ += "#t " + std::to_string(frame) + " " + RecordingFile::Number(engine.frameSeconds()) + "\n";
    // A device push lasts one frame in the input system; the recording holds it until it changes.
    for (auto& [name, value] : padsWritten_)
        if (!padsNow_.count(name)) padsNow_[name] = {};
    // A stick pushed to the same value on frames 10 to 12 and then let go gives two lines: one on
    // 10 and, since the missing push was filled in as zero above, one on 13.
    for (auto& [name, value] : padsNow_) {
        auto it = padsWritten_.find(name);
        if (it != padsWritten_.end() && it->second.x == value.x && it->second.y == value.y) continue;
        ScriptEvent ev;
        ev.verb = ScriptVerb::Pad;
        ev.name = name;
        ev.point = value;
        body_ += RecordingFile::EventLine(frame, ev);
        padsWritten_[name] = value;
    }
    padsNow_.clear();
    // A resized window (or full screen) changes what the pointer's pixels mean and the camera's view.
    Vector2 size = engine.input().screenSize();
    // Compared as whole pixels, the form in which the size is written.
    if (static_cast<int>(size.x) != static_cast<int>(size_.x) ||
        static_cast<int>(size.y) != static_cast<int>(size_.y)) {
        body_ += "#r " + std::to_string(frame) + " " + std::to_string(static_cast<int>(size.x)) + " " +
                 std::to_string(static_cast<int>(size.y)) + "\n";
        size_ = size;
    }
    // Comes last so that this frame's lines are already in body_ when the file is started or
    // finished.
    if (engine.input().GetKeyDown(kRecordKey)) Toggle(engine);
}

void SessionRecorder::Toggle(Engine& engine) {
    if (on_) {
        Stop(engine);
        return;
    }
    on_ = true;
    from_ = engine.time().frameCount();
    StartFile(engine);
    engine.log().Debug("recording from frame " + std::to_string(from_) + " into " + path_);
}

// Returns true when nothing was being recorded. Recording is off afterwards even if the save
// fails, and the file that grew at the checkpoints then stays as it was.
bool SessionRecorder::Stop(Engine& engine) {
    if (!on_) return true;
    on_ = false;
    // Closed before WriteWhole replaces the same path, as some systems refuse to rename over an
    // open file.
    file_.close();
    const std::string path = path_;
    // The end line is added only here, so a file left by a run that died has none. body_ is kept,
    // and a later recording in the same run contains it again.
    std::string text = header_ + "#! from " + std::to_string(from_) + "\n" + body_ + "#! end " +
                       std::to_string(engine.time().frameCount()) + "\n";
    if (!WriteWhole(path, text)) {
        engine.log().Error("cannot write the recording to " + path);
        return false;
    }
    lastFile_ = path;
    // Unscaled time lets the note run out even while the game is slowed or paused.
    noteUntil_ = engine.time().unscaledTime() + kNoteSeconds;
    engine.log().Debug("recording saved: " + path);
    return true;
}

std::string SessionRecorder::NextFreeFile(Engine& engine) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Takes the first unused number: with recording-1.txt and recording-2.txt present it returns
    // recording-3.txt.
    for (int n = 1;; ++n) {
        fs::path p = fs::path(engine.dataDir()) / ("recording-" + std::to_string(n) + ".txt");
        if (!fs::exists(p, ec)) return p.string();
    }
}

void SessionRecorder::EndFrame(Engine& engine) {
    const int64_t frame = engine.time().frameCount();
    // hashEvery is a divisor and must not be zero; a value of 60 gives checkpoints on frames 0,
    // 60, 120.
    if (!on_ || frame % options_.hashEvery != 0) return;
    body_ += RecordingFile::CheckpointLines(StateHash::Take(engine));
    // After a write error the file is left alone, but body_ keeps growing and Stop still tries to
    // save all of it.
    if (file_.is_open() && file_) {
        // With 1000 bytes written and body_ at 1300, this appends the last 300.
        file_.write(body_.data() + written_, static_cast<std::streamsize>(body_.size() - written_));
        file_.flush();
        written_ = body_.size();
    }
}

void SessionRecorder::BeginInterfacePass(Engine& engine) {
    // Top centre, between the game's top row of buttons and the row under it, where no control sits
    // (interface units, scaled like the canvases' buttons).
    const Vector2 screen = engine.input().screenSize();
    // A screen 1280 wide with a unit of 2 is 640 units across, so the middle is 320 and the 60
    // wide badge spans 290 to 350.
    const float middle = screen.x / GuiUnit(screen) * 0.5f;
    if (on_) {
        GuiStyle badge;
        badge.fontSize = 16;
        badge.background = {0.8f, 0.08f, 0.08f, 0.85f};
        engine.gui().Box({middle - 30, 82, 60, 24}, "REC", badge);
    } else if (engine.time().unscaledTime() < noteUntil_) {
        GuiStyle note;
        note.fontSize = 15;
        engine.gui().Box({middle - 170, 82, 340, 24},
                         "Recording saved: " + std::filesystem::path(lastFile_).filename().string(), note);
    }
}

}  // namespace eng
