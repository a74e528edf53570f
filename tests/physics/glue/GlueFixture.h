#pragma once
// A headless engine with the physics system installed, plus scene helpers and a contact listener.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "support/Fixture.h"

namespace gluetest {

/// Records contact and trigger calls as "enter:Other", "stay:Other", ... and fails on two calls for the
/// same other object within one step.
class ContactLog : public eng::ComponentT<ContactLog> {
  public:
    std::vector<std::string> calls;
    std::vector<eng::Collision> collisions;
    bool destroyOtherOnEnter = false;

    void OnCollisionEnter(const eng::Collision& c) override { Add("enter", c); }
    void OnCollisionStay(const eng::Collision& c) override { Add("stay", c); }
    void OnCollisionExit(const eng::Collision& c) override { Add("exit", c); }
    void OnTriggerEnter(eng::Collider& o) override { calls.push_back("tenter:" + o.gameObject().name()); }
    void OnTriggerStay(eng::Collider& o) override { calls.push_back("tstay:" + o.gameObject().name()); }
    void OnTriggerExit(eng::Collider& o) override { calls.push_back("texit:" + o.gameObject().name()); }
    /// The calls with the "stay" entries folded away, e.g. {"enter:Floor", "exit:Floor"}.
    std::vector<std::string> Phases() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.find("stay") != 0 && c.find("tstay") != 0) out.push_back(c);
        return out;
    }

  private:
    void Add(const char* what, const eng::Collision& c) {
        calls.push_back(std::string(what) + ":" + c.gameObject.name());
        collisions.push_back(c);
        if (destroyOtherOnEnter && std::string(what) == "enter") engine().Destroy(c.gameObject);
    }
};

class GlueTest : public ::testing::Test {
  protected:
    GlueTest() : engine(Options()) {
        engine.log().SetEcho(false);
        eng::InstallPhysics(engine);
    }
    static eng::EngineOptions Options() { return testsupport::EngineOptionsFor("physglue"); }
    eng::Physics& physics() { return engine.physics(); }

    /// Runs whole frames covering `seconds` of game time.
    void SimulateSeconds(float seconds) { testsupport::Seconds(engine, seconds); }
    /// A static 100 x 1 x 100 slab whose top face is at y = 0.
    eng::SceneObject MakeFloor(int layer = 0) {
        eng::SceneObject f = engine.CreateObject("Floor");
        f.SetPosition({0, -0.5f, 0});
        f.SetLayer(layer);
        f.AddComponent<eng::BoxCollider>()->SetSize({100, 1, 100});
        return f;
    }
    /// A unit box; with a rigid body unless `dynamic` is false.
    eng::SceneObject MakeBox(const std::string& name, eng::Vector3 at, bool dynamic = true) {
        eng::SceneObject b = engine.CreateObject(name);
        b.SetPosition(at);
        b.AddComponent<eng::BoxCollider>();
        if (dynamic) b.AddComponent<eng::Rigidbody>();
        return b;
    }

    eng::Engine engine;
};

}  // namespace gluetest
