// A hostile save file through the real binary: it names missiles, demolition towers, placement
// controllers and bursting props beside three building blocks. Loading it from the saved-games list
// rebuilds only the blocks, says in one log line what it skipped, and the object count stays true
// while the game runs on.

#include <gtest/gtest.h>

#include <string>

#include "support/GameRunSupport.h"

namespace {

std::string Go(const std::string& name, const std::string& pos) {
    return "<go name=\"" + name + "\"><prop name=\"pos\" value=\"" + pos +
           "\" valuetype=\"Corvane.Vector3\"/><prop name=\"rot\" value=\"0,0,0,1\"/></go>";
}

TEST(HostileSave, OnlyTheBuildingBlocksOfAFileAreRebuilt) {
    std::string items;
    for (int i = 0; i < 300; ++i) items += Go("Missile(Clone)", std::to_string(i % 20) + ",1,5");
    for (int i = 0; i < 30; ++i) items += Go("DemolitionTower(Clone)", std::to_string(i) + ",0,10");
    for (int i = 0; i < 5; ++i) items += Go("PlacementController(Clone)", "0,0,0");
    for (int i = 0; i < 10; ++i) items += Go("Present(Clone)", std::to_string(i) + ",1,-5");
    for (int i = 0; i < 5; ++i) items += Go("SmartPhone(Clone)", std::to_string(i) + ",1,-8");
    items += Go("CraftRed(Clone)1", "1,0.5,2") + Go("CraftBlue(Clone)2", "2,0.5,2") +
             Go("CraftTNT(Clone)3", "-3,0.5,2");

    auto dir = apptest::TempDir();
    gametest::MarkExplanationSeen((dir / "data").string());
    std::filesystem::create_directories(dir / "data" / "Hostile");
    apptest::WriteFile(dir / "data" / "Hostile" / "level_storage.xml",
                       "<?xml version=\"1.0\"?><config><currentlevel name=\"game\"/><levels><level "
                       "name=\"game\"><sceneitems>" +
                           items + "</sceneitems></level></levels></config>");
    // Pick the game on the list, then let the game run 12 seconds (presents would have burst by then).
    apptest::WriteFile(dir / "script.txt", "5 click Hostile\n");
    auto r = apptest::RunSandbox(dir,
                                 "--headless --scene Intro --data-dir data --frames 720 --script script.txt "
                                 "--report report.json");
    ASSERT_EQ(r.status, 0) << r.err;
    gametest::GameReport rep;
    rep.text = apptest::ReadFile(dir / "report.json");
    EXPECT_NE(rep.text.find("\"scene\": \"game\""), std::string::npos);
    EXPECT_EQ(rep.Number("Craft", "countsByTag"), 3);
    for (const char* name : {"Missile(Clone)", "DemolitionTower(Clone)", "PlacementController(Clone)",
                             "Present(Clone)", "SmartPhone(Clone)"})
        EXPECT_EQ(rep.CountByName(name), 0) << name;
    EXPECT_EQ(rep.CountByName("CreateCube"), 1) << "the scene's own controller only";
    EXPECT_EQ(rep.Static("materialCounter"), 3) << "the count stays true as the game runs on";
    // One line tells what the file held that was not rebuilt.
    EXPECT_NE(r.err.find("skipped 350 objects that are not saveable building blocks"), std::string::npos)
        << r.err;
}

}  // namespace
