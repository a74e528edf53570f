// The slot and free-name panels, the load screen's list, and building-block placement.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "StorageFixture.h"
#include "content/storage/IntroScene.h"
#include "engine_api/Input.h"
#include "engine_api/Ui.h"
#include "engine_api/Widgets.h"
#include "game/core/Props3Placement.h"
#include "game/storage/ButtonList.h"
#include "game/storage/SaveGamePanel.h"
#include "game/storage/SaveLoad.h"

namespace storagetest {
namespace {

namespace fs = std::filesystem;
using Panels = StorageTest;

struct SlotUi {
    eng::Ref<game::SaveLoad> saveLoad;
    eng::SceneObject saveConfirm, loadConfirm;
};

SlotUi MakeSlotUi(eng::Engine& e) {
    SlotUi ui;
    eng::SceneObject o = e.CreateObject("SaveLoad");
    ui.saveLoad = o.AddComponent<game::SaveLoad>();
    ui.saveConfirm = e.CreateObject("SaveConfirm");
    ui.loadConfirm = e.CreateObject("LoadConfirm");
    ui.saveConfirm.SetActive(false);
    ui.loadConfirm.SetActive(false);
    ui.saveLoad->saveConfirm = ui.saveConfirm;
    ui.saveLoad->loadConfirm = ui.loadConfirm;
    ui.saveLoad->saveText = e.CreateObject("SaveText").AddComponent<eng::Text>();
    ui.saveLoad->loadText = e.CreateObject("LoadText").AddComponent<eng::Text>();
    return ui;
}

TEST_F(Panels, SlotsConfirmSaveIntoTheLastChoiceAndAnEmptySlotReloads) {
    SlotUi ui = MakeSlotUi(e());
    Place("CraftRed", {1, 0.5f, 1}, {}, "CraftRed(Clone)1");
    // Choosing a slot only records it and opens the dialog; nothing is written until ExeSave. The
    // second choice replaces the first, so B is saved and A never reaches the disk.
    ui.saveLoad->DoSaveScene("A");
    ui.saveLoad->DoSaveScene("B");
    EXPECT_TRUE(ui.saveConfirm.activeSelf());
    EXPECT_EQ(ui.saveLoad->saveText->text, "SAVE\nB");
    ASSERT_TRUE(ui.saveLoad->ExeSave());
    EXPECT_TRUE(fs::exists(SaveFile("B")));
    EXPECT_FALSE(fs::exists(SaveFile("A")));
    EXPECT_EQ(e().settings().GetInt("B", 0), 1);

    ui.saveLoad->DoLoadScene("Never");
    EXPECT_EQ(ui.saveLoad->loadText->text, "LOAD\nNever");
    // Loading a slot without a save still succeeds and reloads the scene without blocks. The load
    // count shows that the reload happened, and the equal listings show that it left no new entry
    // in the data directory.
    const auto before = DataDirListing();
    int loads = e().scenes().loadCount();
    EXPECT_TRUE(ui.saveLoad->ExeLoad());
    RunUntilLoaded();
    EXPECT_EQ(e().scenes().loadCount(), loads + 1);
    EXPECT_TRUE(Crafts().empty());
    EXPECT_FALSE(game::createCube::isLoad);
    EXPECT_EQ(DataDirListing(), before);

    // The reload replaced the scene's objects, so the SaveLoad and its dialogs are built again
    // before the slot with a real save is loaded; the single block comes from that save.
    ui = MakeSlotUi(e());
    ui.saveLoad->DoLoadScene("B");
    EXPECT_TRUE(ui.saveLoad->ExeLoad());
    RunUntilLoaded();
    EXPECT_EQ(Crafts().size(), 1u);
}

struct NamePanel {
    eng::SceneObject root;
    eng::Ref<game::SaveGamePanel> panel;
    eng::Ref<eng::InputField> field;
    eng::Ref<eng::Text> result;
    eng::Ref<eng::Button> button;
};

NamePanel MakeNamePanel(eng::Engine& e) {
    NamePanel p;
    p.root = e.CreateObject("SaveNamePanel");
    eng::SceneObject field = e.CreateObject("Field", p.root), result = e.CreateObject("Result", p.root),
                     button = e.CreateObject("Button", p.root);
    p.field = field.AddComponent<eng::InputField>();
    p.result = result.AddComponent<eng::Text>();
    p.button = button.AddComponent<eng::Button>();
    p.panel = p.root.AddComponent<game::SaveGamePanel>();
    p.panel->InputText = field;
    p.panel->ResultText = result;
    p.panel->SaveButton = button;
    return p;
}

TEST_F(Panels, FreeNameSaveTrimsRefusesBlanksAndClosesAfterASecond) {
    NamePanel p = MakeNamePanel(e());
    // After trimming, the first two are empty and the third is the parent directory's name; the
    // last two hold path separators. A name becomes a folder in the data directory, so none of
    // these may pass.
    for (const char* refused : {"   ", "", " .. ", "a/b", "x\\y"}) {
        p.field->SetText(refused);
        EXPECT_FALSE(p.panel->DoSave()) << refused;
        EXPECT_EQ(p.result->text, "Please enter a name!");
    }
    EXPECT_TRUE(store().SavedGames().empty());

    p.field->SetText("  My Save \t");
    ASSERT_TRUE(p.panel->DoSave());
    EXPECT_TRUE(fs::exists(SaveFile("My Save")));
    EXPECT_EQ(p.result->text, "You game has been saved!");
    EXPECT_EQ(p.field->text(), "");
    EXPECT_FALSE(p.field->interactable);
    EXPECT_FALSE(p.button->interactable);
    // The limit of 70 leaves ten spare frames past the second and ends the loop if the panel never
    // closes. Closing also has to unlock the field and the button, which the save locked, or the
    // panel could not be used again.
    for (int i = 0; i < 70 && p.root.activeSelf(); ++i) e().RunFrame();  // 1 s at 60 frames per second
    EXPECT_FALSE(p.root.activeSelf());
    EXPECT_TRUE(p.field->interactable);
    EXPECT_TRUE(p.button->interactable);
}

TEST_F(Panels, ANameAtTheFieldsLimitSaysHowLongNamesMayBe) {
    NamePanel p = MakeNamePanel(e());
    p.field->characterLimit = 40;
    p.field->SetText(std::string(39, 'a'));
    // The note is updated when a frame runs, so each change of text is followed by one. 39
    // characters are still below the limit and show nothing.
    e().RunFrame();
    EXPECT_EQ(p.result->text, "");
    p.field->SetText(std::string(45, 'b'));  // typed past the limit: the field keeps 40
    e().RunFrame();
    EXPECT_EQ(p.field->text().size(), 40u);
    EXPECT_EQ(p.result->text, "Names can have at most 40 characters");
    p.field->SetText("short");
    e().RunFrame();
    EXPECT_EQ(p.result->text, "") << "the note goes with a shorter name";
    // A message from DoSave must outlive the frame that would remove the length note, although the
    // text is now short.
    p.field->SetText("   ");
    p.panel->DoSave();
    e().RunFrame();
    EXPECT_EQ(p.result->text, "Please enter a name!") << "other messages are left alone";
}

TEST_F(Panels, ClosingTheFreeNamePanelHidesItAndLeavesItUsable) {
    NamePanel p = MakeNamePanel(e());
    p.panel->ToggleOpenPanel();
    EXPECT_TRUE(p.panel->isOpened());
    // Puts the field in the locked state a save leaves it in, to show that ClosePanel unlocks it
    // at once.
    p.field->interactable = false;
    p.panel->ClosePanel();
    EXPECT_FALSE(p.root.activeSelf());
    EXPECT_TRUE(p.field->interactable);
    EXPECT_TRUE(p.panel->isOpened()) << "closing leaves the open state as it was";
}

TEST_F(Panels, LoadScreenListsSavedGamesAndPressingOneLoadsIt) {
    content::RegisterIntroTemplates(e());
    // The first block stays in the scene, so MySave holds one block and Other two. The count after
    // the load therefore tells which game was loaded.
    Place("CraftRed", {1, 0.5f, 1}, {}, "CraftRed(Clone)1");
    ASSERT_TRUE(store().SaveGame("MySave"));
    Place("CraftBlue", {2, 0.5f, 2}, {}, "CraftBlue(Clone)2");
    ASSERT_TRUE(store().SaveGame("Other"));
    e().scenes().AddScene("Intro", content::BuildIntroScene);
    e().scenes().LoadScene("Intro");
    RunUntilLoaded();
    e().RunFrame();  // the load screen's first frame fills the list

    eng::SceneObject scroll = e().Find("LoadList").FindChild("ScrollPanel");
    ASSERT_EQ(scroll.childCount(), 2);
    std::set<std::string> names;
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject row = scroll.GetChild(i);
        names.insert(row.name());
        EXPECT_EQ(row.FindChild("Text").GetComponent<eng::Text>()->text, row.name());
    }
    EXPECT_EQ(names, (std::set<std::string>{"MySave", "Other"}));
    EXPECT_FALSE(e().Find("NoSavedGames").activeInHierarchy()) << "no empty-list hint over rows";
    float rowHeight =
        e().FindTemplate(content::kSavedGameRowTemplate).GetComponent<eng::RectTransform>()->sizeDelta.y;
    EXPECT_FLOAT_EQ(scroll.GetComponent<eng::RectTransform>()->sizeDelta.y, 2 * rowHeight);

