#pragma once
// Plugs the sound system into an engine.

namespace eng {

class Engine;

/// Adds an AudioSystem to `engine` and makes it the engine's Audio. Headless runs get the silent output
/// (simulated playback, no sound card touched, deterministic); windowed runs open the default device and
/// fall back to a null, offline or silent output. Call once per engine (asserts otherwise).
void InstallAudio(Engine& engine, bool headless);

}  // namespace eng
