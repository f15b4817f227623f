// SubEntityToStylesMap: entry order beside key order, replacement, removal,
// merging through another map's virtual queries, and bounds.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TextHelpers.h"
#include "zel/model/SubEntityToStylesMap.h"

namespace Zel::test {
namespace {

// Walks the indices from 0 to the count, so the result shows entry order and not the key order
// that AllStyles follows.
std::vector<std::string> Order(const SubEntityToStylesMap& map)
{
    std::vector<std::string> ids;
    for (uint32_t i = 0; i < map.SubEntityCount(); ++i) {
        ids.push_back(Std(map.SubEntityId(i)));
    }
    return ids;
}

using Texts = std::vector<std::string>;

// The message is compared as well as the type, so callers may rely on both. An exception of
// another type is not caught here and fails the test through the framework.
void ExpectOutOfRange(const SubEntityToStylesMap& map, uint32_t index)
{
    try {
        map.SubEntityId(index);
        ADD_FAILURE() << "no exception for index " << index;
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
}

TEST(SubEntityToStylesMap, NewMapIsEmpty)
{
    const SubEntityToStylesMap map;
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.SubEntityCount(), 0u);
    EXPECT_TRUE(map.AllStyles().IsEmpty());
    EXPECT_TRUE(map.Styles("face-1").IsEmpty());
    ExpectOutOfRange(map, 0);
}

TEST(SubEntityToStylesMap, EntryOrderAndKeyOrder)
{
    SubEntityToStylesMap map;
    // face-b goes in before face-a on purpose: only then do entry order and key order differ.
    map.SetStyles("face-b", Ids({"red", "gloss"}));
    map.SetStyles("face-a", Ids({"blue", "red"}));
    EXPECT_EQ(Order(map), (Texts{"face-b", "face-a"}));
    // face-a sorts first; red is listed once, at its first occurrence.
    EXPECT_EQ(IdList(map.AllStyles()), (Texts{"blue", "red", "gloss"}));
    EXPECT_EQ(IdList(map.Styles("face-b")), (Texts{"red", "gloss"}));

    // Replacing keeps the position; an empty set is stored and counts.
    map.SetStyles("face-b", Ids({"matt"}));
    map.SetStyles("edge-1", IdSet());
    EXPECT_EQ(Order(map), (Texts{"face-b", "face-a", "edge-1"}));
    EXPECT_EQ(IdList(map.Styles("face-b")), (Texts{"matt"}));
    // In key order, edge-1 comes first and adds nothing, face-a gives blue and red, and face-b
    // gives matt. Gloss is gone because only the replaced set held it.
    EXPECT_EQ(IdList(map.AllStyles()), (Texts{"blue", "red", "matt"}));
    // The count is 3, so index 3 is the first one past the end.
    ExpectOutOfRange(map, map.SubEntityCount());

    SubEntityToStylesMap onlyEmpty;
    onlyEmpty.SetStyles("edge-1", IdSet());
    // IsEmpty looks at entries, not styles: one entry with an empty set makes the map non-empty
    // although AllStyles has nothing to list.
    EXPECT_FALSE(onlyEmpty.IsEmpty());
    EXPECT_EQ(onlyEmpty.SubEntityCount(), 1u);
    EXPECT_TRUE(onlyEmpty.AllStyles().IsEmpty());
}

TEST(SubEntityToStylesMap, Removal)
{
    SubEntityToStylesMap map;
    map.SetStyles("a", Ids({"1"}));
    map.SetStyles("b", Ids({"2"}));
    map.SetStyles("c", Ids({"3"}));
    // Removing an id that has no entry changes nothing and throws nothing.
    map.RemoveStyles("absent");
    EXPECT_EQ(Order(map), (Texts{"a", "b", "c"}));
    // Taking out the first entry moves the later ones down, so b goes from index 1 to index 0.
    map.RemoveStyles("a");
    EXPECT_EQ(Order(map), (Texts{"b", "c"}));
    EXPECT_TRUE(map.Styles("a").IsEmpty());
    EXPECT_EQ(IdList(map.AllStyles()), (Texts{"2", "3"}));

    map.RemoveAllStyles();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.SubEntityCount(), 0u);
}

TEST(SubEntityToStylesMap, CopiesAreDeep)
{
    SubEntityToStylesMap map;
    map.SetStyles("a", Ids({"1"}));
    SubEntityToStylesMap copy(map);
    SubEntityToStylesMap assigned;
    // The target starts with an entry of its own. After the assignment and the removal of "a" it
    // is empty only if "z" was dropped too.
    assigned.SetStyles("z", Ids({"9"}));
    assigned = map;
    copy.SetStyles("a", Ids({"changed"}));
    assigned.RemoveStyles("a");
    EXPECT_EQ(IdList(map.Styles("a")), (Texts{"1"}));
    EXPECT_EQ(Order(map), (Texts{"a"}));
    EXPECT_TRUE(assigned.IsEmpty());
}

// A map whose queries answer something other than what it stores, to show
// that merging asks the other map through its virtual operations.
class AnsweringMap : public SubEntityToStylesMap {
public:
    // Nothing is ever stored in this map, so a merge that read the stored entries directly would
    // add nothing at all.
    uint32_t SubEntityCount() const override { return 2; }
    UTF8String SubEntityId(uint32_t index) const override { return index == 0 ? "shared" : "new"; }
    IdSet Styles(const UTF8String& id) const override { return Ids({id == "shared" ? "theirs" : "fresh"}); }
};

TEST(SubEntityToStylesMap, AppendAddsNewIdsAndOverwritesShared)
{
    SubEntityToStylesMap map;
    map.SetStyles("shared", Ids({"mine"}));
    map.SetStyles("kept", Ids({"k"}));
    map.AppendStylesMap(AnsweringMap());
    // "shared" keeps its place and takes the other map's styles, "kept" is not mentioned by the
    // other map and stays, and "new" goes to the end.
    EXPECT_EQ(Order(map), (Texts{"shared", "kept", "new"}));
    EXPECT_EQ(IdList(map.Styles("shared")), (Texts{"theirs"}));
    EXPECT_EQ(IdList(map.Styles("new")), (Texts{"fresh"}));

    // Merging a map into itself reads and writes the same entries; all ids are present already, so
    // neither count nor order may change.
    map.AppendStylesMap(map);
    EXPECT_EQ(Order(map), (Texts{"shared", "kept", "new"}));
}

}  // namespace
}  // namespace Zel::test
