// Explosive projectiles and the explosion tools in the running game scene: the three ways a ball goes
// off, its fuse and countdown, the world's bounds, the object count, the energy and plasma after-effects,
// and the tools' panel, ray and controller choices (in process and through the binary).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/EngineAccess.h"
#include "engine/render/glue/DecalSystem.h"
#include "engine_api/Graphics.h"
#include "engine_api/Physics.h"
#include "game/stages/EnergyExploder.h"
#include "game/stages/Exploder.h"
#include "game/stages/ExplosiveFallingBallsController.h"
#include "game/stages/ExplosiveRayMaker.h"
#include "game/stages/PlasmaExploder.h"
#include "game/stages/UIController.h"
#include "support/GameRunSupport.h"

namespace {

using game::ExplosionType;
using gametest::GameRun;
using gametest::RunGame;

/// A ball from the named template at `at`, counted as the launchers count it, with its fuse set.
eng::Ref<game::Exploder> Ball(GameRun& run, const char* name, eng::Vector3 at, ExplosionType type, float fuse,
                              bool floating = false) {
    eng::SceneObject t = run.engine->FindTemplate(name);
    eng::SceneObject ball = run.engine->Instantiate(t, at, eng::Quaternion::Identity());
    auto ex = ball.GetComponent<game::Exploder>();
    ex->CurrentExplosionType = type;
    ex->MinTimeBeforeExplode = ex->MaxTimeBeforeExplode = fuse;
    if (floating) ball.GetComponent<eng::Rigidbody>()->SetUseGravity(false);
    ++game::createCube::materialCounter;
    return ex;
}

int Effects(GameRun& run, const char* name) {
    return run.CountNamed(std::string(name) + "(Clone)");
}

TEST(ExplosiveBalls, GoOffByContactByFuseFromTheStartAndByFuseFromTheFirstContact) {
    GameRun run;
    run.Frames(2);
    const int before = game::createCube::materialCounter;
    // On contact: a ball dropped from 3 goes off when it lands (within a second at this scene's gravity).
    auto onContact = Ball(run, "BallBigExplosion", {-10, 3, 10}, ExplosionType::ExplodeByCollision, 2);
    // From the start: floating, touching nothing, it goes off after its fuse.
    auto fromStart =
        Ball(run, "BallSmallExplosion", {0, 6, 10}, ExplosionType::ExplodeByTimeAfterAwake, 1.5f, true);
    // From the first contact: it lands, burns its 1-second fuse with a countdown, then goes off.
    auto afterContact =
        Ball(run, "BallTinyExplosion", {10, 3, 10}, ExplosionType::ExplodeByTimeAfterCollision, 1);
    // A zero fuse after contact behaves as on contact.
    auto zeroFuse =
        Ball(run, "BallTinyExplosion", {20, 3, 10}, ExplosionType::ExplodeByTimeAfterCollision, 0);
    run.Frames(60);
    EXPECT_FALSE(onContact);
    EXPECT_FALSE(zeroFuse);
    EXPECT_TRUE(fromStart);
    ASSERT_TRUE(afterContact);
    EXPECT_TRUE(afterContact->_startExplode);
    eng::SceneObject countdown = afterContact->Canvas;
    EXPECT_TRUE(countdown.activeInHierarchy()) << "the countdown shows while the fuse burns";
    EXPECT_NEAR(countdown.position().y - afterContact.gameObject().position().y, 2.5f, 1e-3);
    float left = std::stof(afterContact->_text->text);
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(left, 1.0f);
    run.Frames(60);
    EXPECT_FALSE(fromStart);
    EXPECT_FALSE(afterContact);
    EXPECT_EQ(Effects(run, "FxBigExplosion"), 1);
    EXPECT_EQ(Effects(run, "FxSmallExplosion"), 1);
    EXPECT_EQ(Effects(run, "FxTinyExplosion"), 2);
    EXPECT_EQ(game::createCube::materialCounter, before)
        << "each explosion takes its ball off the count once";
}

TEST(ExplosiveBalls, AFuseBurnsInRealTimeWhileTheCountdownShowsGameTime) {
    GameRun run;
    run.Frames(2);
    run.engine->time().SetTimeScale(0.5f);
    auto ball = Ball(run, "BallTinyExplosion", {0, 6, 10}, ExplosionType::ExplodeByTimeAfterAwake, 3, true);
    ball->ShowTimerCanvas = true;
    run.Frames(178);  // just under 3 real seconds
    ASSERT_TRUE(ball);
    EXPECT_NEAR(std::stof(ball->_text->text), 1.5f, 0.11f);
    run.Frames(4);
    EXPECT_FALSE(ball);
}

TEST(ExplosiveBalls, ALeavingBallIsRemovedOnceAndABallRemovedElsewhereDoesNotCountTwice) {
    GameRun run;
    run.Frames(2);
    const int before = game::createCube::materialCounter;
    auto out = Ball(run, "BallBigExplosion", {1000.5f, 500, 0}, ExplosionType::ExplodeByCollision, 0, true);
    auto edge = Ball(run, "BallBigExplosion", {1000, 500, 0}, ExplosionType::ExplodeByCollision, 0, true);
    run.Frames(2);
    EXPECT_FALSE(out);
    EXPECT_TRUE(edge) << "exactly at the bound it stays";
    EXPECT_EQ(Effects(run, "FxBigExplosion"), 0) << "no explosion on the way out";
    EXPECT_EQ(game::createCube::materialCounter, before + 1);

    // Something else removes the ball (and counts it off) in the frame it would explode.
    run.engine->Destroy(edge.gameObject());
    --game::createCube::materialCounter;
    edge->Explode();
    run.Frames(1);
    EXPECT_EQ(Effects(run, "FxBigExplosion"), 0);
    EXPECT_EQ(game::createCube::materialCounter, before);
}

TEST(ExplosiveBalls, AnEnergyBlastPullsThePiecesBackAndAPlasmaBlastSetsThemBurning) {
    GameRun run;
    run.Frames(2);
    eng::SceneObject cube = run.engine->FindTemplate("CubeNormal");
    std::vector<eng::SceneObject> near;
    for (int i = 0; i < 4; ++i)
        near.push_back(
            run.engine->Instantiate(cube, {-20.0f + i * 1.5f, 0.5f, 10}, eng::Quaternion::Identity()));
    auto energy = Ball(run, "BallEnergyExplosion", {-17.75f, 1.2f, 10},
                       ExplosionType::ExplodeByTimeAfterAwake, 0.1f, true);
    auto* e = dynamic_cast<game::EnergyExploder*>(energy.get());
    ASSERT_NE(e, nullptr);
    const eng::Vector3 centre = energy.gameObject().position();
    auto spread = [&] {
        float d = 0;
        for (auto o : near) d += eng::Vector3::Distance(o.position(), centre);
        return d / near.size();
    };
    float start = spread();
    run.Frames(6 + 55);  // the blast, then just under a second of flight
    float out = spread();
    EXPECT_GT(out, start + 2) << "the pieces fly out first";
    ASSERT_TRUE(energy) << "the hidden centre stays through the collapse";
    EXPECT_FALSE(energy.gameObject().GetComponent<eng::MeshRenderer>()->enabled());
    EXPECT_TRUE(energy.gameObject().GetComponent<eng::Rigidbody>()->isKinematic());
    run.engine->Destroy(near[0]);  // a piece destroyed mid-pull is skipped
    run.Frames(120);
    EXPECT_LT(spread(), out) << "and are pulled back";
    run.Frames(12);
    EXPECT_FALSE(energy) << "gone after TimeToCollapse + CollapseDuration";

    std::vector<eng::SceneObject> burning;
    for (int i = 0; i < 3; ++i)
        burning.push_back(
            run.engine->Instantiate(cube, {20.0f + i * 1.5f, 0.5f, 10}, eng::Quaternion::Identity()));
    auto plasma = Ball(run, "BallPlasmaExplosion", {21.5f, 1.2f, 10}, ExplosionType::ExplodeByTimeAfterAwake,
                       0.1f, true);
    run.Frames(20);
    EXPECT_FALSE(plasma);
    int burns = 0;
    for (auto o : burning)
        if (o && o.FindChild("PlasmaBurn(Clone)")) ++burns;
    EXPECT_GE(burns, 2) << "the burning clings to the objects it hit";
}

TEST(ExplosiveBalls, AScorchLiesOnTheGroundUnderTheBlastAndNotInMidAir) {
    GameRun run;
    run.Frames(2);
    Ball(run, "BallBigExplosion", {0, 0.45f, 10}, ExplosionType::ExplodeByTimeAfterAwake, 0.05f, true);
    Ball(run, "BallSmallExplosion", {10, 8, 10}, ExplosionType::ExplodeByTimeAfterAwake, 0.05f, true);
    run.Frames(8);
    auto* decals = eng::EngineAccess::FindSystem<eng::DecalSystem>(*run.engine);
    ASSERT_NE(decals, nullptr);
    int onGround = 0;
    for (auto p : run.engine->FindObjectsOfType<eng::DecalProjector>()) {
        EXPECT_EQ(p.gameObject().parent().name(), "Floor");
        EXPECT_GT(decals->TriangleCount(*p.get()), 0u);
        ++onGround;
    }
    EXPECT_EQ(onGround, 1) << "the mid-air blast hides its projector";
}

// ---- the tools ----

TEST(ExplosiveTools, ThePanelWakesTheToolsAndStopsPlacementUntilAModeIsChosen) {
    GameRun run;
    run.Frames(2);
    EXPECT_TRUE(run.AnyNamed("Rewind").activeInHierarchy());
    run.Click("OpenExplosives");
    auto& c = run.controller();
    EXPECT_EQ(c.modeName, game::createCube::ModeName::NoCreate);
    run.Frames(1);
    EXPECT_FALSE(run.AnyNamed("Rewind").activeInHierarchy()) << "steps aside for the panel over it";
    EXPECT_FALSE(run.AnyNamed("Replay").activeInHierarchy());
    eng::SceneObject tools = run.AnyNamed("ExplosiveTools");
    EXPECT_TRUE(tools.activeInHierarchy());
    auto ui = tools.GetComponent<game::UIController>();
    // Cycling the effect seven times comes back to the first, passing the random choice of all six.
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) {
        run.Click("ExplosiveEffect");
        seen.push_back(ui->ExplosionEffectDescription->text);
    }
    EXPECT_EQ(seen[5], "Random Effect");
    EXPECT_EQ(seen[6], "Big Explosion");
    run.Click("ExplosiveEffect");
    run.Click("ExplosiveEffect");
    EXPECT_EQ(ui->ExplosionEffectDescription->text, "Energy Explosion");
    EXPECT_EQ(ui->RayMaker->ExplosionEffectsForRandom.size(), 1u);
    EXPECT_EQ(ui->RayMaker->ExplosionEffectsForRandom[0].name(), "FxEnergyExplosion");
    // Rays have no projectile to set off; the T key still cycles the type and the templates follow.
    EXPECT_FALSE(ui->ExplosionTypeButton->interactable);
    ui->ChangeExplosionType();
    EXPECT_EQ(ui->ExplosionTypeDescription->text, "Explode by time after awake");
    EXPECT_EQ(ui->FallingBallsController->ExplosivesTemplates[0]
                  .GetComponent<game::Exploder>()
                  ->CurrentExplosionType,
              ExplosionType::ExplodeByTimeAfterAwake);
    run.Click("ExplosiveMode");
    EXPECT_EQ(ui->ModeDescription->text, "Falling balls");
    EXPECT_TRUE(ui->ExplosionTypeButton->interactable);
    EXPECT_TRUE(ui->FallingBallsController.gameObject().activeInHierarchy());
    EXPECT_FALSE(ui->RayMaker.gameObject().activeInHierarchy());
    // Back to the default type, for the other tests that share the templates.
    ui->ChangeExplosionType();
    ui->ChangeExplosionType();

