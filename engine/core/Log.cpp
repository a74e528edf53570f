/*
 * Prints, stores and hands on log lines, with the listeners called last.
 */
#include "engine_api/Log.h"

#include <cstdio>

namespace eng {

void Log::Write(LogLevel level, const std::string& line) {
    static constexpr const char* kPrefix[] = {"[debug] ", "[warning] ", "[error] "};
    std::string full = kPrefix[static_cast<int>(level)] + line;
    if (echo_) std::fprintf(stderr, "%s\n", full.c_str());
    // Drops the oldest hundred at the limit: 1000 lines become 900, then 901 with the new one.
    if (lines_.size() >= 1000) lines_.erase(lines_.begin(), lines_.begin() + 100);
    lines_.push_back(full);
    // Iterating a copy lets listeners add or remove listeners while being called.
    auto copy = listeners_;
    for (auto& [id, l] : copy) l(level, line);
}

int Log::AddListener(Listener l) {
    listeners_.emplace_back(nextId_, std::move(l));
    return nextId_++;
}

void Log::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

}  // namespace eng
