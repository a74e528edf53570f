// The money and the prop shop: reading the money and the flags, the buy dialog's texts, buying with
// enough and too little money, and what survives a restart, through in-process and binary runs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine_api/Engine.h"
#include "engine_api/Settings.h"
#include "game/meta/BuySelect.h"
#include "game/meta/PropManager.h"
#include "game/meta/ShopManager.h"
#include "game/meta/ShopManagerFree.h"
#include "support/GameRunSupport.h"

namespace {

using gametest::GameRun;

/// The "settings" part of a report.
std::string SettingsOf(const std::string& report) {
    // Cutting out this part keeps a prop's name elsewhere in the report from matching. Without
    // "settings" the result is empty, and the check also keeps substr from throwing on npos;
    // without "camera" the slice runs to the end.
    size_t from = report.find("\"settings\"");
    size_t to = report.find("\"camera\"", from);
    return from == std::string::npos ? std::string() : report.substr(from, to - from);
}

TEST(Shop, StoredMoneyReadsAsItselfOrZeroWhenNegativeOrNotAWholeNumber) {
    auto dir = apptest::TempDir("_money");
    eng::Settings s((dir / "settings.txt").string(), nullptr);
    // Nothing is stored yet, so this is the starting sum that the purchases below count on.
    EXPECT_EQ(game::PropManager::Money(s), 3000) << "a new player";
    s.SetInt("MONEY", 2000);
    EXPECT_EQ(game::PropManager::Money(s), 2000);
    s.SetInt("MONEY", -5);
    EXPECT_EQ(game::PropManager::Money(s), 0);
    // A value stored as a float is not truncated to 12 but read as no money at all.
    s.SetFloat("MONEY", 12.5f);
    EXPECT_EQ(game::PropManager::Money(s), 0);
}

TEST(Shop, AFreeButtonTakesItsPropNumberFromItsName) {
    struct Case {
        const char* name;
        int number;
    };
    // The first bracketed group counts, so "A (12) (3)" gives 12. It must be closed and hold a
    // number. Failure is -1 because 0 is a valid prop number, as "Prop (0)" shows.
    for (Case c : {Case{"Dog (10)", 10}, Case{"Prop (0)", 0}, Case{"A (12) (3)", 12}, Case{"No number", -1},
                   Case{"Bad (x1)", -1}, Case{"Empty ()", -1}, Case{"Open (4", -1}})
        EXPECT_EQ(game::ShopManagerFree::NumberInName(c.name), c.number) << c.name;
}

TEST(Shop, BuyingDeductsTheMoneyFlagsThePropAndSelectsIt) {
    // Both runs share this directory, which is how the purchase reaches the second one.
    auto data = apptest::TempDir("_shop_data");
    {
        // The inner scope destroys the first run before the second opens the same directory, so
        // what the second sees has to come from the stored data.
        GameRun run(data.string());
        run.Frames(2);
        run.Click("openProps2");
        // The panel gets 20 frames after the click that opens it before its buttons are used.
        run.Frames(20);
        auto bus = run.engine->Find("Bus (1)").GetComponent<game::ShopManager>();
        ASSERT_TRUE(bus);
        EXPECT_FALSE(bus->isPossesion());
        EXPECT_TRUE(bus->beforeImage.activeSelf());
        EXPECT_EQ(bus->priceText.GetComponent<eng::Text>()->text, "$1000");
        // Limited props say how many may stand at once; unlimited ones carry no label.
        EXPECT_EQ(
            run.engine->Find("Bus (1)").FindChild("LimitTag").GetChild(0).GetComponent<eng::Text>()->text,
            "LIMIT : 3");
        EXPECT_FALSE(run.engine->Find("Sheep (0)").FindChild("LimitTag"));
        run.Click("Bus (1)");
        auto dialog = run.engine->Find("BuySelect").GetComponent<game::BuySelect>();
        ASSERT_TRUE(dialog) << "the dialog is open";
        EXPECT_EQ(dialog->buyText->text, "Add New Object?\n\n<b>Price : $1000</b>");
        EXPECT_EQ(dialog->moneyText->text, "You have : $3000");
        run.Click("BuyYes");
        // 3000 less the price of 1000. Ownership is a separate setting, stored under the button's
        // own name with the value 1.
        EXPECT_EQ(run.engine->settings().GetInt("MONEY", -1), 2000);
        EXPECT_EQ(run.engine->settings().GetInt("Bus (1)", 0), 1);
        EXPECT_EQ(dialog->confirmText->text, "Get New Object!!!");
        EXPECT_EQ(run.controller().modeName, game::createCube::ModeName::Props2);
        // The 1 is the number from "Bus (1)": buying also selects the prop, with no second click.
        EXPECT_EQ(run.controller().propsNum, 1);
        EXPECT_TRUE(bus->checkmark.activeSelf());
        // Offering a dearer prop shows the money line in red, and too little money changes nothing.
        run.Click("BuyOk");
        EXPECT_EQ(run.engine->Find("PropsPanel"), nullptr) << "the first panel is still closed";
        run.Click("Race Car (18)");
        // The dialog reference taken at the first offer is used again, so this relies on the same
        // component serving both offers and refreshing its texts each time.
        EXPECT_EQ(dialog->moneyText->text, "You have : $2000");
        EXPECT_GT(dialog->moneyText->color.r, dialog->moneyText->color.g) << "red";
        run.Click("BuyYes");
        // At 2900 against 2000 the purchase is refused: the confirm text sets price against money,
        // and neither the money nor the flag changes.
        EXPECT_EQ(dialog->confirmText->text, "<b>Price : $2900</b>\n\n<color=red>You Have : $2000</color>");
        EXPECT_EQ(run.engine->settings().GetInt("MONEY", -1), 2000);
        EXPECT_EQ(run.engine->settings().GetInt("Race Car (18)", 0), 0);
    }
    // After a restart the bus is still owned: its button selects it without the dialog.
    GameRun again(data.string());
    again.Frames(2);
    again.Click("openProps2");
    again.Frames(20);
    again.Click("Bus (1)");
    // With the flag at 1 the click skips the dialog, selects the prop and closes the panel.
    EXPECT_EQ(again.engine->Find("BuySelect"), nullptr);
    EXPECT_EQ(again.controller().modeName, game::createCube::ModeName::Props2);
    EXPECT_EQ(again.engine->Find("PropsPanel"), nullptr);
}

TEST(Shop, AFlagThatIsNotOneReadsAsNotOwned) {
    auto data = apptest::TempDir("_shop_flag");
    {
        eng::EngineOptions o;
        o.dataDir = data.string();
        // The temporary engine is gone at the end of this statement, so the flag is written before
        // the run below starts on the same directory. The value 2 separates a test for exactly 1
        // from one for any non-zero value.
        eng::Engine(o).settings().SetInt("Bus (1)", 2);
    }
    GameRun run(data.string());
    run.Frames(2);
    run.Click("openProps2");
    run.Frames(20);
    auto bus = run.engine->Find("Bus (1)").GetComponent<game::ShopManager>();
    ASSERT_TRUE(bus);
    EXPECT_FALSE(bus->isPossesion());
    run.Click("Bus (1)");
    EXPECT_TRUE(run.engine->Find("BuySelect")) << "it is offered for sale";
}

// Through the binary: buying a 1000 prop with 3000 leaves 2000 after a restart; a dearer prop is refused.
TEST(ShopRun, ABoughtPropAndTheMoneySurviveARestartAndADearerPropIsRefused) {
    auto dir = apptest::TempDir();
    gametest::MarkExplanationSeen((dir / "data").string());
    // Each line is a frame number and a click. The first gap of 22 frames lets the panel open,
    // later clicks come four frames apart, and the 50-frame run outlasts the last one at 44.
    const std::string buy =
        "2 click openProps2\n24 click Bus (1)\n28 click BuyYes\n32 click BuyOk\n"
        "36 click Race Car (18)\n40 click BuyYes\n44 click BuyOk\n";
    apptest::WriteFile(dir / "buy.txt", buy);
    auto r = apptest::RunSandbox(dir,
                                 "--headless --scene game --data-dir data --frames 50 --script buy.txt "
                                 "--report first.json");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string first = SettingsOf(apptest::ReadFile(dir / "first.json"));
    EXPECT_NE(first.find("\"MONEY\": 2000"), std::string::npos) << first;
    EXPECT_NE(first.find("\"Bus (1)\": 1"), std::string::npos);
    EXPECT_EQ(first.find("\"Race Car (18)\": 1"), std::string::npos) << "2000 does not buy a 2900 prop";
    // No BuyYes click this time: ownership alone must select the bus.
    apptest::WriteFile(dir / "again.txt", "2 click openProps2\n24 click Bus (1)\n");
    r = apptest::RunSandbox(dir,
                            "--headless --scene game --data-dir data --frames 30 --script again.txt "
                            "--report again.json");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string again = apptest::ReadFile(dir / "again.json");
    EXPECT_NE(SettingsOf(again).find("\"MONEY\": 2000"), std::string::npos);
    EXPECT_NE(again.find("\"modeName\": \"Props2\""), std::string::npos) << "owned: selected at once";
    // A BuyYes button in the report would mean the dialog had opened for a prop already owned.
    EXPECT_EQ(again.find("\"name\": \"BuyYes\""), std::string::npos) << "no dialog";
}

}  // namespace
