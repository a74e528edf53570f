#pragma once
// Makes its object a root object on its first frame, keeping where it stands.

#include "engine_api/Component.h"

namespace game {

class DetachParent : public eng::ComponentT<DetachParent> {
  public:
    void Start() override;
};

}  // namespace game
