// Scripted headless runs of the game scene through the real binary: what holding, pressing and
// dragging the pointer places in each mode, read back from the run report.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "support/GameRunSupport.h"

namespace {

using gametest::RunGame;

// The mode buttons, in the order of the mode bar.
const char* const kModeButtons[] = {"ModeCube",    "ModeCube5_5", "ModeBall",  "ModeDominoV",
                                    "ModeBlock",   "ModeBridge",  "ModeWedge", "ModeTurret",
                                    "ModeMissile", "ModeBomb",    "ModeDelete"};

std::string CountsByName(const gametest::GameReport& r) {
    size_t a = r.text.find("\"countsByName\"");
    return r.text.substr(a, r.text.find('}', a) - a);
}

// `counts` with every "Stage<letters>(Clone)" name taken out (a plain scan: std::regex trips a
// maybe-uninitialized warning of GCC 12 in the sanitizer build).
std::string WithoutStageCopies(const std::string& counts) {
    std::string out;
    size_t at = 0;
    while (true) {
        size_t start = counts.find("\"Stage", at);
        if (start == std::string::npos) break;
        size_t end = start + 6;
        while (end < counts.size() && std::isalpha(static_cast<unsigned char>(counts[end]))) ++end;
        const std::string clone = "(Clone)\"";
        if (counts.compare(end, clone.size(), clone) == 0) {
            out += counts.substr(at, start - at);
            at = end + clone.size();
        } else {
            out += counts.substr(at, end - at);
            at = end;
        }
    }
    return out + counts.substr(at);
}

TEST(PlacementRun, HoldingInCubeModeForOneSecondLaysFifteenCubes) {
    auto r = RunGame("10 down 640 360\n70 up\n", 80);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.Static("materialCounter"), 15);
    EXPECT_EQ(r.CountByName("CubeNormal(Clone)"), 15);
    EXPECT_NE(r.text.find("\"modeName\": \"Cube\""), std::string::npos);
}

TEST(PlacementRun, APressOverAModeButtonPlacesNothingInAnyMode) {
    // Every mode is chosen, then its button is pressed again while the mode is in force; finally the
    // pointer is held on the ball button in Ball mode (held, and thrown even where the ray ends on the
    // clean-up volume) for half a second.
    std::string script;
    int frame = 5;
    for (const char* b : kModeButtons) {
        script += std::to_string(frame) + " click " + b + "\n";
        script += std::to_string(frame + 3) + " click " + b + "\n";
        frame += 6;
    }
    script += std::to_string(frame) + " click ModeBall\n";
    // The ball button's centre: the bar (eleven 84-unit buttons 5 apart) ends 16 px from the right
    // edge, 8 px above the bottom.
    script += std::to_string(frame + 3) + " down 480 675\n" + std::to_string(frame + 33) + " up\n";
    auto r = RunGame(script, frame + 40);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.text.find("\"modeName\": \"Ball\""), std::string::npos) << "the clicks chose modes";
    EXPECT_EQ(r.Static("materialCounter"), 0);
    // The only copy of a template in the scene is the stage arena the stage manager built.
    std::string counts = CountsByName(r);
    std::string others = WithoutStageCopies(counts);
    EXPECT_NE(others, counts) << "the stage is built";
    EXPECT_EQ(others.find("(Clone)"), std::string::npos) << counts;
}

TEST(PlacementRun, PressingOnACubeStacksOnTopOfItsColumn) {
    // Each short hold lays one cube; the first lands on the floor, the next ones on the column.
    auto r = RunGame("10 down 640 360\n14 up\n40 down 640 360\n44 up\n70 down 640 360\n74 up\n", 130,
                     "--report-objects");
    ASSERT_EQ(r.status, 0) << r.err;
    auto cubes = r.ObjectsNamed("CubeNormal(Clone)");
    ASSERT_EQ(cubes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(cubes[i].position[0], 0, 0.05) << i;
        EXPECT_NEAR(cubes[i].position[1], 0.5 + i, 0.06) << i;
        EXPECT_NEAR(cubes[i].position[2], 4, 0.05) << i;
    }
}

TEST(PlacementRun, DeleteSparesTheFloorAndRemovesAPlainCubeKeepingTheCount) {
    auto r = RunGame(
        "10 down 640 360\n14 up\n"
        "30 click ModeDelete\n"
        "40 down 640 600\n41 up\n"   // the floor near the camera
        "50 down 640 360\n51 up\n",  // the cube
        60);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.CountByName("Floor"), 1);
    EXPECT_EQ(r.CountByName("CubeNormal(Clone)"), 0);
    EXPECT_EQ(r.Static("materialCounter"), 1);
}

TEST(PlacementRun, ADominoDragLaysAFacingRowOneDominoPer135Units) {
    std::string script = "5 click ModeDominoV\n10 down 300 480\n";
    for (int i = 1; i <= 60; ++i)
        script += std::to_string(10 + i) + " move " + std::to_string(300 + 10 * i) + " 480\n";
    script += "72 up\n";
    auto r = RunGame(script, 75, "--report-objects");
    ASSERT_EQ(r.status, 0) << r.err;
    auto row = r.ObjectsNamed("Domino(Clone)");
    ASSERT_GE(row.size(), 6u);
    EXPECT_EQ(r.Static("materialCounter"), static_cast<double>(row.size()));
    for (size_t i = 1; i < row.size(); ++i) {
        double dx = row[i].position[0] - row[i - 1].position[0],
               dz = row[i].position[2] - row[i - 1].position[2];
        double step = std::sqrt(dx * dx + dz * dz);
        // More than 1.35 from the last one, and at most one pointer step (about 0.35 units) further.
        EXPECT_GT(step, 1.34) << i;
        EXPECT_LT(step, 1.8) << i;
        EXPECT_NEAR(row[i].position[1], 1.35, 0.05) << i;
        // Turned about the vertical only, its forward axis pointing back at the domino before it.
        const double* q = row[i].rotation;
        EXPECT_NEAR(q[0], 0, 0.02) << i;
        EXPECT_NEAR(q[2], 0, 0.02) << i;
        double fx = 2 * (q[0] * q[2] + q[3] * q[1]), fz = 1 - 2 * (q[0] * q[0] + q[1] * q[1]);
        EXPECT_NEAR((fx * -dx + fz * -dz) / step, 1, 0.02) << i;
    }
}

TEST(PlacementRun, ABlockDragMakesOneStretchedBlock) {
    auto r = RunGame("5 click ModeBlock\n10 down 400 420\n11 move 600 420\n12 move 880 420\n13 up\n", 14,
                     "--report-objects");
    ASSERT_EQ(r.status, 0) << r.err;
    auto blocks = r.ObjectsNamed("CubeNormal(Clone)");
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(r.Static("materialCounter"), 1);
    // Laid 2 above the middle of the line: centred on the screen's middle column, high above the floor.
    EXPECT_NEAR(blocks[0].position[0], 0, 0.3);
    EXPECT_NEAR(blocks[0].position[1], 2, 0.1);
}

}  // namespace
