#include "engine/ui/InstallUi.h"

#include <memory>

#include "engine/ui/UiSystem.h"
#include "engine_api/Engine.h"

namespace eng {

UiSystem& InstallUi(Engine& engine) {
    auto sys = std::make_unique<UiSystem>(engine);
    UiSystem& ref = *sys;
    engine.AddSystem(std::move(sys));
    engine.SetUi(&ref);
    engine.SetGui(&ref);
    return ref;
}

}  // namespace eng
