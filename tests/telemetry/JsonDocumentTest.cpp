// The analytics client's JSON document: the kind rule, lookups that create or
// answer the null document, comparisons, element and member changes, and
// the text forms with their quirks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/telemetry/JsonTestSupport.h"
#include "zel/telemetry/client/JsonDocument.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;
using telemetry_test::Flat;

// A failed parse is reported together with the text, but the test goes on with whatever document
// came back.
JsonDocument Parsed(const char* text)
{
    JsonDocument document;
    EXPECT_TRUE(ParseJson(document, JsonText(text))) << text;
    return document;
}

TEST(JsonDocumentTest, WritesBackWhatItRead)
{
    // Pairs of input and written form. An empty array loses its kind and comes back as {}, members
    // are sorted by name, and whole numbers lose their fraction and the sign of zero, so 3.0 gives
    // 3 and -0.0 gives 0.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "{}"},
        {R"({"b": 1, "a": 2})", R"({"a":2,"b":1})"},
        {R"({"a": null})", R"({"a":null})"},
        {"[1, null, \"x\"]", R"([1,null,"x"])"},
        {"3.0", "3"},
        {"2.5", "2.5"},
        {"4294967296.0", "4294967296"},
        {"-2147483649", "-2147483649"},
        {"1e300", "1e300"},
        {"-0.0", "0"},
        {"\"\"", "\"\""},
        {"true", "true"},
        {"null", "null"},
        {R"({"a": 1, "a": 2})", R"({"a":2})"},   // a later duplicate wins
        {R"("t\u00e9\u0000x")", "\"t\xC3\xA9\\u0000x\""},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Flat(Parsed(text)), written) << text;
    }
}

TEST(JsonDocumentTest, PrettyTextIndentsByFour)
{
    const JsonDocument document = Parsed(R"({"facets": ["component"], "scope": "C"})");
    EXPECT_EQ(ToJsonText(document), "{\n    \"facets\": [\n        \"component\"\n    ],\n    \"scope\": \"C\"\n}");
    // An empty document has no text at all, which is different from the text "null" of a JSON
    // null.
    EXPECT_EQ(ToJsonText(JsonDocument()), "");
}

TEST(JsonDocumentTest, TextThatIsNoJsonParsesToNull)
{
    // These cover a bare word, an unclosed object, a trailing comma, text after the value, a
    // leading zero and a number too large for a double.
    for (const char* text : {"not json", "{", "[1,]", "{\"a\":1} x", "01", "1e400"}) {
        // The document starts out filled to show that a failed parse replaces the old content with
        // null instead of keeping it.
        JsonDocument document = Parsed("{\"kept\": 1}");
        EXPECT_FALSE(ParseJson(document, JsonText(text))) << text;
        EXPECT_EQ(ToJsonText(document), "null") << text;
        EXPECT_EQ(document.Size(), 0u);
    }
    // Empty text is refused as well, but it leaves an empty document and not the null that
    // malformed text leaves.
    JsonDocument document = Parsed("1");
    EXPECT_FALSE(ParseJson(document, JsonText("")));
    EXPECT_TRUE(document.IsEmpty());
    EXPECT_FALSE(ParseJson(document, JsonText()));
    EXPECT_TRUE(document.IsEmpty());
}

// The whole text is read, zero units included: one is JSON only escaped
// inside a string.
TEST(JsonDocumentTest, ZeroUnitsAreJsonOnlyEscapedInStrings)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes and what follows them; a plain literal would be cut at the
    // first one. In the last two cases the zero is a six-character escape inside a raw string.
    const std::pair<std::string, bool> cases[] = {
        {"\0"s, false},
        {"123\0"s, false},
        {"[1]\0garbage"s, false},
        {"{\"a\":1}\0{"s, false},
        {"\0 1"s, false},
        {"[1,\0 2]"s, false},
        {"{\"a\":\0 1}"s, false},
        {"1 \0 "s, false},
        {"\"a\0b\""s, false},
        {"{\"a\0\": 1}"s, false},
        {R"("a\u0000b")", true},
        {R"({"a\u0000": 1})", true},
    };
    for (const auto& [text, json] : cases) {
        std::string shown;
        for (const char c : text) {
            // Spells a zero byte as \0, so that a failure message shows where it stood.
            shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        }
        JsonDocument document;
        EXPECT_EQ(ParseJson(document, JsonText(text)), json) << shown;
        if (!json) {
            EXPECT_EQ(ToJsonText(document), "null");
        }
    }
    const JsonDocument escaped = Parsed(R"({"a\u0000": "b\u0000c"})");
    // The name has two characters and the value below has three, so a comparison that stopped at
    // the zero would not be enough.
    EXPECT_EQ(escaped.MemberNames(), (std::vector<std::string>{"a\0"s}));
    EXPECT_EQ(escaped.Member(JsonText("a\0"s)).Text().Utf8(), "b\0c"s);
}