    run.Click("ModeBall");
    EXPECT_FALSE(tools.activeInHierarchy()) << "choosing a placement mode puts the tools away";
    EXPECT_EQ(c.modeName, game::createCube::ModeName::Ball);
}

TEST(ExplosiveToolsRun, TheRayPushesAPileAndTapsOnTheInterfaceFireNothing) {
    GameRun probe;
    auto at = [&](eng::Vector3 w) {
        eng::Vector2 p = probe.ScreenOf(w);
        return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
    };
    std::string s = "2 click OpenExplosives\n4 click ResetBlocks\n";
    s += "10 click ExplosiveMode\n12 click ExplosiveMode\n14 click ExplosiveMode\n";  // round to rays again
    s += "40 down " + at({0, 0, 7.4f}) + "\n41 up\n";
    s += "60 key E\n64 key M\n68 key T\n";  // the keys cycle the effect, the tool and the fuse
    auto r = RunGame(s, 100, "--report-objects");
    ASSERT_EQ(r.status, 0) << r.err;
    auto blocks = r.ObjectsNamed("TargetBlock");
    ASSERT_EQ(blocks.size(), 80u);
    int moved = 0;
    for (auto& b : blocks)
        if (std::hypot(b.position[0], b.position[2] - 10) > 3.5) ++moved;
    EXPECT_GT(moved, 40) << "the blast scattered the pile";
    EXPECT_EQ(r.CountByName("FxBigExplosion(Clone)"), 1) << "the button taps fired nothing";
    EXPECT_NE(r.text.find("Dust Explosion"), std::string::npos);
    EXPECT_NE(r.text.find("Falling balls"), std::string::npos);
    EXPECT_NE(r.text.find("Explode by time after awake"), std::string::npos);
}

