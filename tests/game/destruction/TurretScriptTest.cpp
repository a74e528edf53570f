// Scripted runs of the real binary: turrets placed up to the limit, the weapon names cycling both ways,
// Vulcan fire scattering a cube pile, and food left alone in the scene rotting away.

#include <gtest/gtest.h>

#include <string>

#include "support/GameRunSupport.h"

namespace {

std::string Taps(int frame, const std::vector<std::string>& points) {
    std::string s;
    for (const std::string& p : points) {
        s += std::to_string(frame) + " down " + p + "\n" + std::to_string(frame + 1) + " up\n";
        frame += 3;
    }
    return s;
}

TEST(TurretScript, TenTurretsNamesCycleAndVulcanScattersAPile) {
    std::string s = "2 click ModeCube5_5\n" + Taps(4, {"640 300"});
    s += "10 click ModeTurret\n";
    s += Taps(12, {"300 560", "410 560", "520 560", "630 560", "740 560", "850 560", "300 470", "410 470",
                   "520 470", "630 470", "740 470"});
    s += "50 click WeaponPrev\n52 report prev.json\n54 click WeaponNext\n56 click WeaponNext\n58 report "
         "next.json\n";
    s += "60 click WeaponPrev\n62 click FireOn\n66 down 640 330\n200 up\n";
    auto r = gametest::RunGame(s, 240);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Static("turretCount"), 10) << "the eleventh press is refused";
    EXPECT_EQ(r.CountByName("Turret(Clone)"), 10);
    EXPECT_NE(r.text.find("\"nowWeapon\": \"Vulcan\""), std::string::npos);
    EXPECT_NE(r.text.find("\"CAN_FIRE\": true"), std::string::npos);
    // The object count is true afterwards: the ten turrets and the pile's blocks still in the scene
    // (blocks shot off the floor fall into the clean-up volume and are no longer counted).
    int blocks = 0;
    for (int i = 0; i < 91; ++i) blocks += r.CountByName("Block" + std::to_string(i));
    EXPECT_EQ(r.Static("materialCounter"), 10 + blocks);
    EXPECT_GT(blocks, 0);
}

TEST(TurretScript, WeaponNamesCycleBothWaysInTheReport) {
    std::string s = "2 click ModeTurret\n4 click WeaponPrev\n";
    auto prev = gametest::RunGame(s, 8);
    EXPECT_NE(prev.text.find("\"nowWeapon\": \"Pulse\""), std::string::npos) << prev.text;
    s = "2 click ModeTurret\n";
    for (int i = 0; i < 12; ++i) s += std::to_string(4 + 2 * i) + " click WeaponNext\n";
    auto next = gametest::RunGame(s, 32);
    EXPECT_NE(next.text.find("\"nowWeapon\": \"Sologun\""), std::string::npos) << "12 steps from Vulcan";
}

TEST(TurretScript, FoodWithoutAnimalsRotsAtThirteenSeconds) {
    auto dir = apptest::TempDir();
    gametest::MarkExplanationSeen((dir / "data").string());
    auto run = [&](int frames) {
        apptest::RunSandbox(dir, "--headless --scene food --fixed-dt 0.016666667 --data-dir data --frames " +
                                     std::to_string(frames) + " --report report.json");
        gametest::GameReport rep;
        rep.text = apptest::ReadFile(dir / "report.json");
        return rep;
    };
    EXPECT_EQ(run(12 * 60).CountByName("Food(Clone)"), 1);
    EXPECT_EQ(run(14 * 60).CountByName("Food(Clone)"), 0);
}

}  // namespace
