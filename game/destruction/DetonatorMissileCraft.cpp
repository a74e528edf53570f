/*
 * Stamps the current time on the neighbouring BlastEffect without playing its visuals; that
 * component's Update then does the removal.
 */
#include "game/destruction/DetonatorMissileCraft.h"

#include "engine_api/Engine.h"
#include "game/destruction/BlastEffect.h"

namespace game {

void DetonatorMissileCraft::Start() {
    if (auto blast = gameObject().GetComponent<BlastEffect>())
        blast->SetLastExplosionTime(static_cast<float>(engine().time().time()));
}

}  // namespace game
