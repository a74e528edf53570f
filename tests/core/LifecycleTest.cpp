/*
 * Checks the life of scene objects from creation through activation and parenting to destruction,
 * and how templates are copied. Recorder components write their calling moments into the fixture's
 * log, and the tests check the order or number of entries after running frames. A recorder gets
 * its log pointer and id after AddComponent has already run Awake and OnEnable, so those first
 * calls go unrecorded unless the values were copied from a template. Destruction and delayed work
 * need frames to pass before their results can be seen.
 */
#include <algorithm>

#include "CoreFixture.h"

using namespace eng;
using coretest::CoreTest;
using coretest::Recorder;

namespace {

// Gives the position of the first match, or -1 if there is none. A missing entry therefore sorts
// before every real one, so a less-than check on two positions proves an order only once the left
// one is known to be present.
int IndexOf(const std::vector<std::string>& v, const std::string& s) {
    auto it = std::find(v.begin(), v.end(), s);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

/// Spawns a recorded object from its first Update.
class Spawner : public ComponentT<Spawner> {
  public:
    std::vector<std::string>* out = nullptr;
    bool done = false;
    void Update() override {
        // Without this guard a new object would appear in every frame and late:start would be
        // logged more than once.
        if (done) return;
        done = true;
        // Runs in the middle of a frame's updates, so the new object must still get its Start
        // before its first Update.
        auto r = engine().CreateObject("late").AddComponent<Recorder>();
        r->out = out;
        r->id = "late";
    }
};

}  // namespace

TEST_F(CoreTest, CallingMomentsComeInOrderAlsoForObjectsCreatedMidFrame) {
    SceneObject a = engine.CreateObject("a");
    auto r = a.AddComponent<Recorder>();
    r->out = &log;
    r->id = "a";
    // Awake and OnEnable happen at creation; AddComponent ran before the id was set.
    log.clear();
    auto s = engine.CreateObject("spawner").AddComponent<Spawner>();
    s->out = &log;
    Frames(3);
    EXPECT_EQ(IndexOf(log, "a:start"), 0);
    EXPECT_LT(IndexOf(log, "a:start"), IndexOf(log, "a:update"));
    int lateStart = IndexOf(log, "late:start");
    int lateUpdate = IndexOf(log, "late:update");
    // Rules out -1 for both entries before their order is compared.
    ASSERT_GE(lateStart, 0);
    ASSERT_GE(lateUpdate, 0);
    EXPECT_LT(lateStart, lateUpdate);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late:start"), 1);
}

TEST_F(CoreTest, DeactivationDisablesAndReactivationEnablesWithoutSecondStart) {
    SceneObject parent = engine.CreateObject("p");
    SceneObject child = engine.CreateObject("c", parent);
    auto r = child.AddComponent<Recorder>();
    r->out = &log;
    r->id = "c";
    Frames(1);
    // Only the parent's own flag changes. The child keeps activeSelf but stops being active in the
    // hierarchy, and that is enough to disable its components.
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    Frames(1);
    parent.SetActive(true);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:start"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:disable"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:enable"), 1);  // the first came before the id was set
    // Updates come from the first and third frames. The second ran while the parent was inactive.
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:update"), 2);
}

TEST_F(CoreTest, DestructionIsDeferredAndOldHandlesReadAsNone) {
    SceneObject a = engine.CreateObject("a");
    a.SetTag("Thing");
    SceneObject child = engine.CreateObject("child", a);
    auto r = child.AddComponent<Recorder>();
    r->out = &log;
    r->id = "c";
    // A second handle to the component, kept to show that every copy of a handle goes stale and
    // not just the one used for the call.
    Ref<Recorder> kept = r;
    Frames(1);
    engine.Destroy(a);
    EXPECT_TRUE(a.IsValid());                   // still there until the end of the frame
    EXPECT_FALSE(engine.FindWithTag("Thing"));  // but no longer found
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(a == nullptr);
    EXPECT_FALSE(child);
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_EQ(a.name(), "");
    a.SetPosition({1, 2, 3});  // a safe no-op
    // Requires destroy to follow disable directly. If both were missing this would compare 0 with
    // -1 and still fail.
    EXPECT_EQ(IndexOf(log, "c:disable") + 1, IndexOf(log, "c:destroy"));
    // A new object reusing the slot is not reachable through the old handle.
    SceneObject b = engine.CreateObject("b");
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a.IsValid());
}

TEST_F(CoreTest, DelayedDestructionFollowsGameTime) {
    SceneObject a = engine.CreateObject("a");
    engine.Destroy(a, 0.5f);
    Frames(20);  // 1/3 s
    EXPECT_TRUE(a);
    // Makes 32 frames in all, about 0.53 s, just past the 0.5 s delay.
    Frames(12);
    EXPECT_FALSE(a);
}

