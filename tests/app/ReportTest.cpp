// The run report: every key in its fixed order, values taken from the engine, and JSON text that
// tools can read back exactly (escaped strings, round-tripping numbers).

#include <gtest/gtest.h>

#include <charconv>

#include "engine/platform/EngineFactory.h"
#include "engine/platform/JsonWriter.h"
#include "engine/platform/Report.h"
#include "support/AppTestSupport.h"

namespace {

using eng::JsonWriter;

// HasEveryKeyInOrder walks this array and needs each key to sit after the one before it, so the
// order here matters as much as the names. "objects" is left out because it is written only when
// Build gets true as its second argument.
const char* const kKeys[] = {"frame", "time",    "unscaledTime", "timeScale", "gravity",     "fixedDeltaTime",
                             "scene", "statics", "settings",     "camera",    "countsByTag", "countsByName",
                             "ui"};

/// Position of a top-level key in pretty-printed report text, or npos.
size_t TopKey(const std::string& report, const std::string& key) {
    // The line break and exactly two spaces tie the match to the first nesting level. A nested key
    // has more spaces before its quote, and a line break inside a string value is written escaped,
    // so neither can match.
    return report.find("\n  \"" + key + "\": ");
}

class ReportTest : public ::testing::Test {
  protected:
    // Builds a headless engine holding one small scene whose objects the tests count: two "Box"
    // objects tagged Block, one Camera, one inactive object and one child.
    ReportTest() {
        eng::AppConfig c;
        c.headless = true;
        c.dataDir = apptest::TempDir().string();
        engine = eng::CreateEngine(c);
        engine->log().SetEcho(false);
        engine->scenes().AddScene("lab", [](eng::Engine& e) {
            eng::SceneObject cam = e.CreateObject("Rig");
            cam.SetTag("Camera");
            cam.SetPosition({1, 2, 3});
            e.CreateObject("Box").SetTag("Block");
            e.CreateObject("Box").SetTag("Block");
            e.CreateObject("Hidden").SetActive(false);
            // The parent makes this a non-root object: it still counts as the one active Untagged
            // object, but it gets no entry of its own in the object list.
            e.CreateObject("Child", e.Find("Rig"));
        });
        // Loading here puts the scene in place before any frame runs, which
        // WritesFilesAndReportsFailure relies on, as it never calls RunFrame.
        engine->scenes().LoadNow(0);
    }
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(ReportTest, HasEveryKeyInOrder) {
    engine->RunFrame();
    std::string r = eng::Report::Build(*engine, false);
    // Zero works as the start because the text opens with a brace, so even the first key is found
    // at index 1 or later.
    size_t last = 0;
    for (const char* key : kKeys) {
        size_t at = TopKey(r, key);
        // Stops at the first missing key; storing npos in `last` would make every later comparison
        // fail too.
        ASSERT_NE(at, std::string::npos) << key << "\n" << r;
        EXPECT_GT(at, last) << key;
        last = at;
    }
    EXPECT_EQ(TopKey(r, "objects"), std::string::npos);
    EXPECT_EQ(r.front(), '{');
    EXPECT_EQ(r.substr(r.size() - 2), "}\n");
    std::string withObjects = eng::Report::Build(*engine, true);
    EXPECT_GT(TopKey(withObjects, "objects"), TopKey(withObjects, "ui"));
}

TEST_F(ReportTest, ValuesComeFromTheEngine) {
    // Set before the frames so that both are scaled: two steps of 1/60 s give 0.0333 unscaled and
    // 0.0167 scaled.
    engine->time().SetTimeScale(0.5f);
    engine->RunFrame();
    engine->RunFrame();
    engine->settings().SetInt("quality", 2);
    engine->settings().SetFloat("volume", 0.75f);
    // The four entries cover an integer, a string that needs escaping, a bool and a double.
    engine->reportStatics().Add("materialCounter", [] { return eng::ReportStatics::Value{int64_t{12}}; });
    engine->reportStatics().Add("modeName",
                                [] { return eng::ReportStatics::Value{std::string("Cube \"big\"")}; });
    engine->reportStatics().Add("isCinemaMode", [] { return eng::ReportStatics::Value{true}; });
    engine->reportStatics().Add("zoom", [] { return eng::ReportStatics::Value{1.5}; });
    std::string r = eng::Report::Build(*engine, true);
    // The comma or line break at the end of a part belongs to the match. "zoom" and "volume" must
    // close their objects, being last both in the order added and by name.
    for (const char* part : {
             "\"frame\": 2,",
             "\"time\": 0.016666666666666666,",
             "\"unscaledTime\": 0.03333333333333333,",
             "\"timeScale\": 0.5,",
             "\"scene\": \"lab\",",
             "\"materialCounter\": 12,",
             "\"modeName\": \"Cube \\\"big\\\"\",",
             "\"isCinemaMode\": true,",
             "\"zoom\": 1.5\n",
             "\"quality\": 2,",
             "\"volume\": 0.75\n",
             "\"position\": [1, 2, 3],",
             "\"rotation\": [0, 0, 0, 1]\n",
             "\"Block\": 2,",
             "\"Camera\": 1,",
             "\"Untagged\": 1\n",  // Child; Hidden is inactive
             "\"Box\": 2,",
             "\"ui\": []",
         })
        EXPECT_NE(r.find(part), std::string::npos) << part << "\n" << r;
    EXPECT_EQ(r.find("Hidden"), std::string::npos);
    // Root objects only, each with its pose and velocity.
    EXPECT_NE(r.find("\"name\": \"Rig\""), std::string::npos);
    // The search includes the "name" key, so Child's own entry in countsByName does not trip it.
    EXPECT_EQ(r.find("\"name\": \"Child\""), std::string::npos);
    EXPECT_NE(r.find("\"velocity\": [0, 0, 0]"), std::string::npos);
}

TEST_F(ReportTest, WritesFilesAndReportsFailure) {
    auto dir = apptest::TempDir("_files");
    EXPECT_TRUE(eng::Report::Write(*engine, (dir / "r.json").string(), false));
    // Nothing runs between the two calls, so a second Build must give the very text that was
    // written.
    EXPECT_EQ(apptest::ReadFile(dir / "r.json"), eng::Report::Build(*engine, false));
    // The parent directories do not exist, and Write answers with false instead of creating them.
    EXPECT_FALSE(eng::Report::Write(*engine, (dir / "no" / "such" / "r.json").string(), false));
}

TEST(JsonWriter, EscapesStrings) {
    EXPECT_EQ(JsonWriter::Quote("plain"), "\"plain\"");
    EXPECT_EQ(JsonWriter::Quote("a\"b\\c/d"), "\"a\\\"b\\\\c/d\"");
    EXPECT_EQ(JsonWriter::Quote("\n\r\t\b\f"), "\"\\n\\r\\t\\b\\f\"");
    EXPECT_EQ(JsonWriter::Quote(std::string("\x01\x1f\0", 3)), "\"\\u0001\\u001f\\u0000\"");
    EXPECT_EQ(JsonWriter::Quote("\xc3\xa9\xe2\x82\xac"), "\"\xc3\xa9\xe2\x82\xac\"");  // UTF-8 passes through
}

TEST(JsonWriter, NumbersRoundTripAndNonFiniteIsNull) {
    // The values probe the edges of float: 16777217 is not representable and is stored as
    // 16777216, 3.4e38 is close to the maximum, and 1e-45f becomes the smallest subnormal.
    for (float f : {0.1f, 1.0f / 3.0f, -2.5e-30f, 3.4e38f, 16777217.0f, -0.0f, 1e-45f}) {
        std::string t = JsonWriter::FloatText(f);
        float back = 0;
        auto r = std::from_chars(t.data(), t.data() + t.size(), back);
        // The parse must use up the whole text; a rest would mean that more than a number was
        // written.
        EXPECT_EQ(r.ptr, t.data() + t.size()) << t;
        EXPECT_EQ(back, f) << t;
        EXPECT_EQ(t.find(','), std::string::npos) << t;
    }
    for (double d : {0.1, 1.0 / 3.0, 1e300, 123456789.125}) {
        std::string t = JsonWriter::DoubleText(d);
        double back = 0;
        std::from_chars(t.data(), t.data() + t.size(), back);
        EXPECT_EQ(back, d) << t;
    }
    // Whole numbers read as integers, however many zeros they end in.
    EXPECT_EQ(JsonWriter::FloatText(100000.0f), "100000");
    EXPECT_EQ(JsonWriter::DoubleText(-3000000.0), "-3000000");
    // Written out in plain digits this value would take 301 characters.
    EXPECT_NE(JsonWriter::DoubleText(1e300).find('e'), std::string::npos);  // huge ones stay short
    // JSON has no literal for infinity or NaN, so null keeps the document parseable.
    EXPECT_EQ(JsonWriter::FloatText(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(JsonWriter::DoubleText(std::nan("")), "null");
    // NumberText takes a number already in text form. Text that is not a finite number becomes
    // null, so a bad value cannot break the array around it.
    JsonWriter w;
    w.BeginArray();
    w.NumberText("7");
    w.NumberText("100000");
    w.NumberText("0.25");
    w.NumberText("inf");
    w.NumberText("abc");
    w.EndArray();
    EXPECT_EQ(w.text(), "[\n  7,\n  100000,\n  0.25,\n  null,\n  null\n]\n");
}

TEST(JsonWriter, NestsObjectsAndArrays) {
    JsonWriter w;
    w.BeginObject();
    w.Key("a");
    w.BeginArray();
    w.EndArray();
    w.Key("b");
    w.BeginObject();
    w.Key("c");
    // FloatArray stays on one line, unlike an array opened with BeginArray, which puts each
    // element on its own line.
    w.FloatArray({1, 2.5f});
    w.EndObject();
    w.EndObject();
    EXPECT_EQ(w.text(), "{\n  \"a\": [],\n  \"b\": {\n    \"c\": [1, 2.5]\n  }\n}\n");
}

}  // namespace
