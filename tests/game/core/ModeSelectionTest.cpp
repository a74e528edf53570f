// Mode selection, suspension by held controls, the prop-panel buttons, tank view and the rainbow
// helpers of the placement controller.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine_api/Animator.h"
#include "engine_api/Ui.h"
#include "support/GameRunSupport.h"

namespace {

using game::createCube;
using Mode = createCube::ModeName;

/// Counts the calls that switch turret firing off.
class CountingTurrets : public game::TurretManager {
  public:
    // The override only counts, so a test can tell one switch-off from two, which the mode name
    // alone would not show.
    void SwitchOffFire() override { ++offs; }
    int offs = 0;
};

class ModeSelection : public ::testing::Test {
  protected:
    void SetUp() override { run.Frames(1); }
    createCube& cc() { return run.controller(); }
    // GoogleTest builds a new fixture for each test, so each one gets its own run, stepped by one
    // frame in SetUp before the body starts.
    gametest::GameRun run;
};

TEST_F(ModeSelection, TurretFireTwiceKeepsFiringAndTheNextModeSwitchesItOffOnce) {
    auto turrets = run.engine->CreateObject("Turrets").AddComponent<CountingTurrets>();
    cc().turretManager = turrets;
    cc().ChangeMode(16);
    // Choosing the mode already in force must not count as leaving it, so the counter is still 0
    // after this second call.
    cc().ChangeMode(16);
    EXPECT_EQ(turrets->offs, 0);
    EXPECT_EQ(cc().modeName, Mode::TurretFire);
    cc().ChangeMode(2);
    EXPECT_EQ(turrets->offs, 1);
    // Going from mode 2 to mode 4 does not leave the fire mode, so the count stays at 1; a
    // switch-off on every mode change would make it 2.
    cc().ChangeMode(4);
    EXPECT_EQ(turrets->offs, 1);
    // A prop choice also leaves the fire mode.
    cc().ChangeMode(16);
    // The first argument is the zero-based panel, so 1 gives Props2; the second is the prop
    // number, kept in propsNum.
    cc().PropsModeSelect(1, 5);
    EXPECT_EQ(turrets->offs, 2);
    EXPECT_EQ(cc().modeName, Mode::Props2);
    EXPECT_EQ(cc().propsNum, 5);
}

TEST_F(ModeSelection, ValuesWithoutACaseLeaveTheModeAsItWas) {
    cc().ChangeMode(4);
    // The check sits inside the loop, so each value is tested against Ball on its own and the
    // message names the one that changed the mode.
    for (int index : {8, 9, 10, 18, -1, 99}) {
        cc().ChangeMode(index);
        EXPECT_EQ(cc().modeName, Mode::Ball) << index;
    }
    // Panel numbers on both sides of the valid range are refused in the same way, and the mode
    // stays Ball.
    cc().PropsModeSelect(3, 1);
    cc().PropsModeSelect(-1, 1);
    EXPECT_EQ(cc().modeName, Mode::Ball);
}

TEST_F(ModeSelection, TheDragHintShowsOnlyInTheDragModes) {
    eng::SceneObject hint = run.AnyNamed("DragHint");
    struct Step {
        int mode;
        bool shown;
    };
    // The order matters: 2 and 9 each follow a mode that showed the hint, so they prove it is
    // taken away again. The value 9 selects no mode, yet it must still hide the hint that 14
    // switched on.
    for (Step s : {Step{5, true}, Step{2, false}, Step{14, true}, Step{9, false}, Step{11, false}}) {
        cc().ChangeMode(s.mode);
        EXPECT_EQ(hint.activeSelf(), s.shown) << s.mode;
    }
}

TEST_F(ModeSelection, SuspensionIsUndoneOnlyByTheElementThatStartedIt) {
    cc().ChangeMode(4);
    cc().AllFalse(3);
    // A second element is held during the suspension. It must neither take over the suspension nor
    // replace the remembered mode, which would then be NoCreate instead of Ball.
    cc().AllFalse(4);
    EXPECT_EQ(cc().modeName, Mode::NoCreate);
    // Element 4 did not start the suspension, so its release is ignored and isPushed stays set
    // until element 3 lets go.
    cc().ReSelectMode(4);
    EXPECT_EQ(cc().modeName, Mode::NoCreate);
    EXPECT_TRUE(cc().isPushed);
    // A choice made while suspended is overwritten by the resume.
    cc().ChangeMode(11);
    // The resume goes back to the mode remembered when element 3 was pressed, so the result is
    // Ball and not the mode chosen with 11 in between.
    cc().ReSelectMode(3);
    EXPECT_FALSE(cc().isPushed);
    EXPECT_EQ(cc().modeName, Mode::Ball);
}

TEST_F(ModeSelection, HoldingASettingsSliderSuspendsPlacement) {
    eng::SceneObject panel = run.AnyNamed("SettingPanel");
    panel.SetActive(true);
    // The rectangle is read only after a frame has run with the panel active, and its centre is
    // then used as the press position.
    run.Frames(1);
    eng::Rect r = run.engine->ui().ScreenRect(run.AnyNamed("GravitySlider"));
    run.Down(r.center());
    run.Frames(1);
    EXPECT_EQ(cc().modeName, Mode::NoCreate);
    // Dragging off the slider onto the floor lays nothing while it is held.
    run.Move({640, 600});
    // Cube mode lays fifteen cubes in 60 frames, so 20 frames of holding would lay about five if
    // the suspension ended when the pointer left the slider.
    run.Frames(20);
    run.Up();
    run.Frames(1);
    // The test chooses no mode itself, so Cube is the mode the run started in, brought back by the
    // release.
    EXPECT_EQ(cc().modeName, Mode::Cube);
    EXPECT_EQ(createCube::materialCounter, 0);
}

TEST_F(ModeSelection, PropPanelButtonsDriveTheirOwnAnimatorAndTheHiddenParts) {
    std::vector<eng::Ref<eng::Animator>> animators;
    for (const char* n : {"P1", "P2", "P3"})
        animators.push_back(run.engine->CreateObject(n).AddComponent<eng::Animator>());
    // Three separate animators let the checks below tell which panel a button request reached.
    cc().animator = animators[0], cc().animatorProps2 = animators[1], cc().animatorProps3 = animators[2];
    cc().hideObWhenOpenProp = run.engine->CreateObject("Hide1");
    cc().hideObWhenOpenProp2 = run.engine->CreateObject("Hide2");
    cc().OnButtonClick("openProps2");
    EXPECT_TRUE(animators[1]->GetBool("isOpen"));
    EXPECT_FALSE(cc().hideObWhenOpenProp.activeSelf());
    EXPECT_FALSE(cc().hideObWhenOpenProp2.activeSelf());
    // The request closes the first panel only, so the second animator stays open. Both hidden
    // parts come back all the same, because showing them does not depend on the other panels'
    // flags.
    cc().OnButtonClick("closeProps");
    EXPECT_FALSE(animators[0]->GetBool("isOpen"));
    EXPECT_TRUE(animators[1]->GetBool("isOpen"));
    EXPECT_TRUE(cc().hideObWhenOpenProp.activeSelf());
    EXPECT_TRUE(cc().hideObWhenOpenProp2.activeSelf());
    cc().OnButtonClick("openProps3");
    cc().OnButtonClick("OpenProps3");  // not a request: nothing changes
    EXPECT_TRUE(animators[2]->GetBool("isOpen"));
    EXPECT_FALSE(cc().hideObWhenOpenProp.activeSelf());
}

TEST_F(ModeSelection, ReturningFromTankViewFreesExactlyOneTankSlot) {
    eng::SceneObject tankUi = run.engine->CreateObject("CanvasTank");
    auto canvas = tankUi.AddComponent<eng::Canvas>();
    // The canvas starts disabled, so finding it enabled later proves that entering tank view did
    // it.
    canvas->SetEnabled(false);
    cc().canvasTank = tankUi;
    // Fifty zeroed entries make index 41, the tank's slot, valid; the 1 set there stands for a
    // tank already placed.
    cc().props2Count.assign(50, 0);
    cc().props2Count[41] = 1;
    cc().ChangeTankMode();
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FALSE(cc().mainCameraOb.activeSelf());
    EXPECT_EQ(game::GlobalVariables::nowCameraMode, 1);
    cc().ReturnTankMode();
    EXPECT_FALSE(canvas->enabled());
    EXPECT_TRUE(cc().mainCameraOb.activeSelf());
    EXPECT_EQ(cc().props2Count[41], 0);
    EXPECT_EQ(game::GlobalVariables::nowCameraMode, 0);
    // Without limits configured the slot count is simply absent: nothing breaks.
    cc().props2Count.clear();
    // With the list empty, index 41 is out of range, and so is -1 in the next call. Both calls
    // have to return without touching an element.
    cc().ReturnTankMode();
    cc().CalProps2Count(-1);
}

TEST_F(ModeSelection, TheColourWalkStartsAtRedMagentaAndGoesRoundTheWheel) {
    // The walk moves at quality 2; the end of this test shows that quality 1 leaves the colour
    // alone.
    cc().qualitySet = 2;
    cc().ColorChange();
    EXPECT_FLOAT_EQ(cc().rColor, 1);
    EXPECT_FLOAT_EQ(cc().gColor, 0);
    EXPECT_FLOAT_EQ(cc().bColor, 0.95f);
    // Corners of the wheel in the order the walk reaches them.
    const float corners[][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};
    size_t next = 0;
    // At 0.05 a call, one edge of the wheel takes 20 calls and the whole round 120, so 130 leaves
    // some slack. The corner index moves on only when the expected corner is met, so a walk in the
    // wrong direction ends with fewer than six.
    for (int step = 0; step < 130 && next < 6; ++step) {
        const float* c = corners[next];
        if (std::fabs(cc().rColor - c[0]) < 0.06f && std::fabs(cc().gColor - c[1]) < 0.06f &&
            std::fabs(cc().bColor - c[2]) < 0.06f)
            ++next;
        cc().ColorChange();
    }
    EXPECT_EQ(next, 6u);
    // Low qualities keep the colour as it is.
    cc().qualitySet = 1;
    // The channels are copied before the call and compared exactly, since an unchanged colour
    // needs no tolerance.
    float r = cc().rColor, g = cc().gColor, b = cc().bColor;
    cc().ColorChange();
    EXPECT_EQ(cc().rColor, r);
    EXPECT_EQ(cc().gColor, g);
    EXPECT_EQ(cc().bColor, b);
}

TEST_F(ModeSelection, TheFirstPlainCubeInHighQualityHasTheFirstWalkColour) {
    cc().SetHighQuality();
    // Four frames are the time of one cube at fifteen a second, so exactly one is expected, still
    // carrying the colour of the walk's first step.
    run.Hold({640, 360}, 4);
    std::vector<eng::SceneObject> cubes = run.Named("Cube");
    ASSERT_EQ(cubes.size(), 1u);
    eng::Color c = cubes[0].GetComponent<eng::MeshRenderer>()->color();
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.b, 0.95f);
    EXPECT_TRUE(cubes[0].CompareTag("Cube"));
    EXPECT_TRUE(cubes[0].GetComponent<eng::Rigidbody>());
}

TEST_F(ModeSelection, RainbowMaterialsGoInTurnStartingAtTheSecond) {
    // This is a copy, so it still holds the materials after the controller's list is cleared and
    // can be used to restore it.
    std::vector<eng::MaterialRef> m = cc().cubeMaterials;
    ASSERT_GE(m.size(), 2u);
    eng::SceneObject ob = run.engine->Instantiate(cc().cubeNormalPref);
    cc().ChangeRainbowTexture(ob);
    EXPECT_EQ(ob.GetComponent<eng::MeshRenderer>()->sharedMaterial, m[1]);
    // The first call gave m[1], and this loop makes the remaining size - 1 calls. With three
    // materials the sequence is m[1], m[2], m[0], so the last call shows the index wrapping to the
    // start.
    for (size_t i = 2; i <= m.size(); ++i) cc().ChangeRainbowTexture(ob);
    EXPECT_EQ(ob.GetComponent<eng::MeshRenderer>()->sharedMaterial, m[0]);
    // An empty list or a missing object changes nothing.
    cc().cubeMaterials.clear();
    cc().ChangeRainbowTexture(ob);
    cc().cubeMaterials = m;
    cc().ChangeRainbowTexture({});
}

}  // namespace
