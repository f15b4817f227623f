// Name matchers: plain text with a position rule, regular expressions and
// wildcard lists.
#include <gtest/gtest.h>

#include <string>

#include "zel/telemetry/client/StringMatcher.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;

struct SimpleCase {
    const char16_t* pattern;
    bool caseSensitive;
    // Mode 0 compares the whole text, 1 its start, 2 its end, and 3 looks anywhere in it. Another
    // value matches nothing, even a text equal to the pattern.
    uint32_t mode;
    const char16_t* text;
    bool matches;
};

TEST(StringMatcherTest, PlainTextByMode)
{
    // With ".xml" in mode 2, "Report.XML" matches because it ends with the pattern in another
    // case, and ".xmlReport" does not because the pattern stands at its start. A null pattern
    // behaves like an empty one here.
    const SimpleCase cases[] = {
        {u".xml", false, 2, u"Report.XML", true},
        {u".xml", false, 2, u".xmlReport", false},
        {u".xml", false, 2, u"xml", false},   // shorter than the pattern
        {u".xml", true, 2, u"Report.XML", false},
        {u"", false, 2, u"anything", true},
        {u"Rep", false, 1, u"report.xml", true},
        {u"port", false, 1, u"report.xml", false},
        {u"port", true, 3, u"report.xml", true},
        {u"PORT", true, 3, u"report.xml", false},
        {u"Report.xml", false, 0, u"REPORT.XML", true},
        {u"Report.xml", true, 0, u"REPORT.XML", false},
        {u"Report.xml", true, 0, u"Report.xml", true},
        {u"abc", false, 4, u"abc", false},   // no such mode
        {nullptr, true, 0, u"", true},
    };
    for (const SimpleCase& c : cases) {
        const StdStringMatcherSimple matcher(c.pattern, c.caseSensitive, c.mode);
        // Match answers 0 for a match, as a comparison does. The message narrows each unit to a
        // char, which is enough for the ASCII texts of this table.
        EXPECT_EQ(matcher.Match(c.text) == 0, c.matches)
            << "mode " << c.mode << " text " << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    }
}

TEST(StringMatcherTest, WholeTextModeOrdersLikeAComparison)
{
    const StdStringMatcherSimple matcher(u"abc", true, 0);
    // The sign places the pattern relative to the text: "abc" sorts before "abd", which gives -1,
    // and after "abb", which gives 1.
    EXPECT_EQ(matcher.Match(u"abd"), -1);
    EXPECT_EQ(matcher.Match(u"abb"), 1);
    EXPECT_EQ(matcher.Match(u"abcd"), -1);   // a prefix sorts first
    EXPECT_EQ(matcher.Match(u"ab"), 1);

    // Case rule and mode can change on a living matcher, and the next Match follows them. Ignoring
    // case lets "ABC" be found inside "xabcx"; mode 1 then fails because the text starts with "x".
    StdStringMatcherSimple changing(u"ABC", true, 3);
    EXPECT_NE(changing.Match(u"xabcx"), 0);
    changing.SetCaseSensitive(false);
    EXPECT_EQ(changing.Match(u"xabcx"), 0);
    changing.SetMode(1);
    EXPECT_NE(changing.Match(u"xabcx"), 0);
}

TEST(StringMatcherTest, WildcardListsMatchWholeNamesInAnyCase)
{
    struct Case {
        const char16_t* list;
        const char16_t* text;
        bool matches;
    };
    // A semicolon separates alternatives, and empty ones between or around others are skipped. A
    // list that is empty as a whole, or null, still matches the empty text and nothing longer in
    // this table.
    const Case cases[] = {
        {u"*.xml", u"Report.XML", true},
        {u"*.xml", u"Report.xml.bak", false},
        {u"*.xml", u"Reportxxml", false},   // the dot is a dot
        {u"*.xml;*.txt", u"notes.TXT", true},
        {u";;*.txt;", u"notes.txt", true},
        {u"log?.txt", u"lo.txt", true},     // '?' makes the unit before it optional
        {u"log?.txt", u"log.txt", true},
        {u"log?.txt", u"logs.txt", false},
        {u"a+b(1)[x]{2}|^$\\", u"A+B(1)[X]{2}|^$\\", true},   // no unit is an expression
        {u"?x", u"?x", true},               // a leading '?' stands for itself
        {u"a???", u"", true},
        {u"a???", u"a", true},
        {u"a*?", u"abc", true},
        {u"a*", u"a\nb", false},           // '*' stops at line terminators, as ".*" does
        {u"a*", u"a\u2028", false},
        {u"", u"", true},
        {u"", u"a", false},
        {nullptr, u"", true},
    };
    for (const Case& c : cases) {
        const StdStringMatcherWildCard matcher(c.list);
        const std::u16string text(c.text);
        // The loop variable is a reference into the array, so the subtraction gives the index of
        // the failing case.
        EXPECT_EQ(matcher.Match(text) == 0, c.matches) << "case " << (&c - cases);
        // The expression the list stands for agrees with the direct match.
        const StdStringMatcherRegEx expression(StdStringMatcherWildCard::ToExpression(c.list).c_str());
        EXPECT_EQ(expression.Match(text) == 0, c.matches) << "case " << (&c - cases);
    }
}

