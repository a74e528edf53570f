#pragma once
// A headless engine with real physics for explosion tests: a camera rig that records shake requests,
// boxes, blasts, and stand-in detonation templates that record where and when they were created.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "engine_api/Audio.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/core/GlobalVariables.h"
#include "game/core/createCube.h"
#include "game/destruction/ExplosionForce.h"
#include "game/destruction/IShakeCamera.h"
#include "game/stages/StageManager.h"
#include "support/Fixture.h"

namespace blasttest {

/// Records every shake request the rig receives.
class ShakeRecorder : public eng::ComponentT<ShakeRecorder>, public game::IShakeCamera {
  public:
    std::vector<std::string> modes;
    void ShakeCamera(const std::string& mode) override { modes.push_back(mode); }
};

/// Sits on stand-in detonation templates: records the game time and position of each copy's first frame.
struct SpawnLog {
    std::vector<double> times;
    std::vector<eng::Vector3> positions;
};
class SpawnMarker : public eng::ComponentT<SpawnMarker> {
  public:
    SpawnLog* log = nullptr;
    void Start() override {
        if (!log) return;
        log->times.push_back(engine().time().time());
        log->positions.push_back(gameObject().position());
    }
};

class BlastTest : public ::testing::Test {
  protected:
    BlastTest() : engine(testsupport::EngineOptionsFor("blast")) {
        engine.log().SetEcho(false);
        eng::InstallPhysics(engine);
        game::GlobalVariables::isShakeCamera = true;
        rig = engine.CreateObject("CameraRig");
        rig.SetTag("Camera");
        rig.SetPosition({0, 0, -100});
        shaker = rig.AddComponent<ShakeRecorder>();
        cameraObject = engine.CreateObject("Main Camera", rig);
        cameraObject.SetTag("MainCamera");
    }
    void Frames(int n) { testsupport::Frames(engine, n); }
    void Seconds(double s) { testsupport::Seconds(engine, s); }

    /// A static 100 x 1 x 100 slab whose top face is at y = 0.
    eng::SceneObject MakeFloor() {
        eng::SceneObject f = engine.CreateObject("Floor");
        f.SetTag("Floor");
        f.SetPosition({0, -0.5f, 0});
        f.AddComponent<eng::BoxCollider>()->SetSize({100, 1, 100});
        return f;
    }
    /// A unit box with a tag, with or without a rigid body.
    eng::SceneObject MakeBox(const std::string& name, eng::Vector3 at, const std::string& tag = "Untagged",
                             bool body = true) {
        eng::SceneObject b = engine.CreateObject(name);
        b.SetTag(tag);
        b.SetPosition(at);
        b.AddComponent<eng::BoxCollider>();
        if (body) b.AddComponent<eng::Rigidbody>()->SetUseGravity(false);
        return b;
    }
    /// A blast object (with an audio source) that fires on its first frame unless delayed.
    eng::Ref<game::ExplosionForce> MakeBlast(eng::Vector3 at, float radius = 10, float power = 20,
                                             bool craftBomb = false, const std::string& name = "Blast") {
        eng::SceneObject o = engine.CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<eng::AudioSource>();
        auto f = o.AddComponent<game::ExplosionForce>();
        f->radius = radius;
        f->power = power;
        f->isCraftBomb = craftBomb;
        return f;
    }
    /// Registers a stand-in template under `name` whose copies log their first frame into `log`; a
    /// second call for the same name points the registered template at the new log.
    void StandInTemplate(const std::string& name, SpawnLog& log) {
        eng::SceneObject t = engine.FindTemplate(name);
        if (!t) t = engine.CreateTemplate(name);
        eng::Ref<SpawnMarker> marker = t.GetComponent<SpawnMarker>();
        if (!marker) marker = t.AddComponent<SpawnMarker>();
        marker->log = &log;
    }

    eng::Engine engine;
    eng::SceneObject rig, cameraObject;
    eng::Ref<ShakeRecorder> shaker;
};

}  // namespace blasttest
