// Entity attributes: defaults, copies, and an equality that leaves the
// materials out.
#include <gtest/gtest.h>

#include "zel/core/EntityAttributes.h"
#include "zel/core/EntityAttributesImpl.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"
#include "zel/geometry/Vector.h"

namespace Zel {
namespace {

// Adds without a uniqueness check, so the set holds the ids exactly in the order written, which
// the style order case relies on.
IdSet Ids(std::initializer_list<const char*> ids)
{
    IdSet set;
    for (const char* id : ids) set.AddWithoutUniquenessCheck(id);
    return set;
}

TEST(EntityAttributesTest, Defaults) {
    const EntityAttributes a;
    EXPECT_TRUE(a.Visible());
    EXPECT_TRUE(a.Transform().IsIdentity());
    EXPECT_EQ(a.Styles().Size(), 0u);
    EXPECT_EQ(a.Materials().Size(), 0u);
    EXPECT_FALSE(a.OverrideSubEntityStyles());
    EXPECT_TRUE(a == EntityAttributes());
    EXPECT_FALSE(a != EntityAttributes());
}

TEST(EntityAttributesTest, CopiesCarryEveryFieldAndAreIndependent) {
    EntityAttributes a;
    a.SetVisible(false);
    a.SetTransform(Matrix3d(Transf::TranslateTransf(Vector(1, 2, 3))));
    a.SetStyles(Ids({"s1", "s2"}));
    IdSet materials = Ids({"m1"});
    a.SetMaterials(std::move(materials));
    EXPECT_EQ(materials.Size(), 1u);  // this form copies too
    a.SetOverrideSubEntityStyles(true);

    EntityAttributes b(a);
    EXPECT_FALSE(b.Visible());
    // Row and column count from 0, so element (1, 3) is the y part of the translation (1, 2, 3),
    // that is 2.
    EXPECT_EQ(b.Transform().Element(1, 3), 2.0);
    EXPECT_TRUE(b.Styles() == Ids({"s1", "s2"}));
    EXPECT_TRUE(b.Materials() == Ids({"m1"}));
    EXPECT_TRUE(b.OverrideSubEntityStyles());
    EXPECT_TRUE(a == b);

    // From here on materials are compared directly, because operator== leaves them out and would
    // still call a and b equal.
    b.SetMaterials(Ids({"m2"}));
    EntityAttributes c;
    c = b;
    EXPECT_TRUE(c.Materials() == Ids({"m2"}));
    EXPECT_TRUE(a.Materials() == Ids({"m1"}));
    const EntityAttributes& self = c;
    c = self;
    EXPECT_TRUE(c.Materials() == Ids({"m2"}));
}

TEST(EntityAttributesTest, EqualityComparesAllButTheMaterials) {
    EntityAttributes base;
    base.SetStyles(Ids({"a", "b"}));
    base.SetTransform(Matrix3d(Transf::TranslateTransf(Vector(1, 0, 0))));

    // Each case makes one change to a copy of base and states whether the two still compare equal.
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing and
        // convert to it.
        void (*change)(EntityAttributes&);
        bool equal;
    };
    const Case cases[] = {
        {"materials only", [](EntityAttributes& e) { e.SetMaterials(Ids({"steel"})); }, true},
        {"translation within 1e-11",
         [](EntityAttributes& e) {
             // 5e-12 lies within the tolerance, yet it is far above the spacing of doubles near 1,
             // about 2.2e-16, so the difference is really present in the matrix.
             e.SetTransform(Matrix3d(Transf::TranslateTransf(Vector(1 + 5e-12, 0, 0))));
         },
         true},
        {"translation by 1e-9",
         [](EntityAttributes& e) {
             // With the case before it this brackets the tolerance between 5e-12 and 1e-9.
             e.SetTransform(Matrix3d(Transf::TranslateTransf(Vector(1 + 1e-9, 0, 0))));
         },
         false},
        {"visibility", [](EntityAttributes& e) { e.SetVisible(false); }, false},
        {"style order", [](EntityAttributes& e) { e.SetStyles(Ids({"b", "a"})); }, false},
        {"override flag", [](EntityAttributes& e) { e.SetOverrideSubEntityStyles(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the changes from adding up.
        EntityAttributes changed(base);
        c.change(changed);
        // Equality is asked in both directions and through both operators, so == has to be
        // symmetric and != its exact negation.
        EXPECT_EQ(changed == base, c.equal);
        EXPECT_EQ(changed != base, !c.equal);
        EXPECT_EQ(base == changed, c.equal);
    }
}

TEST(EntityAttributesTest, TheRecordBehavesAlike) {
    EntityAttributesImpl a;
    IdSet materials = Ids({"m1"});
    a.SetMaterials(std::move(materials));  // the record's rvalue form moves
    // Only the target is checked, because the content of a moved-from set is not something to rely
    // on.
    EXPECT_TRUE(a.Materials() == Ids({"m1"}));
    EntityAttributesImpl b(a);
    b.SetMaterials(Ids({"m2"}));
    // The records hold m1 and m2 and still compare equal, so the record skips materials as well;
    // the change of visibility then makes them differ.
    EXPECT_TRUE(a == b);
    b.SetVisible(false);
    EXPECT_TRUE(a != b);
}

}  // namespace
}  // namespace Zel
