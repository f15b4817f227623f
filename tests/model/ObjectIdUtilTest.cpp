// Composed object ids, byte for byte, and occurrence path collections.
// The digests below were computed with an independent SHA-1.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/TextHelpers.h"
#include "zel/model/ObjectIdUtil.h"
#include "zel/model/OccurrencePathCollection.h"

namespace {

using Zel::IdSet;
using Zel::ObjectIdUtil;
using Zel::OccurrencePathCollection;
using Zel::UTF16String;
using Zel::UTF8String;
using Zel::test::Ids;
using Zel::test::Std;

// The strings in quotes are the exact bytes hashed. They show where the separator enters: kPX is
// the digest of the two joined directly, kPSepX the digest with the separator between them.
constexpr const char* kA = "86F7E437FAA5A7FCE15D1DDCB9EAEAEA377667B8";           // "a"
constexpr const char* kAB = "D2D0CE044E5F7E03DFE4DD1BD959EBC07C32604F";          // "a|:|b"
constexpr const char* kSeparatorOnly = "B936F8ED3622773608620F0D57C4E151E0EE3BDB";  // "|:|"
constexpr const char* kXYZ = "E5C0A673A5323F27C6BC4FEE03B8FF98F81CA5B0";         // "x|:|y|:|z"
constexpr const char* kPX = "07A65DD6489A00292C1AEDF7D46981D92654F653";          // "px"
constexpr const char* kPSepX = "B9E9B2D98298C8957983E5AA7B2AC4FE0E7B6A91";       // "p|:|x"
constexpr const char* kB = "E9D71F5EE7C92D6DC9E92FFDAD17B8BD49418F98";           // "b"
constexpr const char* kP = "516B9783FCA517EECBD1D064DA2D165310B19759";           // "p"

TEST(ObjectIdUtilTest, ComposesIdsByteForByte)
{
    EXPECT_STREQ(ObjectIdUtil::IdSeparator(), "|:|");
    // A std::string and not a plain literal, so that the expected values below can be built with +
    // from character pointers.
    const std::string sep = "|:|";
    // The single-segment form hashes everything, except that an empty string or empty set gives an
    // empty id and not a digest. Two strings are joined by the separator even when both are empty,
    // but the prefix "p" with the set {"x"} hashes "px". The dual and triple forms keep the first
    // segment readable and hash only the rest: "t" with "b" gives "t|:|" and the digest of "b". An
    // empty set adds nothing, while a set holding one empty id still adds the separator.
    const struct {
        UTF8String composed;
        std::string expected;
    } cases[] = {
        {ObjectIdUtil::ComposeSingleSegmentId("a"), kA},
        {ObjectIdUtil::ComposeSingleSegmentId(""), ""},
        {ObjectIdUtil::ComposeSingleSegmentId("a", "b"), kAB},
        {ObjectIdUtil::ComposeSingleSegmentId("", ""), kSeparatorOnly},
        {ObjectIdUtil::ComposeSingleSegmentId(Ids({"x", "y", "z"})), kXYZ},
        {ObjectIdUtil::ComposeSingleSegmentId(Ids({"a"})), kA},
        {ObjectIdUtil::ComposeSingleSegmentId(IdSet()), ""},
        {ObjectIdUtil::ComposeSingleSegmentId("p", Ids({"x"})), kPX},
        {ObjectIdUtil::ComposeSingleSegmentId("p", "x"), kPSepX},
        {ObjectIdUtil::ComposeSingleSegmentId("p", IdSet()), kP},
        {ObjectIdUtil::ComposeDualSegmentId(UTF16String(u"n\u00e9"), UTF8String("b")), "n\xC3\xA9" + sep + kB},
        {ObjectIdUtil::ComposeDualSegmentId(UTF16String(u"n"), UTF8String("")), "n" + sep},
        {ObjectIdUtil::ComposeDualSegmentId(UTF16String(u"n"), Ids({"x", "y", "z"})), "n" + sep + kXYZ},
        {ObjectIdUtil::ComposeDualSegmentId(UTF16String(u"n"), IdSet()), "n"},
        {ObjectIdUtil::ComposeDualSegmentId(UTF16String(u"n"), Ids({""})), "n" + sep},
        {ObjectIdUtil::ComposeTripleSegmentId("t", "b"), "t" + sep + kB},
        {ObjectIdUtil::ComposeTripleSegmentId("t", Ids({"x", "y", "z"})), "t" + sep + kXYZ},
        {ObjectIdUtil::ComposeTripleSegmentId("t", IdSet()), "t"},
        {ObjectIdUtil::ComposeTripleSegmentId("t", Ids({""})), "t" + sep},
    };
    // The loop variable has to be a reference, because the case number in the failure message is
    // the distance of its address from the start of the array.
    for (const auto& c : cases) {
        EXPECT_EQ(Std(c.composed), c.expected) << "case " << (&c - cases);
        // Digests are upper case (the first segments here hold no a to f).
        EXPECT_EQ(Std(c.composed).find_first_of("abcdef"), std::string::npos) << "case " << (&c - cases);
    }
}

TEST(OccurrencePathCollectionTest, SharesIdsAndFindsWholePaths)
{
    OccurrencePathCollection paths;
    EXPECT_EQ(paths.PathCount(), 0u);
    EXPECT_TRUE(paths.PathAt(5).IsEmpty());   // an empty collection answers empty for any index
    // The empty path is not found by default; it has to be added like any other, as happens
    // further down.
    EXPECT_FALSE(paths.Exist(IdSet()));

    paths.AddPath(Ids({"r", "a", "b"}));
    paths.AddPath(Ids({"r", "a", "c"}));
    EXPECT_EQ(paths.PathCount(), 2u);
    // The ids "r" and "a" begin both stored paths, but a leading part of a path does not count as
    // a path.
    EXPECT_FALSE(paths.Exist(Ids({"r", "a"})));
    EXPECT_TRUE(paths.Exist(Ids({"r", "a", "c"})));
    EXPECT_FALSE(paths.Exist(Ids({"r", "a", "x"})));
    EXPECT_EQ(paths.PathAt(1), Ids({"r", "a", "c"}));
    // Once the collection holds a path, an index equal to the count throws, unlike the lenient
    // answer of the empty collection above.
    EXPECT_THROW(paths.PathAt(2), std::out_of_range);

    paths.AddPath(Ids({"r", "a", "r"}));
    EXPECT_TRUE(paths.Exist(Ids({"r", "a", "r"})));
    EXPECT_EQ(paths.PathAt(2), Ids({"r", "a"}));   // a later repeat is left out
    paths.AddPath(Ids({"r", "a", "b"}));
    EXPECT_EQ(paths.PathCount(), 4u);   // the same path twice is stored twice
    paths.AddPath(IdSet());
    EXPECT_TRUE(paths.Exist(IdSet()));

    // The copy must be independent: adding "z" to it leaves the original at five paths, namely the
    // first two, the one with the repeat, the duplicate and the empty one.
    OccurrencePathCollection copy = paths;
    copy.AddPath(Ids({"z"}));
    EXPECT_EQ(paths.PathCount(), 5u);
    EXPECT_FALSE(paths.Exist(Ids({"z"})));
    EXPECT_TRUE(copy.Exist(Ids({"r", "a", "b"})));
    EXPECT_EQ(copy.PathAt(1), paths.PathAt(1));
    // Assignment replaces the contents, so the path that was absent from the original a few lines
    // above is now found.
    paths = copy;
    EXPECT_TRUE(paths.Exist(Ids({"z"})));
}

}  // namespace
