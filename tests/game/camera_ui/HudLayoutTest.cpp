// The game screen's interface at every aspect from 4:3 to 21:9: no two elements a player can press
// overlap, none is cut by the screen's edge, with no panel open and with each panel opened in turn; the
// row of show and share buttons leaves the "How to play" panel clear; the buttons a prop panel would
// half cover step aside while it is open; and the tank view's buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine/platform/InputSystem.h"
#include "engine_api/Engine.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"
#include "support/GameRunSupport.h"

namespace hudlayout {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const std::string& name, const eng::Rect& r) {
    std::ostringstream s;
    s << name << " (" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
    return s.str();
}

bool IsSelfOrDescendant(eng::SceneObject o, eng::SceneObject of) {
    for (; o; o = o.parent())
        if (o == of) return true;
    return false;
}

struct Placed {
    eng::SceneObject object;
    eng::Rect rect;
};

/// Every element the player can press right now: the active pressables and the two joysticks, each
/// where it is the topmost element at its own centre (one wholly under an open panel is out of reach).
std::vector<Placed> Reachable(eng::Engine& e) {
    std::vector<eng::SceneObject> objects;
    for (const eng::Ui::Pressable& p : e.ui().Pressables()) objects.push_back(e.ui().FindPressable(p.name));
    for (const char* stick : {"Movement", "Rotate"})
        if (eng::SceneObject o = e.Find(stick); o && o.activeInHierarchy()) objects.push_back(o);
    std::vector<Placed> out;
    for (eng::SceneObject o : objects) {
        eng::Rect r = e.ui().ScreenRect(o);
        if (!o || r.width <= 0) continue;
        std::vector<eng::SceneObject> hits = e.ui().RaycastAll(r.center());
        if (!hits.empty() && IsSelfOrDescendant(hits.front(), o)) out.push_back({o, r});
    }
    return out;
}

/// True when `top`, drawn over `below` at `p`, lies on a panel (an ancestor with a background that takes
/// the pointer) that covers `below` there: a panel may cover what is beneath it, a button may not.
bool OnPanelCovering(eng::Engine& e, eng::SceneObject top, eng::SceneObject below, eng::Vector2 p) {
    for (eng::SceneObject a = top.parent(); a && a.parent(); a = a.parent()) {
        auto image = a.GetComponent<eng::Image>();
        if (image && image->raycastTarget && e.ui().ScreenRect(a).Contains(p) &&
            !IsSelfOrDescendant(below, a))
            return true;
    }
    return false;
}

/// Elements reaching past the screen's edge and elements drawn over one another, one line each.
std::vector<std::string> Faults(eng::Engine& e, float w, float h) {
    std::vector<Placed> placed = Reachable(e);
    std::vector<std::string> faults;
    constexpr float kSlack = 0.5f;  // rounding of the layout
    for (size_t i = 0; i < placed.size(); ++i) {
        const eng::Rect& a = placed[i].rect;
        std::string name = Describe(placed[i].object.name(), a);
        if (a.x < -kSlack || a.y < -kSlack || a.x + a.width > w + kSlack || a.y + a.height > h + kSlack)
            faults.push_back(name + " leaves the screen");
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const eng::Rect& b = placed[j].rect;
            if (!Overlap(a, b)) continue;
            float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
            eng::Vector2 mid{(x0 + std::min(a.x + a.width, b.x + b.width)) / 2,
                             (y0 + std::min(a.y + a.height, b.y + b.height)) / 2};
            std::vector<eng::SceneObject> hits = e.ui().RaycastAll(mid);
            eng::SceneObject top = hits.empty() ? eng::SceneObject{} : hits.front();
            eng::SceneObject first = placed[i].object, second = placed[j].object;
            bool firstOnTop = top && IsSelfOrDescendant(top, first);
            bool secondOnTop = top && IsSelfOrDescendant(top, second);
            if (!firstOnTop && !secondOnTop) continue;  // both under something else there
            if (firstOnTop ? OnPanelCovering(e, first, second, mid) : OnPanelCovering(e, second, first, mid))
                continue;
            faults.push_back(name + " overlaps " + Describe(second.name(), b));
        }
    }
    return faults;
}

/// Presses every reachable close or cancel button, twice over, so that a panel under a dialog closes
/// once the dialog has.
void CloseAll(gametest::GameRun& run) {
    for (int round = 0; round < 2; ++round) {
        for (const Placed& p : Reachable(*run.engine)) {
            const std::string& n = p.object.name();
            if (n.rfind("Close", 0) == 0 || n.rfind("close", 0) == 0 || n.rfind("Cancel", 0) == 0 ||
                n == "BuyNo" || n == "SaveNameClose")
                run.Tap(p.rect.center());
        }
        run.Frames(2);
    }
}

