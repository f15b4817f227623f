/*
 * Checks that ParameterTypeIdSet acts like IdSet while staying a separate type. The static_asserts
 * settle at compile time that neither converts into the other. The random test sends one stream of
 * edits to a list of each type and compares the two after each step, so IdSet supplies the
 * expected result. The last test states some edges outright, since a comparison cannot show a
 * mistake that both types share.
 */
#include "zel/core/ParameterTypeIdSet.h"

#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "zel/core/IdSet.h"

namespace Zel {
namespace {

// A list of parameter types is not a list of object ids, either way.
static_assert(!std::is_convertible_v<IdSet, ParameterTypeIdSet>);
static_assert(!std::is_convertible_v<ParameterTypeIdSet, IdSet>);
// The object is one pointer in size, so a further data member would break the build here.
static_assert(sizeof(ParameterTypeIdSet) == sizeof(void*));

void ExpectSame(const IdSet& ids, const ParameterTypeIdSet& types)
{
    ASSERT_EQ(types.Size(), ids.Size());
    EXPECT_EQ(types.IsEmpty(), ids.IsEmpty());
    for (size_t i = 0; i < ids.Size(); ++i) {
        EXPECT_EQ(types[i], ids[i]) << "at " << i;
    }
}

// The same random edits on an IdSet and a ParameterTypeIdSet give the same
// lists and the same answers, step by step. Few distinct ids, so that the
// checked insertions, AddAfter moves and duplicate lookups all occur.
TEST(ParameterTypeIdSetTest, BehavesAsAnIdSetUnderRandomEdits)
{
    // The fixed seed repeats the same edits on each run, so a step number reported by SCOPED_TRACE
    // can be reached again.
    std::mt19937 random(20240611);
    IdSet ids;
    ParameterTypeIdSet types;
    IdSet otherIds;
    ParameterTypeIdSet otherTypes;
    auto pick = [&] { return UTF8String(std::to_string(random() % 7).c_str()); };
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        const UTF8String id = pick();
        const UTF8String anchor = pick();
        switch (random() % 11) {
        case 0: ids.AddWithUniquenessCheck(id); types.AddWithUniquenessCheck(id); break;
        case 1: ids.AddWithoutUniquenessCheck(id); types.AddWithoutUniquenessCheck(id); break;
        case 2: ids.AddAfter(anchor, id); types.AddAfter(anchor, id); break;
        case 3: {
            // Positions 0 to 7 are drawn whatever the size, so a short list also gets deletes past
            // its end.
            const size_t at = random() % 8;
            ids.Delete(at);
            types.Delete(at);
            break;
        }
        case 4: otherIds.AddWithoutUniquenessCheck(id); otherTypes.AddWithoutUniquenessCheck(id); break;
        case 5: ids.Append(otherIds); types.Append(otherTypes); break;
        case 6: ids.AppendAfter(anchor, otherIds); types.AppendAfter(anchor, otherTypes); break;
        case 7: {
            size_t a = 99, b = 99;
            EXPECT_EQ(types.Index(id, b), ids.Index(id, a));
            EXPECT_EQ(b, a);
            EXPECT_EQ(types.Find(id), ids.Find(id));
            break;
        }
        // Passes a temporary, where case 0 passes a named const value, so an overload for
        // temporaries would be chosen here.
        case 8: ids.AddWithUniquenessCheck(UTF8String(id)); types.AddWithUniquenessCheck(UTF8String(id)); break;
        case 9: EXPECT_EQ(types < otherTypes, ids < otherIds); EXPECT_EQ(types == otherTypes, ids == otherIds); break;
        default:
            // Only the value 10 lands here. Emptying long lists holds back the growth from
            // unchecked insertions and appended lists.
            if (ids.Size() > 40) {
                ids.Clear();
                types.Clear();
            }
            break;
        }
        ExpectSame(ids, types);
    }
}

TEST(ParameterTypeIdSetTest, EdgesOfTheListShape)
{
    ParameterTypeIdSet types;
    types.AddWithUniquenessCheck("unit:meter");
    types.AddWithUniquenessCheck("unit:meter");
    EXPECT_EQ(types.Size(), 1u);
    try {
        (void)types.At(1);
        FAIL() << "At past the end did not throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
    types.Delete(5);
    EXPECT_EQ(types.Size(), 1u);
    size_t index = 42;
    // A miss leaves index at 42; the hit below overwrites it with position 0.
    EXPECT_EQ(types.Index("unit:foot", index), kIsValueSpecified_No);
    EXPECT_EQ(index, 42u);
    EXPECT_EQ(types.Index("unit:meter", index), kIsValueSpecified_Yes);
    EXPECT_EQ(index, 0u);

    ParameterTypeIdSet moved(std::move(types));
    EXPECT_TRUE(types.IsEmpty());  // NOLINT(bugprone-use-after-move): moved-from reads as empty
    types = moved;
    EXPECT_TRUE(types == moved);
    EXPECT_FALSE(types != moved);
}

}  // namespace
}  // namespace Zel
