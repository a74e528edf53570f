#include "game/destruction/TankReportStatics.h"

#include <cstdint>
#include <string>

#include "engine_api/Engine.h"
#include "engine_api/LauncherController.h"
#include "engine_api/Widgets.h"
#include "game/destruction/TankFireSystem.h"
#include "game/destruction/TankMover.h"

namespace game {

namespace {
/// The canvas controls of the active scene, or null. Valid within the call.
TankFireSystem* Controls(eng::Engine& e) {
    return e.Find("CanvasTank").GetComponent<TankFireSystem>().get();
}
/// The tank the canvas drives, or null. Valid within the call.
TankMover* Driven(eng::Engine& e) {
    TankFireSystem* c = Controls(e);
    return c ? c->tank().get() : nullptr;
}
}  // namespace

void RegisterTankReportStatics(eng::Engine& engine) {
    eng::ReportStatics& r = engine.reportStatics();
    eng::Engine* e = &engine;
    r.Add("tankWeapon", [e] {
        TankFireSystem* c = Controls(*e);
        return c && c->nowWeapon ? c->nowWeapon->text : std::string();
    });
    r.Add("tankAuto", [e] {
        TankMover* t = Driven(*e);
        return t && t->autoMode();
    });
    r.Add("tankLaunches", [e] {
        TankMover* t = Driven(*e);
        return static_cast<int64_t>(t && t->weapon ? t->weapon->launches() : 0);
    });
    r.Add("tankHeadPitch", [e] {
        TankMover* t = Driven(*e);
        if (!t || !t->head) return 0.0;
        double x = t->head.localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    });
}

}  // namespace game
