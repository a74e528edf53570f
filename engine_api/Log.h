#pragma once
// The debug log: lines go to standard error and to any listeners (tests capture them this way).

#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Warning, Error };

class Log {
  public:
    using Listener = std::function<void(LogLevel, const std::string&)>;
    void Debug(const std::string& line) { Write(LogLevel::Debug, line); }
    void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
    void Error(const std::string& line) { Write(LogLevel::Error, line); }
    void Write(LogLevel level, const std::string& line);
    /// Adds a listener; returns an id for RemoveListener.
    int AddListener(Listener l);
    void RemoveListener(int id);
    /// Lines of this run kept in memory (the last 1000).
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
