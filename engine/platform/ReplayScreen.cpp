/*
 * In a headless run, hands the size recorded for the current frame to whichever of the input and
 * graphics systems the engine has.
 */
#include "engine/platform/ReplayScreen.h"

#include "engine/core/EngineAccess.h"
#include "engine/platform/InputSystem.h"
#include "engine/render/glue/GraphicsSystem.h"
#include "engine_api/Engine.h"

namespace eng {

void ReplayScreen::BeginFrame(Engine& engine) {
    auto it = sizes_.find(engine.time().frameCount());
    // The frame must match exactly: with sizes at 1 and 300, frame 299 feeds nothing.
    if (it == sizes_.end() || !engine.options().headless) return;
    const Vector2 size{static_cast<float>(it->second.first), static_cast<float>(it->second.second)};
    if (auto* input = EngineAccess::FindSystem<InputSystem>(engine)) input->FeedScreenSize(size);
    if (auto* graphics = EngineAccess::FindSystem<GraphicsSystem>(engine))
        graphics->SetHeadlessScreenSize(size);
}

}  // namespace eng
