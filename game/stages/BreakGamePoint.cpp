/*
 * Finds the manager by tag at start and calls it when the main camera enters the volume.
 */
#include "game/stages/BreakGamePoint.h"

#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/stages/BreakGameManager.h"

namespace game {

void BreakGamePoint::Start() {
    bMg = engine().FindWithTag("BreakGameManager").GetComponent<BreakGameManager>();
}

void BreakGamePoint::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("MainCamera")) return;
    BreakGameManager* m = bMg.get();
    if (!m) return;
    if (isInterval)
        m->EnterInterval();
    else if (!isDeleteOld)
        m->EnterPoint();
    // With both flags set, the station switches first and the old pieces go second.
    if (isDeleteOld) m->DeleteOldStructure();
}

}  // namespace game
