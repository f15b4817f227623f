/*
 * Exercises WStringSet as an ordered list of UTF-16 texts that may hold duplicates: uniqueness is
 * kept only by the adding call that asks for it. Most tests build a set with Make, change it, and
 * compare the whole content through Texts, so order and repeats count as well as size. Copies,
 * moves and failed calls are followed by a look at what the source or the set still holds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "zel/core/WStringSet.h"

namespace Zel {
namespace {

WStringSet Make(std::initializer_list<const char16_t*> texts)
{
    WStringSet set;
    for (const char16_t* text : texts) {
        set.AddWithoutUniquenessCheck(UTF16String(text));
    }
    return set;
}

std::vector<std::u16string> Texts(const WStringSet& set)
{
    std::vector<std::u16string> texts;
    for (size_t i = 0; i < set.Size(); ++i) {
        // Built from pointer and length, so a text with an embedded zero is not cut short.
        texts.emplace_back(set[i].Value(), set[i].Length());
    }
    return texts;
}

using Texts16 = std::vector<std::u16string>;

TEST(WStringSetTest, UniquenessCheckScansTheList)
{
    WStringSet set;
    set.AddWithUniquenessCheck(UTF16String(u"a"));
    set.AddWithUniquenessCheck(UTF16String(u"b"));
    set.AddWithUniquenessCheck(UTF16String(u"a"));
    EXPECT_EQ(Texts(set), (Texts16{u"a", u"b"}));

    set.AddWithoutUniquenessCheck(UTF16String(u"a"));
    EXPECT_EQ(Texts(set), (Texts16{u"a", u"b", u"a"}));
    size_t index = 99;
    EXPECT_TRUE(set.Find(UTF16String(u"a"), index));
    // "a" now stands at 0 and 2; the search reports the first.
    EXPECT_EQ(index, 0u);

    // Texts that differ only behind an embedded zero are different texts.
    set.AddWithUniquenessCheck(UTF16String(u"a\0x", size_t{3}));
    // Three entries were there before, so 4 means the text was appended; a comparison ending at
    // the zero would take it for "a" and leave 3.
    EXPECT_EQ(set.Size(), 4u);
}

TEST(WStringSetTest, RvalueFormsMoveOnlyWhatIsAppended)
{
    WStringSet set = Make({u"a"});
    UTF16String duplicate(u"a");
    set.AddWithUniquenessCheck(std::move(duplicate));
    EXPECT_TRUE(duplicate == u"a");  // rejected, so left untouched
    UTF16String fresh(u"b");
    set.AddWithUniquenessCheck(std::move(fresh));
    set.AddWithoutUniquenessCheck(UTF16String(u"b"));
    EXPECT_EQ(Texts(set), (Texts16{u"a", u"b", u"b"}));
}

TEST(WStringSetTest, PositionalAccessAndDelete)
{
    WStringSet set = Make({u"a", u"b", u"c"});
    EXPECT_TRUE(set.At(2) == u"c");
    try {
        (void)std::as_const(set).At(3);
        FAIL() << "At past the end must throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
    set.At(1) = UTF16String(u"B");
    // Past the end of three entries: nothing is removed and nothing is thrown, unlike At.
    set.Delete(5);
    EXPECT_EQ(Texts(set), (Texts16{u"a", u"B", u"c"}));
    set.Delete(0);
    EXPECT_EQ(Texts(set), (Texts16{u"B", u"c"}));

    // A start value that no hit could give here, so the check below shows that a failed search
    // leaves the output alone.
    size_t index = 42;
    EXPECT_EQ(set.Index(UTF16String(u"z"), index), kIsValueSpecified_No);
    EXPECT_FALSE(set.Find(UTF16String(u"z"), index));
    EXPECT_EQ(index, 42u);
    EXPECT_EQ(set.Index(UTF16String(u"c"), index), kIsValueSpecified_Yes);
    EXPECT_EQ(index, 1u);

    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
}

TEST(WStringSetTest, EqualityAndOrdering)
{
    struct Case {
        WStringSet left;
        WStringSet right;
        bool less;
        bool equal;
    };
    // Order is lexicographic, with a prefix before the longer list: {a, c} is not less than {a, b,
    // c}, since c against b decides before length does. In the last row U+1F600 begins with the
    // unit 0xD83D, which is below 0xFF5A, although its code point is higher.
    const Case cases[] = {
        {Make({u"a", u"b"}), Make({u"a", u"b", u"c"}), true, false},
        {Make({u"a", u"c"}), Make({u"a", u"b", u"c"}), false, false},
        {Make({}), Make({u"a"}), true, false},
        {Make({u"a", u"b"}), Make({u"b", u"a"}), true, false},
        {Make({u"a", u"b"}), Make({u"a", u"b"}), false, true},
        {Make({u"\xFF5A"}), Make({u"\U0001F600"}), false, false},  // 16-bit unit order
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left < c.right, c.less) << Texts(c.left).size();
        EXPECT_EQ(c.left == c.right, c.equal);
        WStringSet left = c.left;
        EXPECT_EQ(left != c.right, !c.equal);
    }
}

TEST(WStringSetTest, CopyMoveAppendAndReserve)
{
    WStringSet set = Make({u"a", u"b"});
    // Source and target are the same object: the two entries present at the call are added once,
    // giving four.
    set.Append(set);
    EXPECT_EQ(Texts(set), (Texts16{u"a", u"b", u"a", u"b"}));

    WStringSet copy(set);
    copy.Delete(0);
    EXPECT_EQ(set.Size(), 4u);

    WStringSet moved(std::move(set));
    EXPECT_TRUE(set.IsEmpty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(moved.Size(), 4u);
    set = copy;
    EXPECT_EQ(Texts(set), (Texts16{u"b", u"a", u"b"}));
    // Moving a set onto itself, here through a reference, must keep its three entries.
    WStringSet& alias = set;
    set = std::move(alias);
    EXPECT_EQ(set.Size(), 3u);

    set.Reserve(100);
    EXPECT_EQ(set.Size(), 3u);
    try {
        set.Reserve(size_t{1} << 60);
        FAIL() << "Reserve beyond 2^60 - 1 must throw";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "vector too long");
    }
    // The refused request leaves the content as it was.
    EXPECT_EQ(set.Size(), 3u);
}

}  // namespace
}  // namespace Zel