/// What steps aside while a prop panel is open: the right-hand column of buttons, and the buttons
/// on the left and in the row under the top bar that the panels would leave half covered.
const char* const kStepAside[] = {
    "OpenSetting", "BGMSwitch",     "SkyDay",         "SkyNight", "StatsButton", "HideCanvas",
    "HideControl", "AppearControl", "OpenExplosives", "Rewind",   "Replay",      "WowDecor",
    "openProps3",  "Climb",         "Descend",        "Undo",     "Redo"};

TEST(HudLayout, NoPressableElementsOverlapOrLeaveTheScreenAtAnyAspect) {
    // 4:3 (small and large), 5:4, 16:10, 16:9, a phone's 19.5:9 and 21:9, 5:3, and phones held
    // upright, on one game scene whose window changes size. The panels are opened in turn at 4:3,
    // 16:9, 21:9, 800x480 and upright.
    struct Case {
        int w, h;
        bool panels;
    };
    const Case cases[] = {{800, 600, false}, {1024, 768, true},   {1280, 1024, false}, {1280, 800, false},
                          {1280, 720, true}, {2340, 1080, false}, {2560, 1080, true},  {800, 480, true},
                          {720, 1280, true}, {1080, 2340, false}};
    const char* openers[] = {"OpenSetting", "OpenStagePanel", "OpenStructure", "OpenConveyor",
                             "OpenExplosives", "OpenSave", "OpenLoad", "openProps", "openProps2",
                             "openProps3", "OpenInfo",
                             // the dialogs over panels: the free-name save, the save question, the shop
                             "OpenSave>OpenSaveName", "OpenSave>SaveSlot1", "openProps>Police (3)"};
    // The tank is owned, so that the vehicle panel places it for the tank view at the end.
    std::string dataDir = apptest::TempDir("_hud").string();
    {
        eng::EngineOptions o;
        o.dataDir = dataDir;
        eng::Engine(o).settings().SetInt("Tank (41)", 1);
    }
    gametest::GameRun run(dataDir);
    auto* input = eng::EngineAccess::FindSystem<eng::InputSystem>(*run.engine);
    ASSERT_NE(input, nullptr);
    for (const Case& c : cases) {
        input->FeedScreenSize({static_cast<float>(c.w), static_cast<float>(c.h)});
        run.Frames(2);
        std::vector<std::string> states{""};
        if (c.panels) states.insert(states.end(), std::begin(openers), std::end(openers));
        for (const std::string& opener : states) {
            // An opener may be a chain of presses ("a>b": b inside the panel a opened).
            for (size_t from = 0; from < opener.size();) {
                size_t to = std::min(opener.find('>', from), opener.size());
                run.Click(opener.substr(from, to - from));
                run.Frames(16);  // panels slide in
                from = to + 1;
            }
            std::string at =
                std::to_string(c.w) + "x" + std::to_string(c.h) + (opener.empty() ? "" : " after " + opener);
            for (const std::string& f : Faults(*run.engine, static_cast<float>(c.w), static_cast<float>(c.h)))
                ADD_FAILURE() << at << ": " << f;
            if (opener == "OpenInfo") {
                // The "How to play" text sits below the row of show and share buttons, not under it.
                eng::Rect panel = run.engine->ui().ScreenRect(run.engine->Find("InfoPanel"));
                for (const char* name : {"WowDecor", "WowNuke", "WowShow", "ShareTwitter", "ShareFacebook"}) {
                    eng::Rect button = run.engine->ui().ScreenRect(run.engine->ui().FindPressable(name));
                    EXPECT_FALSE(Overlap(button, panel))
                        << at << ": " << Describe(name, button) << " covers " << Describe("InfoPanel", panel);
                }
            }
            const bool propPanel = opener.rfind("openProps", 0) == 0;
            if (propPanel) {
                // The wide prop panels would leave buttons half covered at their edges.
                for (const char* name : kStepAside)
                    EXPECT_FALSE(run.engine->ui().FindPressable(name))
                        << at << ": " << name << " still shown";
            }
            CloseAll(run);
            run.Frames(16);  // and out
            for (const char* name : kStepAside)
                EXPECT_TRUE(run.engine->ui().FindPressable(name))
                    << at << ", closed: " << name << " not back";
        }
    }

    // Tank view (its own canvas of fire, weapon, aim, blow-up and exit buttons) at 4:3, 16:9 and 21:9.
    input->FeedScreenSize({1280, 720});
    run.Frames(2);
    run.Click("openProps2");
    run.Frames(16);
    run.Click("Tank (41)");
    run.Click("closeProps2");
    run.Frames(16);
    run.Tap({640, 460});
    run.Frames(10);
    ASSERT_GT(run.engine->ui().ScreenRect(run.engine->ui().FindPressable("TankExit")).width, 0)
        << "in tank view";
    for (const Case& c : {cases[1], cases[4], cases[6]}) {
        input->FeedScreenSize({static_cast<float>(c.w), static_cast<float>(c.h)});
        run.Frames(2);
        for (const std::string& f : Faults(*run.engine, static_cast<float>(c.w), static_cast<float>(c.h)))
            ADD_FAILURE() << c.w << "x" << c.h << " in tank view: " << f;
    }
}

}  // namespace hudlayout