    eng::SceneObject other = scroll.FindChild("Other");
    other.GetComponent<eng::Button>()->onClick.Invoke();
    RunUntilLoaded();
    EXPECT_EQ(e().scenes().activeSceneName(), "game");
    EXPECT_EQ(Crafts().size(), 2u);
}

TEST_F(Panels, AnEmptyLoadScreenSaysHowToMakeASave) {
    content::RegisterIntroTemplates(e());
    e().scenes().AddScene("Intro", content::BuildIntroScene);
    e().scenes().LoadScene("Intro");
    RunUntilLoaded();
    e().RunFrame();
    EXPECT_EQ(e().Find("LoadList").FindChild("ScrollPanel").childCount(), 0);
    eng::SceneObject hint = e().Find("NoSavedGames");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint.activeInHierarchy());
}

// A real downward ray onto the scene at (x, z).
eng::RaycastHit HitAt(eng::Engine& e, float x, float z) {
    eng::RaycastHit hit;
    // EXPECT is used because ASSERT cannot return from a function with a result; on a miss the
    // test is marked failed but goes on with whatever hit holds.
    EXPECT_TRUE(e.physics().Raycast({{x, 50, z}, {0, -1, 0}}, hit));
    return hit;
}

TEST_F(Panels, BlocksSnapToTheGridAndToTheFaceThatWasHit) {
    auto templates = content::CraftPropTemplates(e());
    // Place counts both up for a block: nameNum supplies the number at the end of the object's
    // name, and counter tracks the placed blocks.
    int nameNum = 0, counter = 0;
    using P = game::Props3Placement;
    e().RunFrame();
    // The hit lies halfway between grid points on both axes: 2.5 goes to 2 and -3.5 to -4. The
    // height 0.5 is half a cube, which puts the block on the floor.
    EXPECT_EQ(P::Place(e(), HitAt(e(), 2.5f, -3.5f), templates, 1, 1, nameNum, counter), P::Placed::Block);
    auto crafts = Crafts();
    ASSERT_EQ(crafts.size(), 1u);
    EXPECT_EQ(crafts[0].position(), eng::Vector3(2, 0.5f, -4));
    EXPECT_EQ(crafts[0].name(), "CraftRed(Clone)1");
    EXPECT_EQ(counter, 1);
    e().RunFrame();

    // On its top face: exactly one cube size above; on a side face: one to the side.
    EXPECT_EQ(P::Place(e(), HitAt(e(), 2.2f, -4.1f), templates, 5, 1, nameNum, counter), P::Placed::Block);
    e().RunFrame();
    // The hit at 2.2, -4.1 is off centre, but the new block takes the lower one's x and z; its
    // height is 0.5 + 1.
    EXPECT_EQ(e().Find("CraftBlue(Clone)2").position(), eng::Vector3(2, 1.5f, -4));
    eng::RaycastHit side;
    // The ray runs towards -x at height 0.6, so it passes under the upper block, which begins at
    // 1, and strikes the lower one's face at x 2.5. The new block goes one cube out from that
    // face, to x 3, and keeps the height 0.5.
    ASSERT_TRUE(e().physics().Raycast({{10, 0.6f, -4}, {-1, 0, 0}}, side));
    EXPECT_EQ(P::Place(e(), side, templates, 0, 1, nameNum, counter), P::Placed::Block);
    EXPECT_EQ(e().Find("CraftWhite(Clone)3").position(), eng::Vector3(3, 0.5f, -4));
    EXPECT_EQ(counter, 3);

    // The craft bomb and prop 28 go to the hit point, uncounted and unnumbered; other numbers place nothing.
    eng::RaycastHit floor = HitAt(e(), -5.25f, 7.75f);
    EXPECT_EQ(P::Place(e(), floor, templates, 27, 1, nameNum, counter), P::Placed::Bomb);
    // -5.25 and 7.75 are off the grid, so a position equal to the hit point proves that no
    // snapping took place.
    EXPECT_EQ(e().Find("CraftBomb(Clone)").position(), floor.point);
    EXPECT_EQ(P::Place(e(), floor, templates, P::kExplosiveProp, 1, nameNum, counter), P::Placed::Explosive);
    EXPECT_EQ(P::Place(e(), floor, templates, 20, 1, nameNum, counter), P::Placed::Nothing);
    EXPECT_EQ(P::Place(e(), floor, templates, 99, 1, nameNum, counter), P::Placed::Nothing);
    EXPECT_EQ(P::Place(e(), floor, templates, -1, 1, nameNum, counter), P::Placed::Nothing);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(nameNum, 3);
}

}  // namespace
}  // namespace storagetest
