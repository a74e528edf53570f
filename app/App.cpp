#include "app/App.h"

#include <string>
#include <vector>

#include "app/AppRunner.h"

namespace sandbox {

int RunApp(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    // TODO: pass content::RegisterScenes (content/Scenes.h) once the rigid-body component it uses
    // links (it comes with engine/physics/InstallPhysics.h); until then the app runs stand-in scenes.
    return RunWithScenes(args, nullptr);
}

}  // namespace sandbox
