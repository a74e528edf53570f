#pragma once
// Persisted integer and float settings, kept in one file in the data directory. Every change is
// written at once through a temporary file and a rename, so a crash never leaves a half-written file.
// A damaged or unreadable file gives defaults (one debug-log line); unknown keys are kept.

#include <map>
#include <string>

namespace eng {

class Log;

/// One per engine (Engine::settings()); keys are any text without a line break.
class Settings {
  public:
    /// Reads `filePath` (missing or damaged: no keys); `log` (may be null) takes the messages.
    Settings(std::string filePath, Log* log);
    /// The stored integer, or `def` when the key is absent or holds a float.
    int GetInt(const std::string& key, int def = 0) const;
    /// The stored float, or `def` when the key is absent or holds an integer.
    float GetFloat(const std::string& key, float def = 0) const;
    /// Stores the value (replacing one of either kind) and writes the file; an empty key or one with a
    /// line break is ignored.
    void SetInt(const std::string& key, int v);
    void SetFloat(const std::string& key, float v);
    /// True when the key holds a value of either kind.
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    /// Removes the key and writes the file; an absent key changes nothing.
    void DeleteKey(const std::string& key);
    /// Removes every key and writes the file.
    void DeleteAll();
    /// Writes the file now; false when it could not be written (the old file stays whole).
    bool Save() const;
    /// Every key with its value as text, for reports (a copy, sorted by key).
    std::map<std::string, std::string> Snapshot() const;
    /// The settings file. Valid as long as the settings.
    const std::string& filePath() const { return path_; }

  private:
    struct Value {
        bool isFloat = false;
        int i = 0;
        float f = 0;
    };
    void Load();
    std::string path_;
    Log* log_;
    std::map<std::string, Value> values_;
};

}  // namespace eng
