/*
 * Flies the camera rig while the camera mode is 0 and carries out the scene, sky and shake
 * actions. Update reads the keys, then rotates, moves, climbs or descends, and applies the floor
 * and pitch limits last, so they correct the same frame's motion. Keys go through the same push
 * methods as the buttons; these set the flags that Update reads and hold the placement controller
 * in NoCreate meanwhile.
 */
#include "game/camera_ui/mainCamera.h"

#include "engine_api/Engine.h"
#include "engine_api/Input.h"
#include "engine_api/Tween.h"
#include "game/core/GlobalVariables.h"
#include "game/core/createCube.h"

namespace game {

namespace {
constexpr float kFloorHeight = 0.4f;
constexpr float kPitchLimit = 80;
constexpr int kClimbNum = 0, kDescendNum = 1;

/// The dead-zone shift: values inside [-deadZone, deadZone] give 0 (and false), others move toward 0 by it.
bool OutsideDeadZone(float& v, float deadZone) {
    // With a dead zone of 0.1, 0.5 becomes 0.4 and -0.5 becomes -0.4, so rotation grows from zero
    // at the edge instead of jumping.
    if (v < -deadZone) {
        v += deadZone;
        return true;
    }
    if (v > deadZone) {
        v -= deadZone;
        return true;
    }
    return false;
}
}  // namespace

void mainCamera::Start() {
    createCubeRef = CreateCube.GetComponent<createCube>();
    SetSkyBox(engine().settings().GetInt("SKYBOX", 0));
}

void mainCamera::ReadKeys() {
    eng::Input& in = engine().input();
    if (in.GetKeyDown(climbKey)) TStartPush();
    if (in.GetKeyUp(climbKey)) TStopPush();
    if (in.GetKeyDown(descendKey)) BStartPush();
    if (in.GetKeyUp(descendKey)) BStopPush();
}

void mainCamera::Update() {
    if (GlobalVariables::nowCameraMode != 0) return;
    ReadKeys();
    eng::SceneObject rig = gameObject();
    const float dt = engine().time().unscaledDeltaTime();
    jPos = engine().input().Joystick("Movement");
    jRot = engine().input().Joystick("Rotate");

    if (OutsideDeadZone(jRot.x, asobi)) rig.Rotate({0, jRot.x * rotateSpeed * dt, 0}, true);
    if (OutsideDeadZone(jRot.y, asobi)) mainCameraOb.Rotate({-(jRot.y * rotateSpeed * dt), 0, 0}, true);

    // The raw deflection moves, without the dead-zone shift.
    if (jPos.x < -asobi || jPos.x > asobi || jPos.y < -asobi || jPos.y > asobi) {
        // With moveSpeed 5, a speed setting of 1 and a frame of 0.02 s, full deflection moves the
        // rig 0.1 units.
        const float k = moveSpeed * GlobalVariables::speedValue * dt;
        rig.Translate({jPos.x * k, 0, jPos.y * k}, true);
    }
    const float climb = upDownSpeed * GlobalVariables::speedValue * dt;
    // Climb wins when both flags are set.
    if (Tpush)
        rig.Translate({0, climb, 0}, false);
    else if (Bpush)
        rig.Translate({0, -climb, 0}, false);

    eng::Vector3 p = rig.position();
    if (p.y < kFloorHeight) rig.SetPosition({p.x, kFloorHeight, p.z});

    // Angles above 180 become negative, so looking up and down can be compared with one symmetric
    // limit: 350 gives -10.
    const float e = mainCameraOb.eulerAngles().x;
    rotateX = e > 180 ? e - 360 : e;
    // A pitch of 85 is set back to 80; -85 is set to 280, which the conversion above reads as -80.
    if (rotateX > kPitchLimit)
        mainCameraOb.SetLocalEulerAngles({kPitchLimit, 0, 0});
    else if (rotateX < -kPitchLimit)
        mainCameraOb.SetLocalEulerAngles({360 - kPitchLimit, 0, 0});
}

void mainCamera::MainButton() {
    engine().scenes().LoadScene(0);
}

void mainCamera::ResetButton() {
    engine().scenes().LoadScene(engine().scenes().activeSceneIndex());
}

void mainCamera::ReloadStage() {
    engine().scenes().LoadScene(engine().scenes().activeSceneIndex());
}

void mainCamera::StartPush(int uiNum) {
    createCube* c = createCubeRef.get();
    // Only the first press saves the mode. A second button pressed meanwhile would otherwise save
    // NoCreate over it, and the real mode would be lost.
    if (c && !c->isPushed) {
        c->tempModeName = c->modeName;
        c->modeName = createCube::ModeName::NoCreate;
        c->isPushed = true;
        c->pushedNum = uiNum;
    }
}

void mainCamera::StopPush(int uiNum) {
    createCube* c = createCubeRef.get();
    // Only the button that suspended placement resumes it: if climb (0) began it, pressing and
    // releasing descend (1) meanwhile changes nothing here.
    if (c && c->isPushed && c->pushedNum == uiNum) {
        c->isPushed = false;
        c->modeName = c->tempModeName;
    }
}

void mainCamera::TStartPush() {
    StartPush(kClimbNum);
    Tpush = true;
}

void mainCamera::TStopPush() {
    StopPush(kClimbNum);
    Tpush = false;
}

void mainCamera::BStartPush() {
    StartPush(kDescendNum);
    Bpush = true;
}

void mainCamera::BStopPush() {
    StopPush(kDescendNum);
    Bpush = false;
}

void mainCamera::SetSkyBox(int skyNum) {
    engine().settings().SetInt("SKYBOX", skyNum);
    if (skyNum == 1)
        engine().graphics().SetSky(nightSky);
    else if (skyNum == 0)
        engine().graphics().SetSky(daylightSky);
}

bool mainCamera::ShakeProfile(const std::string& mode, float* amplitude, float* duration) {
    struct Profile {
        const char* name;
        float amplitude, duration;
    };
    static constexpr Profile kProfiles[] = {
        {"Nuke", 3.0f, 1.5f}, {"Normal", 1.0f, 0.25f}, {"Missile", 0.5f, 0.15f}};
    // The outputs are written only on a match, so callers must check the result before using them.
    for (const Profile& p : kProfiles)
        if (mode == p.name) {
            *amplitude = p.amplitude;
            *duration = p.duration;
            return true;
        }
    return false;
}

void mainCamera::ShakeCamera(const std::string& mode) {
    if (!GlobalVariables::isShakeCamera) return;
    float amplitude = 0, duration = 0;
    if (!ShakeProfile(mode, &amplitude, &duration)) return;
    auto shake =
        eng::Play(gameObject(), eng::ShakePosition(gameObject(), duration, {amplitude, amplitude, 0}));
    // Unscaled time keeps the shake at its stated duration when the game is slowed or paused.
    if (shake) shake->SetClock(eng::TweenClock::Unscaled);
}

}  // namespace game
