// Every building block the panels offer survives a save and a load (in a new process, through the real
// binary) with its pose and its numbered name; the content registers no template name twice, and the
// engine refuses a second template under a taken name.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "StorageFixture.h"
#include "content/Scenes.h"
#include "content/storage/CraftBlocks.h"
#include "game/storage/CubePersistable.h"
#include "support/GameRunSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(PanelBlocks, ContentRegistersNoTemplateNameTwiceAndEveryPanelBlockIsSaveable) {
    eng::EngineOptions o;
    o.dataDir = apptest::TempDir("_data").string();
    eng::Engine e(o);
    e.log().SetEcho(false);
    std::vector<std::string> errors;
    e.log().AddListener([&](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Error) errors.push_back(line);
    });
    content::RegisterScenes(e);
    EXPECT_TRUE(errors.empty()) << errors.front();
    int blocks = 0;
    for (const content::CraftEntry& entry : content::CraftEntries()) {
        eng::SceneObject t = e.FindTemplate(entry.templateName);
        ASSERT_TRUE(t) << entry.templateName;
        if (!t.CompareTag("Craft")) continue;
        ++blocks;
        EXPECT_TRUE(t.GetComponent<game::CubePersistable>()) << entry.templateName << " would not be saved";
    }
    EXPECT_GE(blocks, 16);

    // A second registration under a taken name is refused with an error; the first template stays.
    eng::SceneObject first = e.FindTemplate("CraftWood");
    errors.clear();
    EXPECT_FALSE(e.CreateTemplate("CraftWood"));
    EXPECT_EQ(e.FindTemplate("CraftWood"), first);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CraftWood"), std::string::npos);
}

TEST(PanelBlocks, EveryPanelBlockRoundTripsWithPoseAndName) {
    // Each block: open the panel, pick the block, close the panel, press a floor point of its own.
    std::string script;
    int frame = 5, i = 0;
    for (const content::CraftEntry& entry : content::CraftEntries()) {
        if (entry.propNumber > 15) continue;  // the bomb and the explosive are not blocks
        int x = 300 + (i % 8) * 90, y = 440 + (i / 8) * 90;
        script += std::to_string(frame) + " click openProps3\n" + std::to_string(frame + 16) +
                  " click Craft (" + std::to_string(entry.propNumber) + ")\n" + std::to_string(frame + 18) +
                  " click closeProps3\n" + std::to_string(frame + 34) + " down " + std::to_string(x) + " " +
                  std::to_string(y) + "\n" + std::to_string(frame + 35) + " up\n";
        frame += 40;
        ++i;
    }
    script += std::to_string(frame) + " click OpenSave\n" + std::to_string(frame + 5) + " click SaveSlot2\n" +
              std::to_string(frame + 10) + " click ConfirmSave\n";
    auto dir = apptest::TempDir();
    gametest::MarkExplanationSeen((dir / "data").string());
    auto run = [&](const std::string& text, int frames, const std::string& report) {
        apptest::WriteFile(dir / "script.txt", text);
        auto r = apptest::RunSandbox(dir, "--headless --scene game --data-dir data --frames " +
                                              std::to_string(frames) +
                                              " --script script.txt --report-objects --report " + report);
        gametest::GameReport rep;
        rep.status = r.status;
        rep.err = r.err;
        rep.text = apptest::ReadFile(dir / report);
        return rep;
    };
    gametest::GameReport saved = run(script, frame + 20, "saved.json");
    ASSERT_EQ(saved.status, 0) << saved.err;
    std::map<std::string, gametest::ReportObject> before;
    for (const gametest::ReportObject& o : saved.Objects())
        if (o.tag == "Craft") before[o.name] = o;
    ASSERT_EQ(before.size(), 16u) << "every block was placed";

    gametest::GameReport loaded =
        run("5 click OpenLoad\n10 click LoadSlot2\n15 click ConfirmLoad\n", 30, "loaded.json");
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    std::map<std::string, gametest::ReportObject> after;
    for (const gametest::ReportObject& o : loaded.Objects())
        if (o.tag == "Craft") after[o.name] = o;
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, o] : before) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(after.count(name)) << "restored under its saved name";
        const gametest::ReportObject& back = after[name];
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(back.position[k], o.position[k], 1e-4);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(back.rotation[k], o.rotation[k], 1e-4);
    }
    EXPECT_EQ(loaded.Static("materialCounter"), 16);
}

}  // namespace
