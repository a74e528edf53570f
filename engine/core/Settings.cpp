/*
 * Keeps named int and float settings in memory and mirrors them in a text file. The constructor
 * loads the file once; after that the getters read only the map, and each accepted change rewrites
 * the whole file through Save. A value remembers whether it is a float, and that type decides both
 * its line in the file and which getter can see it. The log is optional.
 */
#include "engine_api/Settings.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine_api/Log.h"

namespace eng {

// File format: one setting per line, "i <value> <key>" or "f <value> <key>"; the key is the rest of
// the line, so keys may hold spaces. Numbers are written without the locale.

namespace {
std::string FloatText(float f) {
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as exactly the same
    // float.
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}
}  // namespace

Settings::Settings(std::string filePath, Log* log) : path_(std::move(filePath)), log_(log) {
    Load();
}

void Settings::Load() {
    values_.clear();
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // no file yet: defaults
    // Lines are collected apart from values_, so a damaged file leaves no settings at all rather
    // than the first half of them.
    std::map<std::string, Value> loaded;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        size_t s1 = line.find(' ');
        size_t s2 = s1 == std::string::npos ? s1 : line.find(' ', s1 + 1);
        // In "i 5 music volume" the spaces are at s1 = 1 and s2 = 3, and the key starts at 4. The
        // type must be one letter and the key must not be empty.
        bool ok =
            s2 != std::string::npos && s1 == 1 && (line[0] == 'i' || line[0] == 'f') && s2 + 1 < line.size();
        Value v;
        if (ok) {
            const char* b = line.data() + s1 + 1;
            const char* e = line.data() + s2;
            v.isFloat = line[0] == 'f';
            auto r = v.isFloat ? std::from_chars(b, e, v.f) : std::from_chars(b, e, v.i);
            // The number must fill its whole field, so "5x" counts as damage, and so does a value
            // out of range.
            ok = r.ec == std::errc() && r.ptr == e;
        }
        if (!ok) {
            if (log_)
                log_->Debug("settings file " + path_ + " is damaged at line " + std::to_string(lineNo) +
                            "; using defaults");
            return;
        }
        loaded[line.substr(s2 + 1)] = v;
    }
    values_ = std::move(loaded);
}

// Writes a temporary file and then renames it over the real one, so a failed write leaves the
// previous settings in place.
bool Settings::Save() const {
    std::ostringstream out;
    for (auto& [k, v] : values_)
        out << (v.isFloat ? "f " : "i ") << (v.isFloat ? FloatText(v.f) : std::to_string(v.i)) << ' ' << k
            << '\n';
    std::string tmp = path_ + ".tmp";
    {
        // The stream lives in its own block so that the file is closed before the rename, which
        // Windows may refuse for an open file.
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) {
            if (log_) log_->Warning("cannot write settings file " + tmp);
            return false;
        }
        f << out.str();
        // Buffered data may fail only when it is flushed, so the stream is checked again
        // afterwards.
        f.flush();
        if (!f) {
            if (log_) log_->Warning("cannot write settings file " + tmp);
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path_, ec);
    if (ec) {
        if (log_) log_->Warning("cannot replace settings file " + path_ + ": " + ec.message());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

// There is no conversion between types: a key stored as a float gives the default here, as an int
// does in GetFloat.
int Settings::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    return it == values_.end() || it->second.isFloat ? def : it->second.i;
}

float Settings::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    return it == values_.end() || !it->second.isFloat ? def : it->second.f;
}

void Settings::SetInt(const std::string& key, int v) {
    // A line break in the key would split its line, and Load refuses an empty key, so neither is
    // stored.
    if (key.empty() || key.find('\n') != std::string::npos) return;
    // Replaces an earlier value of either type. It stays in memory even if saving fails.
    values_[key] = Value{false, v, 0};
    Save();
}

void Settings::SetFloat(const std::string& key, float v) {
    if (key.empty() || key.find('\n') != std::string::npos) return;
    values_[key] = Value{true, 0, v};
    Save();
}

// Deleting an unknown key does not touch the file.
void Settings::DeleteKey(const std::string& key) {
    if (values_.erase(key)) Save();
}

void Settings::DeleteAll() {
    values_.clear();
    Save();
}

// Numbers are formatted as in the file, so the text shows exactly what Save writes.
std::map<std::string, std::string> Settings::Snapshot() const {
    std::map<std::string, std::string> out;
    for (auto& [k, v] : values_) out[k] = v.isFloat ? FloatText(v.f) : std::to_string(v.i);
    return out;
}

}  // namespace eng
