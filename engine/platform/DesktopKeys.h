#pragma once
// The desktop's own keys, read from the frame's input after the window's events and a script's
// events are in, so that a scripted or replayed press works as a player's does: F11 switches full
// screen, F12 saves a numbered screenshot into the data directory. Add it after the ScriptRunner.

#include "engine/core/EngineSystem.h"

namespace eng {

class DesktopKeys : public EngineSystem {
  public:
    void BeginFrame(Engine& engine) override;

  private:
    static void TakeScreenshot(Engine& engine);
};

}  // namespace eng
