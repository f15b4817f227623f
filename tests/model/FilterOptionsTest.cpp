// Filter options: defaults, the invisible group, CombineWith, copies; the
// source-object filter and its object descriptions.
#include <gtest/gtest.h>

#include <utility>

#include "zel/model/FilterOptions.h"
#include "zel/model/SourceObjectFilter.h"

namespace {

using namespace Zel;

// One row per flag, from the same list as the classes: name, default, getter
// and setter.
struct Flag {
    const char* name;
    bool byDefault;
    // Marks the flags that SetWantInvisible switches together.
    bool invisibleGroup;
    bool combined;
    // The getter belongs to the base class and the setter to the editable one, so a row can read
    // either kind of object but change only an editable one.
    bool (FilterOptions::*want)() const;
    void (EditableFilterOptions::*set)(bool);
};

// Each entry of the list expands to one row, with the getter and setter names built from the
// flag's name. A flag added to the list is therefore covered by the loops below, but the fixed
// counts in the Defaults test must be changed by hand.
const Flag kFlags[] = {
#define ZEL_FILTER_FLAG(name, byDefault, invisibleGroup, combined) \
    {#name, byDefault, invisibleGroup, combined, &FilterOptions::Want##name, &EditableFilterOptions::SetWant##name},
#include "zel/model/FilterOptionFlags.def"
#undef ZEL_FILTER_FLAG
};

TEST(FilterOptionsTest, Defaults)
{
    const FilterOptions options;
    int offByDefault = 0;
    int invisibleGroup = 0;
    for (const Flag& flag : kFlags) {
        EXPECT_EQ((options.*flag.want)(), flag.byDefault) << flag.name;
        offByDefault += flag.byDefault ? 0 : 1;
        invisibleGroup += flag.invisibleGroup ? 1 : 0;
    }
    // The loop above compares the classes with the list they are built from, so it cannot notice a
    // change in the list itself. These fixed totals do.
    EXPECT_EQ(std::size(kFlags), 31u);
    EXPECT_EQ(offByDefault, 4);   // CoordSys, Animation, InvisiblePMI, PMI
    EXPECT_EQ(invisibleGroup, 11);
    EXPECT_EQ(options.HierarchyOption(), FilterOptions::kHierarchyOption_Default);
    // WantInvisible asks for the whole group and WantAnyInvisible for at least one member. By
    // default part of the group is on and part is off, so the answers are false and true.
    EXPECT_FALSE(options.WantInvisible());
    EXPECT_TRUE(options.WantAnyInvisible());
}

TEST(FilterOptionsTest, EachSetterChangesOnlyItsFlag)
{
    for (const Flag& flag : kFlags) {
        // Each flag gets a fresh object, so changes from earlier rounds cannot hide or cause a
        // difference.
        EditableFilterOptions options;
        (options.*flag.set)(!flag.byDefault);
        for (const Flag& other : kFlags) {
            // The flag just changed is recognised by its row's address; every other row must still
            // read its default.
            EXPECT_EQ((options.*other.want)(), &other == &flag ? !other.byDefault : other.byDefault)
                << flag.name << " changed " << other.name;
        }
    }
}

TEST(FilterOptionsTest, TheInvisibleGroup)
{
    EditableFilterOptions options;
    options.SetWantInvisible(true);
    EXPECT_TRUE(options.WantInvisible());
    options.SetWantInvisible(false);
    EXPECT_FALSE(options.WantAnyInvisible());
    EXPECT_TRUE(options.WantInvisibleSubdivMesh());   // not in the group
    // One member switched back on is enough for WantAnyInvisible, but not for WantInvisible.
    options.SetWantInvisibleLight(true);
    EXPECT_TRUE(options.WantAnyInvisible());
    EXPECT_FALSE(options.WantInvisible());
}

TEST(FilterOptionsTest, CombineWithKeepsWhatBothWant)
{
    EditableFilterOptions self;
    // Combining defaults with defaults must change nothing: what both have on stays on, and what
    // both have off stays off.
    self.CombineWith(FilterOptions());
    for (const Flag& flag : kFlags) {
        EXPECT_EQ((self.*flag.want)(), flag.byDefault) << flag.name;
    }

    EditableFilterOptions mine;
    mine.SetWantLight(false);
    EditableFilterOptions theirs;
    theirs.SetWantCamera(false);
    theirs.SetWantInvisibleSubdivMesh(false);
    // Wanted by this side only: the flag is off by default in mine, so the combined value must
    // stay off.
    theirs.SetWantCoordSys(true);
    mine.CombineWith(theirs);
    EXPECT_FALSE(mine.WantCamera());
    EXPECT_FALSE(mine.WantLight());
    EXPECT_FALSE(mine.WantCoordSys());
    // This flag takes no part in combining: mine keeps its own true although theirs is false.
    EXPECT_TRUE(mine.WantInvisibleSubdivMesh());

    using H = FilterOptions::HierarchyOptionEnum;
    // The rows show that 0 gives way to the other side's choice, whichever side holds it, and that
    // 2 against 1 gives 1.
    const struct {
        H mine, theirs, combined;
    } hierarchy[] = {
        {H(2), H(1), H(1)}, {H(1), H(0), H(1)}, {H(0), H(2), H(2)}, {H(0), H(0), H(0)}, {H(2), H(2), H(2)},
    };
    for (const auto& c : hierarchy) {
        EditableFilterOptions a;
        a.SetHierarchyOption(c.mine);
        EditableFilterOptions b;
        b.SetHierarchyOption(c.theirs);
        a.CombineWith(b);
        EXPECT_EQ(a.HierarchyOption(), c.combined);
    }

    FilterOptionsImpl impl;
    impl.SetHierarchyOption(H(2));
    EXPECT_FALSE(impl.WantHierarchyOnly());
    // Switching the flag off does not leave the earlier 2 in place but sets the option back to 0.
    impl.SetWantHierarchyOnly(false);
    EXPECT_EQ(impl.HierarchyOption(), H(0));
    impl.SetWantHierarchyOnly(true);
    EXPECT_TRUE(impl.WantHierarchyOnly());
}

TEST(FilterOptionsTest, CopiesAreIndependent)
{
    EditableFilterOptions editable;
    editable.SetWantSolid(false);
    // The copy is taken while the flag is off, so switching it on in the original afterwards must
    // not reach it.
    const FilterOptions frozen = editable;
    editable.SetWantSolid(true);
    EXPECT_FALSE(frozen.WantSolid());

    EditableFilterOptions again(frozen);
    EXPECT_FALSE(again.WantSolid());
    FilterOptions assigned;
    assigned = frozen;
    EXPECT_FALSE(assigned.WantSolid());
    FilterOptions moved = std::move(assigned);
    EXPECT_FALSE(moved.WantSolid());
    assigned = moved;   // a moved-from object may be assigned to
    EXPECT_FALSE(assigned.WantSolid());

    const BaseOptions& base = frozen;
    // The options can be recovered from a reference to their base, which needs BaseOptions to be
    // polymorphic.
    EXPECT_NE(dynamic_cast<const FilterOptions*>(&base), nullptr);
}

TEST(SourceObjectFilterTest, IdsCompareByteForByte)
{
    SourceObjectFilter filter(SourceObjectFilterType(3));
    filter.AddToFilter("Body-1");
    // Adding an id twice is allowed and does not affect the lookup.
    filter.AddToFilter("Body-1");
    EXPECT_TRUE(filter.IsInFilter("Body-1"));
    EXPECT_FALSE(filter.IsInFilter("body-1"));
    // The empty string is an ordinary id: it is not found until it has been added, and it does not
    // match everything.
    EXPECT_FALSE(filter.IsInFilter(""));
    filter.AddToFilter("");
    EXPECT_TRUE(filter.IsInFilter(""));
    // The explicit length keeps the zero byte and the c after it; the id is four bytes long, so a
    // lookup of the two bytes "ab" must fail.
    filter.AddToFilter(UTF8String("ab\0c", size_t{4}));
    EXPECT_FALSE(filter.IsInFilter("ab"));   // equal hashes, different ids
    EXPECT_EQ(filter.Type(), SourceObjectFilterType(3));
    // Changing the type keeps the ids already added.
    filter.SetFilterType(SourceObjectFilterType(7));
    EXPECT_EQ(filter.Type(), SourceObjectFilterType(7));
    EXPECT_TRUE(filter.IsInFilter("Body-1"));

    const ISourceObjectFilter& query = filter;
    EXPECT_TRUE(query.IsInFilter("Body-1"));
}

TEST(SourceObjectFilterTest, ObjectInfo)
{
    SourceObjectInfoForFilter typeOnly("IfcWall");
    EXPECT_EQ(typeOnly.TypeName(), "IfcWall");
    // Without an id argument the id is empty.
    EXPECT_EQ(typeOnly.Id(), "");
    SourceObjectInfoForFilter both("IfcWall", "w-1");
    EXPECT_EQ(both.Id(), "w-1");

    SourceObjectInfoForFilter copy = both;
    // Both fields change after the copy was made, so the copy must still hold the old pair until
    // it is assigned again.
    both.SetId("w-2");
    both.SetTypeName("IfcSlab");
    EXPECT_EQ(copy.Id(), "w-1");
    EXPECT_EQ(copy.TypeName(), "IfcWall");
    copy = both;
    EXPECT_EQ(copy.Id(), "w-2");
    SourceObjectInfoForFilter moved = std::move(copy);
    EXPECT_EQ(moved.TypeName(), "IfcSlab");
}

}  // namespace
