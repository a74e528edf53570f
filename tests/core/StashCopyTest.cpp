// Stash copies (whole copies kept out of the scene) and destroy listeners.

#include <gtest/gtest.h>

#include <algorithm>

#include "CoreFixture.h"

namespace coretest {

TEST_F(CoreTest, StashCopyStaysOutOfTheSceneUntilBroughtBackWithItsFieldsAndPose) {
    eng::SceneObject a = engine.CreateObject("Block");
    a.SetTag("Craft");
    a.SetPosition({1, 2, 3});
    eng::SceneObject child = engine.CreateObject("Band", a);
    auto r = child.AddComponent<Recorder>();
    r->out = &log, r->id = "band", r->value = 7;
    // Taken before the copy is made, so the equal counts below show that neither the copied block
    // nor its child is counted.
    size_t count = engine.objectCount();
    log.clear();

    eng::SceneObject copy = engine.CreateStashCopy(a);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy.isTemplate());
    // The stash copy keeps the plain name, without the suffix that a live copy of a template gets.
    EXPECT_EQ(copy.name(), "Block");
    EXPECT_EQ(engine.objectCount(), count) << "not counted";
    EXPECT_EQ(engine.AllObjects().size(), count) << "not found";
    // With the original gone, whatever comes back below can only have come from the stash copy.
    engine.DestroyImmediate(a);
    log.clear();
    Frames(2);
    EXPECT_TRUE(log.empty()) << "no calling moment runs on a stash copy";

    // No pose is given, so the live copy appears at the position stored in the stash copy.
    eng::SceneObject back = engine.Instantiate(copy);
    Frames(1);
    EXPECT_EQ(back.position(), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(back.tag(), "Craft");
    auto br = back.FindChild("Band").GetComponent<Recorder>();
    ASSERT_TRUE(br);
    EXPECT_EQ(br->value, 7);
    EXPECT_EQ(log.front(), "band:awake");
    engine.DestroyImmediate(copy);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(back.FindChild("Band")) << "the live copy does not depend on the stash copy";
}

TEST_F(CoreTest, DestroyListenerSeesObjectsAndComponentsWholeBeforeTheirOnDestroy) {
    std::vector<std::string> seen;
    int id = engine.AddDestroyListener([&](eng::SceneObject o) {
        // The child count is read inside the listener, so A:1 proves that the child was still
        // attached at that moment.
        seen.push_back(o.name() + ":" + std::to_string(o.childCount()));
        log.push_back("listener");
    });
    eng::SceneObject a = engine.CreateObject("A");
    // The id stays empty, so this recorder's entries read ":disable" and ":destroy".
    engine.CreateObject("Child", a).AddComponent<Recorder>()->out = &log;
    eng::SceneObject b = engine.CreateObject("B");
    auto rb = b.AddComponent<Recorder>();
    log.clear();
    engine.Destroy(a);
    // Destroys one component and leaves its object alive. The listener is handed the owning
    // object, hence the entry B:0.
    engine.Destroy(rb.get());
    engine.Destroy(b, 0.5f);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"A:1", "B:0"}));
    // Gives the log's size when the entry is missing, so the check that ":disable" lies below that
    // size proves it was logged.
    auto at = [&](const std::string& what) { return std::find(log.begin(), log.end(), what) - log.begin(); };
    EXPECT_LT(at("listener"), at(":disable")) << "before the child's OnDisable and OnDestroy";
    EXPECT_LT(at(":disable"), static_cast<long>(log.size()));
    // Brings the total to 41 frames, about 0.68 s, past the 0.5 s delay.
    Frames(40);
    EXPECT_EQ(seen.back(), "B:0") << "a delayed destroy is reported when it comes due";
    EXPECT_EQ(seen.size(), 3u);
    engine.RemoveDestroyListener(id);
    engine.Destroy(engine.CreateObject("C"));
    Frames(1);
    // The count stays at 3 although another object was destroyed, because the listener had been
    // removed.
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace coretest
