// Anchored layout and pointer hit testing.

#include <algorithm>
#include <cmath>

#include "tests/ui/UiFixture.h"

namespace uitest {
namespace {

void ExpectRect(Rect r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

class LayoutTest : public UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        // Top-right corner badge: pivot at its own top-right, 20 px in from the corner.
        corner = engine.CreateObject("Corner", canvas);
        auto rt = corner.AddComponent<RectTransform>();
        rt->Place({1, 1}, {-20, -20}, {100, 50});
        // A panel stretched over the bottom half with a 10 px margin, and a child in its bottom-left.
        panel = engine.CreateObject("Panel", canvas);
        auto p = panel.AddComponent<RectTransform>();
        p->anchorMin = {0, 0}, p->anchorMax = {1, 0.5f};
        p->sizeDelta = {-20, -20};
        child = engine.CreateObject("Child", panel);
        child.AddComponent<RectTransform>()->Place({0, 0}, {5, 5}, {40, 30});
    }
    SceneObject canvas, corner, panel, child;
};

TEST_F(LayoutTest, AnchorsPivotAndOffsetsScaleWithTheScreen) {
    ExpectRect(ui.ScreenRect(canvas), 0, 0, 1280, 720);
    ExpectRect(ui.ScreenRect(corner), 1160, 20, 100, 50);
    ExpectRect(ui.ScreenRect(panel), 10, 370, 1260, 340);
    ExpectRect(ui.ScreenRect(child), 15, 675, 40, 30);

    // Twice the reference size on both axes: everything doubles.
    input.screen = {2560, 1440};
    ExpectRect(ui.ScreenRect(corner), 2320, 40, 200, 100);
    ExpectRect(ui.ScreenRect(panel), 20, 740, 2520, 680);
    ExpectRect(ui.ScreenRect(child), 30, 1350, 80, 60);

    // Expand keeps the whole reference area on screen: a wide screen scales by its height, a 4:3 one by
    // its width, and the corner moves out with the wider canvas.
    input.screen = {1920, 720};
    ExpectRect(ui.ScreenRect(corner), 1800, 20, 100, 50);
    input.screen = {1024, 768};
    ExpectRect(ui.ScreenRect(corner), 1024 - 120 * 0.8f, 20 * 0.8f, 100 * 0.8f, 50 * 0.8f);
    ExpectRect(ui.ScreenRect(panel), 8, 392, 1008, 368);

    // A wide screen with match 0.5: scale is the geometric mean of the width and height ratios.
    canvas.GetComponent<Canvas>()->scaleMode = Canvas::ScaleMode::MatchWidthOrHeight;
    input.screen = {1920, 720};
    float s = std::sqrt(1.5f);
    ExpectRect(ui.ScreenRect(corner), 1920 - 120 * s, 20 * s, 100 * s, 50 * s);
    canvas.GetComponent<Canvas>()->matchWidthOrHeight = 1;  // match height: scale 1
    ExpectRect(ui.ScreenRect(corner), 1800, 20, 100, 50);
}

TEST_F(LayoutTest, LocalScaleShrinksAroundThePivotAndScalesChildren) {
    panel.SetLocalScale({0.5f, 0.5f, 1});
    // The panel's pivot (its centre, 640/540 screen) stays put.
    ExpectRect(ui.ScreenRect(panel), 325, 455, 630, 170);
    ExpectRect(ui.ScreenRect(child), 327.5f, 607.5f, 20, 15);
}

TEST_F(LayoutTest, InactiveAndCanvaslessElementsHaveNoRect) {
    panel.SetActive(false);
    ExpectRect(ui.ScreenRect(child), 0, 0, 0, 0);
    SceneObject loose = engine.CreateObject("Loose");
    loose.AddComponent<RectTransform>();
    ExpectRect(ui.ScreenRect(loose), 0, 0, 0, 0);
}

class HitTest : public UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        button = MakeButton("Button", canvas, {200, 200});
        panel = MakeElement("Panel", canvas, {900, 300}, {300, 300});
        panel.AddComponent<Image>();
    }
    SceneObject canvas, panel;
    Ref<Button> button;
};

TEST_F(HitTest, PointerOverInterfaceOnlyOverLiveTargets) {
    struct Case {
        const char* what;
        Vector2 ref;
        bool over;
    };
    const Case cases[] = {
        {"button centre", {200, 200}, true}, {"button edge", {101, 161}, true},
        {"beside button", {99, 200}, false}, {"panel", {900, 300}, true},
        {"empty screen", {640, 650}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ui.IsPointerOverUI(Screen(c.ref)), c.over) << c.what;

    panel.SetActive(false);
    EXPECT_FALSE(ui.IsPointerOverUI(Screen({900, 300}))) << "inactive panel";
    panel.SetActive(true);
    panel.GetComponent<Image>()->raycastTarget = false;
    EXPECT_FALSE(ui.IsPointerOverUI(Screen({900, 300}))) << "raycastTarget off lets the pointer through";
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(ui.IsPointerOverUI(Screen({200, 200}))) << "disabled canvas";
    canvas.GetComponent<Canvas>()->SetEnabled(true);
    button->gameObject().GetComponent<Image>()->raycastTarget = false;
    EXPECT_TRUE(ui.IsPointerOverUI(Screen({200, 200}))) << "a selectable always takes the pointer";
}

TEST_F(HitTest, RaycastAllIsTopmostFirstAcrossSortingOrders) {
    SceneObject over = MakeCanvas("Over", 5);
    SceneObject cover = MakeElement("Cover", over, {200, 200}, {50, 50});
    cover.AddComponent<Image>();
    SceneObject icon = MakeElement("Icon", button->gameObject(), {100, 40}, {20, 20});
    icon.AddComponent<Image>();
    auto hits = ui.RaycastAll(Screen({200, 200}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0], cover);
    EXPECT_EQ(hits[1], icon);  // a later child draws above its parent
    EXPECT_EQ(hits[2], button->gameObject());

    // The lower canvas takes over when the order is swapped.
    over.GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(ui.RaycastAll(Screen({200, 200})).front(), icon);
}

TEST_F(HitTest, HitTestRunsInTheFrameAndBetweenFrames) {
    Frame();
    EXPECT_TRUE(ui.IsPointerOverUI(Screen({200, 200})));
    SceneObject late = MakeCanvas("Late");
    MakeButton("LateButton", late, {640, 650});
    EXPECT_TRUE(ui.IsPointerOverUI(Screen({640, 650}))) << "a canvas created between frames";

    // The list of canvases is kept between changes of the component table; moving a canvas in or out
    // of another, or removing its Canvas, must still count at once.
    Frame();
    auto lateRect = late.GetComponent<RectTransform>();
    lateRect->anchorMin = {0, 0}, lateRect->anchorMax = {1, 1}, lateRect->sizeDelta = {0, 0};
    late.SetParent(canvas);
    Frame();
    auto hits = ui.RaycastAll(Screen({640, 650}));
    EXPECT_EQ(std::count(hits.begin(), hits.end(), engine.Find("LateButton")), 1)
        << "a nested canvas is laid out once, with its root";
    late.SetParent(SceneObject{});
    Frame();
    EXPECT_TRUE(ui.IsPointerOverUI(Screen({640, 650}))) << "taken out again, it is a root of its own";
    engine.Destroy(late.GetComponent<Canvas>().get());
    Frame();
    EXPECT_FALSE(ui.IsPointerOverUI(Screen({640, 650}))) << "without its Canvas it is laid out nowhere";
}

}  // namespace
}  // namespace uitest
