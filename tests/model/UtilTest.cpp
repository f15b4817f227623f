// Util::ConvertPathToAString joins a path's ids with a separator.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zel/model/Util.h"

namespace Zel::test {
namespace {

IdSet Path(const std::vector<std::string>& ids)
{
    IdSet path;
    for (const std::string& id : ids) {
        path.AddWithoutUniquenessCheck(UTF8String(id.data(), id.size()));
    }
    return path;
}

std::string Bytes(const UTF8String& text)
{
    return std::string(text.Value(), text.Bytes());
}

TEST(UtilConvertPathToAString, Table)
{
    struct Case {
        std::vector<std::string> ids;
        std::string separator;
        std::string expected;
    } cases[] = {
        {{"a", "b", "c"}, "/", "a/b/c"},
        {{"only"}, "/", "only"},
        {{}, "/", ""},
        {{"root", "asm", "part"}, "-", "root-asm-part"},
        {{"a", "b"}, "", "ab"},
        {{"a", "", "c"}, "-", "a--c"},
        {{"", ""}, "|:|", "|:|"},
        {{"a", "b"}, "\xC2\xBB", "a\xC2\xBB" "b"},
        {{std::string("x\0y", 3), "z"}, std::string("\0", 1), std::string("x\0y\0z", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("expected " + c.expected);
        UTF8String text("previous content");
        Util::ConvertPathToAString(Path(c.ids), text,
                                   UTF8String(c.separator.data(), c.separator.size()));
        EXPECT_EQ(Bytes(text), c.expected);
    }
}

// The output may be the separator itself.
TEST(UtilConvertPathToAString, OutputAliasingTheSeparator)
{
    UTF8String separator("+");
    Util::ConvertPathToAString(Path({"a", "b", "c"}), separator, separator);
    EXPECT_EQ(Bytes(separator), "a+b+c");
}

}  // namespace
}  // namespace Zel::test
