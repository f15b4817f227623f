// StringUtil's JSON check and pretty printing.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TextHelpers.h"
#include "zel/core/StringUtil.h"
#include "zel/events/Exception.h"

namespace Zel {
namespace {

using test::Std;
using test::Bytes;

// Builds balanced arrays: a depth of 2 gives "[[]]".
std::string Nested(size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(StringUtilJSON, ValidityTable)
{
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {R"({"a":1})", true},
        {" [1, 2] ", true},
        {"\t\r\n{}\n", true},
        {"1", true},
        {R"("text")", true},
        {"null", true},
        {R"({"a":1} x)", false},
        {R"({"a":1,})", false},
        {"// c\n{}", false},
        {"/* c */ {}", false},
        {"", false},
        {"   ", false},
        {"{} {}", false},
        {"[1,]", false},
        {"nul", false},
        {"'a'", false},
        {"\"\xff\"", false},                              // ill-formed UTF-8 in a string
        {std::string("{\"a\":1}\0 garbage", 16), true},   // only the text before a zero byte counts
        {std::string("\0{}", 3), false},
    };
    for (const auto& c : cases) {
        // The text passes with its full length, zeros included, so cutting at the zero is the
        // function's own work. In the 16-character case the 7 characters before the zero are a
        // whole object; in the last case nothing precedes it.
        EXPECT_EQ(StringUtil::IsValidJSONString(Bytes(c.text)), c.valid) << c.text;
    }
}

TEST(StringUtilJSON, NestingIsBoundedWithoutExhaustingTheStack)
{
    // 512 open brackets are the deepest nesting accepted, and the printer below keeps the same
    // limit as this check.
    EXPECT_TRUE(StringUtil::IsValidJSONString(Bytes(Nested(512))));
    EXPECT_FALSE(StringUtil::IsValidJSONString(Bytes(Nested(513))));
    EXPECT_FALSE(StringUtil::IsValidJSONString(Bytes(Nested(100000))));
    // This text is invalid at any depth; what counts is that the call returns false instead of
    // throwing or crashing.
    EXPECT_FALSE(StringUtil::IsValidJSONString(Bytes(std::string(100000, '{'))));

    EXPECT_NO_THROW(StringUtil::PrettyJSONString(Bytes(Nested(512))));
    // Too much nesting is reported with the same exception type as a syntax error, so one handler
    // covers both.
    EXPECT_THROW(StringUtil::PrettyJSONString(Bytes(Nested(513))), nlohmann::json::parse_error);
    EXPECT_THROW(StringUtil::PrettyJSONString(Bytes(Nested(100000))), nlohmann::json::parse_error);
}

TEST(StringUtilJSON, BracketsInsideStringsDoNotCountAsNesting)
{
    // The escaped quote in the middle does not end the string. A scan that took it for the end
    // would count the 1000 braces after it and exceed the limit of 512.
    const std::string deepText = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
    EXPECT_TRUE(StringUtil::IsValidJSONString(Bytes(deepText)));
    EXPECT_NO_THROW(StringUtil::PrettyJSONString(Bytes(deepText)));
}

// The input order of keys is lost: "b" comes first in the text but last in the output. Empty
// containers stay on one line, and no line break follows the end.
TEST(StringUtilJSON, PrettyPrintsWithFourBlanksAndSortedKeys)
{
    EXPECT_EQ(Std(StringUtil::PrettyJSONString(R"({"b":1,"a":[1,2]})")),
              "{\n"
              "    \"a\": [\n"
              "        1,\n"
              "        2\n"
              "    ],\n"
              "    \"b\": 1\n"
              "}");
    EXPECT_EQ(Std(StringUtil::PrettyJSONString(R"({"e":{},"a":[], "n": null, "x": 1.5})")),
              "{\n"
              "    \"a\": [],\n"
              "    \"e\": {},\n"
              "    \"n\": null,\n"
              "    \"x\": 1.5\n"
              "}");
    EXPECT_EQ(Std(StringUtil::PrettyJSONString(" 42 ")), "42");
}

TEST(StringUtilJSON, NonAsciiStaysUtf8AndControlCharactersAreEscaped)
{
    // The escape for U+00E9 comes out as raw UTF-8, the same as when written directly. Only
    // control characters stay escaped, with the short form where JSON has one, as for the line
    // break.
    EXPECT_EQ(Std(StringUtil::PrettyJSONString("[\"caf\xc3\xa9\", \"\\u00e9\", \"a\\u0001b\\n\"]")),
              "[\n"
              "    \"caf\xc3\xa9\",\n"
              "    \"\xc3\xa9\",\n"
              "    \"a\\u0001b\\n\"\n"
              "]");
}

TEST(StringUtilJSON, InvalidTextThrowsTheParserError)
{
    for (const char* text : {"not json", "", "{\"a\":1,}", "// c\n{}", "[1] x"}) {
        EXPECT_THROW(StringUtil::PrettyJSONString(text), nlohmann::json::parse_error) << text;
    }
    // The parser refuses numbers beyond double with an error of its own.
    EXPECT_FALSE(StringUtil::IsValidJSONString("[1e400]"));
    // Syntactically the number is fine, but it overflows a double. The type is a sibling of
    // parse_error, so a handler for parse_error alone would miss it.
    EXPECT_THROW(StringUtil::PrettyJSONString("[1e400]"), nlohmann::json::out_of_range);
    // Not one of the library's own exceptions: callers catch the parser's.
    try {
        // The handler for the library's own type stands before the general one, so an exception of
        // that type cannot slip through as a plain std::exception.
        StringUtil::PrettyJSONString("not json");
        FAIL();
    } catch (const Exception&) {
        FAIL() << "caught as Zel::Exception";
    } catch (const std::exception&) {
    }
}

TEST(StringUtilJSON, WideTextCombinesSurrogatePairs)
{
    // The literal holds the character as two units, and the output has its single four-byte form.
    // Encoding the units separately would give six bytes.
    EXPECT_EQ(Std(StringUtil::PrettyJSONWString(u"{\"k\":\"\U0001F600\u00e9\"}")),
              "{\n    \"k\": \"\xf0\x9f\x98\x80\xc3\xa9\"\n}");
    EXPECT_EQ(Std(StringUtil::PrettyJSONWString(u"{\"b\":1,\"a\":[1,2]}")),
              Std(StringUtil::PrettyJSONString(R"({"b":1,"a":[1,2]})")));
}

TEST(StringUtilJSON, WideTextWithUnpairedSurrogatesIsInvalid)
{
    // The units are listed by number because universal character names cannot denote surrogates;
    // the final 0 ends the text.
    const char16_t loneLow[] = {u'[', u'"', 0xDC00, u'a', u'"', u']', 0};
    const char16_t loneHigh[] = {u'[', u'"', 0xD800, u'"', u']', 0};
    const char16_t trailingHigh[] = {u'1', 0xD800, 0};
    for (const char16_t* text : {loneLow, loneHigh, trailingHigh}) {
        // Dropping the stray unit would leave valid JSON in all three cases, for instance "1" in
        // the last, so the exception proves that it is not silently skipped.
        EXPECT_THROW(StringUtil::PrettyJSONWString(text), nlohmann::json::parse_error);
    }
    EXPECT_THROW(StringUtil::PrettyJSONWString(u"not json"), nlohmann::json::parse_error);
}

}  // namespace
}  // namespace Zel
