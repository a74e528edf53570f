/*
 * Adds echoes to a stereo buffer: both channels are summed to mono, and each side runs that sum
 * through its own parallel combs, then its all-passes in series. Delay lines keep their contents
 * between calls, so slices must follow in frame order, and a new object is needed to start from
 * silence. For a loop, the whole Prime pass comes before Mix, which changes the samples Prime
 * reads.
 */
#include "content/audio/Reverb.h"

#include <algorithm>

namespace content {

// A roomSize of 0 to 1 gives a feedback of 0.7 to 0.98, below 1 so that the tail dies away.
Reverb::Reverb(int sampleRate, float roomSize, float damping)
    : feedback_(0.7f + 0.28f * roomSize), damping_(damping) {
    // Delay lengths (at 44.1 kHz) that share no common factors, offset on the right channel for width.
    const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
    const int allPassLengths[] = {556, 441, 341};
    const float scale = static_cast<float>(sampleRate) / 44100.0f;
    for (int c = 0; c < 2; ++c) {
        for (int length : combLengths) {
            combs_[c].push_back(
                Comb{std::vector<float>(static_cast<std::size_t>((length + 23 * c) * scale))});
        }
        for (int length : allPassLengths) {
            allPasses_[c].push_back(
                AllPass{std::vector<float>(static_cast<std::size_t>((length + 23 * c) * scale))});
        }
    }
}

float Reverb::Process(int channel, float input) {
    float out = 0.0f;
    for (Comb& comb : combs_[channel]) {
        const float delayed = comb.line[comb.pos];
        // This low-pass sits inside the feedback loop, so each repeat comes back duller than the
        // last.
        comb.store = delayed * (1.0f - damping_) + comb.store * damping_;
        comb.line[comb.pos] = input + comb.store * feedback_;
        comb.pos = (comb.pos + 1) % comb.line.size();
        out += delayed;
    }
    for (AllPass& pass : allPasses_[channel]) {
        const float delayed = pass.line[pass.pos];
        pass.line[pass.pos] = out + delayed * 0.5f;
        pass.pos = (pass.pos + 1) % pass.line.size();
        out = delayed - out;
    }
    return out;
}

namespace {
// Offsets the combs' build-up: at a feedback of 0.854, a steady input grows about 6.8 times in
// each comb and 41 times over all six, which this brings down to about 0.6.
constexpr float kInputGain = 0.015f;
}

void Reverb::Apply(SoundBuffer& buffer, float wet, bool loop) {
    if (loop) Prime(buffer, 0, buffer.Frames());
    Mix(buffer, wet, 0, buffer.Frames());
}

void Reverb::Prime(SoundBuffer& buffer, std::size_t from, std::size_t to) {
    // Clamping lets callers round their slice size up and overshoot the end.
    to = std::min(to, buffer.Frames());
    for (std::size_t f = from; f < to; ++f) {
        const float mono = buffer.At(f, 0) + buffer.At(f, 1);
        Process(0, mono * kInputGain);
        Process(1, mono * kInputGain);
    }
}

void Reverb::Mix(SoundBuffer& buffer, float wet, std::size_t from, std::size_t to) {
    const float inputGain = kInputGain;
    to = std::min(to, buffer.Frames());
    for (std::size_t f = from; f < to; ++f) {
        const float mono = buffer.At(f, 0) + buffer.At(f, 1);
        const float left = Process(0, mono * inputGain);
        const float right = Process(1, mono * inputGain);
        buffer.At(f, 0) += wet * left;
        buffer.At(f, 1) += wet * right;
    }
}

}  // namespace content
