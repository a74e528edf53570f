#include "engine/audio/InstallAudio.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineAccess.h"
#include "engine_api/Check.h"
#include "engine_api/Engine.h"

namespace eng {

void InstallAudio(Engine& engine, bool headless) {
    ENG_CHECK(!EngineAccess::FindSystem<AudioSystem>(engine));  // installed twice
    AudioDeviceOptions options;
    options.output = headless ? AudioOutputRequest::Silent : AudioOutputRequest::Automatic;
    // The engine's log outlives its systems, so the device may write to it until it closes.
    Log* log = &engine.log();
    options.log = [log](const std::string& line) { log->Debug("audio: " + line); };
    auto system = std::make_unique<AudioSystem>(std::move(options));
    AudioSystem* audio = system.get();
    EngineAccess::AddSystem(engine, std::move(system));
    EngineAccess::SetAudio(engine, audio);
}

}  // namespace eng
