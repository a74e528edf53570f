#pragma once
// A headless engine with no subsystems, in its own temporary data directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine_api/Engine.h"
#include "support/Fixture.h"

namespace coretest {

class CoreTest : public ::testing::Test {
  protected:
    CoreTest() : engine(Options()) { engine.log().SetEcho(false); }
    static eng::EngineOptions Options() { return testsupport::EngineOptionsFor("core"); }
    void Frames(int n) { testsupport::Frames(engine, n); }
    /// Declared before the engine so that callbacks during the engine's teardown can still write.
    std::vector<std::string> log;
    eng::Engine engine;
};

/// Records the calling moments it receives, in order, into a shared log.
class Recorder : public eng::ComponentT<Recorder> {
  public:
    std::vector<std::string>* out = nullptr;
    std::string id;
    int value = 0;
    void Awake() override { Add("awake"); }
    void OnEnable() override { Add("enable"); }
    void Start() override { Add("start"); }
    void Update() override { Add("update"); }
    void OnDisable() override { Add("disable"); }
    void OnDestroy() override { Add("destroy"); }

  private:
    void Add(const std::string& what) {
        if (out) out->push_back(id + ":" + what);
    }
};

}  // namespace coretest
