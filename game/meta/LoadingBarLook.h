#pragma once
// The loading screen's bar: a fill that grows with the load's progress (read from the loading
// slider, which the title's loader sets) and the progress as a whole percentage beside the caption.

#include "engine_api/Component.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"

namespace game {

class LoadingBarLook : public eng::ComponentT<LoadingBarLook> {
  public:
    /// The progress, 0..1 over its range (set by the scene).
    eng::Ref<eng::Slider> progress;
    /// The fill, stretched over its track from the left to the progress.
    eng::Ref<eng::RectTransform> fill;
    /// Shows the progress as "NN%".
    eng::Ref<eng::Text> percent;

    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;
};

}  // namespace game
