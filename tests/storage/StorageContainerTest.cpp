/*
 * Pins down how the container stores named values as text, converts them on reading and exchanges
 * them with the level file as "prop" elements. Most tests add values, then check a typed getter,
 * the exact XML text or a container rebuilt from that XML. Getters report trouble in two ways at
 * once, through a default return value and through an error kept in the container, so the tests
 * check both. Conversion depends on the getter called, not on the kind that was added.
 */
#include "game/storage/StorageContainer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <pugixml.hpp>
#include <string>

namespace game {
namespace {

// Parses `xml` as the content of a "go" element (as the level store nests it) with the default
// parser options, and fills a new container from it.
StorageContainer FromGoContent(const std::string& xml) {
    // ToXml yields sibling elements without a root, and a document needs one, hence the wrapping.
    // The document is destroyed on return, so callers read the container after its nodes are gone.
    // The parse check is an EXPECT because a fatal assertion cannot be used in a function that
    // returns a value.
    pugi::xml_document doc;
    std::string wrapped = "<go>" + xml + "</go>";
    pugi::xml_parse_result parsed = doc.load_string(wrapped.c_str());
    EXPECT_TRUE(parsed) << parsed.description() << " in " << wrapped;
    StorageContainer c;
    c.FromXml(doc.child("go"));
    return c;
}

StorageContainer RoundTrip(const StorageContainer& c) {
    return FromGoContent(c.ToXml());
}

// Makes a new shared list on each call, so two calls with equal items give equal contents but
// different pointers.
StringListPtr List(std::initializer_list<std::string> items) {
    return std::make_shared<StringList>(items);
}

TEST(StorageContainer, EveryKindSurvivesXmlRoundTrip) {
    StorageContainer c;
    c.AddBool("b", true);
    // This is also what GetInt16 returns for a missing name, so the getter alone cannot prove that
    // the value survived; the count and error checks below do.
    c.AddInt16("i16", -32768);
    c.AddInt32("i32", 2147483647);
    // The float values here have at most seven significant digits, so the stored text can hold
    // them exactly enough for the equality checks.
    c.AddFloat("f", -1.234568e-20f);
    c.AddString("s", "a \"quoted\" & <tagged> text");
    c.AddVector2("v2", {1.5f, -2.0f});
    c.AddVector3("v3", {0.0001f, 1e7f, -0.5f});
    c.AddQuaternion("q", {0, 0.7071068f, 0, 0.7071068f});
    c.AddStringList("l", List({"a", "b & <c>"}));

    StorageContainer back = RoundTrip(c);
    EXPECT_EQ(back.Count(), c.Count());
    EXPECT_TRUE(back.GetBool("b"));
    EXPECT_EQ(back.GetInt16("i16"), -32768);
    EXPECT_EQ(back.GetInt32("i32"), 2147483647);
    EXPECT_EQ(back.GetFloat("f"), -1.234568e-20f);
    EXPECT_EQ(back.GetString("s"), "a \"quoted\" & <tagged> text");
    // Two-component vectors come back as a Vector3 whose z is 0.
    EXPECT_EQ(back.GetVector2("v2"), eng::Vector3(1.5f, -2.0f, 0));
    EXPECT_EQ(back.GetVector3("v3"), eng::Vector3(0.0001f, 1e7f, -0.5f));
    EXPECT_EQ(back.GetQuaternion("q"), eng::Quaternion(0, 0.7071068f, 0, 0.7071068f));
    // Compares the contents, because the rebuilt container holds a list of its own.
    EXPECT_EQ(*back.GetStringList("l"), (StringList{"a", "b & <c>"}));
    EXPECT_EQ(back.Error(), StorageError::None) << back.ErrorMessage();
    // Known tags are kept, so writing the read-back container gives the same text.
    EXPECT_EQ(back.ToXml(), c.ToXml());
}

TEST(StorageContainer, FloatsRoundTripToSevenDigits) {
    StorageContainer c;
    c.AddFloat("f", 1.23456789f);
    c.AddVector3("pos", {0.000012345f, 123456789.0f, -0.0f});
    // No XML is involved yet: the rounding to seven digits already happens between Add and Get.
    EXPECT_EQ(c.GetFloat("f"), 1.234568f);
    // Small and large magnitudes switch to exponent form, and negative zero is written as plain 0.
    // Only this text check shows the lost sign, since -0 and 0 compare equal as floats.
    EXPECT_EQ(c.Find("pos")->Value(), "1.2345E-05,1.234568E+08,0");
    EXPECT_EQ(RoundTrip(c).GetVector3("pos"), eng::Vector3(0.000012345f, 123456800.0f, 0));
}

TEST(StorageContainer, WritesPropElementsInInsertionOrderWithoutWhitespace) {
    StorageContainer c;
    c.SetNameSceneObject("Cube(Clone)");
    // The object name does not count as a property, so the output is still empty.
    EXPECT_EQ(c.ToXml(), "");
    c.AddVector3("pos", {1.5f, 0.5f, -2.0f});
    c.AddQuaternion("rot", {0, 0, 0, 1});
    c.AddString("note", "say \"hi\" & <go>");
    c.AddStringList("tags", List({"x", "y"}));
    c.AddStringList("none", List({}));
    // List items become child elements and the value attribute stays empty. An empty list still
    // gets its element, which keeps it distinct from a name that was never added. The angle
    // brackets inside the type tag are escaped like those in any value.
    EXPECT_EQ(
        c.ToXml(),
        R"(<prop name="pos" value="1.5,0.5,-2" valuetype="Corvane.Vector3"></prop>)"
        R"(<prop name="rot" value="0,0,0,1" valuetype="Corvane.Quaternion"></prop>)"
        R"(<prop name="note" value="say &quot;hi&quot; &amp; &lt;go&gt;" valuetype="System.String"></prop>)"
        R"(<prop name="tags" value="" valuetype="System.Collections.Generic.List&lt;string&gt;">)"
        R"(<item>x</item><item>y</item></prop>)"
        R"(<prop name="none" value="" valuetype="System.Collections.Generic.List&lt;string&gt;"></prop>)");
}

TEST(StorageContainer, ScalarTextForms) {
    StorageContainer c;
    c.AddBool("t", true);
    c.AddBool("f", false);
    c.AddInt16("s", -123);
    c.AddInt32("i", 2147483647);
    c.AddVector2("v", {0.25f, -3.0f});
    // Booleans are capitalised, and a Vector2 writes two components although its getter returns
    // three.
    EXPECT_EQ(c.ToXml(), R"(<prop name="t" value="True" valuetype="System.Boolean"></prop>)"
                         R"(<prop name="f" value="False" valuetype="System.Boolean"></prop>)"
                         R"(<prop name="s" value="-123" valuetype="System.Int16"></prop>)"
                         R"(<prop name="i" value="2147483647" valuetype="System.Int32"></prop>)"
                         R"(<prop name="v" value="0.25,-3" valuetype="Corvane.Vector2"></prop>)");
}

TEST(StorageContainer, MissingNamesGiveKindDefaultsWithoutError) {
    StorageContainer c;
    EXPECT_FALSE(c.ContainsKey("x"));
    EXPECT_FALSE(c.GetBool("x"));
    // Missing numbers read as the lowest value of their type. A stored lowest value looks the
    // same, so ContainsKey is what tells the two apart.
    EXPECT_EQ(c.GetInt16("x"), -32768);
    EXPECT_EQ(c.GetInt32("x"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(c.GetFloat("x"), -3.4028235e38f);
    EXPECT_EQ(c.GetString("x"), "");
    EXPECT_EQ(c.GetVector2("x"), eng::Vector3(0, 0, 0));
    EXPECT_EQ(c.GetVector3("x"), eng::Vector3(0, 0, 0));
    EXPECT_EQ(c.GetQuaternion("x"), eng::Quaternion(0, 0, 0, 1));
    StringListPtr list = c.GetStringList("x");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
    // The first list is still held here, so a second one cannot reuse its address and the pointers
    // must differ.
    EXPECT_NE(c.GetStringList("x"), list) << "a new list each time";
    EXPECT_EQ(c.Error(), StorageError::None);
}

// One stored text read by one getter: what it yields and which failure it records.
struct GetCase {
    const char* text;
    // Takes the container by const reference, yet the error is checked afterwards: getters record
    // failures even on a const container.
    std::function<bool(const StorageContainer&)> readsAsExpected;
    StorageError error;
};

TEST(StorageContainer, GetsParseStoredTextWhateverKindWasAdded) {
    using C = const StorageContainer&;
    // Vectors ignore surplus components, even unreadable ones, but too few or an empty one is a
    // Parse error. A comma is never a decimal point, so "1,5" is no float. Well-formed numbers
    // beyond the type's range give Overflow instead: 40000 exceeds the Int16 limit of 32767, and
    // 1E+39 exceeds the float limit of about 3.4E+38. Booleans ignore case and outer spaces but
    // refuse "1". Asking for a list where text is stored gives an empty list and no error.
    const GetCase cases[] = {
        {"5", [](C c) { return c.GetFloat("p") == 5.0f; }, StorageError::None},
        {"1,2,3,4", [](C c) { return c.GetVector3("p") == eng::Vector3(1, 2, 3); }, StorageError::None},
        {"1,2,3", [](C c) { return c.GetVector2("p") == eng::Vector3(1, 2, 0); }, StorageError::None},
        {"1,2,3,junk", [](C c) { return c.GetVector3("p") == eng::Vector3(1, 2, 3); }, StorageError::None},
        {" 1 , 2 ,3", [](C c) { return c.GetVector3("p") == eng::Vector3(1, 2, 3); }, StorageError::None},
        {"1.5,2", [](C c) { return c.GetString("p") == "1.5,2"; }, StorageError::None},
        {" tRUE ", [](C c) { return c.GetBool("p"); }, StorageError::None},
        {"1.5", [](C c) { return c.GetInt32("p") == INT32_MIN; }, StorageError::Parse},
        {"40000", [](C c) { return c.GetInt16("p") == -32768; }, StorageError::Overflow},
        {"3000000000", [](C c) { return c.GetInt32("p") == INT32_MIN; }, StorageError::Overflow},
        {"abc", [](C c) { return c.GetFloat("p") == -3.4028235e38f; }, StorageError::Parse},
        {"1,5", [](C c) { return c.GetFloat("p") == -3.4028235e38f; }, StorageError::Parse},
        {"1", [](C c) { return !c.GetBool("p"); }, StorageError::Parse},
        {"1,2", [](C c) { return c.GetVector3("p") == eng::Vector3(); }, StorageError::Parse},
        {"", [](C c) { return c.GetVector2("p") == eng::Vector3(); }, StorageError::Parse},
        {"1,,3", [](C c) { return c.GetVector3("p") == eng::Vector3(); }, StorageError::Parse},
        {"1,2,3", [](C c) { return c.GetQuaternion("p") == eng::Quaternion(); }, StorageError::Parse},
        {"1,2,x,4", [](C c) { return c.GetQuaternion("p") == eng::Quaternion(); }, StorageError::Parse},
        {"1,2,1E+39", [](C c) { return c.GetVector3("p") == eng::Vector3(); }, StorageError::Overflow},
        {"1,2", [](C c) { return c.GetStringList("p")->empty(); }, StorageError::None},
    };
    for (const GetCase& g : cases) {
        // Each row needs its own container, because an error once recorded stays and would hide
        // the result of later rows.
        StorageContainer c;
        c.AddString("p", g.text);
        // The getter has to run before the error is read, since the conversion is what records it.
        EXPECT_TRUE(g.readsAsExpected(c)) << '"' << g.text << '"';
        EXPECT_EQ(c.Error(), g.error) << '"' << g.text << '"';
        EXPECT_EQ(c.GetString("p"), g.text) << "a failed get changes nothing";
    }
}

TEST(StorageContainer, FirstFailureIsKept) {
    StorageContainer c;
    c.AddString("a", "x");
    // 99999 does not fit an Int16 and would be recorded as Overflow if it were read first, so the
    // order of the two gets decides the outcome.
    c.AddString("b", "99999");
    c.GetFloat("a");
    c.GetInt16("b");
    EXPECT_EQ(c.Error(), StorageError::Parse);
    // The message quotes the name of the property that failed first.
    EXPECT_NE(c.ErrorMessage().find("\"a\""), std::string::npos) << c.ErrorMessage();
}

TEST(StorageContainer, DuplicateAddIsRefusedAndChangesNothing) {
    StorageContainer c;
    ASSERT_NE(c.Add("pos", "1,2,3", ValueKind::Vector3), nullptr);
    // The typed adders return nothing to check here, so the refusal shows in the recorded error;
    // Add reports it by returning null.
    c.AddFloat("pos", 7.0f);
    EXPECT_EQ(c.Error(), StorageError::DuplicateKey);
    EXPECT_EQ(c.Add("pos", List({"x"})), nullptr);
    EXPECT_EQ(c.Count(), 1u);
    // Value and kind are both checked, as a refused add must not replace one and leave the other.
    EXPECT_EQ(c.GetVector3("pos"), eng::Vector3(1, 2, 3));
    EXPECT_EQ(c.Find("pos")->ValueType(), ValueKind::Vector3);
}

TEST(StorageContainer, StringListSharesTheHandedList) {
    StorageContainer c;
    StringListPtr list = List({"a"});
    c.AddStringList("l", list);
    // The container holds the same list object, so a change made after the add is visible through
    // it, and ToXml below writes both items.
    list->push_back("b");
    EXPECT_EQ(c.GetStringList("l"), list);
    EXPECT_EQ(c.Find("l")->Value(), "");
    EXPECT_EQ(*RoundTrip(c).GetStringList("l"), (StringList{"a", "b"}));
    // A null list is accepted and reads back as an empty one, so callers of the container's getter
    // can dereference the result.
    c.AddStringList("null", nullptr);
    EXPECT_TRUE(c.GetStringList("null")->empty());
    EXPECT_EQ(c.Find("f"), nullptr);
    c.AddFloat("f", 1);
    // The property's own getter returns null when it holds no list, unlike the container's getter,
    // which gives an empty list.
    EXPECT_EQ(c.Find("f")->GetStringList(), nullptr);
}

TEST(StorageContainer, TextThatXmlWouldNormaliseSurvives) {
    // Attribute values lose tabs and line breaks and parsers drop whitespace-only element text
    // unless they are written as character references.
    const std::string awkward = "line1\nline2\r\n\ttab 'single' \"double\" &amp; <b>";
    StorageContainer c;
    c.AddString("s", awkward);
    // Names are written as attributes too, so they need the same escaping as values. The text
    // contains a literal "&amp;", which must come back as five characters and not as a single
    // ampersand.
    c.AddString(awkward, "key with markup");
    // Blank and empty items must keep their places, or the later items would shift.
    c.AddStringList("l", List({"  ", "", " padded ", awkward}));
    StorageContainer back = RoundTrip(c);
    EXPECT_EQ(back.GetString("s"), awkward);
    EXPECT_EQ(back.GetString(awkward), "key with markup");
    EXPECT_EQ(*back.GetStringList("l"), (StringList{"  ", "", " padded ", awkward}));
}

TEST(StorageContainer, FromXmlKeepsFirstOfAName) {
    StorageContainer c = FromGoContent(R"(<prop name="pos" value="1,2,3" valuetype="Corvane.Vector3"/>)"
                                       R"(<prop name="pos" value="9,9,9" valuetype="Corvane.Vector3"/>)");
    EXPECT_EQ(c.Count(), 1u);
    EXPECT_EQ(c.GetVector3("pos"), eng::Vector3(1, 2, 3));
    // A repeated name in a file is dropped silently, while a repeated Add records DuplicateKey.
    EXPECT_EQ(c.Error(), StorageError::None);
}

TEST(StorageContainer, FromXmlSkipsWhatIsNotAProperty) {
    StorageContainer c = FromGoContent(
        "text before<!-- a comment --><?pi x?>"
        R"(<prop value="1"/>)"                                // no name
        R"(<prop name="noValue" valuetype="System.Int32"/>)"  // no value
        R"(<prop name="bare" value="2"/>)"                    // no valuetype
        R"(<prop name="odd" value="3" valuetype="Some.Other"><item>x</item></prop>)"
        R"(<prop name="empty" value="" valuetype=""/>)"
        R"(<prop name="list" value="ignored" valuetype="System.Collections.Generic.List&lt;string&gt;">)"
        R"(text<item>a<!--c-->b<![CDATA[<c>]]></item><other>z</other><item/></prop>)"
        R"(<prop name="nolist" value="" valuetype="System.Collections.Generic.List&lt;string&gt;"/>)"
        "trailing text");
    // The five are bare, odd, empty, list and nolist. A name and a value attribute are required,
    // though the value may be empty; the type tag is optional.
    EXPECT_EQ(c.Count(), 5u);
    EXPECT_FALSE(c.ContainsKey("noValue"));
    // Without a type tag the text still converts, because getters work from the text alone.
    EXPECT_EQ(c.GetInt32("bare"), 2);
    EXPECT_EQ(c.Find("bare")->ValueType(), ValueKind::None);
    EXPECT_EQ(c.Find("odd")->ValueType(), ValueKind::None);
    // The item child is ignored here, since only the list type tag makes a property hold a list.
    EXPECT_EQ(c.Find("odd")->GetStringList(), nullptr);
    EXPECT_EQ(c.GetString("empty"), "");
    // The pieces "a", "b" and the CDATA text join into one string across the comment. The element
    // called other is skipped, and the empty item counts as an empty string.
    EXPECT_EQ(*c.GetStringList("list"), (StringList{"ab<c>", ""}));
    EXPECT_EQ(c.GetString("list"), "ignored");
    EXPECT_TRUE(c.GetStringList("nolist")->empty());
    EXPECT_EQ(c.Find("nolist")->ValueType(), ValueKind::StringList);
    // Unknown and missing tags are written back empty.
    EXPECT_EQ(FromGoContent(R"(<prop name="bare" value="2"/>)").ToXml(),
              R"(<prop name="bare" value="2" valuetype=""></prop>)");
}

TEST(StorageContainer, FromXmlOfNullOrDeepNodesIsSafe) {
    StorageContainer c;
    // A null node is what pugixml returns for a child that does not exist, so a lookup that found
    // nothing can be passed straight in.
    c.FromXml(pugi::xml_node());
    EXPECT_EQ(c.Count(), 0u);

    // A damaged file with very deep nesting inside an item.
    std::string deep;
    // Collecting the text with one call per level would go 20000 calls deep here and could exhaust
    // the stack.
    for (int i = 0; i < 20000; ++i) deep += "<d>";
    deep += "leaf";
    for (int i = 0; i < 20000; ++i) deep += "</d>";
    StorageContainer d = FromGoContent(
        R"(<prop name="l" value="" valuetype="System.Collections.Generic.List&lt;string&gt;"><item>)" + deep +
        "</item></prop>");
    // Text at any depth belongs to the item, while the nested tags themselves leave no trace.
    EXPECT_EQ(*d.GetStringList("l"), (StringList{"leaf"}));
}

TEST(StorageContainer, NameSceneObjectIsNotWritten) {
    StorageContainer c;
    EXPECT_EQ(c.NameSceneObject(), "");
    // The name lives in memory only, so a container rebuilt from the XML does not get it back.
    c.SetNameSceneObject("Cube(Clone)5");
    EXPECT_EQ(c.NameSceneObject(), "Cube(Clone)5");
    EXPECT_EQ(c.ToXml(), "");
}

}  // namespace
}  // namespace game
