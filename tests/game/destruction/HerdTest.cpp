// Animals, food and flame in the real game scene: food that rots or is eaten, the flame's burning by
// tag, the blood splash heights, the corpse a dead animal becomes, and the herd's own life.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/core/CoreTemplates.h"
#include "content/herd/HerdContent.h"
#include "engine_api/AnimalAgent.h"
#include "engine_api/Engine.h"
#include "engine_api/Physics.h"
#include "game/core/createCube.h"
#include "game/destruction/EnemyRay.h"
#include "game/destruction/FlameCollisionSender.h"
#include "game/destruction/Food.h"
#include "support/GameRunSupport.h"

namespace {

using eng::Quaternion;
using eng::SceneObject;
using eng::Vector3;

// Exercises food, flame, blood, corpses and herd movement by placing prefabs in a running game
// scene, stepping frames and reading the state back. Place stands behind most tests: it
// instantiates a template and raises the static material count by hand, so a removal can be
// checked as a drop. Because that count belongs to the class and not to the fixture, tests save it
// after placing and compare against the saved value. They also run one frame before placing
// anything.
class HerdTest : public ::testing::Test {
  protected:
    gametest::GameRun run;
    eng::Engine& e() { return *run.engine; }
    SceneObject Place(const char* name, Vector3 at) {
        SceneObject o = e().Instantiate(name, at, Quaternion::Identity());
        ++game::createCube::materialCounter;
        return o;
    }
    eng::Ref<eng::AnimalAgent> Agent(SceneObject o) { return o.GetComponent<eng::AnimalAgent>(); }
};

// The steps add up to 0.95, 1.05, 6.85, 7.10 and 12.90 seconds, so they bracket the searches at 1
// and 7 and stop just short of the one at 13. The last 0.25 seconds reach 13.15, where the third
// miss removes the food instead of being counted.
TEST_F(HerdTest, FoodWithoutAnimalsRotsAtTheThirdSearch) {
    run.Frames(1);
    SceneObject food = Place(content::templates::kFood, {0, 0.3f, 5});
    // Taken after Place, so the food itself is included and its rotting must bring the count down
    // by exactly one.
    int counted = game::createCube::materialCounter;
    auto f = food.GetComponent<game::Food>();
    struct Step {
        double seconds;
        int misses;
    };
    // First frame at 0: searches at 1, 7 and 13 seconds.
    for (Step s : {Step{0.95, 0}, Step{0.1, 1}, Step{5.8, 1}, Step{0.25, 2}, Step{5.8, 2}}) {
        testsupport::Seconds(e(), s.seconds);
        ASSERT_TRUE(food);
        EXPECT_EQ(f->misses(), s.misses);
    }
    testsupport::Seconds(e(), 0.25);
    EXPECT_FALSE(food);
    EXPECT_EQ(game::createCube::materialCounter, counted - 1);
}

TEST_F(HerdTest, FoodCallsAnimalsWithinTwentyUnitsAndIsEatenOnceThroughTheMouth) {
    run.Frames(1);
    // The food rests 0.27 above the floor the sheep stand on: just within and just beyond 20.
    SceneObject near = Place(content::templates::kSheep, {19.99f, 0, 5});
    SceneObject far = Place(content::templates::kSheep, {-20.05f, 0, 5});
    SceneObject food = Place(content::templates::kFood, {0, 0.3f, 5});
    // The far sheep is a mere 0.05 outside the range, so a short stroll could bring it inside; the
    // long graze time is there to keep it standing until the search at one second.
    Agent(far)->grazeMin = Agent(far)->grazeMax = 100;
    testsupport::Seconds(e(), 1.1);
    EXPECT_EQ(Agent(near)->foodTarget(), food);
    EXPECT_EQ(Agent(near)->state(), eng::AnimalAgent::State::ToFood);
    EXPECT_FALSE(Agent(far)->foodTarget());

    // The sheep walks over; its mouth touches the food, which flies into it, shrinks and is gone.
    int counted = game::createCube::materialCounter;
    // Waits at most 1200 frames for the first bite. The handle is tested before GetComponent
    // because the food can vanish during the loop.
    for (int i = 0; i < 60 * 20 && food && !food.GetComponent<game::Food>()->eating(); ++i) run.Frames(1);
    ASSERT_TRUE(food);
    ASSERT_TRUE(food.GetComponent<game::Food>()->eating()) << "the mouth reached the food, asleep by then";
    // A second touch and a second call to Eat in the same frame lower the count once.
    eng::Collision touch;
    // A hand-built contact with the sheep's Collider child, delivered while the food is already
    // being eaten; it must not start a second meal or lower the count again.
    touch.gameObject = near.FindChild("Collider");
    food.GetComponent<game::Food>()->OnCollisionEnter(touch);
    run.Frames(12);
    // Twelve frames on, the food may already be gone, hence the test of the handle before the
    // call.
    if (food) food.GetComponent<game::Food>()->Eat();
    run.Frames(20);
    EXPECT_FALSE(food);
    EXPECT_EQ(game::createCube::materialCounter, counted - 1);
    EXPECT_EQ(Agent(near)->state(), eng::AnimalAgent::State::Graze)
        << "back to grazing once the food is gone";
}

TEST_F(HerdTest, FlameBurnsByTag) {
    run.Frames(1);
    SceneObject flame = e().CreateObject("Flame");
    auto burn = flame.AddComponent<game::FlameCollisionSender>();
    SceneObject cube = Place(content::templates::kCubeNormal, {0, 0.5f, 5});
    SceneObject turret = Place(content::templates::kTurret, {4, 0, 5});
    SceneObject cow = Place(content::templates::kCow, {-8, 0, 8});
    SceneObject human = e().CreateObject("Figure");
    human.SetTag("Human");
    SceneObject arm = e().CreateObject("Arm", human);
    arm.SetTag("Human");
    // The figure is built from plain objects rather than through Place, so its share of the count
    // is added here. The target is not counted.
    ++game::createCube::materialCounter;
    SceneObject target = e().Instantiate("TargetRay", {8, 1, 8}, Quaternion::Identity());
    run.Frames(1);
    int counted = game::createCube::materialCounter;
    for (SceneObject o :
         {e().FindWithTag("Floor"), turret, cube, cow, cow.FindChild("Collider"), arm, target})
        burn->OnParticleCollision(o);
    burn->OnParticleCollision(cube);  // reported again before it is gone
    run.Frames(1);
    EXPECT_FALSE(cube);
    EXPECT_FALSE(human) << "the whole figure";
    EXPECT_TRUE(turret);
    EXPECT_TRUE(e().FindWithTag("Floor"));
    // Two removals, the cube and the figure. The cube was reported twice but may lower the count
    // once.
    EXPECT_EQ(game::createCube::materialCounter, counted - 2);
    // The cow is hit through its root and again through its Collider child, and the two reports
    // together take 38 of its 100 hit points.
    EXPECT_FLOAT_EQ(Agent(cow)->hp, 100 - 18 - 20);
    EXPECT_FLOAT_EQ(target.GetComponent<game::EnemyRay>()->hp, 70);
}

TEST_F(HerdTest, SplashesRiseByKindAndHitPointsAndTheDeadBecomeLooseBodies) {
    run.Frames(1);
    SceneObject cow = Place(content::templates::kCow, {-6, 0, 8});
    SceneObject pig = Place(content::templates::kPiggy, {6, 0, 8});
    Agent(cow)->ApplyDamage(40);
    Agent(pig)->ApplyDamage(40);
    // Picks out an animal's splashes by matching x within 0.01, which keeps the cow at -6 apart
    // from the pig at 6, and returns their heights above the animal. No frame runs between the
    // blows and these checks, so the splashes must appear within ApplyDamage itself.
    auto heights = [&](SceneObject a) {
        std::vector<float> out;
        for (SceneObject s : run.Named("Blood_Splash02(Clone)"))
            if (std::fabs(s.position().x - a.position().x) < 0.01f)
                out.push_back(s.position().y - a.position().y);
        return out;
    };
    EXPECT_EQ(heights(cow), std::vector<float>{2.4f});
    EXPECT_EQ(heights(pig), std::vector<float>{0.9f});
    Agent(cow)->ApplyDamage(60);
    Agent(pig)->ApplyDamage(60);
    // The blow of 40 splashes high and the one of 60, which uses up the last hit points, splashes
    // low, so each list holds the earlier height first.
    EXPECT_EQ(heights(cow), (std::vector<float>{2.4f, 1.0f}));
    EXPECT_EQ(heights(pig), (std::vector<float>{0.9f, 0.0f}));
    EXPECT_TRUE(Agent(cow)->isDead());

    SceneObject sheep = Place(content::templates::kSheep, {0, 0, 12});
    SceneObject stray = Place(content::templates::kSheep, {10, 0, 12});
    // The new name matches no known kind, which forces the fallback for the corpse's body.
    stray.SetName("Stray Sheep(Clone)");
    run.Frames(1);
    Agent(sheep)->ApplyDamage(500);
    Agent(stray)->ApplyDamage(500);
    // The two waits end at 1.25 and 1.35 seconds after death, on either side of the 1.3 second
    // delay.
    testsupport::Seconds(e(), 1.25);
    EXPECT_FALSE(sheep.GetComponent<eng::Rigidbody>()) << "not before 1.3 s";
    testsupport::Seconds(e(), 0.1);
    auto body = sheep.GetComponent<eng::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->mass(), 1);
    auto box = sheep.GetComponent<eng::BoxCollider>();
    EXPECT_EQ(box->size(), (Vector3{1.3f, 0.7f, 1.6f}));
    EXPECT_EQ(box->center(), (Vector3{0, 0.2f, 0.2f}));
    EXPECT_FALSE(Agent(sheep)->enabled());
    EXPECT_FALSE(sheep.FindChild("Collider").GetComponent<eng::Collider>()->enabled());
    EXPECT_TRUE(sheep.CompareTag("Animal"));
    auto strayBody = stray.GetComponent<eng::Rigidbody>();
    ASSERT_TRUE(strayBody) << "a name outside the table still gets a body";
    EXPECT_FLOAT_EQ(strayBody->mass(), 1);
    // The cow's corpse is a heavy box lying on its side, thrown by what hits it.
    auto cowBody = cow.GetComponent<eng::Rigidbody>();
    ASSERT_TRUE(cowBody);
    EXPECT_FLOAT_EQ(cowBody->mass(), 3);
    EXPECT_EQ(cow.GetComponent<eng::BoxCollider>()->size(), (Vector3{3.3f, 1.8f, 5.8f}));
    EXPECT_GT(std::fabs(cow.up().y), -1.0f);
    // The y of the up vector is the cosine of the tilt, so below 0.3 means tipped more than about
    // 72 degrees, to either side.
    EXPECT_LT(std::fabs(cow.up().y), 0.3f) << "lies on its side";
}

