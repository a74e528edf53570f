#pragma once
// A TNT craft block: once lit by a craft bomb's blast it detonates after a short random fuse close to
// where it is, turns grey, and removes itself four seconds later.

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Math.h"

namespace game {

class TNT : public eng::ComponentT<TNT> {
  public:
    /// Starts the fuse ("ExplodeDetonator"); a block that is already burning ignores the call.
    void ExplodeTNT();
    /// True once the fuse has been lit.
    bool isLit() const { return lit_; }
    /// Where the fuse's detonation was (or will be) created.
    eng::Vector3 detonationPoint() const { return pos; }

    void Start() override;

  private:
    eng::Coroutine ExplodeDetonator();
    eng::SceneObject detonate;
    eng::Vector3 pos;
    bool lit_ = false;
};

}  // namespace game
