// The building-block panel's bomb and missile in the game scene: each goes off where it was placed,
// and its craft blast lights the TNT blocks around it.

#include <gtest/gtest.h>

#include "support/GameRunSupport.h"

namespace {

TEST(BlockPanelExplosives, TheBombAndTheMissileGoOffAndLightTheTntNearThem) {
    struct Case {
        int prop;
        const char* placed;
    };
    for (Case c : {Case{27, "CraftBomb(Clone)"}, Case{28, "CraftMissile(Clone)"}}) {
        gametest::GameRun run;
        run.Frames(2);
        run.controller().PropsModeSelect(2, 12);  // TNT blocks either side of where the explosive goes
        run.Tap({600, 470});
        run.Tap({680, 470});
        ASSERT_EQ(run.CountNamed("CraftTNT(Clone)1") + run.CountNamed("CraftTNT(Clone)2"), 2);
        run.controller().PropsModeSelect(2, c.prop);
        run.Tap({640, 500});
        ASSERT_EQ(run.CountNamed(c.placed), 1) << c.placed;
        // The bomb's 2 s fuse or the missile's fall, the TNT's own fuse of up to 1.4 s, then the 4 s
        // a burnt block stands before it goes.
        run.Frames(500);
        EXPECT_EQ(run.CountNamed(c.placed), 0) << c.placed << " never went off";
        EXPECT_EQ(run.CountNamed("CraftTNT(Clone)1") + run.CountNamed("CraftTNT(Clone)2"), 0) << c.placed;
    }
}

}  // namespace
