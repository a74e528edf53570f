// The statistics overlay and the frame-rate label: figures and colours, the 357-unit box, the
// fourteen lines in two columns, sampling after the first second and an allocation rate that survives a drop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineAccess.h"
#include "engine_api/Engine.h"
#include "engine_api/Gui.h"
#include "engine_api/Profiler.h"
#include "engine_api/Widgets.h"
#include "game/diagnostics/FPSCounter.h"
#include "game/diagnostics/ProfileStats.h"

namespace {

using game::FPSCounter;
using game::ProfileStats;

TEST(DiagnosticsFps, FigureIsTwiceTheFramesPlusACoinCappedAtSixtyInItsColour) {
    const eng::Color green = eng::Color::Green(), yellow = eng::Color::Yellow(), red = eng::Color::Red();
    struct Case {
        int frames, coin, figure;
        eng::Color color;
    };
    const Case cases[] = {
        {30, 0, 60, green}, {30, 1, 60, green}, {10, 0, 20, yellow}, {10, 1, 21, yellow}, {5, 0, 10, red},
        {5, 1, 11, red},    {17, 1, 35, green}, {17, 0, 34, yellow}, {7, 1, 15, yellow},  {7, 0, 14, red},
    };
    for (const Case& c : cases) {
        int figure = FPSCounter::Figure(c.frames, c.coin);
        EXPECT_EQ(figure, c.figure) << c.frames << "+" << c.coin;
        EXPECT_EQ(FPSCounter::FigureColor(figure), c.color) << figure;
    }
}

/// Records what OnGUI draws.
class RecordingGui : public eng::Gui {
  public:
    struct Call {
        bool box;
        eng::Rect r;
        std::string text;
        eng::GuiStyle style;
    };
    void Box(const eng::Rect& r, const std::string& t, const eng::GuiStyle& s) override {
        calls.push_back({true, r, t, s});
    }
    void Label(const eng::Rect& r, const std::string& t, const eng::GuiStyle& s) override {
        calls.push_back({false, r, t, s});
    }
    std::vector<Call> calls;
};

class DiagnosticsEngine : public ::testing::Test {
  protected:
    eng::Engine e{eng::EngineOptions{}};
    RecordingGui gui;
    void SetUp() override { eng::EngineAccess::SetGui(e, &gui); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            gui.calls.clear();
            e.RunFrame();
        }
    }
};

TEST_F(DiagnosticsEngine, OverlayDrawsFourteenGreenLinesInA357HighBoxWithTheFiguresInOneColumn) {
    EXPECT_EQ(ProfileStats::BoxHeight(25.175f, 14), 357);
    auto stats = e.CreateObject("Stats").AddComponent<ProfileStats>();
    Frames(2);
    ASSERT_EQ(gui.calls.size(), 3u);
    const auto& box = gui.calls[0];
    EXPECT_TRUE(box.box);
    EXPECT_EQ(box.r.x, 5);
    EXPECT_EQ(box.r.y, 5);
    EXPECT_EQ(box.r.width, 510);
    EXPECT_EQ(box.r.height, 357);
    // Labels flush left at x 10 and figures flush right 5 inside the box, one line of each per row, so
    // the figures line up whatever the face's letter widths.
    const auto& labels = gui.calls[1];
    const auto& figures = gui.calls[2];
    auto lines = [](const std::string& t) {
        std::vector<std::string> out(1);
        for (char c : t)
            if (c == '\n')
                out.emplace_back();
            else
                out.back().push_back(c);
        out.pop_back();  // after the last line break
        return out;
    };
    for (const auto* l : {&labels, &figures}) {
        EXPECT_FALSE(l->box);
        EXPECT_EQ(l->r.x, 10);
        EXPECT_EQ(l->r.y, 5);
        EXPECT_EQ(l->style.fontSize, 25);
        EXPECT_EQ(l->style.textColor, eng::Color::Green());
        EXPECT_EQ(lines(l->text).size(), 14u);
    }
    EXPECT_FALSE(labels.style.alignRight);
    EXPECT_TRUE(figures.style.alignRight);
    EXPECT_EQ(figures.r.x + figures.r.width, box.r.x + box.r.width - 5);
    std::vector<std::string> names = lines(labels.text), values = lines(figures.text);
    EXPECT_EQ(names[0], "60.000 FPS");  // one sixtieth of a second per frame: the heading, alone
    EXPECT_EQ(values[0], "");
    EXPECT_EQ(names[1], "Used Mem");
    EXPECT_EQ(values[1], "0.00 MB");
    EXPECT_EQ(names[13], "Last collect delta");
    for (size_t i = 1; i < names.size(); ++i) EXPECT_NE(values[i], "") << names[i];

    // The block's text keeps its padded form.
    std::string text = stats->BuildText();
    EXPECT_EQ(text.rfind("60.000 FPS\nUsed Mem                      0.00 MB\n", 0), 0u);
    EXPECT_NE(text.find("\nSystem Memory         "), std::string::npos);
}

TEST_F(DiagnosticsEngine, SamplingStartsAfterTheFirstSecondOfRealTimeEvenWhenPaused) {
    if (eng::ReadMemoryStats(e).heapUsedBytes == 0)
        GTEST_SKIP() << "the allocator reports nothing here (sanitizer)";
    auto stats = e.CreateObject("Stats").AddComponent<ProfileStats>();
    e.time().SetTimeScale(0);
    Frames(55);
    EXPECT_EQ(stats->usedMemSize(), 0);
    Frames(10);
    EXPECT_GT(stats->usedMemSize(), 0);
    EXPECT_GT(eng::ReadMemoryStats(e).residentBytes, stats->usedMemSize() / 4);
}

TEST_F(DiagnosticsEngine, AllocationRateKeepsItsLastValueWhenMemoryDrops) {
    auto stats = e.CreateObject("Stats").AddComponent<ProfileStats>();
    stats->SetEnabled(false);  // only the samples below, none of its own
    struct Step {
        int64_t used, rate;
    };
    // Each sample is 0.5 s apart, beyond the 0.3 s interval.
    for (Step s : {Step{1000, 1000}, Step{3000, 2000}, Step{2500, 2000}, Step{2600, 100}}) {
        Frames(30);
        stats->Sample(s.used, 0);
        EXPECT_EQ(stats->allocRate(), s.rate) << s.used;
    }
}

TEST_F(DiagnosticsEngine, LabelShowsTheFigureOncePerSecond) {
    eng::EngineOptions o;
    o.fixedFrameTime = 1.0 / 30.0;
    eng::Engine slow(o);
    eng::SceneObject label = slow.CreateObject("FPSCounter");
    auto text = label.AddComponent<eng::Text>();
    label.AddComponent<FPSCounter>();
    for (int i = 0; i < 75; ++i) slow.RunFrame();
    EXPECT_EQ(text->text, "FPS:60");
    EXPECT_EQ(text->color, eng::Color::Green());
}

}  // namespace
