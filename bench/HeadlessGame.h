#pragma once
// The headless game scene for benchmarks: every engine system and the real content, the game's statics
// reset, a fixed 1/60 s frame, the first-visit explanation already seen.

#include <filesystem>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/platform/EngineFactory.h"
#include "engine_api/Engine.h"
#include "game/core/GlobalVariables.h"
#include "game/core/TurretManager.h"
#include "game/core/createCube.h"

namespace benchsupport {

/// A fresh engine on the game scene, its data in the temporary folder `dirName`.
inline std::unique_ptr<eng::Engine> MakeHeadlessGame(const std::string& dirName) {
    game::createCube::ResetStatics();
    game::GlobalVariables::ResetStatics();
    game::TurretManager::ResetStatics();
    eng::AppConfig config;
    config.headless = true;
    config.fixedDt = 1.0 / 60.0;
    config.dataDir = (std::filesystem::temp_directory_path() / dirName).string();
    auto e = eng::CreateEngine(config);
    e->log().SetEcho(false);
    e->settings().SetInt("FIRST", 10);
    content::RegisterScenes(*e);
    e->scenes().LoadNow(e->scenes().IndexOf("game"));
    return e;
}

}  // namespace benchsupport
