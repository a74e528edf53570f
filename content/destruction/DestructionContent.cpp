#include "content/destruction/DestructionContent.h"

namespace content {
void RegisterDestructionTemplates(eng::Engine&) {}
void BuildDestructionScene(eng::Engine&, GameSceneContext&) {}
}  // namespace content
