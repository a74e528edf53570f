#pragma once
// Holds the game scene's music, synthesized once per engine on a template, so that every load of the
// game scene shares the same clips instead of rendering them again.

#include "engine_api/AudioClip.h"
#include "engine_api/Component.h"

namespace content {

class MusicClips : public eng::ComponentT<MusicClips> {
  public:
    MusicClips() { receivesUpdates_ = false; }
    eng::AudioClip bgm;
    eng::AudioClip symphony;
    eng::AudioClip seCreate;
    eng::AudioClip seMissile;
};

}  // namespace content
