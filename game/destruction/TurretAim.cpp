#include "game/destruction/TurretAim.h"

#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/Ui.h"

namespace game {

bool TurretAim::CAN_FIRE = false;

void TurretAim::Start() {
    int height = static_cast<int>(engine().input().screenSize().y);
    inputPosPlus = static_cast<float>(height / 12);
}

bool TurretAim::PointerOverUi(eng::Vector2 p) {
    return !engine().ui().RaycastAll(p).empty();
}

void TurretAim::Update() {
    if (!CAN_FIRE) {
        // Firing switched off for all turrets: one that was firing stops and waits for a new press.
        if (isFiring) {
            isFiring = false;
            if (fxController) fxController->Stop();
        }
        return;
    }
    eng::Engine& e = engine();
    eng::Input& in = e.input();
    // Screen y grows downward here, so the point above the finger has the smaller y.
    eng::Vector2 pointer = in.mousePosition();
    inputPos = {pointer.x, pointer.y - inputPosPlus};
    if (eng::Ref<eng::Camera> cam = e.graphics().mainCamera()) {
        eng::RaycastHit hit;
        if (e.physics().Raycast(cam->ScreenPointToRay(inputPos), hit, kAimReach)) {
            eng::Vector3 p = hit.point;
            if (p.y < kLowestAim) p.y = kLowestAim;
            if (turret) turret->SetTarget(p);
        }
    }
    if (!isFiring && in.GetMouseButtonDown(0) && !PointerOverUi(pointer)) {
        isFiring = true;
        if (fxController) fxController->Fire();
    }
    if (isFiring && in.GetMouseButtonUp(0)) {
        isFiring = false;
        if (fxController) fxController->Stop();
    }
}

void TurretAim::RemapReferences(const eng::CloneMap& map) {
    turret = map.Map(turret);
    fxController = map.Map(fxController);
}

}  // namespace game
