// The break game: the ride order over stations and pool on a small hand-built ring, the dolly's
// timing, skipping, the first-visit explanation in the real game scene, and a scripted ring of rides
// through the binary.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/InstallPhysics.h"
#include "engine_api/Engine.h"
#include "engine_api/PathCameras.h"
#include "engine_api/Physics.h"
#include "game/core/createCube.h"
#include "game/stages/BreakGameManager.h"
#include "game/stages/DollyDriver.h"
#include "game/stages/StageManager.h"
#include "game/stages/StructureManager.h"
#include "game/stages/StructureParts.h"
#include "support/Fixture.h"
#include "support/GameRunSupport.h"

namespace {

/// "r<i>.json", the report written after ride i.
std::string RideReport(int i) {
    std::string s = "r";
    s += std::to_string(i);
    s += ".json";
    return s;
}

using eng::SceneObject;
using eng::Vector3;

/// A ring of `stations` stations whose paths have `waypoints` waypoints, with a pool of one-piece
/// structures named P0, P1, ... set after the manager's start (so the pool's order is known).
class RingTest : public ::testing::Test {
  protected:
    // Physics is installed here because Build adds colliders and rigidbodies later, in the test
    // body.
    RingTest() : e(testsupport::EngineOptionsFor("ring")) {
        e.log().SetEcho(false);
        eng::InstallPhysics(e);
    }
    // Lays out the whole ring but starts no ride; each test calls StartCinema itself once the pool
    // is filled. `sequence` holds pool indexes, so {4, 0} asks for P4 and then P0. `cycleTime`
    // works as a speed in path units per second: 10 moves a dolly 1/6 unit per frame at 60 frames
    // a second, so a larger value makes a shorter ride.
    void Build(int stations, int waypoints, int pool, std::vector<int> sequence, float cycleTime = 10) {
        structures = e.CreateObject("Structures").AddComponent<game::StructureManager>();
        SceneObject holder = e.CreateObject("BreakGameManager");
        holder.SetTag("BreakGameManager");
        mgr = holder.AddComponent<game::BreakGameManager>();
        for (int i = 0; i < stations; ++i) {
            game::BreakGameCameraSet s;
            s.lookPoint = e.CreateObject("Look" + std::to_string(i));
            // Stations stand 50 apart along x, so station 2 looks at x = 100.
            s.lookPoint.SetPosition({static_cast<float>(i) * 50, 4, 0});
            auto path = e.CreateObject("Path").AddComponent<eng::SplinePath>();
            // Waypoints lie one unit apart along z, and path positions count from 0: 4 waypoints
            // give a maximum position of 3, not 4. The frame counts in the tests depend on this.
            for (int w = 0; w < waypoints; ++w)
                path->waypoints.push_back({static_cast<float>(i) * 50, 5, static_cast<float>(w)});
            SceneObject cam = e.CreateObject("Cam" + std::to_string(i));
            s.virtualCamera = cam.AddComponent<eng::VirtualCamera>();
            cam.AddComponent<eng::CameraDolly>()->path = path;
            s.dolly = cam.AddComponent<game::DollyDriver>();
            s.dolly->virtualCamera = s.virtualCamera;
            s.dolly->cycleTime = cycleTime;
            mgr->cameraSets.push_back(s);
        }
        // The indexes refer to a pool that is still empty here; nothing may be placed before the
        // loop below has filled it.
        mgr->structures = sequence;
        mgr->stMg = structures;
        testsupport::Frames(e, 1);
        for (int p = 0; p < pool; ++p) {
            std::string name = "P";
            name += std::to_string(p);
            SceneObject t = e.CreateTemplate(name);
            SceneObject piece = e.CreateTemplateChild("Piece", t);
            // Current relies on the tag search finding placed copies and not these templates;
            // otherwise a pool of five would make it answer "many".
            piece.SetTag("Breakable");
            piece.AddComponent<eng::BoxCollider>();
            piece.AddComponent<game::StructurePiece>();
            // The ring has no floor, so a body that gravity could move would fall away during the
            // ride.
            t.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
            t.AddComponent<game::StructureDemolition>();
            structures->structuresEx.push_back(t);
        }
    }
    /// The pool entry whose piece is current ("Breakable"), as "P<k>@<station>"; "-" when none.
    std::string Current() {
        // Each pool structure has exactly one piece, so one match identifies the structure. Two
        // matches mean that the previous piece still carries the current tag instead of
        // "BreakableOld".
        auto pieces = e.FindGameObjectsWithTag("Breakable");
        if (pieces.size() != 1) return pieces.empty() ? "-" : "many";
        std::string name = pieces[0].parent().name();
        // Cuts the suffix of an instantiated copy: "P4(Clone)" becomes "P4", and at station 0 the
        // result is "P4@0". A name without a bracket is kept whole.
        std::string out = name.substr(0, name.find('('));
        out += '@';
        out += std::to_string(mgr->_currentCamera);
        return out;
    }
    // Counts the stations whose camera has the selected priority. The tests expect exactly 1: 0
    // would mean no station was selected, 2 that the last one was not released.
    int LiveCameras() {
        int n = 0;
        for (auto& s : mgr->cameraSets)
            n += s.virtualCamera->priority == game::BreakGameManager::_selectedPriority;
        return n;
    }
    // Declared before the two references, so it is destroyed after them.
    eng::Engine e;
    eng::Ref<game::StructureManager> structures;
    eng::Ref<game::BreakGameManager> mgr;
};

TEST_F(RingTest, TheAuthoredSequenceComesFirstThenThePoolCyclesOverTheStations) {
    Build(3, 4, 5, {4, 0});
    mgr->StartCinema();
    // StartCinema has already placed the first structure, so this entry and the seven loop passes
    // give the eight expected values.
    std::vector<std::string> seen{Current()};
    for (int i = 0; i < 7; ++i) {
        // Arrival and clean-up are called by hand. At 1/6 unit per frame the two frames of a pass
        // are too few for a ride to end by itself.
        mgr->EnterPoint();
        testsupport::Frames(e, 1);
        EXPECT_EQ(LiveCameras(), 1);
        seen.push_back(Current());
        mgr->DeleteOldStructure();
        testsupport::Frames(e, 1);
    }
    // Stations go round 0, 1, 2 throughout, while structures change source after two entries. The
    // pool cycle begins at P0 whatever the sequence used last, hence P0 twice running, and it
    // wraps from P4 back to P0.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"P4@0", "P0@1", "P0@2", "P1@0", "P2@1", "P3@2", "P4@0", "P0@1"}));
    EXPECT_TRUE(mgr->isAllCreateMode);
}

TEST_F(RingTest, ARideEndsWhenThePathEndIsReachedAndOldPiecesGoFromHalfWay) {
    // cycleTime 10 on a path of maximum position 3: 1/6 unit per frame, so the ride ends on frame 18
    // (position 3.0 >= 2.95; frame 17 leaves it at 2.83).
    Build(2, 4, 2, {0, 1});
    mgr->StartCinema();
    testsupport::Frames(e, 17);
    EXPECT_EQ(mgr->_currentCamera, 0);
    testsupport::Frames(e, 1);
    EXPECT_EQ(mgr->_currentCamera, 1);
    EXPECT_EQ(e.FindGameObjectsWithTag("BreakableOld").size(), 1u);
    // The new ride starts at 0; the old piece goes on the first frame that starts at 0.5 or more.
    testsupport::Frames(e, 2);
    EXPECT_EQ(e.FindGameObjectsWithTag("BreakableOld").size(), 1u);
    // The new ride's frames start at 0, 1/6, 2/6 and 3/6, so the fourth is the first that can
    // remove the old piece. The two frames above cover the first two; the fifth leaves room for
    // rounding just below 0.5.
    testsupport::Frames(e, 3);
    EXPECT_EQ(e.FindGameObjectsWithTag("BreakableOld").size(), 0u);
    EXPECT_EQ(game::createCube::materialCounter, 1);
}

TEST_F(RingTest, SkipMovesOnPlacesTheNextAndRemovesThePreviousAtOnce) {
    // At speed 0.1 on a path of length 5 the dolly barely moves in these few frames, so both the
    // station change and the removal can come only from the skip.
    Build(3, 6, 3, {2, 1, 0}, 0.1f);
    mgr->StartCinema();
    testsupport::Frames(e, 2);
    EXPECT_EQ(Current(), "P2@0");
    mgr->SkipPath();
    testsupport::Frames(e, 1);
    EXPECT_EQ(Current(), "P1@1");
    EXPECT_TRUE(e.FindGameObjectsWithTag("BreakableOld").empty());
    EXPECT_FALSE(mgr->cameraSets[0].dolly->isEnableDolly);
    EXPECT_TRUE(mgr->cameraSets[1].dolly->isEnableDolly);
    EXPECT_EQ(LiveCameras(), 1);
    EXPECT_EQ(game::createCube::materialCounter, 1);
}

TEST_F(RingTest, EmptySequenceAndPoolPlaceNothingAndTheRideGoesOn) {
    Build(2, 4, 0, {});
    mgr->StartCinema();
    // The first ride ends on frame 18 and the second would need 18 more, so frame 20 falls safely
    // within the second.
    testsupport::Frames(e, 20);
    EXPECT_EQ(mgr->_currentCamera, 1) << "the ride went on to the next station";
    EXPECT_TRUE(mgr->cameraSets[1].dolly->isEnableDolly);
    EXPECT_EQ(Current(), "-");
}

TEST(BreakGameScene, FirstBreakGameExplainsBeforeTheRideAndTheNextStartsAtOnce) {
    std::string dir = testsupport::TempDir("data").string();
    {
        gametest::GameRun run(dir);
        run.engine->settings().SetInt("FIRST", 10);  // the sandbox explanation was shown, not this one
        // These statics are set before the first frame, so the scene starts directly in the break
        // game.
        game::StageManager::isCinemaMode = true;
        game::StageManager::currentStageNo = game::StageManager::kCinemaStageNo;
        run.Frames(3);
        EXPECT_TRUE(run.AnyNamed("BreakGameInfoPanel").activeSelf());
        EXPECT_EQ(run.engine->FindGameObjectsWithTag("Breakable").size(), 0u);
        // The fallback 9 differs from the expected value, so a missing key cannot pass.
        EXPECT_EQ(run.engine->settings().GetInt("FIRST", 9), 2);
        EXPECT_FALSE(run.engine->Find("CameraRig")) << "the free camera is off";
        EXPECT_FALSE(run.engine->Find("ModeBar"));
        EXPECT_TRUE(run.engine->Find("CinemaController"));
        EXPECT_EQ(run.engine->Find("NowStageText").GetComponentInChildren<eng::Text>()->text, "SP");
        run.Click("CloseBreakGameInfo");
        run.Frames(2);
        EXPECT_GT(run.engine->FindGameObjectsWithTag("Breakable").size(), 0u);
        EXPECT_EQ(game::createCube::materialCounter,
                  static_cast<int>(run.engine->FindGameObjectsWithTag("Breakable").size()));
        // The pointer ray from the cinema camera passes through the camera's own collider.
        eng::RaycastHit hit;
        auto cam = run.engine->graphics().mainCamera();
        ASSERT_TRUE(cam);
        EXPECT_EQ(cam.gameObject().name(), "CinemaCamera");
        // The ray may hit nothing at all, which is fine; only a hit on the camera itself fails.
        if (run.engine->physics().Raycast(cam->ScreenPointToRay({640, 360}), hit)) {
            EXPECT_NE(hit.gameObject().name(), "CinemaCamera");
        }

        // The setting written by the first visit now keeps the panel closed, and pieces appear
        // without a click.
        run.engine->FindObjectOfType<game::StageManager>()->LoadCinemaStage();
        run.Frames(3);
        EXPECT_FALSE(run.AnyNamed("BreakGameInfoPanel").activeSelf());
        EXPECT_GT(run.engine->FindGameObjectsWithTag("Breakable").size(), 0u);
    }
}

TEST(BreakGameRun, AScriptedRingVisitsEveryStationAndTheCountFollowsThePieces) {
    // Into the break game, then four skips round the ring of four stations; a report after each.
    std::string script = "3 click OpenStagePanel\n6 click StartBreakGame\n20 click CloseBreakGameInfo\n";
    // Reports fall on frames 40, 60, 80, 100 and 120, each followed two frames later by a skip,
    // which leaves 18 frames to settle before the next report. With four stations, the fifth
    // report is back at the first one.
    int frame = 40;
    for (int i = 0; i < 5; ++i) {
        script += std::to_string(frame) + " report " + RideReport(i) + "\n";
        script += std::to_string(frame + 2) + " click SkipPath\n";
        frame += 20;
    }
    script += std::to_string(frame) + " click ExitBreakGame\n";
    auto dir = apptest::TempDir();
    apptest::WriteFile(dir / "script.txt", script);
    gametest::MarkExplanationSeen((dir / "data").string());
    // The fixed step ties the script's frame numbers to the same game time on any machine. The run
    // lasts 20 frames beyond the exit click at frame 140, so end.json shows the settled stage.
    auto r =
        apptest::RunSandbox(dir, "--headless --scene game --fixed-dt 0.016666667 --data-dir data --frames " +
                                     std::to_string(frame + 20) + " --script script.txt --report end.json");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<double> pieces;
    for (int i = 0; i < 5; ++i) {
        gametest::GameReport rep;
        rep.text = apptest::ReadFile(dir / RideReport(i));
        EXPECT_NE(rep.text.find("\"isCinemaMode\": true"), std::string::npos) << i;
        EXPECT_EQ(rep.Static("currentStageNo"), 99);
        EXPECT_EQ(rep.CountByName("CameraRig"), 0) << "no free camera";
        EXPECT_EQ(rep.text.find("\"name\": \"ModeBar"), std::string::npos) << "hidden elements are gone";
        double n = rep.Number("Breakable", "countsByTag");
        // Number gives NaN for a tag missing from the report. It is ruled out first because NaN
        // equals nothing; for "BreakableOld" below, the same NaN is the wanted result.
        ASSERT_FALSE(std::isnan(n)) << "a structure stands at ride " << i;
        EXPECT_EQ(rep.Static("materialCounter"), n) << "the count is the pieces standing, ride " << i;
        EXPECT_TRUE(std::isnan(rep.Number("BreakableOld", "countsByTag")))
            << "skipping removed the old pieces";
        pieces.push_back(n);
    }
    gametest::GameReport end;
    end.text = apptest::ReadFile(dir / "end.json");
    EXPECT_NE(end.text.find("\"isCinemaMode\": false"), std::string::npos);
    EXPECT_EQ(end.Static("currentStageNo"), 0);
    EXPECT_EQ(end.Static("materialCounter"), 0) << "back to the start value with the last structure cleared";
}

}  // namespace
