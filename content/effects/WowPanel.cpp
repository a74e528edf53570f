/*
 * Creates the Wow component, fills its references from the scene context and the template store,
 * and puts three buttons on the canvas that call into it. The context's canvas, camera rig and
 * music have to be set before this runs, and the templates registered.
 */
#include "content/effects/WowPanel.h"

#include <string>

#include "content/core/CoreTemplates.h"
#include "content/core/UiBuild.h"
#include "content/effects/EffectTemplates.h"
#include "content/game/GameSceneContext.h"
#include "engine_api/Engine.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"
#include "game/stages/Wow.h"

namespace content {

namespace {

// Scans all objects and returns the first with this name, or an empty handle when there is none.
eng::SceneObject FindAny(eng::Engine& e, const std::string& name) {
    for (eng::SceneObject o : e.AllObjects())
        if (o.name() == name) return o;
    return {};
}

}  // namespace

void BuildWowPanel(eng::Engine& e, GameSceneContext& scene) {
    eng::SceneObject holder = e.CreateObject("Wow");
    auto wow = holder.AddComponent<game::Wow>();
    wow->nuke = e.FindTemplate(templates::kBomb);
    eng::SceneObject left = e.FindTemplate(effect_templates::kDecorSwing);
    eng::SceneObject right = e.FindTemplate(effect_templates::kDecorSpin);
    // The decoration pair stands where its templates stand: either side of the arena's centre.
    if (left) left.SetPosition({-12, 4, 12});
    // These handles are the templates themselves, not copies, so the position is changed on the
    // stored template.
    if (right) right.SetPosition({12, 4, 12});
    wow->wowOb1 = left;
    wow->wowOb2 = right;
    // A missing context object gives an empty ref here, so GetComponent is not called on an empty
    // handle.
    wow->bgm = scene.bgm ? scene.bgm.GetComponent<game::BGM>() : eng::Ref<game::BGM>{};
    wow->createCube =
        scene.createCube ? scene.createCube.GetComponent<game::createCube>() : eng::Ref<game::createCube>{};
    wow->cameraRootOb = scene.cameraRig;
    wow->cameraMainOb = scene.mainCamera;
    wow->mainCamera =
        scene.cameraRig ? scene.cameraRig.GetComponent<game::mainCamera>() : eng::Ref<game::mainCamera>{};
    wow->cameraSc = wow->mainCamera;
    if (eng::SceneObject slider = FindAny(e, "TimeSlider"))
        wow->timeSlider = slider.GetComponent<game::TimeChangeSlider>();
    wow->showEffect = e.FindTemplate(effect_templates::kFireworkShell);

    // The button and report callbacks outlive this function, so each captures this ref by value
    // and tests it before use.
    eng::Ref<game::Wow> w = wow;
    const eng::Color violet{0.45f, 0.3f, 0.75f, 0.92f};
    ui::TopRowButton(e, scene.canvas, "WowDecor", "Decor", 326, violet)->onClick.AddListener([w] {
        if (w) w->PushWowButton();
    });
    ui::TopRowButton(e, scene.canvas, "WowNuke", "Nuke", 446, {0.8f, 0.25f, 0.2f, 0.92f})
        ->onClick.AddListener([w] {
            if (w) w->PushWowButton2();
        });
    ui::TopRowButton(e, scene.canvas, "WowShow", "Show", 566, violet)->onClick.AddListener([w] {
        if (w) w->PushWowButton3();
    });
    // Both values are read afresh at each query and fall back to false and 0 when the ref is
    // empty.
    e.reportStatics().Add("isWow3", [w]() -> eng::ReportStatics::Value { return w ? w->is_wow3 : false; });
    e.reportStatics().Add("showSpawns", [w]() -> eng::ReportStatics::Value {
        return static_cast<int64_t>(w ? w->showSpawns() : 0);
    });
}

}  // namespace content
