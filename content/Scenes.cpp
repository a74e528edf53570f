#include "content/Scenes.h"

#include "content/camera_ui/CameraUiContent.h"
#include "content/core/SceneBudgetContent.h"
#include "content/demo/DemoScene.h"
#include "content/destruction/DestructionContent.h"
#include "content/effects/EffectTemplates.h"
#include "content/game/GameScene.h"
#include "content/herd/HerdContent.h"
#include "content/herd/HerdScene.h"
#include "content/props/PropCatalogue.h"
#include "content/samples/Samples.h"
#include "content/storage/StorageContent.h"
#include "content/title/TitleScene.h"
#include "engine_api/Engine.h"

namespace content {

void RegisterScenes(eng::Engine& e) {
    // Order matters: destruction adds its components to templates made by the game and storage parts.
    RegisterGameTemplates(e);
    RegisterStorageTemplates(e);
    RegisterDestructionTemplates(e);
    RegisterCameraUiTemplates(e);
    RegisterHerdTemplates(e);
    RegisterPropTemplates(e);
    RegisterEffectTemplates(e);
    // Last: every explosive and effect template made above counts toward the scene's explosive cap.
    MarkCountedExplosives(e);
    e.scenes().AddScene("title", BuildTitleScene);
    e.scenes().AddSteppedScene("game", PlanGameScene);
    e.scenes().AddScene("demo", BuildDemoScene);
    e.scenes().AddScene("Intro", BuildIntroScene);
    e.scenes().AddScene("herd", BuildHerdScene);
    e.scenes().AddScene("food", BuildFoodScene);
    // Last, so that the scenes above keep their build indices.
    RegisterSamples(e);
}

}  // namespace content
