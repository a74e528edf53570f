/*
 * Maps clip data to AL buffers, keyed by the data's address and guarded by a weak pointer that
 * shows whether the address still means the same clip. Get uploads on a miss, converting float
 * samples when the mixer can't take them, and Prune later drops entries whose clip has died. The
 * cache never keeps a clip alive itself.
 */
#include "engine/audio/BufferCache.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <vector>

#include "engine/audio/AudioClipData.h"

namespace eng {
namespace {

std::int16_t ToInt16(float v) {
    // Samples outside [-1, 1] would overflow the 16-bit range. 0.5 becomes 16383 and -1 becomes
    // -32767.
    const float clamped = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::int16_t>(clamped * 32767.0f);
}

}  // namespace

BufferCache::BufferCache(AudioLogFn log) : log_(std::move(log)) {
    floatFormats_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
}

BufferCache::~BufferCache() {
    for (auto& [key, entry] : entries_) alDeleteBuffers(1, &entry.buffer);
}

unsigned BufferCache::Get(const AudioClip& clip) {
    const auto& data = clip.Data();
    if (!data) return 0;
    if (auto it = entries_.find(data.get()); it != entries_.end()) {
        // A matching address is not enough, since a new clip can be allocated where a freed one
        // was; a mismatch discards the old buffer and uploads again.
        if (it->second.owner.lock() == data) return it->second.buffer;
        alDeleteBuffers(1, &it->second.buffer);
        entries_.erase(it);
    }

    // Clears any earlier error so that the checks below concern this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        AudioLog(log_, "clip '" + data->name + "': no AL buffer available");
        return 0;
    }
    // Any channel count other than 2 is uploaded as mono.
    const bool stereo = data->channels == 2;
    if (data->format == SampleFormat::Int16) {
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data->intSamples.data(),
                     static_cast<ALsizei>(data->intSamples.size() * sizeof(std::int16_t)), data->sampleRate);
    } else if (floatFormats_) {
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                     data->floatSamples.data(),
                     static_cast<ALsizei>(data->floatSamples.size() * sizeof(float)), data->sampleRate);
    } else {
        std::vector<std::int16_t> converted(data->floatSamples.size());
        for (std::size_t i = 0; i < converted.size(); ++i) converted[i] = ToInt16(data->floatSamples[i]);
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, converted.data(),
                     static_cast<ALsizei>(converted.size() * sizeof(std::int16_t)), data->sampleRate);
    }
    // Failed uploads are not cached, so the next Get for the clip tries again.
    if (alGetError() != AL_NO_ERROR) {
        AudioLog(log_, "clip '" + data->name + "': upload failed");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    entries_.emplace(data.get(), Entry{data, buffer});
    return buffer;
}

void BufferCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            // Erasing invalidates the iterator, so the loop continues from the one returned.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