TEST(JsonDocumentTest, DeepNestingIsRefusedWithoutACrash)
{
    for (const char open : {'[', '{'}) {
        std::string text;
        // A million levels would exhaust the call stack of a parser that recursed without a limit.
        // Arrays and objects are both tried, as each kind nests in its own way.
        const size_t depth = 1000000;
        for (size_t i = 0; i < depth; ++i) {
            text += open == '[' ? "[" : "{\"a\":";
        }
        text += "1";
        text.append(depth, open == '[' ? ']' : '}');
        JsonDocument document;
        EXPECT_FALSE(ParseJson(document, JsonText(text)));
        EXPECT_EQ(ToJsonText(document), "null");
    }
    // The limit itself is still accepted: exactly kMaxJsonDepth brackets, with an empty array
    // innermost.
    std::string limit(kMaxJsonDepth, '[');
    limit.append(static_cast<size_t>(kMaxJsonDepth), ']');
    JsonDocument document;
    EXPECT_TRUE(ParseJson(document, JsonText(limit)));
}

TEST(JsonDocumentTest, LookupsCreateOrAnswerTheNullDocument)
{
    JsonDocument document;
    const JsonDocument& constant = document;
    // The addresses are compared because a const lookup must answer the one shared null document
    // and add nothing.
    EXPECT_EQ(&constant.Member("a"), &NullJsonDocument());
    EXPECT_TRUE(document.IsEmpty());

    // On a document that can be changed, the lookup alone creates the member, which is then
    // written as null. Read through a const reference where that is unwanted.
    document.Member("a");
    EXPECT_EQ(Flat(document), R"({"a":null})");
    document.Member("b").Member("c");
    EXPECT_EQ(Flat(document.Member("b")), "{\"c\":null}");

    JsonDocument filled;
    filled.Member("x");
    EXPECT_EQ(Flat(filled.Member("x")), "");   // an empty holder writes nothing
    JsonDocument container;
    container.Member("x") = MakeJsonString("y");
    container.RemoveMember("x");
    EXPECT_TRUE(container.IsEmpty());

    JsonDocument array = Parsed("[1, 2]");
    // An index past the end appends a single element and does not fill the gap: asking for 5 in a
    // list of two gives index 2. A negative index appends too.
    JsonDocument& third = array.Element(5);
    EXPECT_TRUE(third.IsEmpty());
    EXPECT_EQ(array.Size(), 3u);
    EXPECT_EQ(array.Element(-1).IsEmpty(), true);
    EXPECT_EQ(array.Size(), 4u);
    EXPECT_EQ(&std::as_const(array).Element(9), &NullJsonDocument());

    JsonDocument both = Parsed(R"({"a": 1, "b": 2})");
    // Puts an element beside the members through the root, a mix that the parser does not produce.
    // Size then answers the 2 members, not the 1 element.
    both.Root()->elements.emplace_back();
    EXPECT_EQ(both.Size(), 2u);   // members count first

    JsonDocument pathed;
    // Missing steps of the path are created on the way, here the object "a" and its member "b".
    pathed.MemberAtPath("a.b") = MakeJsonNumber(1);
    EXPECT_EQ(Flat(pathed), R"({"a":{"b":1}})");
    EXPECT_EQ(&std::as_const(pathed).MemberAtPath("a.b.c"), &NullJsonDocument());
    // The path runs on through "b", which is a number. The changeable lookup then answers the
    // document it was called on, where the const one above answers the null document.
    EXPECT_EQ(&pathed.MemberAtPath("a.b.c"), &pathed);
    EXPECT_EQ(std::as_const(pathed).MemberAtPath("a.b.c", 2).IsEmpty(), true);
    EXPECT_EQ(std::as_const(pathed).MemberAtPath("a/b", -1, "/").AsInt(), 1);
}

