#pragma once
// The "OB:" read-out: shows createCube::materialCounter on the text label of its own object and
// repairs a negative count to 0. While the scene's budget has just refused a placement, the read-out
// turns red and its note label says why.

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"
#include "game/core/SceneBudget.h"

namespace game {

class MaterialCounter : public eng::ComponentT<MaterialCounter> {
  public:
    /// The label on the same object, taken at start.
    eng::Ref<eng::Text> materialCounterText;
    /// When true the read-out adds plusNum to the count.
    bool isDebug = false;
    int plusNum = 0;
    /// The label that shows why a placement was refused (hidden otherwise); may be none.
    eng::SceneObject note;
    /// Colour of the read-out while a refusal is shown.
    eng::Color refusedColor{1.0f, 0.3f, 0.25f, 1};

    void Start() override;
    /// Clamps the count at 0 and shows it as "OB:<count>"; red with the note while refused.
    void Update() override;

  private:
    eng::Ref<SceneBudget> budget_;
    eng::Color normalColor_{1, 1, 1, 1};
};

}  // namespace game