TEST_F(CoreTest, HierarchyTransformsCompose) {
    SceneObject p = engine.CreateObject("p");
    p.SetPosition({10, 0, 0});
    p.SetRotation(Quaternion::Euler(0, 90, 0));
    p.SetLocalScale({2, 2, 2});
    SceneObject c = engine.CreateObject("c", p);
    c.SetLocalPosition({0, 0, 1});
    Vector3 w = c.position();
    // The local point (0, 0, 1) is doubled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0),
    // then moved by 10 to x = 12.
    EXPECT_NEAR(w.x, 12, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    c.SetPosition({10, 5, 0});
    // The world offset from the parent is (0, 5, 0), and dividing by the parent's scale of 2 gives
    // 2.5.
    EXPECT_NEAR(c.localPosition().y, 2.5f, 1e-4);
    // Re-parenting keeps the world pose.
    c.SetParent({});
    EXPECT_NEAR(c.position().y, 5, 1e-4);
    // The child takes over the parent's scale of 2 when it leaves, so its size in the world does
    // not change.
    EXPECT_NEAR(c.lossyScale().x, 2, 1e-4);
    EXPECT_EQ(p.childCount(), 0);
    EXPECT_EQ(p.FindChild("c"), nullptr);
}

TEST_F(CoreTest, ComponentsAreFoundOnSelfChildrenAndParents) {
    SceneObject p = engine.CreateObject("p");
    SceneObject c = engine.CreateObject("c", p);
    SceneObject g = engine.CreateObject("g", c);
    g.AddComponent<Recorder>()->id = "deep";
    p.AddComponent<Recorder>()->id = "top";
    // The search starts at the object itself, so the top recorder wins over the deeper one.
    EXPECT_EQ(p.GetComponentInChildren<Recorder>()->id, "top");
    EXPECT_EQ(c.GetComponentInChildren<Recorder>()->id, "deep");
    EXPECT_EQ(g.GetComponentInParent<Recorder>()->id, "deep");
    // The middle object has no recorder of its own, so the search climbs to the parent.
    EXPECT_EQ(c.GetComponentInParent<Recorder>()->id, "top");
    EXPECT_EQ(p.GetComponentsInChildren<Recorder>().size(), 2u);
    g.SetActive(false);
    EXPECT_EQ(p.GetComponentsInChildren<Recorder>().size(), 1u);
    // Passing true includes inactive objects, which the call above leaves out.
    EXPECT_EQ(p.GetComponentsInChildren<Recorder>(true).size(), 2u);
}

TEST_F(CoreTest, TemplateCopiesCarryFieldValuesAndCloneName) {
    SceneObject t = engine.CreateTemplate("Crate");
    t.SetTag("Cube");
    auto rec = t.AddComponent<Recorder>();
    rec->value = 42;
    SceneObject kid = engine.CreateTemplateChild("Lid", t);
    kid.SetLocalPosition({0, 1, 0});
    kid.AddComponent<Recorder>()->value = 7;
    // Set on the template so that its copy inherits the log and the id. The lid's recorder keeps a
    // null log and stays silent.
    rec->out = &log;
    rec->id = "t";
    Frames(2);
    EXPECT_TRUE(log.empty());  // templates are never run

    SceneObject copy = engine.Instantiate("Crate", {5, 0, 0}, Quaternion::Identity());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy.name(), "Crate(Clone)");
    EXPECT_EQ(copy.tag(), "Cube");
    EXPECT_EQ(copy.GetComponent<Recorder>()->value, 42);
    ASSERT_EQ(copy.childCount(), 1);
    EXPECT_EQ(copy.GetChild(0).name(), "Lid");
    EXPECT_EQ(copy.GetChild(0).GetComponent<Recorder>()->value, 7);
    EXPECT_NEAR(copy.GetChild(0).position().y, 1, 1e-5);
    // The lid's local offset (0, 1, 0) is added to the spawn point (5, 0, 0), giving (5, 1, 0).
    EXPECT_NEAR(copy.GetChild(0).position().x, 5, 1e-5);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Cube").size(), 1u);  // the template is not in the scene
    // Awake could log under this id only because the field values were copied before it ran.
    EXPECT_EQ(log.front(), "t:awake");
    // An unknown template name gives an empty handle.
    EXPECT_FALSE(engine.Instantiate("Nope", {}, {}));
}

TEST_F(CoreTest, FindByNameAndTagSeeOnlyActiveObjects) {
    SceneObject a = engine.CreateObject("Target");
    a.SetTag("Floor");
    engine.CreateObject("Other").SetTag("Floor");
    EXPECT_EQ(engine.Find("Target"), a);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Floor").size(), 2u);
    a.SetActive(false);
    EXPECT_FALSE(engine.Find("Target"));
    EXPECT_EQ(engine.FindGameObjectsWithTag("Floor").size(), 1u);
}
