#include "content/storage/StorageContent.h"

namespace content {
void RegisterStorageTemplates(eng::Engine&) {}
void BuildStorageScene(eng::Engine&, GameSceneContext&) {}
}  // namespace content
