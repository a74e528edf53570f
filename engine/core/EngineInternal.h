#pragma once
// Lifecycle helpers shared by the engine core's files.

#include <cstdint>

#include "engine_api/SceneObject.h"

namespace eng {
class Engine;
class Component;
namespace internal {
/// A handle to the live object in slot `index`.
SceneObject Handle(Engine& e, uint32_t index);
/// Recomputes active-in-hierarchy below `index` and runs the enable/disable calls that follow.
void RefreshActivation(Engine& e, uint32_t index);
/// Runs Awake/OnEnable/OnDisable as the component's effective state requires.
void UpdateComponentState(Engine& e, Component* c);
/// Ends staging: every staged object joins the running scene and its components are enabled in the
/// order they were added.
void WakeStaged(Engine& e);
/// Ends staging by destroying every staged object (a load that was replaced or cancelled).
void DiscardStaged(Engine& e);
/// Destroys an object subtree now, with OnDisable and OnDestroy calls.
void DestroyNow(Engine& e, uint32_t index);
}  // namespace internal
}  // namespace eng
