/*
 * Runs one set of tests against both the UTF-8 and the UTF-16 name/value pair set. The fixture
 * builds sets from UTF-8 literals and reads pairs back as std::string, so the expectations are
 * written once for both string types. Together the tests fix the contract of an ordered list:
 * duplicates and empty strings are kept, equality depends on order, bad indexes are ignored by
 * Delete but make At throw, and copies share nothing.
 */
#include "zel/core/NameValuePairSet.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace Zel {
namespace {

// Maps a set to its string class. The general template has no body, so adding a set type without a
// specialization fails to compile.
template <class Set>
struct PairSetTraits;

template <>
struct PairSetTraits<NameValuePairSet> {
    using String = UTF8String;
};

template <>
struct PairSetTraits<NameValuePairSetW> {
    using String = UTF16String;
};

template <class Set>
class NameValuePairSetTest : public ::testing::Test {
protected:
    using String = typename PairSetTraits<Set>::String;

    // Both string classes convert from UTF-8, so one literal serves both.
    static String S(const char* text) { return String(UTF8String(text)); }

    // Reads one pair through the out-parameters of At and converts it to UTF-8. The explicit
    // lengths keep an embedded null from cutting the text short.
    static std::pair<std::string, std::string> PairAt(const Set& set, size_t index)
    {
        String name;
        String value;
        set.At(index, name, value);
        const UTF8String name8(name);
        const UTF8String value8(value);
        return {std::string(name8.Value(), name8.Length()), std::string(value8.Value(), value8.Length())};
    }

    // Adds the pairs in the order listed, so a position in the list is also the index in the set.
    static Set Make(std::initializer_list<std::pair<const char*, const char*>> pairs)
    {
        Set set;
        for (const auto& [name, value] : pairs)
            set.Add(S(name), S(value));
        return set;
    }
};

using PairSetTypes = ::testing::Types<NameValuePairSet, NameValuePairSetW>;
TYPED_TEST_SUITE(NameValuePairSetTest, PairSetTypes);

TYPED_TEST(NameValuePairSetTest, KeepsOrderAndDuplicates)
{
    // Fixture members need this-> because the base class of a typed test depends on the type
    // parameter.
    TypeParam set = this->Make({{"a", "1"}, {"a", "2"}, {"", ""}, {"a", "1"}});
    EXPECT_FALSE(set.IsEmpty());
    ASSERT_EQ(set.Size(), 4u);
    EXPECT_EQ(this->PairAt(set, 0), std::make_pair(std::string("a"), std::string("1")));
    EXPECT_EQ(this->PairAt(set, 1), std::make_pair(std::string("a"), std::string("2")));
    EXPECT_EQ(this->PairAt(set, 2), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(this->PairAt(set, 3), std::make_pair(std::string("a"), std::string("1")));
}

TYPED_TEST(NameValuePairSetTest, DeleteMovesLaterPairsUpAndIgnoresBadIndexes)
{
    TypeParam set = this->Make({{"a", "1"}, {"a", "2"}});
    // Index 5 is well past the end and 2 equals the size, the first invalid index; neither may
    // change the set.
    set.Delete(5);
    set.Delete(2);
    EXPECT_EQ(set.Size(), 2u);
    set.Delete(0);
    ASSERT_EQ(set.Size(), 1u);
    EXPECT_EQ(this->PairAt(set, 0), std::make_pair(std::string("a"), std::string("2")));
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(set.Size(), 0u);
    set.Delete(0);
    EXPECT_TRUE(set.IsEmpty());
}

TYPED_TEST(NameValuePairSetTest, AtPastTheEndThrowsAndLeavesTheOutParameters)
{
    const TypeParam set = this->Make({{"a", "1"}});
    auto name = this->S("kept name");
    auto value = this->S("kept value");
    // Tries the first index past the end and the largest size_t, which would pass a check done on
    // signed values.
    for (size_t index : {size_t{1}, static_cast<size_t>(-1)}) {
        try {
            set.At(index, name, value);
            ADD_FAILURE() << "no exception for index " << index;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid vector subscript");
        }
        EXPECT_TRUE(name == this->S("kept name"));
        EXPECT_TRUE(value == this->S("kept value"));
    }
    EXPECT_THROW(TypeParam().At(0, name, value), std::out_of_range);
}

TYPED_TEST(NameValuePairSetTest, EqualityIsPairByPairInOrder)
{
    TypeParam ab = this->Make({{"a", "1"}, {"b", "2"}});
    TypeParam ba = this->Make({{"b", "2"}, {"a", "1"}});
    TypeParam other = this->Make({{"a", "1"}, {"b", "3"}});
    TypeParam renamed = this->Make({{"a", "1"}, {"c", "2"}});
    TypeParam shorter = this->Make({{"a", "1"}});
    TypeParam same = this->Make({{"a", "1"}, {"b", "2"}});
    TypeParam empty;
    TypeParam alsoEmpty;

    EXPECT_TRUE(ab == same);
    EXPECT_FALSE(ab != same);
    EXPECT_TRUE(empty == alsoEmpty);
    // These differ from ab in order, value, name, length and emptiness, in that turn.
    for (TypeParam* different : {&ba, &other, &renamed, &shorter, &empty}) {
        EXPECT_FALSE(ab == *different);
        EXPECT_TRUE(ab != *different);
    }
}

TYPED_TEST(NameValuePairSetTest, CopiesAreIndependent)
{
    TypeParam original = this->Make({{"a", "1"}, {"b", "2"}});
    TypeParam copy(original);
    EXPECT_TRUE(copy == original);
    copy.Add(this->S("c"), this->S("3"));
    EXPECT_EQ(original.Size(), 2u);
    EXPECT_FALSE(copy == original);

    TypeParam assigned = this->Make({{"x", "y"}});
    assigned = original;
    EXPECT_TRUE(assigned == original);
    const TypeParam& self = assigned;
    assigned = self;
    EXPECT_TRUE(assigned == original);

    TypeParam moved(std::move(original));  // a move is a copy
    EXPECT_EQ(original.Size(), 2u);
    EXPECT_TRUE(moved == original);
}

}  // namespace
}  // namespace Zel
