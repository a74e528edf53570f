/*
 * Registers named getters for the turret state with the engine's report. The getters that need the
 * manager look it up on each call instead of keeping a pointer to it.
 */
#include "game/destruction/TurretReportStatics.h"

#include <cstdint>

#include "engine_api/Engine.h"
#include "game/core/TurretManager.h"
#include "game/destruction/TurretAim.h"

namespace game {

namespace {
/// The turret manager of the active scene, or null. Valid within the call.
TurretManager* Manager(eng::Engine& e) {
    return e.Find("TurretManager").GetComponent<TurretManager>().get();
}
}  // namespace

void RegisterTurretReportStatics(eng::Engine& engine) {
    eng::ReportStatics& r = engine.reportStatics();
    // The getters copy this pointer, so the engine must outlive them.
    eng::Engine* e = &engine;
    r.Add("turretLimit", [] { return static_cast<int64_t>(TurretManager::turretLimit); });
    r.Add("turretCount", [e] {
        TurretManager* m = Manager(*e);
        // Without a manager the count reads 0, the weapon name is empty and isCameraTurret is
        // false.
        return static_cast<int64_t>(m ? m->turretCount : 0);
    });
    r.Add("nowWeapon", [e] {
        TurretManager* m = Manager(*e);
        return m ? m->weaponName() : std::string();
    });
    r.Add("CAN_FIRE", [] { return TurretAim::CAN_FIRE; });
    r.Add("isCameraTurret", [e] {
        TurretManager* m = Manager(*e);
        return m && m->cameraTurretsOn();
    });
}

}  // namespace game
