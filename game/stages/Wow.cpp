#include "game/stages/Wow.h"

#include "engine_api/Engine.h"
#include "game/timecontrol/UndoHistory.h"

namespace game {

namespace {

using V = eng::Vector3;
// The three orientations of the timeline (Euler angles in degrees).
constexpr V A{-90, 0, 0};
constexpr V B{-45, -90, -90};
constexpr V C{-135, -90, -90};

/// One spawn of the timeline: a template of the second prop list at a point.
struct ShowSpawn {
    int index;
    V at;
    V euler;
};

/// One step: its spawns in order, then the game-time wait; `timeScale` > 0 moves the game-speed slider.
struct ShowStep {
    std::vector<ShowSpawn> spawns;
    double wait;
    float timeScale = 0;
};

std::vector<ShowStep> Timeline() {
    std::vector<ShowStep> t;
    t.push_back({{}, 14.5});
    // A wave from both ends to the middle and out again.
    for (int i = 0; i < 13; ++i) {
        float x = -60.0f + 10.0f * i;
        t.push_back({{{24, {x, 7, 0}, A}, {24, {-x, 7, 0}, A}}, 0.5});
    }
    t.back().spawns.push_back({9, {-30, 7, 0}, A});
    t.back().spawns.push_back({10, {30, 7, 0}, A});
    t.back().wait = 1;
    t.push_back({{{10, {0, 3, 0}, A}}, 5});
    t.push_back({{{25, {-40, 7, 0}, A}, {26, {40, 7, 0}, A}}, 5});
    t.push_back({{{13, {0, 7, -50}, A}}, 1});
    t.push_back({{{14, {0, 7, 50}, A}}, 1});
    t.push_back({{{15, {0, 7, 0}, A}}, 2});
    t.push_back({{{20, {40, 7, 0}, A}}, 1});
    for (int i = 0; i < 6; ++i) {
        float x = -60.0f + 10.0f * i;
        t.push_back({{{24, {x, 7, 0}, A}, {24, {-x, 7, 0}, A}}, 1});
    }
    t.push_back({{{24, {0, 7, -20}, A}, {24, {0, 7, 20}, A}}, 1});
    t.push_back({{{18, {0, 7, -40}, A}, {29, {0, 7, 40}, A}}, 1});
    t.push_back({{{19, {0, 7, 0}, A}}, 1});
    t.push_back({{{30, {0, 7, 0}, A}}, 2});
    t.push_back({{{21, {0, 7, -40}, A}, {20, {0, 7, -40}, A}}, 1});
    t.push_back({{{34, {0, 7, -40}, A}, {33, {0, 7, 20}, A}}, 1});
    t.push_back({{{39, {0, 7, 0}, A}, {16, {0, 7, -20}, A}}, 1});
    t.push_back({{{38, {40, 7, 0}, A}, {28, {40, 7, 0}, A}}, 0.5});
    // Two lines sweeping in from the sides.
    for (int i = 0; i < 7; ++i) {
        float x = 110.0f - 10.0f * i, z = -10.0f + 10.0f * i;
        t.push_back({{{24, {-x, 7, z}, B}, {24, {x, 7, z}, C}}, 0.5});
    }
    t.push_back({{{12, {40, 7, 0}, A}, {24, {-40, 7, 60}, B}, {24, {40, 7, 60}, C}}, 0.5});
    t.push_back({{{13, {-40, 7, 0}, A}, {24, {-30, 7, 70}, B}, {24, {30, 7, 70}, C}}, 0.5});
    t.push_back({{{14, {0, 7, 0}, A}, {24, {-20, 7, 0}, B}, {24, {20, 7, 0}, C}}, 0.5});
    t.push_back({{{24, {-10, 7, 0}, B}, {24, {10, 7, 0}, C}}, 0.5});
    t.push_back({{{24, {-5, 7, 0}, B}, {24, {5, 7, 0}, C}}, 0.5});
    // The finale close to the camera.
    t.push_back({{{24, {40, 5, -50}, B}, {24, {-40, 5, -50}, C}}, 0.25});
    t.push_back({{{24, {30, 5, -50}, B}, {24, {-30, 5, -50}, C}}, 0.25});
    t.push_back({{{24, {20, 5, -50}, B}, {24, {-20, 5, -50}, C}}, 0.25});
    t.push_back({{{24, {10, 3, -50}, B}, {24, {-10, 3, -50}, C}}, 0.25});
    t.push_back({{{24, {50, 3, -50}, B}, {24, {-50, 3, -50}, C}}, 0.5});
    t.push_back({{}, 2, 0.45f});
    t.push_back({{}, 5.5, 1});
    return t;
}

}  // namespace

void Wow::PushWowButton() {
    if (is_wow) {
        engine().Destroy(ob1);
        engine().Destroy(ob2);
        ob1 = {};
        ob2 = {};
        is_wow = false;
        return;
    }
    if (wowOb1) ob1 = engine().Instantiate(wowOb1, wowOb1.position(), wowOb1.rotation());
    if (wowOb2) ob2 = engine().Instantiate(wowOb2, wowOb2.position(), wowOb2.rotation());
    is_wow = true;
}

void Wow::PushWowButton2() {
    if (!nuke) return;
    // Dropping the bomb opens an explosive step, so its later blast joins it and one undo takes back
    // the bomb with all it threw (otherwise the undo would bring back a bomb that goes off again).
    UndoHistory::BeginAction(engine(), UndoStepKind::Explosive, "Nuke");
    engine().Instantiate(nuke, {0, 0.6f, 0}, eng::Quaternion::Identity());
}

void Wow::PushWowButton3() {
    if (is_wow3) return;
    is_wow3 = true;
    if (mainCamera) mainCamera->SetSkyBox(1);
    if (timeSlider) timeSlider->ChengeTimeValue(1);
    if (bgm) bgm->ChangeBGM(1);
    if (cameraRootOb) {
        beforePos = cameraRootOb.position();
        beforeRotRoot = cameraRootOb.rotation();
        cameraRootOb.SetPosition({0, 20, -155});
        cameraRootOb.SetRotation(eng::Quaternion::Identity());
    }
    if (cameraMainOb) {
        beforeRotMain = cameraMainOb.rotation();
        cameraMainOb.SetRotation(eng::Quaternion::Euler(340, 0, 0));
    }
    showSpawns_ = 0;
    StartCoroutine(StartSymphony(), "StartSymphony");
}

void Wow::Spawn(int index, eng::Vector3 at, eng::Vector3 euler) {
    eng::Quaternion rot = eng::Quaternion::Euler(euler);
    if (createCube && index >= 0 && index < static_cast<int>(createCube->propsPref2.size()) &&
        createCube->propsPref2[index]) {
        engine().Instantiate(createCube->propsPref2[index], at, rot);
        ++showSpawns_;
    }
    if (showEffect) engine().Instantiate(showEffect, at, eng::Quaternion::Identity());
}

eng::Coroutine Wow::StartSymphony() {
    // Each step waits until its own mark on the timeline (the show's start plus the waits before it),
    // not for its wait from whenever the last step happened to resume: a frame never ends exactly on
    // a mark, and over the show's 53 steps those overshoots would put the props seconds behind the
    // music.
    double mark = engine().time().time();
    for (const ShowStep& step : Timeline()) {
        for (const ShowSpawn& s : step.spawns) Spawn(s.index, s.at, s.euler);
        if (step.timeScale > 0 && timeSlider) timeSlider->ChengeTimeValue(step.timeScale);
        mark += step.wait;
        co_await eng::WaitForSeconds{mark - engine().time().time()};
    }
    is_wow3 = false;
    if (bgm) bgm->ChangeBGM(0);
    if (cameraRootOb) {
        cameraRootOb.SetPosition(beforePos);
        cameraRootOb.SetRotation(beforeRotRoot);
    }
    if (cameraMainOb) cameraMainOb.SetRotation(beforeRotMain);
}

void Wow::RemapReferences(const eng::CloneMap& map) {
    plane = map.Map(plane);
    cameraSc = map.Map(cameraSc);
    bgm = map.Map(bgm);
    createCube = map.Map(createCube);
    cameraRootOb = map.Map(cameraRootOb);
    cameraMainOb = map.Map(cameraMainOb);
    mainCamera = map.Map(mainCamera);
    timeSlider = map.Map(timeSlider);
}

}  // namespace game
