#pragma once
// What every test suite needs from the engine: a fresh data directory per test, options for a quiet
// headless engine in it, and frame stepping by count or by seconds.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine_api/Engine.h"

namespace testsupport {

/// A fresh, empty directory for the current test, unique per process, suite, test and `tag` (parallel
/// runs and parameterised cases never share one). Outside a test it is named after the process only.
inline std::filesystem::path TempDir(const std::string& tag = "") {
    std::string name = "sandbox_" + std::to_string(::getpid());
    if (auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("_") + info->test_suite_name() + "_" + info->name();
    name += tag.empty() || tag[0] == '_' ? tag : "_" + tag;
    for (char& c : name)
        if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

/// Options of a headless engine whose data directory is a fresh TempDir(tag), at 1/60 s per frame.
inline eng::EngineOptions EngineOptionsFor(const std::string& tag = "", int width = 1280, int height = 720) {
    eng::EngineOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    o.dataDir = TempDir(tag).string();
    return o;
}

/// Runs `n` whole frames.
inline void Frames(eng::Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
}

/// Runs the whole frames that cover `seconds` of unscaled time at the engine's fixed frame time
/// (rounded to the nearest frame).
inline void Seconds(eng::Engine& engine, double seconds) {
    Frames(engine, static_cast<int>(std::lround(seconds / engine.options().fixedFrameTime)));
}

}  // namespace testsupport