TEST(ExplosiveToolsRun, DroppedBallsGoOffByContactAndByFuse) {
    struct Case {
        int typeClicks;
        const char* type;
        int framesToCheck;
        bool ballLeft;
    };
    // A ball falls 18 units along the tap ray; it lands within a second.
    for (const Case& c :
         {Case{0, "Explode by collision", 90, false}, Case{1, "Explode by time after awake", 90, true},
          Case{2, "Explode by time after collision", 90, true},
          Case{1, "Explode by time after awake", 330, false},
          Case{2, "Explode by time after collision", 330, false}}) {
        std::string s = "2 click OpenExplosives\n4 click ExplosiveMode\n";
        int f = 6;
        for (int i = 0; i < c.typeClicks; ++i, f += 2)
            s += std::to_string(f) + " click ExplosionTypeButton\n";
        s += "20 down 640 300\n21 up\n";
        auto r = RunGame(s, c.framesToCheck);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.text.find(c.type), std::string::npos) << c.type;
        EXPECT_EQ(r.CountByName("BallBigExplosion(Clone)"), c.ballLeft ? 1 : 0)
            << c.type << " " << c.framesToCheck;
        EXPECT_EQ(r.CountByName("FxBigExplosion(Clone)"), c.ballLeft ? 0 : 1)
            << c.type << " " << c.framesToCheck;
        EXPECT_EQ(r.Static("materialCounter"), c.ballLeft ? 1 : 0);
    }
}

}  // namespace
