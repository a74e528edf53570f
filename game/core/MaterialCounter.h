#pragma once
// The "OB:" read-out: shows createCube::materialCounter on the text label of its own object and
// repairs a negative count to 0.

#include "engine_api/Component.h"
#include "engine_api/Widgets.h"

namespace game {

class MaterialCounter : public eng::ComponentT<MaterialCounter> {
  public:
    /// The label on the same object, taken at start.
    eng::Ref<eng::Text> materialCounterText;
    /// When true the read-out adds plusNum to the count.
    bool isDebug = false;
    int plusNum = 0;

    void Start() override;
    /// Clamps the count at 0 and shows it as "OB:<count>".
    void Update() override;
};

}  // namespace game
