#pragma once
// The headless game scene for benchmarks: every engine system and the real content, the game's statics
// reset, a fixed 1/60 s frame, the first-visit explanation already seen.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

/// The median wall-clock time of `frames` frames of `e`, in milliseconds.
inline double MedianFrameMs(eng::Engine& e, int frames) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        e.RunFrame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace benchsupport
