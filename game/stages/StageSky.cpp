/*
 * Sets the sky at start and again on the first update, then disables itself.
 */
#include "game/stages/StageSky.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"

namespace game {

void StageSky::Start() {
    engine().graphics().SetSky(night ? eng::SkyKind::Night : eng::SkyKind::Day);
}

void StageSky::Update() {
    Start();
    SetEnabled(false);
}

}  // namespace game
