/*
 * Carries physics settings from one scene to the next on an object that survives loading. HandOver
 * writes into the carrier that Of finds and creates one only when there is none.
 */
#include "game/core/StartPhysics.h"

#include "engine_api/Engine.h"

namespace game {

namespace {
constexpr const char* kObjectName = "StartPhysics";
}

eng::Ref<StartPhysics> StartPhysics::Of(eng::Engine& engine) {
    return engine.FindObjectOfType<StartPhysics>();
}

void StartPhysics::HandOver(eng::Engine& engine, float fixedDeltaTime, float gravityLv) {
    eng::Ref<StartPhysics> kept = Of(engine);
    if (!kept) {
        eng::SceneObject o = engine.CreateObject(kObjectName);
        // Without this the carrier would go away with the scene that created it.
        engine.DontDestroyOnLoad(o);
        kept = o.AddComponent<StartPhysics>();
    }
    if (!kept) return;
    kept->fixedDeltaTime = fixedDeltaTime;
    kept->gravityLv = gravityLv;
}

void StartPhysics::Clear(eng::Engine& engine) {
    // Removes every carrier found, not just the one Of returns, so that none is left for a later
    // scene to read.
    for (eng::Ref<StartPhysics> kept : engine.FindObjectsOfType<StartPhysics>())
        if (kept) engine.DestroyImmediate(kept->gameObject());
}

}  // namespace game