TEST_F(HerdTest, HerdsGrazeWanderAndRunFromBlasts) {
    run.Frames(1);
    std::vector<SceneObject> flock;
    for (int i = 0; i < 4; ++i) flock.push_back(Place(content::templates::kSheep, {2.0f * i, 0, 10}));
    std::vector<Vector3> start;
    for (SceneObject s : flock) start.push_back(s.position());
    testsupport::Seconds(e(), 12);
    int moved = 0;
    for (size_t i = 0; i < flock.size(); ++i) {
        if (Vector3::Distance(flock[i].position(), start[i]) > 0.5f) ++moved;
        // The flock starts at x 0, 2, 4 and 6, so (3, 0, 10) is its starting centre.
        EXPECT_LT(Vector3::Distance(flock[i].position(), {3, 0, 10}), 12) << "stays with the herd";
        EXPECT_NEAR(flock[i].position().y, 0, 0.05f) << "walks on the floor";
    }
    EXPECT_GE(moved, 2);
    Vector3 blast = flock[0].position() + Vector3{-1, 0, 0};
    // Animals within 12 of the centre are less than 24 from one another, and the blast is one unit
    // from the first, so a radius of 30 reaches the four of them.
    EXPECT_EQ(eng::AnimalAgent::Alarm(e(), blast, 30), 4);
    float before = Vector3::Distance(flock[0].position(), blast);
    testsupport::Seconds(e(), 1.5);
    // The blast was set one unit away, so the sheep must be more than 5 units from it after 1.5
    // seconds.
    EXPECT_GT(Vector3::Distance(flock[0].position(), blast), before + 4) << "runs away";
}

