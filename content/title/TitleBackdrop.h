#pragma once
// The title screen's moving backdrop: coloured toy blocks keep dropping onto a small pile and tumbling
// off it while the camera circles slowly. Old blocks are removed so the scene stays small.

#include <deque>

#include "engine_api/Component.h"

namespace content {

class TitleBackdrop : public eng::ComponentT<TitleBackdrop> {
  public:
    /// Seconds between two dropped blocks.
    float dropEvery = 0.3f;
    /// Most blocks kept; the oldest goes when another falls.
    int maxBlocks = 60;
    /// Camera circle: radius, height and degrees per second.
    float orbitRadius = 16, orbitHeight = 7, orbitSpeed = 6;
    /// The camera that circles.
    eng::SceneObject camera;

    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override { camera = map.Map(camera); }

  private:
    float untilDrop_ = 0;
    float angle_ = 30;
    std::deque<eng::SceneObject> blocks_;
};

}  // namespace content
