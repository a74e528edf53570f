// The level store against real files in a temporary data directory and real scene reloads.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "StorageFixture.h"
#include "game/storage/AtomicFile.h"
#include "game/storage/IPersistable.h"
#include "game/storage/StorageContainer.h"
#include "support/GameStatics.h"

namespace storagetest {
namespace {

namespace fs = std::filesystem;

// Compared per axis with an absolute tolerance, since positions pass through text and back.
void ExpectNear(eng::Vector3 a, eng::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// A quaternion and its negative describe the same rotation, so the sign of the dot product is
// dropped: (0,0,0,1) against (0,0,0,-1) gives -1 and still counts as equal. Both must have length
// 1.
void ExpectSameRotation(eng::Quaternion a, eng::Quaternion b) {
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    EXPECT_NEAR(dot, 1.0f, 1e-5f) << a.x << "," << a.y << "," << a.z << "," << a.w;
}

// The "go" names of the level `scene` in a saved file, in order.
std::vector<std::string> SavedNames(const fs::path& file, const std::string& scene) {
    // The file is parsed anew from disk, independently of the store. If that fails, the failure is
    // recorded and the list comes back empty.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(file.c_str()));
    std::vector<std::string> names;
    for (pugi::xml_node level : doc.child("config").child("levels").children("level"))
        if (std::string(level.attribute("name").value()) == scene)
            for (pugi::xml_node go : level.child("sceneitems").children("go"))
                names.push_back(go.attribute("name").value());
    // Names are gathered from every level called `scene`, so a level written twice would show up
    // as extra names.
    return names;
}

using LevelStore = StorageTest;

// The whole round trip: blocks are saved, the scene is loaded again without them, and the store
// puts them back from the file.
TEST_F(LevelStore, BlocksSurviveSaveAndSceneReloadWithPoseAndCount) {
    // Turned about all three axes, so that swapped or lost components would show.
    const eng::Quaternion turned = eng::Quaternion::Euler(10, 35, -20);
    Place("CraftRed", {1.5f, 0.5f, -2}, eng::Quaternion::Identity(), "CraftRed(Clone)1");
    Place("CraftBlue", {2.5f, 0.5f, -2}, turned, "CraftBlue(Clone)2");
    // Many digits and a very small number test how floats are written and read, which round values
    // would not.
    Place("CraftTNT", {0.123456f, 7.5f, 1e-5f}, eng::Quaternion::Identity(), "CraftTNT(Clone)3");
    ASSERT_TRUE(store().SaveGame("MySave"));

    // A wrong value on purpose: the restore must replace the count, not add to it.
    game::createCube::materialCounter = 99;
    // LoadGame only prepares the load. The restore stays pending until frames have run and the
    // scene is there.
    ASSERT_TRUE(store().LoadGame("MySave"));
    EXPECT_TRUE(store().needsToLoad());
    RunUntilLoaded();
    EXPECT_FALSE(store().needsToLoad());

    auto crafts = Crafts();
    ASSERT_EQ(crafts.size(), 3u);
    std::map<std::string, eng::SceneObject> byName;
    for (auto o : crafts) byName[o.name()] = o;
    // Restored blocks keep the names they were saved under, running numbers included.
    ASSERT_TRUE(byName.count("CraftRed(Clone)1") && byName.count("CraftBlue(Clone)2") &&
                byName.count("CraftTNT(Clone)3"));
    ExpectNear(byName["CraftRed(Clone)1"].position(), {1.5f, 0.5f, -2});
    ExpectNear(byName["CraftBlue(Clone)2"].position(), {2.5f, 0.5f, -2});
    ExpectSameRotation(byName["CraftBlue(Clone)2"].rotation(), turned);
    ExpectNear(byName["CraftTNT(Clone)3"].position(), {0.123456f, 7.5f, 1e-5f});
    // The next block placed continues the numbering.
    EXPECT_EQ(game::createCube::nameNum, 3);

    // The count and the load flag are set after the objects exist and before their first frame.
    EXPECT_EQ(game::createCube::materialCounter, 3);
    // Looked up after the reload, so it is the probe of the new scene, which took its copies of
    // the statics when it started.
    auto probe = e().FindObjectOfType<StaticsProbe>();
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe->started);
    EXPECT_EQ(probe->materialCounterAtStart, 3);
    EXPECT_TRUE(probe->isLoadAtStart);

    // A further scene load without a pending restore restores nothing.
    e().scenes().LoadScene("game");
    RunUntilLoaded();
    EXPECT_TRUE(Crafts().empty());
}

// The text is compared byte for byte, so a change to indentation, attribute order or number format
// fails here even if the store could still read its own files.
TEST_F(LevelStore, FileLayoutIsExact) {
    // This rotation is a quarter turn about y. Its seven digits must come out unchanged, and 1.5
    // and -2 without trailing zeros.
    Place("CraftRed", {1.5f, 0.5f, -2}, {0, 0.7071068f, 0, 0.7071068f}, "CraftRed(Clone)1");
    ASSERT_TRUE(store().SaveGame("MySave"));
    EXPECT_EQ(
        Read(SaveFile("MySave")),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<config>\n"
        "\t<currentlevel name=\"game\" />\n"
        "\t<levels>\n"
        "\t\t<level name=\"game\">\n"
        "\t\t\t<sceneitems>\n"
        "\t\t\t\t<go name=\"CraftRed(Clone)1\">\n"
        "\t\t\t\t\t<prop name=\"pos\" value=\"1.5,0.5,-2\" valuetype=\"Corvane.Vector3\" />\n"
        "\t\t\t\t\t<prop name=\"rot\" value=\"0,0.7071068,0,0.7071068\" valuetype=\"Corvane.Quaternion\" />\n"
        "\t\t\t\t</go>\n"
        "\t\t\t</sceneitems>\n"
        "\t\t</level>\n"
        "\t</levels>\n"
        "</config>\n");
    EXPECT_FALSE(fs::exists(game::AtomicFile::TempPathFor(SaveFile("MySave"))));
}

// The levels in the file go from game, to game and other, to other and game: the scene saved last
// is taken out and added again at the end.
TEST_F(LevelStore, SavingAgainReplacesThatSceneAtTheEndAndKeepsOthers) {
    Place("CraftRed", {0, 0.5f, 0}, {}, "CraftRed(Clone)1");
    ASSERT_TRUE(store().SaveGame("G"));
    // The switch takes place while frames run, so Place has to wait for it. Otherwise the block
    // would go into the old scene and vanish with it.
    e().scenes().LoadScene("other");
    RunUntilLoaded();
    Place("CraftWood", {3, 0.5f, 0}, {}, "CraftWood(Clone)1");
    ASSERT_TRUE(store().SaveGame("G"));
    e().scenes().LoadScene("game");
    RunUntilLoaded();
    Place("CraftBlue", {0, 0.5f, 0}, {}, "CraftBlue(Clone)1");
    ASSERT_TRUE(store().SaveGame("G"));

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(SaveFile("G").c_str()));
    // The scene to load is the one saved last, whatever the order of the levels.
    EXPECT_STREQ(doc.child("config").child("currentlevel").attribute("name").value(), "game");
    std::vector<std::string> levels;
    for (pugi::xml_node level : doc.child("config").child("levels").children())
        levels.push_back(level.attribute("name").value());
    EXPECT_EQ(levels, (std::vector<std::string>{"other", "game"}));
    // The red block of the first save is gone, so a level is replaced and not merged.
    EXPECT_EQ(SavedNames(SaveFile("G"), "game"), std::vector<std::string>{"CraftBlue(Clone)1"});
    EXPECT_EQ(SavedNames(SaveFile("G"), "other"), std::vector<std::string>{"CraftWood(Clone)1"});
}

TEST_F(LevelStore, EmptySceneSavesEmptySceneItemsAndLoadsToZero) {
    // A "Craft" object without a saveable component is not written either.
    eng::SceneObject plain = e().CreateObject("Loose");
    // The tag alone does not get an object saved; it also needs a component that can write itself.
    plain.SetTag("Craft");
    ASSERT_TRUE(store().SaveGame("Empty"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(SaveFile("Empty").c_str()));
    pugi::xml_node items = doc.child("config").child("levels").child("level").child("sceneitems");
    // The element has to be there even with nothing in it, and the next check relies on it.
    ASSERT_TRUE(items);
    EXPECT_FALSE(items.first_child());

    // Any value but 0 will do, so that the 0 below must come from the restore.
    game::createCube::materialCounter = 42;
    ASSERT_TRUE(store().LoadGame("Empty"));
    RunUntilLoaded();
    EXPECT_TRUE(Crafts().empty());
    EXPECT_EQ(game::createCube::materialCounter, 0);
    // A restore of nothing is still a completed load and sets the flag, unlike a load that was
    // refused.
    EXPECT_TRUE(game::createCube::isLoad);
}

TEST_F(LevelStore, RestoreFindsTemplatesByNameBeforeTheFirstParenthesis) {
    // The raw strings need the ~ delimiter because names such as CraftGreen(Clone) are followed by
    // a quote, and a parenthesis with a quote would end a plain raw string.
    Write(
        SaveFile("Hand"),
        R"~(<?xml version="1.0"?><config><currentlevel name="game"/><levels><level name="game"><sceneitems>)~"
        R"~(<go name="CraftRed(Clone)5"><prop name="pos" value="1,0.5,0" valuetype="Corvane.Vector3"/></go>)~"
        R"~(<go name="NoSuchBlock(Clone)"><prop name="pos" value="9,9,9"/></go>)~"
        R"~(<go><prop name="pos" value="8,8,8"/></go>)~"
        R"~(<go name="CraftBlue"><prop name="pos" value="2,0.5,0"/></go>)~"
        R"~(<go name="CraftGreen(Clone)"/>)~"
        R"~(</sceneitems></level></levels></config>)~");
    ASSERT_TRUE(store().LoadGame("Hand"));
    RunUntilLoaded();
    auto crafts = Crafts();
    // Three of the five entries come back. NoSuchBlock has no template and one entry has no name;
    // both are skipped without ending the restore. CraftBlue has no parenthesis, so its whole name
    // is the template's name.
    ASSERT_EQ(crafts.size(), 3u);
    std::map<std::string, eng::SceneObject> byName;
    for (auto o : crafts) byName[o.name()] = o;
    ExpectNear(byName["CraftRed(Clone)5"].position(), {1, 0.5f, 0});
    ExpectNear(byName["CraftBlue"].position(), {2, 0.5f, 0});
    // No "pos" and no "rot": the origin with no rotation.
    ExpectNear(byName["CraftGreen(Clone)"].position(), {0, 0, 0});
    ExpectSameRotation(byName["CraftGreen(Clone)"].rotation(), eng::Quaternion::Identity());
    // The count is of objects rebuilt, not of entries in the file, which would be 5.
    EXPECT_EQ(game::createCube::materialCounter, 3);
}

TEST_F(LevelStore, QuotesInSaveAndSceneNamesNeitherBreakLookupNorTheFile) {
    // Both kinds of quote, a bracket, a bar and slashes: pasted into an XPath expression, this
    // name would end the string early or change the query.
    const std::string scene = R"(Bob's "yard" ']|//level)";
    e().scenes().AddScene(scene, BuildStoreScene);
    e().scenes().LoadScene(scene);
    RunUntilLoaded();
    Place("CraftRed", {4, 0.5f, 4}, {}, "CraftRed(Clone)1");
    const std::string save = R"(It's "mine" & <yours>)";
    ASSERT_TRUE(store().SaveGame(save));
    ASSERT_TRUE(store().SaveGame(save));  // the second save finds and replaces the first level
    // A single name proves that the second save found the level by its quoted name. If it had not,
    // a second level would add the block again.
    EXPECT_EQ(SavedNames(SaveFile(save), scene), std::vector<std::string>{"CraftRed(Clone)1"});

    // Leaves the quoted scene first, so that the load has to find it by the name kept in the file.
    e().scenes().LoadScene("game");
    RunUntilLoaded();
    ASSERT_TRUE(store().LoadGame(save));
    RunUntilLoaded();
    EXPECT_EQ(e().scenes().activeSceneName(), scene);
    ASSERT_EQ(Crafts().size(), 1u);
    ExpectNear(Crafts()[0].position(), {4, 0.5f, 4});
}

// A name is refused before anything on disk is touched, in all three calls that take one.
TEST_F(LevelStore, BadNamesTouchNothing) {
    Place("CraftRed", {0, 0.5f, 0}, {});
    ASSERT_TRUE(store().SaveGame("Keep"));
    // Taken after a good save, so both a new entry and the loss of an existing one would show.
    const auto before = DataDirListing();
    // Path parts, separators of both kinds, control characters, a name one character too long and
    // two byte sequences that are not valid UTF-8. The explicit length of 5 keeps the zero byte
    // inside the string; without it the text would end at "nul", which has nothing wrong in it for
    // these rules.
    const std::string cases[] = {"",
                                 ".",
                                 "..",
                                 "a/b",
                                 "/tmp/x",
                                 "../escape",
                                 "a\\b",
                                 "..\\up",
                                 "line\nbreak",
                                 std::string("nul\0x", 5),
                                 "tab\there",
                                 std::string(101, 'n'),
                                 "\xC3\x28",
                                 "\xED\xA0\x80"};
    for (const std::string& name : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(store().SaveGame(name));
        EXPECT_FALSE(store().LoadGame(name));
        EXPECT_FALSE(store().needsToLoad());
        EXPECT_FALSE(store().RemoveSavedGame(name));
    }
    EXPECT_EQ(DataDirListing(), before);
    // The listing covers the data directory, so the place where "../escape" would land is checked
    // separately.
    EXPECT_FALSE(fs::exists(dataDir.parent_path() / "escape"));
    // The longest allowed name and non-ASCII text are fine.
    EXPECT_TRUE(store().SaveGame(std::string(100, 'n')));
    EXPECT_TRUE(store().SaveGame("Sp\xC3\xA4ter \xE2\x98\x85"));
}

TEST_F(LevelStore, FailedWriteKeepsThePreviousFileWhole) {
    Place("CraftRed", {1, 0.5f, 1}, {}, "CraftRed(Clone)1");
    ASSERT_TRUE(store().SaveGame("Safe"));
    const std::string before = Read(SaveFile("Safe"));
    // A directory where the temporary file must go makes the write fail half way.
    fs::create_directory(game::AtomicFile::TempPathFor(SaveFile("Safe")));
    // With another block in the scene a successful save would have different contents, so equal
    // contents really mean that nothing was written.
    Place("CraftBlue", {2, 0.5f, 1}, {}, "CraftBlue(Clone)2");
    EXPECT_FALSE(store().SaveGame("Safe"));
    EXPECT_EQ(Read(SaveFile("Safe")), before);

    // A file that is not a store is left alone too.
    Write(SaveFile("Broken"), "<config><levels/></config>");
    // This is well-formed XML but names no current level. The store refuses to save over it, since
    // it cannot tell what the file holds.
    EXPECT_FALSE(store().SaveGame("Broken"));
    EXPECT_EQ(Read(SaveFile("Broken")), "<config><levels/></config>");
    Write(SaveFile("Garbage"), "not xml at all <<<");
    EXPECT_FALSE(store().SaveGame("Garbage"));
    EXPECT_EQ(Read(SaveFile("Garbage")), "not xml at all <<<");
}

// A component that adds the same property twice: the save fails before writing.
class DoubleWriter : public eng::ComponentT<DoubleWriter>, public game::IPersistable {
  public:
    void ReadFromStorage(game::StorageContainer&) override {}
    // Property names must be unique within a container; the second call with "n" is what makes the
    // save fail.
    void WriteToStorage(game::StorageContainer& c) override {
        c.AddInt32("n", 1);
        c.AddInt32("n", 2);
    }
};

TEST_F(LevelStore, DuplicatePropertyFailsTheSaveAndKeepsTheFile) {
    // A good save under the same name comes first, so there is a file that the failed one could
    // damage.
    ASSERT_TRUE(store().SaveGame("Dup"));
    const std::string before = Read(SaveFile("Dup"));
    eng::SceneObject o = e().CreateObject("Odd");
    // The tag brings the object into the save, so that its component gets asked to write.
    o.SetTag("Craft");
    o.AddComponent<DoubleWriter>();
    EXPECT_FALSE(store().SaveGame("Dup"));
    EXPECT_EQ(Read(SaveFile("Dup")), before);
}

TEST_F(LevelStore, SavedGamesListsOnlyDirectoriesWithAFileAndRemoveDeletesThem) {
    EXPECT_TRUE(store().SavedGames().empty());
    // A directory without a save file in it, which must not be listed.
    fs::create_directories(dataDir / "HandMade");
    // Saved in reverse alphabetical order, so a list in order of creation would fail the
    // comparison.
    ASSERT_TRUE(store().SaveGame("Other"));
    ASSERT_TRUE(store().SaveGame("MySave"));
    // By name, whatever order the file system keeps them in.
    EXPECT_EQ(store().SavedGames(), (std::vector<std::string>{"MySave", "Other"}));

    EXPECT_FALSE(store().RemoveSavedGame("Never"));
    EXPECT_TRUE(store().RemoveSavedGame("MySave"));
    EXPECT_EQ(store().SavedGames(), std::vector<std::string>{"Other"});
    // A plain file of a valid name is not a saved game and is not deleted.
    Write(dataDir / "notes", "keep");
    EXPECT_FALSE(store().RemoveSavedGame("notes"));
    EXPECT_TRUE(fs::exists(dataDir / "notes"));
}

TEST_F(LevelStore, LoadingANeverSavedGameLeavesTheSceneAndNothingPending) {
    // The reference doubles as a probe: it turns false if the scene is reloaded and the block
    // destroyed.
    eng::SceneObject marker = Place("CraftRed", {0, 0.5f, 0}, {});
    int loads = e().scenes().loadCount();
    EXPECT_FALSE(store().LoadGame("Never"));
    EXPECT_FALSE(store().needsToLoad());
    e().RunFrame();
    EXPECT_EQ(e().scenes().loadCount(), loads);
    EXPECT_TRUE(marker);
    // An ordinary load afterwards would bring out a restore that had wrongly been left pending.
    e().scenes().LoadScene("game");
    RunUntilLoaded();
    EXPECT_TRUE(Crafts().empty());
    EXPECT_FALSE(game::createCube::isLoad);
}

TEST_F(LevelStore, UseCurrentLevelRestoresIntoTheLoadedScene) {
    Place("CraftRed", {5, 0.5f, 5}, {}, "CraftRed(Clone)1");
    ASSERT_TRUE(store().SaveGame("Here"));
    // With this set the restore happens inside LoadGame, in the scene as it stands, so nothing is
    // pending afterwards and no frame is needed.
    store().SetUseCurrentLevel(true);
    int loads = e().scenes().loadCount();
    ASSERT_TRUE(store().LoadGame("Here"));
    EXPECT_FALSE(store().needsToLoad());
    // The block still in the scene plus its saved copy make 2, as nothing is cleared first.
    EXPECT_EQ(Crafts().size(), 2u);  // added to what is there
    e().RunFrame();
    EXPECT_EQ(e().scenes().loadCount(), loads);
}

TEST_F(LevelStore, OneInstanceSurvivesReloadsAndLaterCopiesRemoveThemselves) {
    eng::Ref<game::LevelManager> first = game::LevelManager::Instance(e());
    ASSERT_TRUE(first);
    // Repeated loads matter, as a manager that was replaced or added once per load would show in
    // the checks below.
    for (int i = 0; i < 3; ++i) {
        e().scenes().LoadScene("game");
        RunUntilLoaded();
    }
    // The reference still holds, so the first manager itself lived through the loads and was not
    // swapped for a new one.
    EXPECT_TRUE(first);
    EXPECT_EQ(game::LevelManager::Instance(e()), first);
    EXPECT_EQ(e().FindObjectsOfType<game::LevelManager>().size(), 1u);
}

TEST_F(LevelStore, ARestartOverTheSameDataDirectoryLoadsTheSave) {
    Place("CraftStone", {-3, 1.5f, 2}, eng::Quaternion::Euler(0, 90, 0), "CraftStone(Clone)1");
    // After this save only the file may carry the state over: the statics are reset before the new
    // engine is made, so nothing left in memory can help the load.
    ASSERT_TRUE(store().SaveGame("Slot1"));
    testsupport::ResetGameStatics();  // a restart starts with fresh statics
    MakeEngine();
    ASSERT_TRUE(store().LoadGame("Slot1"));
    RunUntilLoaded();
    ASSERT_EQ(Crafts().size(), 1u);
    ExpectNear(Crafts()[0].position(), {-3, 1.5f, 2});
    ExpectSameRotation(Crafts()[0].rotation(), eng::Quaternion::Euler(0, 90, 0));
    // The reset statics hold no count from before the restart, so the 1 comes from the restored
    // block.
    EXPECT_EQ(game::createCube::materialCounter, 1);
}

}  // namespace
}  // namespace storagetest
