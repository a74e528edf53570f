#pragma once
// Resumes timed sequences at the frame phase their wait asks for.

#include <cstdint>
#include <string>
#include <vector>

#include "engine_api/Coroutine.h"

namespace eng {

class Engine;

class CoroutineScheduler {
  public:
    struct Entry {
        Coroutine::Handle root;
        uint32_t ownerIndex = 0, ownerGeneration = 0;
        std::string name;
        /// Frame in which the current wait began (a wait never resumes in that same frame).
        int64_t waitFrame = 0;
        double due = 0;
        bool running = false;
        bool stopped = false;
    };
    ~CoroutineScheduler();
    /// Takes the sequence, runs it to its first wait and keeps it when it is not finished.
    void Start(Engine& e, Coroutine routine, uint32_t ownerIndex, uint32_t ownerGeneration, std::string name);
    /// Stops the owner's sequences with this name (all of them when `name` is null).
    void Stop(uint32_t ownerIndex, uint32_t ownerGeneration, const std::string* name);
    /// Resumes frame waits (next frame, game and real seconds) that are due.
    void ResumeFrame(Engine& e);
    void ResumeFixed(Engine& e);
    void ResumeEndOfFrame(Engine& e);
    size_t count() const { return entries_.size(); }

  private:
    void Resume(Engine& e, size_t i);
    void Arm(Engine& e, Entry& en);
    void Compact();
    template <class Pred>
    void ResumeWhere(Engine& e, Pred pred);
    std::vector<Entry> entries_;
};

}  // namespace eng
