#include "game/core/MaterialCounter.h"

#include <string>

#include "game/core/createCube.h"

namespace game {

void MaterialCounter::Start() {
    materialCounterText = gameObject().GetComponent<eng::Text>();
}

void MaterialCounter::Update() {
    if (createCube::materialCounter < 0) createCube::materialCounter = 0;
    if (!materialCounterText) return;
    int shown = createCube::materialCounter + (isDebug ? plusNum : 0);
    materialCounterText->text = "OB:" + std::to_string(shown);
}

}  // namespace game
