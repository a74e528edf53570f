#pragma once
// Uploads each clip's samples to one OpenAL buffer on first use and keeps it while the clip lives.

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioLog.h"
#include "engine_api/AudioClip.h"

namespace eng {

class BufferCache {
  public:
    /// Needs the caller's AL context current for every call, including destruction.
    explicit BufferCache(AudioLogFn log);
    ~BufferCache();
    BufferCache(const BufferCache&) = delete;
    BufferCache& operator=(const BufferCache&) = delete;

    /// The AL buffer holding `clip`, uploaded now if needed; 0 (logged) for an empty clip or a failed upload.
    unsigned Get(const AudioClip& clip);
    /// Deletes the buffers of clips nobody holds any more (their sources must have released them).
    void Prune();
    /// Number of uploaded buffers.
    std::size_t Size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const AudioClipData> owner;  // detects a clip freed and its address reused
        unsigned buffer = 0;
    };
    AudioLogFn log_;
    bool floatFormats_ = false;
    std::unordered_map<const AudioClipData*, Entry> entries_;
};

}  // namespace eng
