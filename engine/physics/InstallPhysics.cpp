/*
 * Gives an engine its one PhysicsSystem and registers it as the engine's physics.
 */
#include "engine/physics/InstallPhysics.h"

#include <memory>

#include "engine/core/EngineAccess.h"
#include "engine/physics/glue/PhysicsSystem.h"
#include "engine_api/Check.h"
#include "engine_api/Engine.h"

namespace eng {

void InstallPhysics(Engine& engine) {
    ENG_CHECK(!EngineAccess::FindSystem<PhysicsSystem>(engine));  // installed twice
    auto system = std::make_unique<PhysicsSystem>(engine);
    // Taken before the move below empties `system`; SetPhysics still needs the address.
    PhysicsSystem* physics = system.get();
    EngineAccess::AddSystem(engine, std::move(system));
    EngineAccess::SetPhysics(engine, physics);
}

}  // namespace eng
