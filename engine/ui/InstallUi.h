#pragma once
// Plugs the interface system into an engine.

namespace eng {

class Engine;
class UiSystem;

/// Adds a UiSystem to the engine and makes it the engine's Ui and Gui. Returns the system, owned by
/// the engine and valid for the engine's lifetime.
UiSystem& InstallUi(Engine& engine);

}  // namespace eng
