/*
 * Drops the program name, tolerating an empty argument array, and runs the rest with the game's
 * scenes.
 */
#include "app/App.h"

#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "content/Scenes.h"

namespace sandbox {

int RunApp(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    return RunWithScenes(args, content::RegisterScenes);
}

}  // namespace sandbox
