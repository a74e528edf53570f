#pragma once
// Decides what the game scene is when it starts: which stage arena is built, or whether the scene runs
// as the break game (cinema mode), where path cameras replace the free camera. The choice lives in two
// process-wide statics that survive scene reloads; changing it means setting them and reloading.

#include <vector>

#include "engine_api/Component.h"
#include "engine_api/DemolitionManager.h"
#include "engine_api/Widgets.h"

namespace game {

class mainCamera;

class StageManager : public eng::ComponentT<StageManager> {
  public:
    /// Index into `stages` of the stage built at scene start; 99 while cinema mode is on.
    static int currentStageNo;
    /// The scene runs as the break game.
    static bool isCinemaMode;
    /// The stage number cinema mode stores in `currentStageNo`.
    static constexpr int kCinemaStageNo = 99;
    /// Puts both statics back to their start values (stage 0, sandbox).
    static void ResetStatics();

    /// One template per stage, each instantiated at its own authored position and rotation.
    std::vector<eng::SceneObject> stages;
    /// The free-camera controller, used to reload the scene.
    eng::Ref<mainCamera> mainCameraSc;
    /// Shows the current stage: its number from 1, or "SP" in cinema mode.
    eng::Ref<eng::Text> nowStageText;
    /// The group of path cameras of the break game.
    eng::SceneObject cinemaSet;
    /// The free camera.
    eng::SceneObject normalMainCamera;
    /// Activated in cinema mode; the sandbox leaves it as the scene has it.
    eng::SceneObject bowlingToggle;
    /// Receives the interpolation setting for fragments in cinema mode.
    eng::Ref<eng::DemolitionManager> demolitionManager;
    /// Interface elements hidden in cinema mode, in this order.
    std::vector<eng::SceneObject> dontDisplayUIs;
    /// The break-game controls, activated in cinema mode.
    eng::SceneObject cinemaController;

    /// Chooses stage `stageNo` in the sandbox (leaving cinema mode) and reloads the scene.
    void LoadStage(int stageNo);
    /// Enters cinema mode (stage number 99) and reloads the scene.
    void LoadCinemaStage();
    /// Builds the stage or the cinema set-up. A stage number with no stage builds stage 0 and logs once.
    void Start() override;
    /// The stage instance built by this scene's start; none in cinema mode.
    eng::SceneObject builtStage() const { return builtStage_; }

  private:
    void ReloadScene();
    eng::SceneObject builtStage_;
};

}  // namespace game
