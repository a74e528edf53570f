#pragma once
// Makes an engine with every available system installed: input (SDL or script), the script runner,
// physics, graphics, interface and audio. The app and the tests build their engines through it.

#include <memory>

#include "engine/platform/AppConfig.h"
#include "engine_api/Engine.h"

namespace eng {

/// The engine for `config`. When a window was asked for but cannot be opened, the engine falls back
/// to headless (one line on standard error); engine->options().headless tells which one it is.
std::unique_ptr<Engine> CreateEngine(const AppConfig& config);

}  // namespace eng
