#include "game/core/GravityManager.h"

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/core/StartPhysics.h"

namespace game {

void GravityManager::Start() {
    slider = gameObject().GetComponent<eng::Slider>();
    // Gravity handed over by the title holds instead of the default.
    eng::Ref<StartPhysics> handed = StartPhysics::Of(engine());
    GravitySet(handed ? handed->gravityLv : -9.81f);
}

void GravityManager::GravitySet(float gravityLv) {
    engine().physics().SetGravity({0, gravityLv, 0});
    if (slider) slider->SetValueWithoutNotify(gravityLv);
}

void GravityManager::MoveSlider() {
    if (slider) engine().physics().SetGravity({0, slider->value(), 0});
}

}  // namespace game
