// libFuzzer target for the save-file reader: the input is written as a saved game's file, then the
// level store loads it and restores into the loaded scene, which runs FromXml and the saveable
// component on every object it can make. Built only with -DSANDBOX_FUZZ (see README.md beside it);
// in the test build this file is empty.

#ifdef SANDBOX_FUZZ

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine_api/Engine.h"
#include "game/core/createCube.h"
#include "game/storage/CubePersistable.h"
#include "game/storage/LevelManager.h"
#include "game/storage/StorageContainer.h"

namespace game {
int createCube::materialCounter = 0;
int createCube::nameNum = 0;
bool createCube::isLoad = false;
}  // namespace game

namespace {

struct Harness {
    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;
    Harness() {
        dir = std::filesystem::temp_directory_path() / ("sandbox_level_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "F");
        eng::EngineOptions options;
        options.dataDir = dir.string();
        engine = std::make_unique<eng::Engine>(options);
        engine->log().SetEcho(false);
        for (const char* name : {"Cube", "CraftRed", "CraftTNT"}) {
            eng::SceneObject t = engine->CreateTemplate(name);
            t.SetTag("Craft");
            t.AddComponent<game::CubePersistable>();
        }
        engine->CreateTemplate("Plain");
        engine->scenes().AddScene("game", [](eng::Engine& e) {
            e.CreateObject("LevelManager").AddComponent<game::LevelManager>();
        });
        engine->scenes().LoadNow(0);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness h;
    {
        std::ofstream out(h.dir / "F" / game::LevelManager::STORAGE_FILE, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto store = game::LevelManager::Instance(*h.engine);
    store->SetUseCurrentLevel(true);
    store->LoadGame("F");
    for (eng::SceneObject o : h.engine->AllObjects())
        if (o.name() != "LevelManager") h.engine->DestroyImmediate(o);
    return 0;
}

#endif  // SANDBOX_FUZZ
