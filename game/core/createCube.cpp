// Start-up, mode selection, suspension, prop-panel buttons and tank view of the placement controller.

#include "game/core/createCube.h"

#include <cmath>

#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Ui.h"
#include "game/camera_ui/BGM.h"
#include "game/core/GlobalVariables.h"
#include "game/core/StartPhysics.h"
#include "game/core/TurretManager.h"
#include "game/stages/StageManager.h"

namespace game {

namespace {

// Used both when no speed is stored and when the stored one is not finite.
constexpr float kDefaultSpeed = 3.2f;

void SwitchOn(const eng::Ref<eng::Toggle>& t) {
    if (t) t->SetIsOn(true);
}

}  // namespace

// These outlive any single controller, so a new scene would inherit old values if Start did not
// reset them.
int createCube::materialCounter = 0;
int createCube::nameNum = 0;
bool createCube::isLoad = false;

void createCube::ResetStatics() {
    materialCounter = 0;
    nameNum = 0;
    isLoad = false;
}

// The mode's number is the index into the table, so the names must stay in the order of the
// enumeration. A new mode needs a name here and a higher bound than 18 in the check below; a
// number outside the range gives an empty string.
std::string createCube::ModeNameText(ModeName mode) {
    static const char* const kNames[] = {"Missile", "Bomb",     "Cube",  "Cube5_5", "Ball",       "DominoV",
                                         "Bridge",  "Wedge",    "Props", "Props2",  "Props3",     "Delete",
                                         "Touch",   "Conveyor", "Block", "Turret",  "TurretFire", "NoCreate"};
    int i = static_cast<int>(mode);
    return i >= 0 && i < 18 ? kNames[i] : "";
}

// The order of the steps matters. The quality level is applied first so that a handed-over physics
// step can replace the level's own, and the speed is read back from the slider only after the
// slider has been set.
void createCube::Start() {
    eng::Settings& settings = engine().settings();

    // 1. Quality level (a float under the key, or an unknown value, gives LOW).
    switch (settings.GetInt("QUALITY", LOW)) {
        case ULTRA_LOW:
            SetUltraLowQuality();
            SwitchOn(ultraLowToggle);
            break;
        case HIGH:
            SetHighQuality();
            SwitchOn(highSetToggle);
            break;
        case FKN_ULTRA_LOW:
            SetFuckinUltraLowQuality();
            SwitchOn(FknUltraLowToggle);
            break;
        default:
            SetLowQuality();
            SwitchOn(lowSetToggle);
            break;
    }

    // A physics step handed over by the title holds instead of the level's own.
    if (eng::Ref<StartPhysics> handed = StartPhysics::Of(engine()))
        engine().time().SetFixedDeltaTime(handed->fixedDeltaTime);

    // 2. Play settings.
    GlobalVariables::isShakeCamera = settings.GetInt("SHAKE", 1) == 1;
    if (GlobalVariables::isShakeCamera) SwitchOn(shakeToggle);
    GlobalVariables::nowCameraMode = 0;
    float speed = settings.GetFloat("SPEED", kDefaultSpeed);
    // A stored NaN or infinity would otherwise reach the slider and the camera speed.
    if (!std::isfinite(speed)) speed = kDefaultSpeed;
    GlobalVariables::speedValue = speed;
    if (speedSlider) {
        speedSlider->SetValue(speed);
        // The slider clamps to its range; the camera uses what the slider shows.
        GlobalVariables::speedValue = speedSlider->value();
    }
    for (const eng::Ref<eng::Animator>& a : {animator, animatorProps2, animatorProps3})
        if (a) a->useUnscaledTime = true;
    lineOb = engine().Instantiate(line);
    lineRen = lineOb.GetComponent<eng::LineRenderer>();
    // The line shows only while a block is dragged.
    lineOb.SetActive(false);

    // 3.-8. Mode, sound, chain state, limits and counters.
    modeName = StageManager::isCinemaMode ? ModeName::NoCreate : ModeName::Cube;
    bgm = engine().Find("BGM").GetComponent<BGM>();
    beforePosX = beforePosY = beforePosZ = 0;
    // One counter per entry of props2Limit, all starting at zero; CalProps2Count checks its index
    // against this size.
    props2Count.assign(props2Limit.size(), 0);
    nameNum = 0;
    // The flag works once. If it is set and materialCounter is 12, the 12 is kept and the flag
    // cleared; the next start without it begins at 0 again. The name counter restarts in both
    // cases.
    if (isLoad)
        isLoad = false;
    else
        materialCounter = 0;
}

// Hides the drag control first, so only the modes that need it switch it back on. Until the last
// line prevModeName still holds the mode being left, which is how the end of the method knows
// whether firing must stop.
void createCube::ModeSelect(ModeName mode) {
    dragUI.SetActive(false);
    if (mode == ModeName::Touch) {
        touchOb.SetActive(true);
        modeName = ModeName::Touch;
    } else {
        touchOb.SetActive(false);
        switch (mode) {
            case ModeName::Missile:
            case ModeName::Bomb:
            case ModeName::Cube:
            case ModeName::Cube5_5:
            case ModeName::Ball:
            case ModeName::Bridge:
            case ModeName::Wedge:
            case ModeName::Delete:
            case ModeName::Conveyor:
            case ModeName::Turret:
            case ModeName::NoCreate:
                modeName = mode;
                break;
            case ModeName::DominoV:
            case ModeName::Block:
                modeName = mode;
                dragUI.SetActive(true);
                break;
            case ModeName::TurretFire:
                // Returns before the cease-fire check, so choosing TurretFire again while firing
                // does not stop the turrets. The last line is then not reached, which is why
                // prevModeName is set here.
                modeName = prevModeName = ModeName::TurretFire;
                return;
            default:
                // The prop panels are chosen through PropsModeSelect; other values have no case.
                break;
        }
    }
    // Going from TurretFire to Cube stops the turrets; a later change from Cube to Ball does not
    // call them again.
    if (prevModeName == ModeName::TurretFire && turretManager) turretManager->SwitchOffFire();
    prevModeName = mode;
}

void createCube::ChangeMode(int index) {
    ModeSelect(static_cast<ModeName>(index));
}

void createCube::PropsModeSelect(int pModeNum, int pNum) {
    touchOb.SetActive(false);
    if (prevModeName == ModeName::TurretFire && turretManager) turretManager->SwitchOffFire();
    if (pModeNum < 0 || pModeNum > 2) return;
    // Relies on the three prop modes having consecutive values: panel 0 gives Props and panel 2
    // gives Props3.
    modeName = prevModeName = static_cast<ModeName>(static_cast<int>(ModeName::Props) + pModeNum);
    propsNum = pNum;
}

// Suspends placing and remembers the mode and who asked. A second call while suspended is ignored;
// otherwise it would save NoCreate as the mode to return to.
void createCube::AllFalse(int uiNum) {
    if (isPushed) return;
    tempModeName = modeName;
    modeName = ModeName::NoCreate;
    isPushed = true;
    pushedNum = uiNum;
}

void createCube::ReSelectMode(int uiNum) {
    // Only the caller that suspended may resume: after AllFalse(2), a call with 5 does nothing and
    // a call with 2 restores the saved mode.
    if (!isPushed || uiNum != pushedNum) return;
    isPushed = false;
    modeName = tempModeName;
}

void createCube::OnButtonClick(const std::string& name) {
    struct Row {
        const char* name;
        // A pointer to member rather than an animator handle, so the static table holds no
        // object's state and is resolved against the current controller on each click.
        eng::Ref<eng::Animator> createCube::*animator;
        bool open;
    };
    static const Row kRows[] = {
        {"openProps", &createCube::animator, true},
        {"closeProps", &createCube::animator, false},
        {"openProps2", &createCube::animatorProps2, true},
        {"closeProps2", &createCube::animatorProps2, false},
        {"openProps3", &createCube::animatorProps3, true},
        {"closeProps3", &createCube::animatorProps3, false},
    };
    for (const Row& r : kRows) {
        if (name != r.name) continue;
        if (const eng::Ref<eng::Animator>& a = this->*r.animator) a->SetBool("isOpen", r.open);
        // Both objects are shown exactly when the panel closes, even if the panel has no animator.
        // A name that matches no row changes nothing.
        hideObWhenOpenProp.SetActive(!r.open);
        hideObWhenOpenProp2.SetActive(!r.open);
        return;
    }
}

// Swaps the main camera for the tank canvas; ReturnTankMode undoes all three changes.
void createCube::ChangeTankMode() {
    if (auto c = canvasTank.GetComponent<eng::Canvas>()) c->SetEnabled(true);
    mainCameraOb.SetActive(false);
    GlobalVariables::nowCameraMode = 1;
}

void createCube::ReturnTankMode() {
    if (auto c = canvasTank.GetComponent<eng::Canvas>()) c->SetEnabled(false);
    mainCameraOb.SetActive(true);
    CalProps2Count(41);
    GlobalVariables::nowCameraMode = 0;
}

// Takes one off a counter and ignores an index outside the table: with 41 or fewer counters, the
// call with 41 from ReturnTankMode has no effect.
void createCube::CalProps2Count(int num) {
    if (num >= 0 && num < static_cast<int>(props2Count.size())) --props2Count[num];
}

// --- shared helpers ---

bool createCube::CinemaMode() const {
    return StageManager::isCinemaMode;
}

bool createCube::IsPointerOverUIObject() {
    return engine().ui().IsPointerOverUI(engine().input().mousePosition());
}

// Uses the handle Start looked up, so a scene without a BGM component is simply silent.
void createCube::PlaySeCreate() {
    if (bgm) bgm->PlaySeCreate();
}

void createCube::PlaySeMissile() {
    if (bgm) bgm->PlaySeMissile();
}

}  // namespace game
