#include "engine/audio/InstallAudio.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine_api/Check.h"
#include "engine_api/Engine.h"

namespace eng {

void InstallAudio(Engine& engine, bool headless) {
    ENG_CHECK(!engine.FindSystem<AudioSystem>());  // installed twice
    AudioDeviceOptions options;
    options.output = headless ? AudioOutputRequest::Silent : AudioOutputRequest::Automatic;
    // The engine's log outlives its systems, so the device may write to it until it closes.
    Log* log = &engine.log();
    options.log = [log](const std::string& line) { log->Debug("audio: " + line); };
    auto system = std::make_unique<AudioSystem>(std::move(options));
    AudioSystem* audio = system.get();
    engine.AddSystem(std::move(system));
    engine.SetAudio(audio);
}

}  // namespace eng
