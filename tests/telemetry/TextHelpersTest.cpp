// The analytics client's 8-bit text helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zel/telemetry/client/ClientSystem.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;

TEST(ClientTextTest, SplitText)
{
    struct Case {
        const char* text;
        const char* separators;
        bool keepEmpty;
        int32_t maximum;
        std::vector<std::string> pieces;
    };
    // The separators are a set of single characters. The maximum limits the cuts, not the pieces:
    // 1 cuts "a,b,,c" once and leaves "b,,c" whole, 0 cuts nothing, and -1 sets no limit.
    const Case cases[] = {
        {"a,b,,c", ",", false, -1, {"a", "b", "c"}},
        {"a,b,,c", ",", true, -1, {"a", "b", "", "c"}},
        {"a,b,,c", ",", false, 1, {"a", "b,,c"}},
        {"a,b,,c", ",", false, 0, {"a,b,,c"}},
        {"a;b,c", ",;", false, -1, {"a", "b", "c"}},
        {"a,", ",", true, -1, {"a"}},   // an empty remainder adds nothing
        {",a", ",", true, -1, {"", "a"}},
        {"abc", "", false, -1, {"abc"}},
        {"", ",", true, -1, {}},
    };
    for (const Case& c : cases) {
        // The entry already there shows that SplitText appends to the vector, while its answer
        // counts only the pieces it added.
        std::vector<std::string> pieces = {"before"};
        EXPECT_EQ(SplitText(pieces, c.text, c.separators, c.keepEmpty, c.maximum),
                  static_cast<int32_t>(c.pieces.size()))
            << c.text;
        pieces.erase(pieces.begin());
        EXPECT_EQ(pieces, c.pieces) << c.text << " max " << c.maximum;
    }
}

TEST(ClientTextTest, TrimLowerAndJoin)
{
    // A null or empty set of characters means white space. The two flags choose the start and the
    // end of the text.
    EXPECT_EQ(TrimText(" \t a b \r\n", nullptr, true, true), "a b");
    EXPECT_EQ(TrimText("  a  ", "", true, false), "a  ");
    EXPECT_EQ(TrimText("xxaxx", "x", false, true), "xxa");
    EXPECT_EQ(TrimText("xxxx", "x", true, true), "");
    EXPECT_EQ(TrimText(JsonText("--v--"), "-", true, true), JsonText("v"));
    // A JsonText that holds no text stays that way and does not turn into an empty string.
    EXPECT_FALSE(TrimText(JsonText(), nullptr, true, true).HasText());

    EXPECT_EQ(ToLowerText("MiXeD 1\xC3\x84"), "mixed 1\xC3\x84");   // bytes beyond ASCII stay
    // With false an empty piece is dropped together with its separator; with true it stays, which
    // gives ",,".
    EXPECT_EQ(JoinTexts({"a", "", "b"}, ", ", false), "a, b");
    EXPECT_EQ(JoinTexts({"a", "", "b"}, ",", true), "a,,b");
}

}  // namespace
