/*
 * Checks three value types that build on one another: a list of signed ids, a list of such lists,
 * and a path with a sub-entity id that carries a list of lists. The helpers Ids, Lists and Path
 * build values from braces, so a test can state its expected contents in one line. Despite the Set
 * in their names, the lists keep duplicates and order. Much of the checking concerns what copying,
 * moving, comparing and appending a value to itself do to the contents.
 */
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "zel/core/IdSet.h"
#include "zel/core/PathWithSubEntityId.h"
#include "zel/core/PersistentIdSet.h"
#include "zel/core/PersistentIdSetSet.h"

namespace Zel {
namespace {

PersistentIdSet Ids(std::initializer_list<int32_t> values)
{
    PersistentIdSet set;
    for (int32_t value : values) {
        set.Add(value);
    }
    return set;
}

PersistentIdSetSet Lists(std::initializer_list<PersistentIdSet> lists)
{
    PersistentIdSetSet set;
    for (const auto& list : lists) {
        set.Add(list);
    }
    return set;
}

IdSet Path(std::initializer_list<const char*> ids)
{
    IdSet path;
    for (const char* id : ids) {
        // Skips the uniqueness check, so a path that names an id twice keeps both.
        path.AddWithoutUniquenessCheck(id);
    }
    return path;
}

// Returns the message of the std::out_of_range that At throws. If nothing is thrown, the
// placeholder text makes the caller's comparison fail; another type of exception passes through.
template <class List>
std::string SubscriptError(const List& list, size_t index)
{
    try {
        (void)list.At(index);
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "(no exception)";
}

TEST(PersistentIdSetTest, IndexFindsTheFirstEqualId)
{
    const PersistentIdSet ids = Ids({7, -3, 7});
    EXPECT_EQ(ids.Index(7), 0);
    EXPECT_EQ(ids.Index(-3), 1);
    // A miss gives -1, which cannot be a position. The ids themselves may be negative, as -3 at
    // position 1 shows.
    EXPECT_EQ(ids.Index(5), -1);
    EXPECT_EQ(PersistentIdSet().Index(0), -1);
}

// Lexicographic by signed value; a proper prefix is less; equal lists are not.
TEST(PersistentIdSetTest, OrderIsSignedAndLexicographic)
{
    // The row with INT32_MIN and INT32_MAX rules out an order taken from a 32-bit difference,
    // which would overflow. In the last row 2 against 10 decides at once, so neither the greater
    // length nor the -5 counts.
    const struct {
        PersistentIdSet less, greater;
    } cases[] = {
        {Ids({-1}), Ids({0})},
        {Ids({1, 2}), Ids({1, 3})},
        {Ids({1}), Ids({1, 0})},
        {Ids({}), Ids({INT32_MIN})},
        {Ids({INT32_MIN}), Ids({INT32_MAX})},
        {Ids({2}), Ids({10, -5})},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.less < c.greater);
        EXPECT_FALSE(c.greater < c.less);
        EXPECT_FALSE(c.less < c.less);
    }
}

TEST(PersistentIdSetTest, EditsAndTheListShape)
{
    PersistentIdSet ids = Ids({1, 2, 3});
    // The append must take just the three ids present at the start, although the list it reads
    // from is the one that grows.
    ids.Append(ids);
    EXPECT_TRUE(ids == Ids({1, 2, 3, 1, 2, 3}));
    // Delete takes a position, not an id. Position 1 holds the first 2, so 1, 3, 1, 2, 3 remain;
    // position 99 is past the end and changes nothing.
    ids.Delete(1);
    ids.Delete(99);
    EXPECT_TRUE(ids == Ids({1, 3, 1, 2, 3}));
    EXPECT_TRUE(ids != Ids({1, 3, 1, 2}));
    EXPECT_EQ(ids.At(4), 3);
    EXPECT_EQ(SubscriptError(ids, 5), "invalid vector subscript");

    PersistentIdSet moved(std::move(ids));
    EXPECT_TRUE(ids.IsEmpty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(ids.Size(), 0u);
    ids.Add(4);  // a moved-from list takes new ids
    EXPECT_TRUE(ids == Ids({4}));
    ids.Clear();
    EXPECT_TRUE(ids.IsEmpty());
    EXPECT_EQ(moved.Size(), 5u);
}

TEST(PersistentIdSetSetTest, QueryAndItsIndex)
{
    const PersistentIdSetSet lists = Lists({Ids({1}), Ids({2, 3}), Ids({2, 3})});
    // 77 is neither answer, so the checks show that Query writes the index both times: 1 for the
    // first of two equal lists, 0 for a miss. Only the return value tells a miss from a hit at
    // position 0.
    size_t index = 77;
    EXPECT_TRUE(lists.Query(Ids({2, 3}), index));
    EXPECT_EQ(index, 1u);
    index = 77;
    EXPECT_FALSE(lists.Query(Ids({2}), index));
    EXPECT_EQ(index, 0u);
    // An empty list is not a prefix match or a wildcard: no entry here is empty, so nothing is
    // found.
    EXPECT_FALSE(lists.Query(Ids({})));
    EXPECT_EQ(SubscriptError(lists, 3), "invalid vector subscript");
}

TEST(PersistentIdSetSetTest, AppendCopiesOrMovesTheLists)
{
    PersistentIdSetSet target = Lists({Ids({1})});
    const PersistentIdSetSet copied = Lists({Ids({2}), Ids({3, 4})});
    target.Append(copied);
    EXPECT_TRUE(target == Lists({Ids({1}), Ids({2}), Ids({3, 4})}));
    EXPECT_EQ(copied.Size(), 2u);
    EXPECT_FALSE(copied[1].IsEmpty());

    PersistentIdSetSet source = Lists({Ids({5}), Ids({6, 7})});
    // Three lists grow to five, and {6, 7} lands at position 4.
    target.Append(std::move(source));
    EXPECT_EQ(target.Size(), 5u);
    EXPECT_TRUE(target[4] == Ids({6, 7}));
    // The source keeps its entries, each moved from.
    EXPECT_EQ(source.Size(), 2u);  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(source[0].IsEmpty());
    EXPECT_TRUE(source[1].IsEmpty());

    // Appending a value to itself doubles it, moved or not: nothing is lost.
    PersistentIdSetSet self = Lists({Ids({8}), Ids({9})});
    // Moving the entries out one by one would leave the first half empty here. The two lists
    // become four, and the copying append below makes them eight.
    self.Append(std::move(self));
    EXPECT_TRUE(self == Lists({Ids({8}), Ids({9}), Ids({8}), Ids({9})}));
    self.Append(self);
    EXPECT_EQ(self.Size(), 8u);
}

TEST(PersistentIdSetSetTest, OrderEditsAndMovedFromValues)
{
    EXPECT_TRUE(Lists({Ids({1}), Ids({-1})}) < Lists({Ids({1}), Ids({0})}));
    // An empty list still counts as an entry, so the longer value is the greater one.
    EXPECT_TRUE(Lists({Ids({1})}) < Lists({Ids({1}), Ids({})}));
    EXPECT_FALSE(Lists({Ids({2})}) < Lists({Ids({1}), Ids({5})}));
    EXPECT_FALSE(Lists({Ids({1})}) < Lists({Ids({1})}));

    PersistentIdSetSet lists = Lists({Ids({1}), Ids({2}), Ids({3})});
    // Two lists are left after this delete, so position 3 is past the end and the next call
    // changes nothing.
    lists.Delete(1);
    lists.Delete(3);
    EXPECT_TRUE(lists == Lists({Ids({1}), Ids({3})}));

    PersistentIdSetSet moved(std::move(lists));
    EXPECT_TRUE(lists.IsEmpty());  // NOLINT(bugprone-use-after-move)
    lists = moved;                 // copy assignment into a moved-from value
    EXPECT_TRUE(lists == moved);
    lists.Clear();
    EXPECT_TRUE(lists.IsEmpty());
    EXPECT_EQ(moved.Size(), 2u);
}

TEST(PathWithSubEntityIdTest, PersistentIdsTakeNoPartInEqualityOrOrder)
{
    // Path and sub-entity id agree while the persistent ids differ in number and value. Equality
    // and order must leave them out together, or two equal values could still sort one before the
    // other.
    const PathWithSubEntityId a(Path({"root", "wheel"}), "face-1", Lists({Ids({1})}));
    const PathWithSubEntityId b(Path({"root", "wheel"}), "face-1", Lists({Ids({2}), Ids({3})}));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_EQ(b.SubEntPersistentId().Size(), 2u);
}

// The paths decide first, whatever the sub-entity ids; with equal paths the
// sub-entity ids decide.
TEST(PathWithSubEntityIdTest, OrderIsByPathThenSubEntityId)
{
    // In the first row {a} is a prefix of {a, b}, so it is less although z comes after a. In the
    // last row b against c in the path decides, again with sub-entity ids that point the other
    // way.
    const struct {
        PathWithSubEntityId less, greater;
    } cases[] = {
        {PathWithSubEntityId(Path({"a"}), "z"), PathWithSubEntityId(Path({"a", "b"}), "a")},
        {PathWithSubEntityId(Path({"a"}), "y"), PathWithSubEntityId(Path({"a"}), "z")},
        {PathWithSubEntityId(Path({}), "z"), PathWithSubEntityId(Path({"a"}))},
        {PathWithSubEntityId(Path({"a", "b"}), "z"), PathWithSubEntityId(Path({"a", "c"}), "a")},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.less < c.greater);
        EXPECT_FALSE(c.greater < c.less);
        EXPECT_TRUE(c.less != c.greater);
    }
}

TEST(PathWithSubEntityIdTest, FieldsAndCopies)
{
    PathWithSubEntityId empty;
    EXPECT_TRUE(empty.SubEntityPath().IsEmpty());
    EXPECT_TRUE(empty.SubEntityId().IsEmpty());
    EXPECT_TRUE(empty.SubEntPersistentId().IsEmpty());

    PathWithSubEntityId value(Path({"root"}));
    value.SetSubEntityId("edge-4");
    value.SetSubEntPersistentId(Lists({Ids({4})}));
    // Copied before SetPath, so the copy must keep root while the original changes to other.
    PathWithSubEntityId copy(value);
    value.SetPath(Path({"other"}));
    EXPECT_TRUE(copy.SubEntityPath() == Path({"root"}));
    EXPECT_EQ(copy.SubEntityId(), UTF8String("edge-4"));
    EXPECT_TRUE(copy.SubEntPersistentId() == Lists({Ids({4})}));
    EXPECT_TRUE(copy != value);

    PathWithSubEntityId moved(std::move(copy));
    copy = value;  // a moved-from value may be assigned to
    EXPECT_TRUE(copy == value);
    EXPECT_EQ(moved.SubEntityId(), UTF8String("edge-4"));
}

}  // namespace
}  // namespace Zel
