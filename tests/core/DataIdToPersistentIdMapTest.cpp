/*
 * Checks a map from text ids to sets of persistent ids that lists its entries in the order in
 * which the ids first came in, with the latest value for each. The tests fill an editable map from
 * pairs of id and number, change it, and then compare the walk over its entries with an expected
 * order and single lookups with expected sets. Two sets built from the same number compare equal,
 * which is what makes the lookups checkable. Appending, removing, copying and moving are held to
 * the same order rule.
 */
#include "zel/core/DataIdToPersistentIdMap.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Zel {
namespace {

// Puts the values into one list and wraps that list in an outer set, so Ids({4}) is a set holding
// the single list {4}.
PersistentIdSetSet Ids(std::initializer_list<int32_t> values)
{
    PersistentIdSet list;
    for (int32_t value : values) {
        list.Add(value);
    }
    PersistentIdSetSet ids;
    ids.Add(list);
    return ids;
}

// Takes the read-only base type, so it serves editable maps and plain copies alike.
std::vector<std::string> EntryOrder(const DataIdToPersistentIdMap& map)
{
    std::vector<std::string> ids;
    for (size_t i = 0; i < map.SubObjectCount(); ++i) {
        // DataId returns by value, so the text must be copied into a std::string before the
        // temporary ends with this statement.
        ids.emplace_back(map.DataId(i).Value());
    }
    return ids;
}

// Sets the entries in the order written, so an id that is listed twice goes through an overwrite.
EditableDataIdToPersistentIdMap Map(std::initializer_list<std::pair<const char*, int32_t>> entries)
{
    EditableDataIdToPersistentIdMap map;
    for (const auto& [id, value] : entries) {
        map.SetPersistentID(id, Ids({value}));
    }
    return map;
}

using Order = std::vector<std::string>;

TEST(DataIdToPersistentIdMapTest, KeepsEntryOrderAndTheLastValue)
{
    // The second "b" replaces the value 1 by 4 but keeps the first position. The result is b=4,
    // a=2, c=3, which is neither sorted nor in order of the last write.
    EditableDataIdToPersistentIdMap map = Map({{"b", 1}, {"a", 2}, {"c", 3}, {"b", 4}});
    EXPECT_EQ(EntryOrder(map), (Order{"b", "a", "c"}));
    EXPECT_TRUE(map.PersistentID("b") == Ids({4}));
    EXPECT_TRUE(map.PersistentID("a") == Ids({2}));
    // Looking up an absent id gives an empty set and does not throw.
    EXPECT_TRUE(map.PersistentID("z").IsEmpty());
    EXPECT_FALSE(map.IsEmpty());

    EditableDataIdToPersistentIdMap once = Map({{"x", 1}, {"x", 2}});
    EXPECT_EQ(once.SubObjectCount(), 1u);
    EXPECT_TRUE(once.PersistentID("x") == Ids({2}));

    // An index equal to the count is the first invalid one.
    try {
        (void)map.DataId(map.SubObjectCount());
        FAIL() << "DataId past the end did not throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
}

// New ids of the appended map come behind, in its order; for ids in both,
// its value wins.
TEST(DataIdToPersistentIdMapTest, AppendMergesInTheOtherMapsOrder)
{
    EditableDataIdToPersistentIdMap map = Map({{"b", 1}, {"a", 2}});
    // "a" is in both maps and takes 20 in its old place; "d" is new and goes to the end, giving
    // b=1, a=20, d=30.
    map.AppendPersistentIDsMap(Map({{"a", 20}, {"d", 30}}));
    EXPECT_EQ(EntryOrder(map), (Order{"b", "a", "d"}));
    EXPECT_TRUE(map.PersistentID("a") == Ids({20}));
    EXPECT_TRUE(map.PersistentID("b") == Ids({1}));
    EXPECT_TRUE(map.PersistentID("d") == Ids({30}));

    map.AppendPersistentIDsMap(EditableDataIdToPersistentIdMap());
    EXPECT_EQ(EntryOrder(map), (Order{"b", "a", "d"}));
    // Here the merge reads and writes the same map, and it must neither lose nor repeat an entry
    // on the way.
    map.AppendPersistentIDsMap(map);
    EXPECT_EQ(EntryOrder(map), (Order{"b", "a", "d"}));
    EXPECT_TRUE(map.PersistentID("a") == Ids({20}));
}

// The merge reads the other map through its virtual queries.
TEST(DataIdToPersistentIdMapTest, AppendAsksTheOtherMapsOwnAnswers)
{
    // Stores no entries and answers p=5 and q=6 from its overrides. A merge that took over the
    // stored record instead would add nothing.
    class Renaming : public EditableDataIdToPersistentIdMap {
    public:
        size_t SubObjectCount() const override { return 2; }
        UTF8String DataId(size_t index) const override { return index == 0 ? "p" : "q"; }
        PersistentIdSetSet PersistentID(const UTF8String& id) const override
        {
            return Ids({id == UTF8String("p") ? 5 : 6});
        }
    };
    EditableDataIdToPersistentIdMap map = Map({{"q", 1}});
    map.AppendPersistentIDsMap(Renaming());
    // "q" was there first and keeps position 0, although the appended map lists "p" before it.
    EXPECT_EQ(EntryOrder(map), (Order{"q", "p"}));
    EXPECT_TRUE(map.PersistentID("p") == Ids({5}));
    EXPECT_TRUE(map.PersistentID("q") == Ids({6}));
}

TEST(DataIdToPersistentIdMapTest, RemoveShiftsTheLaterIds)
{
    EditableDataIdToPersistentIdMap map = Map({{"a", 1}, {"b", 2}, {"c", 3}});
    map.RemovePersistentID("b");
    EXPECT_EQ(EntryOrder(map), (Order{"a", "c"}));
    EXPECT_TRUE(map.PersistentID("b").IsEmpty());
    // Removing an id that the map lacks changes nothing.
    map.RemovePersistentID("absent");
    EXPECT_EQ(EntryOrder(map), (Order{"a", "c"}));

    map.RemoveAllPersistentIDs();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.SubObjectCount(), 0u);
    map.SetPersistentID("b", Ids({7}));  // an emptied map is refilled in entry order
    EXPECT_EQ(EntryOrder(map), (Order{"b"}));
}

TEST(DataIdToPersistentIdMapTest, CopiesAreDeepMovesHandTheRecordOver)
{
    EditableDataIdToPersistentIdMap map = Map({{"b", 1}, {"a", 2}});
    const DataIdToPersistentIdMap& readOnly = map;
    EditableDataIdToPersistentIdMap fromReadOnly(readOnly);
    DataIdToPersistentIdMap copy(readOnly);
    // One new id and one new value for an old id, so a copy sharing either the order or the values
    // with the map would show it.
    map.SetPersistentID("c", Ids({3}));
    map.SetPersistentID("a", Ids({9}));
    EXPECT_EQ(EntryOrder(fromReadOnly), (Order{"b", "a"}));
    EXPECT_EQ(EntryOrder(copy), (Order{"b", "a"}));
    EXPECT_TRUE(fromReadOnly.PersistentID("a") == Ids({2}));

    EditableDataIdToPersistentIdMap moved(std::move(map));
    EXPECT_EQ(EntryOrder(moved), (Order{"b", "a", "c"}));
    map = fromReadOnly;  // a moved-from map may be assigned to
    EXPECT_EQ(EntryOrder(map), (Order{"b", "a"}));
    // An assignment that cleared its target before reading the source would lose the entries here.
    const EditableDataIdToPersistentIdMap& self = map;
    map = self;
    EXPECT_EQ(EntryOrder(map), (Order{"b", "a"}));
}

}  // namespace
}  // namespace Zel
