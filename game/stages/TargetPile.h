#pragma once
// A target for the explosion tools: a pile of loose pieces laid out as the children of its object. At
// start the pieces become objects of their own (each counted once, each removed on its own); removing the
// pile removes the pieces still left and takes them off the count.

#include <vector>

#include "engine_api/Component.h"

namespace game {

class TargetPile : public eng::ComponentT<TargetPile> {
  public:
    TargetPile() { receivesUpdates_ = false; }
    /// The loose pieces, taken at start.
    std::vector<eng::SceneObject> pieces;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
