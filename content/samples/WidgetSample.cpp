// The interface widgets: a button with a click counter, a toggle group, a slider with its value, a
// label with markup, a text field and both joysticks, over the stage's floor.

#include "content/demo/UiDemo.h"
#include "content/samples/SampleStage.h"
#include "content/samples/Samples.h"
#include "engine_api/Engine.h"
#include "engine_api/Ui.h"

namespace content {

void BuildWidgetSample(eng::Engine& e) {
    // The demo canvas brings the joysticks itself.
    BuildSampleStage(e, "Widgets", "every widget kind; press, drag and type", {0, 4, -10}, {0, 1, 0}, false);
    BuildUiDemo(e);
    // Centred below the caption, clear of the joysticks in the bottom corners.
    if (eng::SceneObject panel = e.Find("DemoPanel"))
        if (auto rt = panel.GetComponent<eng::RectTransform>()) rt->Place({0.5f, 0.5f}, {0, -40}, {560, 520});
}

}  // namespace content
