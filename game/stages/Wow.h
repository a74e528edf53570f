#pragma once
// The show buttons of the game scene: a pair of decorations toggled on and off, a big explosive dropped
// on the centre of the arena, and the symphony show, a timeline of about a minute that spawns props of
// the second prop panel in time with its own music under a night sky, slows the game down near the end
// and then puts the music and the camera back.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Math.h"
#include "game/camera_ui/BGM.h"
#include "game/camera_ui/mainCamera.h"
#include "game/core/TimeChangeSlider.h"
#include "game/core/createCube.h"

namespace game {

class Wow : public eng::ComponentT<Wow> {
  public:
    /// Designer reference no operation reads.
    eng::SceneObject plane;
    /// The explosive the second button drops.
    eng::SceneObject nuke;
    /// Designer reference no operation reads (the show uses `mainCamera`).
    eng::Ref<game::mainCamera> cameraSc;
    /// The decoration pair of the first button, created where the templates stand.
    eng::SceneObject wowOb1, wowOb2;
    eng::Ref<game::BGM> bgm;
    /// The placement controller: the show spawns from its `propsPref2`.
    eng::Ref<game::createCube> createCube;
    /// The camera rig's root and the camera under it.
    eng::SceneObject cameraRootOb;
    eng::SceneObject cameraMainOb;
    eng::Ref<game::mainCamera> mainCamera;
    eng::Ref<game::TimeChangeSlider> timeSlider;
    /// Launched with every spawn of the show (a firework shell over each prop); none for props alone.
    eng::SceneObject showEffect;

    bool is_wow = false;
    bool is_wow3 = false;
    eng::SceneObject ob1, ob2;
    eng::Vector3 beforePos;
    eng::Quaternion beforeRotRoot;
    eng::Quaternion beforeRotMain;

    /// Toggles the decoration pair.
    void PushWowButton();
    /// Drops one more explosive at (0, 0.6, 0).
    void PushWowButton2();
    /// Starts the show unless one is running.
    void PushWowButton3();

    /// Props spawned by the running (or last) show, for reports.
    int showSpawns() const { return showSpawns_; }

    void RemapReferences(const eng::CloneMap& map) override;

  private:
    int showSpawns_ = 0;
    eng::Coroutine StartSymphony();
    void Spawn(int index, eng::Vector3 at, eng::Vector3 euler);
};

}  // namespace game
