#pragma once
// The debug log: lines go to standard error and to any listeners (tests capture them this way).

#include <functional>
#include <string>
#include <vector>

namespace eng {

/// How bad a line is: Debug for progress, Warning for bad content or input the game survives (logged
/// and replaced by a safe value), Error for a failure of the run itself (a file not written).
enum class LogLevel { Debug, Warning, Error };

/// One per engine (Engine::log()); not thread-safe.
class Log {
  public:
    /// Called with the level and the line as written (without the level prefix).
    using Listener = std::function<void(LogLevel, const std::string&)>;
    /// Write at that level.
    void Debug(const std::string& line) { Write(LogLevel::Debug, line); }
    void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
    void Error(const std::string& line) { Write(LogLevel::Error, line); }
    /// Echoes "[debug] ", "[warning] " or "[error] " plus `line` to standard error (unless echo is off),
    /// keeps it in lines(), then calls the listeners present when the call began (a listener may add or
    /// remove listeners, or write, safely).
    void Write(LogLevel level, const std::string& line);
    /// Adds a listener; returns its id (> 0) for RemoveListener.
    int AddListener(Listener l);
    /// Removes the listener with that id; unknown ids are ignored. A removed listener may still be
    /// called once by a Write already in progress.
    void RemoveListener(int id);
    /// The latest lines with their level prefix (at most 1000: the oldest 100 are dropped when full).
    /// Valid until the next write.
    const std::vector<std::string>& lines() const { return lines_; }
    /// Whether lines are echoed to standard error (on by default).
    void SetEcho(bool on) { echo_ = on; }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    std::vector<std::string> lines_;
    int nextId_ = 1;
    bool echo_ = true;
};

}  // namespace eng
