/*
 * Passes each call on to the storage builders; the prop panel is built after the save panels, so
 * it lies over them on the shared canvas.
 */
#include "content/storage/StorageContent.h"

#include "content/storage/CraftBlocks.h"
#include "content/storage/IntroScene.h"
#include "content/storage/Props3Panel.h"
#include "content/storage/SavePanels.h"

namespace content {

void RegisterStorageTemplates(eng::Engine& e) {
    RegisterCraftTemplates(e);
    RegisterIntroTemplates(e);
}

void BuildStorageScene(eng::Engine& e, GameSceneContext& scene) {
    BuildSavePanels(e, scene);
    BuildProps3Panel(e, scene);
}

}  // namespace content
