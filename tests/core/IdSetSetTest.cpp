/*
 * Exercises IdSetSet, an ordered list of IdSet values, through its public calls. The first test
 * follows one list through checked and unchecked insertion, lookup, deletion and clearing, so
 * later expectations depend on the earlier steps. The second checks what copying, moving,
 * self-append and self-assignment leave in the lists.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "zel/core/IdSetSet.h"

namespace Zel {
namespace {

IdSet Make(std::initializer_list<const char*> ids)
{
    IdSet set;
    for (const char* id : ids) {
        set.AddWithoutUniquenessCheck(UTF8String(id));
    }
    return set;
}

TEST(IdSetSetTest, KeepsEachSetOnceOnRequest)
{
    IdSetSet styles;
    styles.AddWithUniquenessCheck(Make({"red", "glass"}));
    styles.AddWithUniquenessCheck(Make({"glass", "red"}));  // order matters: a new set
    styles.AddWithUniquenessCheck(Make({"red", "glass"}));
    // Stored although an equal set sits at index 0; it becomes index 2.
    styles.AddWithoutUniquenessCheck(Make({"red", "glass"}));
    ASSERT_EQ(styles.Size(), 3u);

    size_t index = 99;
    EXPECT_TRUE(styles.Query(Make({"glass", "red"}), index));
    EXPECT_EQ(index, 1u);
    EXPECT_TRUE(styles.Query(Make({"red", "glass"}), index));
    EXPECT_EQ(index, 0u);
    // A miss writes 0 to the index, so the sentinel 99 does not survive it.
    index = 99;
    EXPECT_FALSE(styles.Query(Make({"red"}), index));
    EXPECT_EQ(index, 0u);
    EXPECT_FALSE(styles.Query(IdSet()));

    // Index 3 equals the size and is ignored.
    styles.Delete(3);
    EXPECT_EQ(styles.Size(), 3u);
    styles.Delete(0);
    EXPECT_TRUE(styles[0] == Make({"glass", "red"}));
    EXPECT_TRUE(styles.At(1) == Make({"red", "glass"}));
    try {
        (void)styles.At(2);
        FAIL() << "At(Size()) must throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
    styles.Clear();
    EXPECT_TRUE(styles.IsEmpty());
}

TEST(IdSetSetTest, CopiesAppendAndMoves)
{
    IdSetSet sets;
    sets.AddWithoutUniquenessCheck(Make({"a"}));
    // The source is the list being grown: one set becomes two.
    sets.Append(sets);
    ASSERT_EQ(sets.Size(), 2u);

    IdSetSet copy(sets);
    copy.Delete(0);
    EXPECT_EQ(sets.Size(), 2u);
    sets.Append(copy);
    EXPECT_EQ(sets.Size(), 3u);

    IdSetSet moved(std::move(sets));
    EXPECT_TRUE(sets.IsEmpty());  // NOLINT(bugprone-use-after-move)
    sets = copy;  // copy assignment into a moved-from list
    EXPECT_EQ(sets.Size(), 1u);
    EXPECT_TRUE(sets.At(0) == Make({"a"}));

    IdSetSet target;
    target = std::move(moved);
    EXPECT_EQ(target.Size(), 3u);
    EXPECT_TRUE(moved.IsEmpty());  // NOLINT(bugprone-use-after-move)
    // Through the alias both assignments below are self-assignments, which must keep the three
    // sets.
    IdSetSet& alias = target;
    target = std::move(alias);
    target = alias;
    EXPECT_EQ(target.Size(), 3u);
}

}  // namespace
}  // namespace Zel
