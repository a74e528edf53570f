#pragma once
// Fades the colour an object shows: its renderer's tint, else its image's or its text's colour.

#include "engine_api/SceneObject.h"
#include "engine_api/Tween.h"

namespace eng::tween_detail {

class ColorTrack : public Track {
  public:
    ColorTrack(SceneObject target, Color to) : target_(target), to_(to) {}
    void Begin(Engine&) override;
    void Apply(float p) override;
    std::unique_ptr<Track> Clone() const override;
    void Remap(const CloneMap& map) override;

  private:
    SceneObject target_;
    Color to_;
    Color from_;
};

}  // namespace eng::tween_detail
