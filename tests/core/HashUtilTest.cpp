// FNV-1a values of the two text hashers. The expected values come from the
// published FNV-1a 64 definition, computed independently of the library.
#include <gtest/gtest.h>

#include <cstdint>

#include "zel/core/HashUtil.h"

namespace Zel {
namespace {

constexpr uint64_t kOffsetBasis = 14695981039346656037ull;

TEST(HashUtilTest, AStringHashIsFnv1aOfTheBytes)
{
    const HashUtil::AStringHash hash;
    EXPECT_EQ(hash(UTF8String()), kOffsetBasis);
    EXPECT_EQ(hash(UTF8String("abc")), 0xE71FA2190541574Bull);
    EXPECT_EQ(hash(UTF8String("\xC3\xA9")), 0x0AC21707B7181E01ull);  // é: two bytes, high bit set
}

TEST(HashUtilTest, WStringHashTakesEachUnitLowByteFirst)
{
    const HashUtil::WStringHash hash;
    EXPECT_EQ(hash(UTF16String()), kOffsetBasis);
    EXPECT_EQ(hash(UTF16String(u"abc")), 0xCEC64E155111225Dull);  // 61 00 62 00 63 00
    EXPECT_NE(hash(UTF16String(u"abc")), HashUtil::AStringHash()(UTF8String("abc")));
    EXPECT_EQ(hash(UTF16String(u"\u00E9")), 0x0A6A1207B6CD9FACull);          // E9 00
    EXPECT_EQ(hash(UTF16String(u"\U0001F600")), 0xF39A100FB654058Aull);    // 3D D8 00 DE
}

TEST(HashUtilTest, TextEndsAtTheFirstZeroUnit)
{
    const UTF8String narrow("abc\0def", size_t{7});
    ASSERT_EQ(narrow.Length(), 7u);
    EXPECT_EQ(HashUtil::AStringHash()(narrow), HashUtil::AStringHash()(UTF8String("abc")));
    EXPECT_EQ(HashUtil::AStringHash()(UTF8String("\0abc", size_t{4})), kOffsetBasis);

    const UTF16String wide(u"abc\0def", size_t{7});
    ASSERT_EQ(wide.Length(), 7u);
    EXPECT_EQ(HashUtil::WStringHash()(wide), HashUtil::WStringHash()(UTF16String(u"abc")));
    EXPECT_EQ(HashUtil::WStringHash()(UTF16String(u"\0abc", size_t{4})), kOffsetBasis);
}

}  // namespace
}  // namespace Zel
