#pragma once
// Shows which sky is chosen on the Day and Night buttons: the chosen one at full colour with a white
// ring, the other dimmed. Reads the stored "SKYBOX" choice each frame, so it follows every way the sky
// changes (the buttons, start-up, the show).

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace game {

class SkyChoiceLook : public eng::ComponentT<SkyChoiceLook> {
  public:
    /// Backgrounds of the two buttons (set by the scene).
    eng::Ref<eng::Image> dayImage, nightImage;

    void Start() override;
    void Update() override;

  private:
    eng::Color dayColor_, nightColor_;
};

}  // namespace game
