#pragma once
// A headless engine with every system over a fresh data directory, the building-block templates and
// two small scenes ("game" and "other") that each hold a level store and a probe that records what
// the placement statics were on its first frame.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/storage/CraftBlocks.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "game/core/createCube.h"
#include "game/storage/LevelManager.h"
#include "support/Fixture.h"

namespace storagetest {

/// Records the placement statics as they were when the scene's first frame started.
class StaticsProbe : public eng::ComponentT<StaticsProbe> {
  public:
    int materialCounterAtStart = -1;
    bool isLoadAtStart = false;
    bool started = false;
    void Start() override {
        materialCounterAtStart = game::createCube::materialCounter;
        isLoadAtStart = game::createCube::isLoad;
        started = true;
    }
};

inline void BuildStoreScene(eng::Engine& e) {
    eng::SceneObject floor = eng::CreatePrimitive(e, eng::PrimitiveType::Cube, nullptr, "Floor");
    floor.SetTag("Floor");
    floor.SetLocalScale({100, 1, 100});
    floor.SetPosition({0, -0.5f, 0});
    e.CreateObject("LevelManager").AddComponent<game::LevelManager>();
    e.CreateObject("Probe").AddComponent<StaticsProbe>();
}

class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir = testsupport::TempDir("storage");
        MakeEngine();
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }

    /// A new engine over the same data directory (a restart of the app), on scene "game".
    void MakeEngine() {
        engine.reset();
        eng::AppConfig config;
        config.headless = true;
        config.dataDir = dataDir.string();
        engine = eng::CreateEngine(config);
        engine->log().SetEcho(false);
        content::RegisterCraftTemplates(*engine);
        engine->scenes().AddScene("game", BuildStoreScene);
        engine->scenes().AddScene("other", BuildStoreScene);
        engine->scenes().LoadNow(0);
        engine->RunFrame();
    }

    eng::Engine& e() { return *engine; }
    game::LevelManager& store() {
        eng::Ref<game::LevelManager> m = game::LevelManager::Instance(*engine);
        EXPECT_TRUE(m);
        return *m;
    }
    /// Runs frames until a requested scene load has happened (at most a few).
    void RunUntilLoaded() {
        int loads = engine->scenes().loadCount();
        for (int i = 0; i < 3 && engine->scenes().loadCount() == loads; ++i) engine->RunFrame();
    }
    /// Copies a template as a placed building block would be: at `pos` with `rot`, named `name`.
    eng::SceneObject Place(const std::string& templ, eng::Vector3 pos, eng::Quaternion rot,
                           const std::string& name = "") {
        eng::SceneObject o = engine->Instantiate(engine->FindTemplate(templ), pos, rot);
        if (!name.empty()) o.SetName(name);
        return o;
    }
    std::vector<eng::SceneObject> Crafts() { return engine->FindGameObjectsWithTag("Craft"); }
    std::filesystem::path SaveFile(const std::string& name) const {
        return dataDir / name / game::LevelManager::STORAGE_FILE;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    /// Every path inside the data directory except the settings file, for "nothing was written" checks.
    std::vector<std::string> DataDirListing() const {
        std::vector<std::string> out;
        for (auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
            std::string rel = std::filesystem::relative(entry.path(), dataDir).string();
            if (rel.rfind("settings", 0) != 0) out.push_back(rel);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace storagetest
