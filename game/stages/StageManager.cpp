/*
 * Switches between stages and cinema mode by reloading the scene. The Load methods set the two
 * statics first and reload afterwards, because the reloaded scene's Start reads them to decide
 * what to build or activate.
 */
#include "game/stages/StageManager.h"

#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Log.h"
#include "game/camera_ui/mainCamera.h"

namespace game {

int StageManager::currentStageNo = 0;
bool StageManager::isCinemaMode = false;

void StageManager::ResetStatics() {
    currentStageNo = 0;
    isCinemaMode = false;
}

void StageManager::LoadStage(int stageNo) {
    currentStageNo = stageNo;
    isCinemaMode = false;
    // The camera controller handles the reload when there is one; without it the active scene is
    // reloaded directly.
    if (mainCamera* cam = mainCameraSc.get())
        cam->ReloadStage();
    else
        ReloadScene();
}

void StageManager::LoadCinemaStage() {
    isCinemaMode = true;
    currentStageNo = kCinemaStageNo;
    ReloadScene();
}

void StageManager::ReloadScene() {
    engine().scenes().LoadScene(engine().scenes().activeSceneIndex());
}

void StageManager::Start() {
    if (isCinemaMode) {
        if (eng::Text* t = nowStageText.get()) t->text = "SP";
        cinemaSet.SetActive(true);
        normalMainCamera.SetActive(false);
        cinemaController.SetActive(true);
        bowlingToggle.SetActive(true);
        if (eng::DemolitionManager* d = demolitionManager.get())
            d->fragmentInterpolation = eng::RigidbodyInterpolation::Interpolate;
        for (eng::SceneObject o : dontDisplayUIs) o.SetActive(false);
        // Leaves before the range check, so the cinema number 99 is not taken for a missing stage.
        return;
    }
    // A stage number past the list (a damaged call or a shorter list) falls back to the first stage
    // instead of reading past the list.
    int index = currentStageNo;
    if (index < 0 || index >= static_cast<int>(stages.size())) {
        engine().log().Warning("StageManager: no stage " + std::to_string(index) + ", building stage 0");
        // The static is corrected too, so later readers see the stage in use: with 5 stages,
        // number 7 becomes 0 and the label shows 1.
        index = currentStageNo = 0;
    }
    // An empty list also arrives here with index 0, hence the separate test.
    if (!stages.empty() && stages[index]) {
        eng::SceneObject tpl = stages[index];
        builtStage_ = engine().Instantiate(tpl, tpl.position(), tpl.rotation());
    }
    if (eng::Text* t = nowStageText.get()) t->text = std::to_string(index + 1);
}

}  // namespace game
