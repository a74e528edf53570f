// Damaged and hostile save files: the store loads what it can, or nothing, and never crashes.

#include <gtest/gtest.h>

#include <string>

#include "StorageFixture.h"

namespace storagetest {
namespace {

namespace fs = std::filesystem;

// The opening and closing parts of a well-formed save. Tests put their objects between them, so
// any damage is in the objects and not in the frame around them.
const std::string kHead =
    R"(<?xml version="1.0"?><config><currentlevel name="game"/><levels><level name="game"><sceneitems>)";
const std::string kTail = "</sceneitems></level></levels></config>";

// One saved object. The texts go in without escaping or checking, which lets a test pass broken
// values but means that names must not contain XML special characters. The default rotation, in
// the order x, y, z, w, is no rotation.
std::string Go(const std::string& name, const std::string& pos, const std::string& rot = "0,0,0,1") {
    return "<go name=\"" + name + "\"><prop name=\"pos\" value=\"" + pos + "\"/><prop name=\"rot\" value=\"" +
           rot + "\"/></go>";
}

using DamagedSave = StorageTest;

// Refusal has to come from LoadGame itself: it returns false, leaves nothing pending, and the next
// frame loads no scene.
TEST_F(DamagedSave, UnreadableFilesLoadNothingAndLeaveTheScene) {
    std::string deep;
    // At 100000 open elements, code that calls itself once per level could run out of stack.
    for (int i = 0; i < 100000; ++i) deep += "<config>";
    const std::string cases[] = {
        "",
        "not xml",
        "<config><currentlevel name=\"game\"/><levels>",                     // cut short
        "<config><levels/></config>",                                        // no currentlevel
        "<config><currentlevel name=\"nowhere\"/><levels/></config>",        // a scene that does not exist
        "<?xml version=\"1.0\"?><other><currentlevel name=\"x\"/></other>",  // wrong root
        deep,                                                                // deep, unclosed nesting
    };
    int i = 0;
    for (const std::string& text : cases) {
        SCOPED_TRACE(i);
        // Each case gets its own save, Bad0 to Bad6, so no case can be affected by the file of an
        // earlier one.
        std::string name = "Bad" + std::to_string(i++);
        Write(SaveFile(name), text);
        // Compared again after a frame, because a scene load that was merely queued would not show
        // in the count straight away.
        int loads = e().scenes().loadCount();
        EXPECT_FALSE(store().LoadGame(name));
        EXPECT_FALSE(store().needsToLoad());
        e().RunFrame();
        EXPECT_EQ(e().scenes().loadCount(), loads);
    }
}

// The four texts fail in different ways: letters, too few parts, a number beyond the float range
// of about 3.4e38, and an empty middle part.
TEST_F(DamagedSave, AValueThatDoesNotParseEndsTheRestoreAtThatObject) {
    for (const char* bad : {"a,b,c", "1,2", "1e39,0,0", "1,,2"}) {
        SCOPED_TRACE(bad);
        Write(SaveFile("Half"), kHead + Go("CraftRed(Clone)1", "1,0.5,0") + Go("CraftBlue(Clone)2", bad) +
                                    Go("CraftWood(Clone)3", "3,0.5,0") + kTail);
        // A value the restore would not arrive at with three objects, so any write to the counter
        // shows up.
        game::createCube::materialCounter = 77;
        // A restore that runs to its end sets this flag, so it has to start as false to prove that
        // this one did not.
        game::createCube::isLoad = false;
        // The load is still accepted, because the file is well-formed and names a known scene. The
        // bad value is met only later, when the objects are rebuilt.
        ASSERT_TRUE(store().LoadGame("Half"));
        RunUntilLoaded();
        // The first object stays, the broken one was created and stops the restore; the count is kept.
        EXPECT_EQ(Crafts().size(), 2u);
        EXPECT_EQ(game::createCube::materialCounter, 77);
        EXPECT_FALSE(game::createCube::isLoad);
        EXPECT_FALSE(store().needsToLoad());
    }
}

TEST_F(DamagedSave, NonFiniteNumbersAreParseErrorsAndDegenerateRotationsAreNotApplied) {
    // "NaN" and "Infinity" are not numbers: each ends the restore at its object.
    for (const char* bad : {"NaN,0,0", "-Infinity,1,1", "1,infinity,1", "nan,nan,nan"}) {
        // The C library's strtod accepts words like these as numbers, so a parser that relied on
        // it alone would let them through to an object's position.
        SCOPED_TRACE(bad);
        Write(SaveFile("NotNumbers"), kHead + Go("CraftRed(Clone)1", "1,0.5,0") +
                                          Go("CraftBlue(Clone)2", bad) + Go("CraftWood(Clone)3", "3,0.5,0") +
                                          kTail);
        game::createCube::materialCounter = 5;
        ASSERT_TRUE(store().LoadGame("NotNumbers"));
        RunUntilLoaded();
        EXPECT_EQ(Crafts().size(), 2u);
        EXPECT_EQ(game::createCube::materialCounter, 5);
    }
    // A quaternion of four zeros has no length and cannot be normalised. 1e38 still fits a float,
    // but its square does not, so later sums over the position can overflow.
    Write(SaveFile("Odd"),
          kHead + Go("CraftBlue(Clone)2", "2,0.5,0", "0,0,0,0") + Go("CraftStone", "1e38,0,-1e38") + kTail);
    ASSERT_TRUE(store().LoadGame("Odd"));
    RunUntilLoaded();
    ASSERT_EQ(Crafts().size(), 2u);
    for (eng::SceneObject o : Crafts()) {
        eng::Vector3 p = o.position();
        eng::Quaternion q = o.rotation();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << o.name();
        // A unit quaternion has a sum of squares of 1. If the zeros had been applied, the sum
        // would be 0.
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-4f) << o.name();
    }
    // Both objects count: unlike a parse error, these values do not end the restore.
    EXPECT_EQ(game::createCube::materialCounter, 2);
    for (int i = 0; i < 5; ++i) e().RunFrame();  // the physics world takes the far-away block too
}

TEST_F(DamagedSave, ASavedSceneThatIsNotAGameSceneIsNotLoaded) {
    // The fixture does have a scene called "other", so the refusal comes from this list and not
    // from an unknown name.
    store().gameScenes = {"game"};
    Write(SaveFile("Elsewhere"), R"(<config><currentlevel name="other"/><levels/></config>)");
    int loads = e().scenes().loadCount();
    EXPECT_FALSE(store().LoadGame("Elsewhere"));
    EXPECT_FALSE(store().needsToLoad());
    e().RunFrame();
    EXPECT_EQ(e().scenes().loadCount(), loads);
    EXPECT_EQ(e().scenes().activeSceneName(), "game");
}

TEST_F(DamagedSave, ATemporaryFileLeftByACrashIsRemovedAtStartAndSavesLeaveNone) {
    Place("CraftRed", {1, 0.5f, 0}, {}, "CraftRed(Clone)1");
    ASSERT_TRUE(store().SaveGame("Crashed"));
    const std::string whole = Read(SaveFile("Crashed"));
    fs::path temp = SaveFile("Crashed");
    // The suffix is added to the full file name, extension included. The += operator of a path
    // adds no separator, while /= would.
    temp += ".tmp";
    // A save that succeeds has already removed its temporary file, so the one found later is the
    // one written by hand.
    EXPECT_FALSE(fs::exists(temp));
    Write(temp, "<config><currentlevel name=\"game\"/><lev");  // a save cut short by a crash
    MakeEngine();                                              // the next start of the app
    EXPECT_FALSE(fs::exists(temp));
    // The cleanup must take only the leftover: the finished save beside it keeps every byte and is
    // still listed.
    EXPECT_EQ(Read(SaveFile("Crashed")), whole);
    EXPECT_EQ(store().SavedGames(), std::vector<std::string>{"Crashed"});
}

TEST_F(DamagedSave, StrangeStructureLoadsWhatItCan) {
    std::string nested;
    // Unlike the unclosed nesting in the first test, this is well-formed, so the parser has to get
    // through all 50000 levels and the restore has to ignore them.
    for (int i = 0; i < 50000; ++i) nested += "<x>";
    nested += "deep";
    for (int i = 0; i < 50000; ++i) nested += "</x>";
    // One usable block among things to pass over: a second "pos", a property of an unknown type,
    // one without a name, a comment, foreign elements, a name with nothing before the parenthesis
    // and an object that is not a block. The text after the first kTail opens a second root
    // element, whose CraftWood must not appear.
    Write(
        SaveFile("Strange"),
        kHead +
            "<go name=\"CraftRed(Clone)1\"><prop name=\"pos\" value=\"1,0.5,0\"/><prop name=\"pos\" "
            "value=\"9,9,9\"/>" +
            "<prop name=\"l\" value=\"\" valuetype=\"System.Collections.Generic.List&lt;string&gt;\"><item>" +
            nested + "</item></prop><prop value=\"no name\"/><!-- comment --><text>t</text></go>" +
            "<notgo name=\"CraftBlue\"/>" + Go("(Clone)", "0,0,0") + Go("Detonator(Clone)", "0,0,0") + kTail +
            "<config><levels><level name=\"game\"><sceneitems>" + Go("CraftWood", "7,0.5,0") + kTail);
    ASSERT_TRUE(store().LoadGame("Strange"));
    RunUntilLoaded();
    auto crafts = Crafts();
    ASSERT_EQ(crafts.size(), 1u);  // the first "level" of the scene wins; unknown templates are skipped
    EXPECT_EQ(crafts[0].name(), "CraftRed(Clone)1");
    EXPECT_FLOAT_EQ(crafts[0].position().x, 1);  // the first "pos" wins
}

}  // namespace
}  // namespace storagetest