TEST(JsonDocumentTest, ScalarReadings)
{
    EXPECT_FALSE(JsonDocument().AsBool());
    EXPECT_TRUE(MakeJsonBool(true).AsBool());
    EXPECT_FALSE(MakeJsonBool(false).AsBool());
    // Text counts as true when it is not empty, whatever it says. An array counts by having
    // elements, so [0] is true.
    EXPECT_TRUE(MakeJsonString("x").AsBool());
    EXPECT_FALSE(MakeJsonString("").AsBool());
    EXPECT_FALSE(MakeJsonNumber(0).AsBool());
    EXPECT_TRUE(Parsed("[0]").AsBool());

    // Fractions are cut towards zero, numbers out of range stop at the nearest limit of the type,
    // and a NaN reads as 0.
    EXPECT_EQ(MakeJsonNumber(-2.9).AsInt(), -2);
    EXPECT_EQ(MakeJsonNumber(1e300).AsInt(), INT32_MAX);
    EXPECT_EQ(MakeJsonNumber(-1e300).AsInt64(), INT64_MIN);
    EXPECT_EQ(MakeJsonNumber(std::nan("")).AsInt64(), 0);
    EXPECT_EQ(MakeJsonString("12").AsInt(), 0);   // strings are not converted
    // The largest 64-bit value has no exact double; both sides round to the same one, 2 to the
    // power of 64.
    EXPECT_EQ(JsonDocument(uint64_t{18446744073709551615u}).AsDouble(), 18446744073709551615.0);
    EXPECT_EQ(JsonDocument(int32_t{-5}).AsInt(), -5);

    EXPECT_EQ(MakeJsonString("abc").Text().CharAt(1), 'b');
    // One past the end answers a zero character instead of reading beyond the text.
    EXPECT_EQ(MakeJsonString("abc").Text().CharAt(3), '\0');
    EXPECT_EQ(MakeJsonNumber(3).Text(), JsonText(""));
    EXPECT_EQ(JsonText(u"\u00e9t\u00e9").Utf8(), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(JsonText("\xC3\xA9t\xC3\xA9").Utf16(), u"\u00e9t\u00e9");
    // A holder without text equals one with empty text, so HasText is needed to tell them apart.
    EXPECT_EQ(JsonText(), JsonText(""));
    EXPECT_TRUE(JsonText() < JsonText("a"));
    // Texts compare in dictionary order, so "ab" comes before "b". Documents holding strings do
    // not: Compare looks at the length first.
    EXPECT_TRUE(JsonText("ab") < JsonText("b"));
    EXPECT_TRUE(JsonText("a") < JsonText("ab"));
    JsonText text("x");
    text = static_cast<const char*>(nullptr);
    EXPECT_FALSE(text.HasText());
}

TEST(JsonDocumentTest, CompareOrdersTotally)
{
    struct Case {
        JsonDocument a;
        JsonDocument b;
        int sign;
    };
    // Containers compare by size before content, so [1] comes before [0,0] although 1 is greater
    // than 0. The pair 0.25 and 0.5 is there because their difference, cut to an integer, would be
    // 0 and make them look equal.
    const Case cases[] = {
        {JsonDocument(), JsonDocument(), 0},
        {JsonDocument(), MakeJsonNumber(0), -1},
        {Parsed(R"({"a":1})"), Parsed(R"({"a":1,"b":1})"), -1},
        {Parsed(R"({"a":1})"), Parsed(R"({"b":1})"), -1},
        {Parsed(R"({"a":2})"), Parsed(R"({"a":1})"), 1},
        {Parsed("[1,2]"), Parsed("[1,2]"), 0},
        {Parsed("[1]"), Parsed("[0,0]"), -1},
        {MakeJsonString("b"), MakeJsonString("aa"), -1},   // by length first
        {MakeJsonString("ab"), MakeJsonString("aa"), 1},
        {MakeJsonNumber(1), MakeJsonString(""), 1},        // the tags decide
        {MakeJsonNumber(0.25), MakeJsonNumber(0.5), -1},
        {MakeJsonNumber(5), MakeJsonNumber(5), 0},
        {Parsed("[]"), Parsed("{}"), 0},
    };
    for (const Case& c : cases) {
        const int order = c.a.Compare(c.b);
        // Reduces the result to -1, 0 or 1, since Compare promises a sign and not a fixed size.
        // The case number comes from the address, so the loop has to take its cases by reference.
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << "case " << (&c - cases);
    }
    // For whole numbers the result is the difference itself, 10 - 3.
    EXPECT_EQ(MakeJsonNumber(10).Compare(MakeJsonNumber(3)), 7);
}

TEST(JsonDocumentTest, FindInsertRemoveMerge)
{
    JsonDocument array = Parsed("[1, \"a\", {\"k\": 2}]");
    // In an array Find answers the index as a number document, or -1 when nothing matches.
    EXPECT_EQ(array.Find(Parsed(R"({"k": 2})")).AsInt(), 2);
    EXPECT_EQ(array.Find(MakeJsonNumber(7)).AsInt(), -1);
    // The last argument refuses duplicates: "a" is already there, so nothing is inserted and the
    // answer is -1. Otherwise the answer is the index used, and 99 in a list of four becomes 4.
    EXPECT_EQ(array.InsertElement(MakeJsonString("a"), 0, true), -1);
    EXPECT_EQ(array.Size(), 3u);
    EXPECT_EQ(array.InsertElement(MakeJsonString("b"), 1, false), 1);
    EXPECT_EQ(array.InsertElement(MakeJsonString("c"), 99, false), 4);
    EXPECT_EQ(Flat(array), R"([1,"b","a",{"k":2},"c"])");
    // A count of -1 removes everything from the start index on, here 4 of the 5 elements.
    EXPECT_EQ(array.RemoveElements(1, -1), 4);
    EXPECT_EQ(Flat(array), "[1]");
    EXPECT_EQ(array.RemoveElements(5, 1), 0);
    // A negative start counts as 0, whereas a start past the end removes nothing.
    EXPECT_EQ(array.RemoveElements(-3, 1), 1);
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.InsertElement(MakeJsonNumber(1), 7, true), 0);
    EXPECT_EQ(Flat(array), "[1]");

    const JsonDocument object = Parsed(R"({"x": 1, "y": "v", "z": "v"})");
    // In an object Find answers the member's name. Both "y" and "z" match, and the first in name
    // order wins; no match gives an empty document.
    EXPECT_EQ(object.Find(MakeJsonString("v")).Text().Utf8(), "y");
    EXPECT_TRUE(object.Find(MakeJsonNumber(9)).IsEmpty());

    JsonDocument text = MakeJsonString("s");
    EXPECT_EQ(text.RemoveMember("s"), 0u);
    EXPECT_TRUE(text.IsEmpty());   // any removal drops a root without members and elements

    JsonDocument target = Parsed(R"({"a": 1})");
    // Without overwriting, the result is false because "a" was already taken, but "b" is still
    // added. A false result therefore does not mean that the target is unchanged.
    EXPECT_FALSE(target.Merge(Parsed(R"({"a": 2, "b": 3})"), false));
    EXPECT_EQ(Flat(target), R"({"a":1,"b":3})");
    EXPECT_TRUE(target.Merge(Parsed(R"({"a": 2})"), true));
    EXPECT_EQ(Flat(target), R"({"a":2,"b":3})");
    JsonDocument empty;
    // An empty target takes the source over whole, whatever its kind, so the array stays an array.
    EXPECT_TRUE(empty.Merge(Parsed("[1]"), false));
    EXPECT_EQ(Flat(empty), "[1]");
    EXPECT_TRUE(target.Merge(JsonDocument(), false));
    EXPECT_EQ(target.MemberNames(), (std::vector<std::string>{"a", "b"}));
}

TEST(JsonDocumentTest, CopiesAreDeepAndMovesEmpty)
{
    JsonDocument original = Parsed(R"({"a": [1, 2]})");
    JsonDocument copy = original;
    // Changes a nested element, as a copy that shared its inner parts would alter the original
    // too.
    copy.Member("a").Element(0) = MakeJsonNumber(9);
    EXPECT_EQ(Flat(original), R"({"a":[1,2]})");
    JsonDocument moved = std::move(copy);
    EXPECT_TRUE(copy.IsEmpty());   // NOLINT: moved-from is empty by contract
    EXPECT_EQ(Flat(moved), R"({"a":[9,2]})");

    // Assigning a part of a document to the document itself.
    moved = moved.Member("a");
    EXPECT_EQ(Flat(moved), "[9,2]");
    // The source lies inside the value being replaced, so it must be taken out before the old tree
    // is released. The array [9,2] becomes its own second element.
    moved = std::move(moved.Element(1));
    EXPECT_EQ(Flat(moved), "2");
    JsonDocument& self = moved;
    moved = self;
    EXPECT_EQ(Flat(moved), "2");
}

}  // namespace