TEST(StringMatcherTest, WildcardExpressionText)
{
    // Each part that is not empty gets its own parentheses, and the parts are joined with '|'. The
    // dot is escaped and '*' becomes ".*", while '?' is copied, since in an expression it already
    // makes the unit before it optional.
    EXPECT_EQ(StdStringMatcherWildCard::ToExpression(u"*.xml;;a?b"), u"(.*\\.xml)|(a?b)");
    EXPECT_EQ(StdStringMatcherWildCard::ToExpression(nullptr), u"");
    EXPECT_EQ(StdStringMatcherWildCard::ToExpression(u";"), u"");

    StdStringMatcherWildCard matcher(u"*.xml");
    // The new list replaces the old one instead of extending it, so "a.xml" no longer matches.
    matcher.SetPattern(u"*.txt");
    EXPECT_EQ(matcher.Match(std::u16string(u"a.txt")), 0);
    EXPECT_NE(matcher.Match(std::u16string(u"a.xml")), 0);
    EXPECT_EQ(matcher.Match(std::string("A.TXT")), 0);   // the 8-bit expression follows the new list
}

TEST(StringMatcherTest, RegularExpressionsMatchAndSearch)
{
    // Letter case is ignored, and Match wants the whole text: "AB" fits two letters of the class,
    // while "abc" is one too long and gives 1.
    const StdStringMatcherRegEx matcher(u"[a-c]{2}");
    EXPECT_EQ(matcher.Match(std::u16string(u"AB")), 0);
    EXPECT_EQ(matcher.Match(std::u16string(u"abc")), 1);

    // On entry the position is where the search starts, on return the length of the match. The
    // answer counts from the start: "ab" stands at index 4, so a search from 1 answers 3 and sets
    // the position to 2.
    int32_t position = 1;
    EXPECT_EQ(matcher.Search(u"xyzwab", &position), 3);
    EXPECT_EQ(position, 2);
    // A start at the end of the six units, or a negative one, is refused with -1 and the position
    // stays as it was.
    position = 6;
    EXPECT_EQ(matcher.Search(u"xyzwab", &position), -1);
    EXPECT_EQ(position, 6);
    position = -1;
    EXPECT_EQ(matcher.Search(u"xyzwab", &position), -1);
    EXPECT_EQ(position, -1);
    // A valid start without a find also answers -1, but here the position becomes -1 too.
    position = 0;
    EXPECT_EQ(matcher.Search(u"xyz", &position), -1);
    EXPECT_EQ(position, -1);
    // Without a position the search starts at the beginning and reports no length.
    EXPECT_EQ(matcher.Search(u"ab", nullptr), 0);

    std::string narrow = "..ca";
    position = 0;
    EXPECT_EQ(matcher.Search(narrow, &position), 2);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(matcher.Match(std::string("bc")), 0);

    // "x*" matches zero units at the start of "abc". Search answers -1 as if nothing was found,
    // and only the position of 0, the length of the empty match, tells the two apart.
    const StdStringMatcherRegEx empty(u"x*");
    position = 0;
    EXPECT_EQ(empty.Search(u"abc", &position), -1);   // an empty match
    EXPECT_EQ(position, 0);
}

TEST(StringMatcherTest, BadExpressionsMatchNothingAndNeverThrow)
{
    // An open group, an open class, a reversed repeat range, an unknown group kind and a repeat
    // with nothing before it. A matcher can be made from each, and it then reports no match for
    // wide and 8-bit text alike.
    for (const char16_t* pattern : {u"(", u"[a-", u"a{2,1}", u"(?abc)", u"*"}) {
        const StdStringMatcherRegEx matcher(pattern);
        EXPECT_EQ(matcher.Match(std::u16string(u"abc")), 1);
        EXPECT_EQ(matcher.Match(std::string("abc")), 1);
        int32_t position = 0;
        EXPECT_EQ(matcher.Search(u"abc", &position), -1);
        EXPECT_EQ(position, -1);
    }
}

TEST(StringMatcherTest, MakeMatcher)
{
    EXPECT_EQ(MakeMatcher(nullptr, true), nullptr);
    EXPECT_EQ(MakeMatcher(nullptr, false), nullptr);
    // With true the pattern is plain text that the name has to end with, in any case. The name may
    // consist of the ending alone.
    const auto simple = MakeMatcher(u".dwg", true);
    ASSERT_NE(simple, nullptr);
    for (const char16_t* name : {u"plan.dwg", u"PLAN.DWG", u".Dwg"}) {
        EXPECT_EQ(simple->Match(name), 0);
    }
    EXPECT_NE(simple->Match(u"plan.dwg.bak"), 0);
    // With false the pattern is a wildcard list that has to cover the whole name, so "a plan"
    // fails on its first letter.
    const auto wildcard = MakeMatcher(u"plan*", false);
    ASSERT_NE(wildcard, nullptr);
    EXPECT_EQ(wildcard->Match(u"PLAN.dwg"), 0);
    EXPECT_NE(wildcard->Match(u"a plan"), 0);
}

}  // namespace
