#include "game/stages/DollyDriver.h"

#include "engine_api/Engine.h"
#include "game/stages/BreakGameManager.h"

namespace game {

namespace {
/// The ride ends this close to the path's end.
constexpr float kEndMargin = 0.05f;
/// From this path position on, the previous structure's pieces are removed.
constexpr float kDeleteFrom = 0.5f;
}  // namespace

void DollyDriver::FindManager() {
    if (!bMg) bMg = engine().FindWithTag("BreakGameManager").GetComponent<BreakGameManager>();
}

void DollyDriver::Setup() {
    FindManager();
    eng::VirtualCamera* cam = virtualCamera.get();
    dolly = cam ? cam->dolly() : eng::Ref<eng::CameraDolly>{};
    if (eng::CameraDolly* d = dolly.get()) d->positionUnits = eng::PathUnits::PathUnits;
}

void DollyDriver::Awake() {
    Setup();
}

void DollyDriver::Start() {
    // Content fills the fields after creation; a driver that still has no camera with a dolly by its
    // first frame never runs.
    if (!dolly) Setup();
    if (!dolly) {
        broken_ = true;
        isEnableDolly = false;
        SetEnabled(false);
    }
}

void DollyDriver::EnbableDolly() {
    if (broken_) return;
    if (!dolly) Setup();
    if (eng::CameraDolly* d = dolly.get()) d->pathPosition = 0;
    isEnableDolly = true;
}

void DollyDriver::DisableDolly() {
    isEnableDolly = false;
}

void DollyDriver::Update() {
    eng::CameraDolly* d = dolly.get();
    if (!isEnableDolly || !d) return;
    FindManager();
    BreakGameManager* m = bMg.get();
    if (d->pathPosition >= kDeleteFrom && m) m->DeleteOldStructure();
    d->pathPosition += engine().time().deltaTime() * cycleTime;
    eng::SplinePath* path = d->path.get();
    float max = path ? path->MaxPosition(eng::PathUnits::PathUnits) : 0;
    if (d->pathPosition >= max - kEndMargin) {
        // Stop before handing over, so that a ring of one station starts its next ride at once.
        isEnableDolly = false;
        if (m) m->EnterPoint();
    }
}

void DollyDriver::RemapReferences(const eng::CloneMap& map) {
    virtualCamera = map.Map(virtualCamera);
    dolly = map.Map(dolly);
}

}  // namespace game
