#pragma once
// Playback settings a source hands to every channel it plays on.

#include "engine_api/Math.h"

namespace eng {

struct ChannelParams {
    float gain = 1.0f;   // linear, before the master volume
    float pitch = 1.0f;  // playback rate; at (almost) 0 the channel freezes in place
    bool loop = false;
    bool spatial = false;        // false: plays unattenuated and centred, whatever the position
    Vector3 position;            // world position (left-handed, +Z forward) when spatial
    float minDistance = 1.0f;    // distance up to which a spatial sound plays at full gain
    float maxDistance = 500.0f;  // distance beyond which it no longer gets quieter
};

}  // namespace eng
