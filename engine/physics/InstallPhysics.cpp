#include "engine/physics/InstallPhysics.h"

#include <memory>

#include "engine/physics/glue/PhysicsSystem.h"
#include "engine_api/Check.h"
#include "engine_api/Engine.h"

namespace eng {

void InstallPhysics(Engine& engine) {
    ENG_CHECK(!engine.FindSystem<PhysicsSystem>());  // installed twice
    auto system = std::make_unique<PhysicsSystem>(engine);
    PhysicsSystem* physics = system.get();
    engine.AddSystem(std::move(system));
    engine.SetPhysics(physics);
}

}  // namespace eng
