#pragma once
// The app's run with the scene list passed in, so tests can run the real command line and frame
// loop on scenes of their own.

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace sandbox {

/// Adds the build list to a new engine.
using SceneRegistrar = std::function<void(eng::Engine&)>;

/// Runs the command line `args` (without the program name) with the scenes `registerScenes` adds;
/// returns the exit status: 0 done, 2 bad option, script or recording, 3 a replay that differs from
/// its recording, 1 report or recording not written.
int RunWithScenes(const std::vector<std::string>& args, const SceneRegistrar& registerScenes);

}  // namespace sandbox
