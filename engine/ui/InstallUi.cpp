/*
 * Creates the interface system and registers it with the engine; the reference is taken before the
 * pointer is moved away.
 */
#include "engine/ui/InstallUi.h"

#include <memory>

#include "engine/core/EngineAccess.h"
#include "engine/ui/UiSystem.h"
#include "engine_api/Engine.h"

namespace eng {

UiSystem& InstallUi(Engine& engine) {
    auto sys = std::make_unique<UiSystem>(engine);
    UiSystem& ref = *sys;
    EngineAccess::AddSystem(engine, std::move(sys));
    EngineAccess::SetUi(engine, &ref);
    EngineAccess::SetGui(engine, &ref);
    return ref;
}

}  // namespace eng
