#pragma once
// Removes its object a set time after its first frame (three seconds unless set).

#include "engine_api/Component.h"

namespace game {

class DestroyLater : public eng::ComponentT<DestroyLater> {
  public:
    /// Seconds from the first frame to removal.
    float delay = 3;

    void Start() override;
};

}  // namespace game
