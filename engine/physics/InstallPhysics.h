#pragma once
// Plugs the physics system into an engine.

namespace eng {

class Engine;

/// Adds a PhysicsSystem to `engine` and makes it the engine's Physics (queries, world settings, the
/// bodies of rigid-body and collider components). Call once per engine (asserts otherwise).
void InstallPhysics(Engine& engine);

}  // namespace eng
