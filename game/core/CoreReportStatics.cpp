/*
 * Registers getters, so each value is read when its getter runs and not at registration. The
 * getters for the mode and quality look the controller up afresh on each run, which keeps them
 * from holding a pointer across a scene change; without a controller they give an empty text and
 * 0.
 */
#include "game/core/CoreReportStatics.h"

#include <cstdint>

#include "engine_api/Engine.h"
#include "game/core/GlobalVariables.h"
#include "game/core/createCube.h"
#include "game/stages/StageManager.h"

namespace game {

namespace {

/// The controller of the active scene, or null outside the game scene. Valid within the call.
createCube* Controller(eng::Engine& e) {
    return e.Find("CreateCube").GetComponent<createCube>().get();
}

}  // namespace

void RegisterCoreReportStatics(eng::Engine& engine) {
    eng::ReportStatics& r = engine.reportStatics();
    // The lambdas copy this pointer, so the engine must outlive its registered getters.
    eng::Engine* e = &engine;
    r.Add("materialCounter", [] { return static_cast<int64_t>(createCube::materialCounter); });
    r.Add("modeName", [e] {
        createCube* c = Controller(*e);
        return c ? createCube::ModeNameText(c->modeName) : std::string();
    });
    r.Add("nowCameraMode", [] { return static_cast<int64_t>(GlobalVariables::nowCameraMode); });
    r.Add("isShakeCamera", [] { return GlobalVariables::isShakeCamera; });
    r.Add("speedValue", [] { return static_cast<double>(GlobalVariables::speedValue); });
    r.Add("qualitySet", [e] {
        createCube* c = Controller(*e);
        return static_cast<int64_t>(c ? c->qualitySet : 0);
    });
    r.Add("isCinemaMode", [] { return StageManager::isCinemaMode; });
    r.Add("currentStageNo", [] { return static_cast<int64_t>(StageManager::currentStageNo); });
}

}  // namespace game
