// Planes, parameter positions and boxes, and the center plane of two
// parallel planes.
#include <gtest/gtest.h>

#include <utility>

#include "zel/geometry/CenterOfSymmetryGeom.h"
#include "zel/geometry/ParameterBox.h"
#include "zel/geometry/Plane.h"

namespace Zel {
namespace {

// Checks plane, parameter box and center plane values by calling each operation and comparing the
// results with hand-worked numbers. The helper here compares components with exact equality, so
// the inputs are chosen to give results without rounding error. Calls that may yield no value
// report this through their return status, and the tests read both the status and the output
// argument. Each test builds its own objects and shares no state with the others.
void ExpectEq(const Vector& v, double x, double y, double z) {
  EXPECT_EQ(v.X(), x);
  EXPECT_EQ(v.Y(), y);
  EXPECT_EQ(v.Z(), z);
}

TEST(PlaneTest, ReferenceDirectionOnlyWhenGiven) {
  const Plane none;
  ExpectEq(none.Origin().Vec(), 0, 0, 0);
  ExpectEq(none.Normal(), 0, 0, 0);
  // Preloaded with a direction that no plane here holds, so the checks after each No status show
  // that the lookup left the argument untouched.
  UnitVector out(0, 1, 0);
  EXPECT_EQ(none.ReferenceDirection(out), kIsValueSpecified_No);
  ExpectEq(out, 0, 1, 0);

  const Plane noRef(Position(1, 2, 3), UnitVector::kZAxis);
  ExpectEq(noRef.Origin().Vec(), 1, 2, 3);
  ExpectEq(noRef.Normal(), 0, 0, 1);
  EXPECT_EQ(noRef.ReferenceDirection(out), kIsValueSpecified_No);
  ExpectEq(out, 0, 1, 0);

  // Stored as passed: a vector changed after normalising stays as it is.
  UnitVector longNormal = UnitVector::kZAxis;
  longNormal.SetZ(2.0);
  Plane withRef(Position(1, 2, 3), longNormal, UnitVector::kXAxis);
  ExpectEq(withRef.Normal(), 0, 0, 2);
  EXPECT_EQ(withRef.ReferenceDirection(out), kIsValueSpecified_Yes);
  ExpectEq(out, 1, 0, 0);

  // Taken before withRef is overwritten, so the copy must keep its own reference direction while
  // the assignment clears the one in withRef.
  Plane copy(withRef);
  withRef = noRef;
  EXPECT_EQ(copy.ReferenceDirection(out), kIsValueSpecified_Yes);
  EXPECT_EQ(withRef.ReferenceDirection(out), kIsValueSpecified_No);
  Plane moved(std::move(copy));
  EXPECT_EQ(moved.ReferenceDirection(out), kIsValueSpecified_Yes);
  copy = noRef;  // a moved-from plane may be assigned to
  ExpectEq(copy.Origin().Vec(), 1, 2, 3);
}

TEST(ParameterBoxTest, DefaultIsEmptyAndAPositionMakesAScalarBox) {
  const ParameterPosition origin;
  EXPECT_EQ(origin.U(), 0.0);
  EXPECT_EQ(origin.V(), 0.0);

  EXPECT_TRUE(ParameterBox().IsEmpty());
  // One empty range is enough to make the whole box empty, even when the other is a proper
  // interval.
  EXPECT_TRUE(ParameterBox(Interval(0.0, 1.0), Interval()).IsEmpty());
  EXPECT_TRUE(ParameterBox(Interval(), Interval(0.0, 1.0)).IsEmpty());

  const ParameterBox point(ParameterPosition(2.0, 3.0));
  EXPECT_FALSE(point.IsEmpty());
  EXPECT_TRUE(point.URange().IsScalar());
  EXPECT_TRUE(point.VRange().IsScalar());
  EXPECT_TRUE(point.Contains(point, 0.0));
  double u = 0.0, v = 0.0;
  // Start and end coincide in a scalar range, so either getter gives the position's coordinate.
  point.URange().StartPt(u);
  point.VRange().EndPt(v);
  EXPECT_EQ(u, 2.0);
  EXPECT_EQ(v, 3.0);
}

TEST(ParameterBoxTest, ContainmentNeedsBothRanges) {
  const ParameterBox box(Interval(0.0, 1.0), Interval(0.0, 2.0));
  EXPECT_TRUE(box.Contains(ParameterBox(ParameterPosition(0.5, 2.0)), 0.0));
  EXPECT_FALSE(box.Contains(ParameterBox(ParameterPosition(0.5, 2.1)), 0.0));
  // V lies about 0.1 beyond the end at 2.0. In doubles 2.1 - 2.0 comes out slightly above 0.1, so
  // the extra 1e-12 absorbs that rounding.
  EXPECT_TRUE(box.Contains(ParameterBox(ParameterPosition(0.5, 2.1)), 0.1 + 1e-12));
  // V is inside, but U is 0.1 below the start and the tolerance is only 0.05, so U alone rejects
  // the box.
  EXPECT_FALSE(box.Contains(ParameterBox(ParameterPosition(-0.1, 1.0)), 0.05));
  EXPECT_TRUE(box.Contains(ParameterBox(), 0.0));
  // An empty box contains no non-empty box, however large the tolerance.
  EXPECT_FALSE(ParameterBox().Contains(box, 1e9));
}

TEST(ParameterBoxTest, UnionGrowsEachRange) {
  ParameterBox box(ParameterPosition(0.0, 0.0));
  ParameterBox& result = (box |= ParameterBox(ParameterPosition(3.0, -1.0)));
  EXPECT_EQ(&result, &box);
  double lo = 0.0, hi = 0.0;
  box.URange().StartPt(lo);
  box.URange().EndPt(hi);
  EXPECT_EQ(lo, 0.0);
  EXPECT_EQ(hi, 3.0);
  // V starts at 0 and takes in -1, so here the lower end moves, while in U the upper end moved to
  // 3.
  box.VRange().StartPt(lo);
  box.VRange().EndPt(hi);
  EXPECT_EQ(lo, -1.0);
  EXPECT_EQ(hi, 0.0);

  ParameterBox empty;
  empty |= box;
  // Containment both ways at zero tolerance stands in for equality: a union with an empty box
  // yields the other operand.
  EXPECT_TRUE(empty.Contains(box, 0.0) && box.Contains(empty, 0.0));

  ParameterBox copy(box);
  copy |= ParameterBox(Interval(Interval::kIntervalType_Infinite), Interval(0.0, 0.0));
  EXPECT_TRUE(copy.URange().IsInfinite());
  EXPECT_TRUE(box.URange().IsBounded());
}

TEST(CenterOfSymmetryTest, CenterPlaneOfParallelPlanes) {
  Position center;
  Vector normal;
  EXPECT_EQ(CenterOfSymmetryGeom::CenterPlaneOfParallelPlanes(Position(0, 0, 0), Vector(0, 0, 1),
                                                              Position(0, 0, 4), Vector(0, 0, -1), center,
                                                              normal),
            kIsValueSpecified_Yes);
  // Midpoint of the two origins: z = (0 + 4) / 2 = 2. Opposed normals still count as parallel, and
  // the result takes the first plane's normal.
  ExpectEq(center.Vec(), 0, 0, 2);
  ExpectEq(normal, 0, 0, 1);

  EXPECT_EQ(CenterOfSymmetryGeom::CenterPlaneOfParallelPlanes(Position(2, 0, 0), Vector(0, 0, 1),
                                                              Position(0, 6, 4), Vector(0, 0, 1), center,
                                                              normal),
            kIsValueSpecified_Yes);
  // The origins are averaged in full, not just along the normal: (2+0)/2, (0+6)/2, (0+4)/2.
  ExpectEq(center.Vec(), 1, 3, 2);
  ExpectEq(normal, 0, 0, 1);

  // Marker values show that perpendicular planes leave both outputs unwritten.
  center = Position(9, 9, 9);
  normal = Vector(9, 9, 9);
  EXPECT_EQ(CenterOfSymmetryGeom::CenterPlaneOfParallelPlanes(Position(0, 0, 0), Vector(0, 0, 1),
                                                              Position(0, 0, 4), Vector(0, 1, 0), center,
                                                              normal),
            kIsValueSpecified_No);
  ExpectEq(center.Vec(), 9, 9, 9);
  ExpectEq(normal, 9, 9, 9);
}

}  // namespace
}  // namespace Zel
