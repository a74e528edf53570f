#include "engine_api/AnimalAgent.h"

#include <cmath>

#include "engine_api/IAnimalDeathListener.h"

namespace eng {

void AnimalAgent::ApplyDamage(float amount) {
    if (dead_ || !(amount >= 0)) return;
    damageTaken_ += amount;
    hp -= amount;
    if (hp > 0) return;
    dead_ = true;
    for (const Ref<IAnimalDeathListener>& l : gameObject().GetComponents<IAnimalDeathListener>())
        if (IAnimalDeathListener* p = l.get()) p->OnAnimalDeath(*this);
}

}  // namespace eng
