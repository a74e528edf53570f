#pragma once
// A small stereo room: parallel damped comb filters feeding series all-pass filters per channel, mixed back
// onto a SoundBuffer.

#include <vector>

#include "content/audio/SoundBuffer.h"

namespace content {

class Reverb {
  public:
    /// A room whose tail lasts longer with `roomSize` (0..1) and darkens with `damping` (0..1).
    Reverb(int sampleRate, float roomSize, float damping);
    /// Adds the reverberated signal of a stereo `buffer` at level `wet`. With `loop`, the buffer is run
    /// through twice so that the tail of its end rings into its start.
    void Apply(SoundBuffer& buffer, float wet, bool loop);
    /// The first of Apply's two passes for a looping buffer, over frames [from, to): the room fills with
    /// the sound without changing it. Run over the whole buffer in order before Mix.
    void Prime(SoundBuffer& buffer, std::size_t from, std::size_t to);
    /// Adds the reverberated signal over frames [from, to); run over the whole buffer in order.
    void Mix(SoundBuffer& buffer, float wet, std::size_t from, std::size_t to);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    float Process(int channel, float input);

    float feedback_;
    float damping_;
    std::vector<Comb> combs_[2];
    std::vector<AllPass> allPasses_[2];
};

}  // namespace content