TEST_F(HerdTest, AnimalsPlacedOnOneAnotherOrCrowdingAtFoodKeepApart) {
    run.Frames(1);
    // Nine animals dropped almost on one spot, with food nearby that calls them all.
    struct Kind {
        const char* name;
        const char* body;  // the model's main body part
    };
    const Kind kinds[] = {{content::templates::kSheep, "Wool"},
                          {content::templates::kCow, "Torso"},
                          {content::templates::kPiggy, "Belly"}};
    std::vector<SceneObject> crowd, bodies;
    for (int i = 0; i < 9; ++i) {
        const Kind& k = kinds[i % 3];
        crowd.push_back(Place(k.name, {0.15f * static_cast<float>(i), 0, 10 + 0.1f * static_cast<float>(i)}));
        bodies.push_back(crowd.back().FindChild(k.body));
        ASSERT_TRUE(bodies.back());
    }
    SceneObject food = Place(content::templates::kFood, {14, 0.3f, 10});
    // Pairs standing in one another: the discs that fit inside their bodies seen from above overlap.
    auto overlapping = [&] {
        int pairs = 0;
        for (size_t i = 0; i < bodies.size(); ++i)
            for (size_t j = i + 1; j < bodies.size(); ++j) {
                // The body part's world scale serves as its size: half the smaller horizontal side
                // is the radius of the disc that fits inside. Height is ignored.
                Vector3 si = bodies[i].lossyScale(), sj = bodies[j].lossyScale();
                float ri = 0.5f * std::min(si.x, si.z), rj = 0.5f * std::min(sj.x, sj.z);
                Vector3 d = bodies[i].position() - bodies[j].position();
                // The factor 0.9 tolerates light contact: two discs of radius 0.5 count as
                // overlapping below 0.9 apart, not at 1.
                if (std::hypot(d.x, d.z) < 0.9f * (ri + rj)) ++pairs;
            }
        return pairs;
    };
    // Nine animals make 36 pairs. Requiring more than ten overlaps at the start shows the crowd is
    // really packed, without which the later zero would prove nothing.
    EXPECT_GT(overlapping(), 10);
    testsupport::Seconds(e(), 2.5);
    EXPECT_EQ(overlapping(), 0) << "pushed apart";
    // They walk to the food together and jostle there; one of them eats it.
    int worst = 0;
    for (int i = 0; i < 60 * 20 && food; ++i) {
        run.Frames(1);
        // Samples every tenth frame and keeps the highest count, so a sampled overlap on the way
        // or at the food still fails the test after the animals have separated.
        if (i % 10 == 0) worst = std::max(worst, overlapping());
    }
    EXPECT_FALSE(food) << "eaten";
    EXPECT_EQ(worst, 0);
    for (SceneObject a : crowd) EXPECT_NEAR(a.position().y, 0, 0.05f) << "still on the floor";
}

}  // namespace
