// Interval kinds, ends, tolerant containment and union.
#include <gtest/gtest.h>

#include <utility>

#include "zel/core/Interval.h"

namespace Zel {
namespace {

using T = Interval::IntervalTypeEnum;
// Enumerators for four of the five kinds under test. The fifth, value 0, is reached below as
// static_cast<T>(0).
constexpr T kB = Interval::kIntervalType_Bounded;
constexpr T kFB = Interval::kIntervalType_FiniteBelow;
constexpr T kFA = Interval::kIntervalType_FiniteAbove;
constexpr T kInf = Interval::kIntervalType_Infinite;

// Expected answers of the kind queries for one type. The rows fill it by position, so the order of
// the fields must match the order of the values.
struct Kinds {
  bool bounded, boundedBelow, boundedAbove, finiteBelow, finiteAbove, infinite, unbounded,
      unboundedBelow, unboundedAbove;
};

TEST(IntervalTest, KindQueriesFollowTheType) {
  // The type is kept as an int so that 0 fits beside the others. Row 2 reads: bounded below,
  // finite below, unbounded, unbounded above, so there is a low end and none above. Row 0 is
  // unbounded yet neither unbounded below nor above, so IsUnbounded cannot be computed as the OR
  // of those two.
  const std::pair<int, Kinds> cases[] = {
      {0, {false, false, false, false, false, false, true, false, false}},
      {1, {true, true, true, false, false, false, false, false, false}},
      {2, {false, true, false, true, false, false, true, false, true}},
      {3, {false, false, true, false, true, false, true, true, false}},
      {4, {false, false, false, false, false, true, true, true, true}},
  };
  for (const auto& [type, k] : cases) {
    // The ends 0 and 1 are in order, so even the bounded kind is not empty and one IsEmpty
    // expectation fits all five rows.
    const Interval i(static_cast<T>(type), 0.0, 1.0);
    SCOPED_TRACE(type);
    EXPECT_EQ(i.Type(), static_cast<T>(type));
    EXPECT_EQ(i.IsBounded(), k.bounded);
    // IsFinite has no field of its own: it must agree with IsBounded, so the half-finite kinds
    // answer false.
    EXPECT_EQ(i.IsFinite(), k.bounded);
    EXPECT_EQ(i.IsBoundedBelow(), k.boundedBelow);
    EXPECT_EQ(i.IsBoundedAbove(), k.boundedAbove);
    EXPECT_EQ(i.IsFiniteBelow(), k.finiteBelow);
    EXPECT_EQ(i.IsFiniteAbove(), k.finiteAbove);
    EXPECT_EQ(i.IsInfinite(), k.infinite);
    EXPECT_EQ(i.IsUnbounded(), k.unbounded);
    EXPECT_EQ(i.IsUnboundedBelow(), k.unboundedBelow);
    EXPECT_EQ(i.IsUnboundedAbove(), k.unboundedAbove);
    EXPECT_FALSE(i.IsEmpty());
  }
}

TEST(IntervalTest, ConstructorsAndEmptiness) {
  const Interval none;
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_TRUE(none.IsBounded());
  EXPECT_FALSE(none.IsScalar());
  // A marker value: when an end is not specified, StartPt and EndPt must leave the out-parameter
  // as it was, so 42 has to survive both calls.
  double out = 42.0;
  EXPECT_EQ(none.StartPt(out), kIsValueSpecified_No);
  EXPECT_EQ(none.EndPt(out), kIsValueSpecified_No);
  EXPECT_EQ(out, 42.0);

  // The constructor with two ends puts them in order, (3, 1) becoming 1 to 3. Reversed arguments
  // therefore never give an empty interval.
  const Interval swapped(3.0, 1.0);
  EXPECT_FALSE(swapped.IsEmpty());
  EXPECT_EQ(swapped.StartPt(out), kIsValueSpecified_Yes);
  EXPECT_EQ(out, 1.0);
  EXPECT_EQ(swapped.EndPt(out), kIsValueSpecified_Yes);
  EXPECT_EQ(out, 3.0);

  const Interval scalar(2.0);
  EXPECT_TRUE(scalar.IsScalar());
  EXPECT_FALSE(scalar.IsEmpty());

  const Interval typed(kFB);
  EXPECT_TRUE(typed.IsFiniteBelow());
  EXPECT_EQ(typed.StartPt(out), kIsValueSpecified_Yes);
  EXPECT_EQ(out, 1.0);  // low 1, high 0 as for the default

  // Only a bounded interval can be empty, so a typed one with the default
  // ends is not.
  EXPECT_TRUE(Interval(kB).IsEmpty());
  EXPECT_FALSE(Interval(kInf).IsEmpty());

  // The constructor with a type orders its ends too. Finite above reports only the high end, so
  // without the ordering this would read -4.
  const Interval typedSwapped(kFA, 4.0, -4.0);
  EXPECT_EQ(typedSwapped.EndPt(out), kIsValueSpecified_Yes);
  EXPECT_EQ(out, 4.0);
}

TEST(IntervalTest, EndsAreSpecifiedOnlyOnFiniteSides) {
  struct Case {
    Interval i;
    IsValueSpecifiedEnum start, end;
  };
  // One value after the type sets both ends, as the bounded row shows by reporting 5 on each side.
  // The other rows differ only in which of the two ends they report.
  const Case cases[] = {
      {Interval(kFB, 5.0), kIsValueSpecified_Yes, kIsValueSpecified_No},
      {Interval(kFA, 5.0), kIsValueSpecified_No, kIsValueSpecified_Yes},
      {Interval(kInf, 5.0), kIsValueSpecified_No, kIsValueSpecified_No},
      {Interval(static_cast<T>(0), 5.0), kIsValueSpecified_No, kIsValueSpecified_No},
      {Interval(kB, 5.0), kIsValueSpecified_Yes, kIsValueSpecified_Yes},
  };
  for (const Case& c : cases) {
    // The start value -1 differs from 5, so a write to an end that is reported as unspecified
    // would show.
    double start = -1.0, end = -1.0;
    EXPECT_EQ(c.i.StartPt(start), c.start) << c.i.Type();
    EXPECT_EQ(c.i.EndPt(end), c.end) << c.i.Type();
    // The enumerator serves as a condition here, which needs kIsValueSpecified_No to be zero and
    // kIsValueSpecified_Yes to be nonzero.
    EXPECT_EQ(start, c.start ? 5.0 : -1.0);
    EXPECT_EQ(end, c.end ? 5.0 : -1.0);
  }
}

// One call of outer.Contains(inner, tolBelow, tolAbove). tolBelow is how far inner may reach below
// the low end of outer, tolAbove how far it may pass the high end.
struct ContainsCase {
  const char* what;
  Interval outer;
  Interval inner;
  double tolBelow, tolAbove;
  bool contains;
};

TEST(IntervalTest, ContainmentTable) {
  const Interval unit(0.0, 1.0);
  const Interval empty;
  // 1.0000001 passes the end 1 by 1e-7, which a slack of 1e-6 covers and 1e-8 does not. The rows
  // with an empty outer use a slack of 1e9 because an empty interval holds low 1 and high 0: plain
  // arithmetic on those ends would then accept the unit interval, so emptiness has to be decided
  // before the slack is applied. An empty inner is contained in each outer tried, even an empty
  // one.
  const ContainsCase cases[] = {
      {"within slack above", unit, Interval(0.5, 1.0000001), 1e-6, 1e-6, true},
      {"past slack above", unit, Interval(0.5, 1.0000001), 1e-8, 1e-8, false},
      {"within slack below", unit, Interval(-1e-7, 1.0), 1e-6, 0.0, true},
      {"past slack below", unit, Interval(-1e-5, 1.0), 1e-6, 1.0, false},
      {"the slack is per end", unit, Interval(-1e-7, 1.0), 0.0, 1.0, false},
      {"itself, no slack", unit, unit, 0.0, 0.0, true},
      {"a scalar at the end", unit, Interval(1.0), 0.0, 0.0, true},
      {"empty in bounded", unit, empty, 0.0, 0.0, true},
      {"empty in empty", empty, empty, 0.0, 0.0, true},
      {"empty in infinite", Interval(kInf), empty, 0.0, 0.0, true},
      {"bounded in empty", empty, unit, 1e9, 1e9, false},
      {"scalar in empty", empty, Interval(0.5), 1e9, 1e9, false},
      {"bounded in infinite", Interval(kInf), unit, 0.0, 0.0, true},
      {"finite below in infinite", Interval(kInf), Interval(kFB, 3.0), 0.0, 0.0, true},
      {"finite above in infinite", Interval(kInf), Interval(kFA, 3.0), 0.0, 0.0, true},
      {"infinite in infinite", Interval(kInf), Interval(kInf), 0.0, 0.0, true},
      {"finite below in bounded", unit, Interval(kFB, 0.5), 0.0, 0.0, false},
      {"finite above in bounded", unit, Interval(kFA, 0.5), 0.0, 0.0, false},
      {"infinite in bounded", unit, Interval(kInf), 0.0, 0.0, false},
      {"bounded in finite below", Interval(kFB, 0.0), Interval(0.0, 1e30), 0.0, 0.0, true},
      {"below the end of finite below", Interval(kFB, 0.0), Interval(-1.0, 1.0), 0.0, 0.0, false},
      {"finite below in finite below", Interval(kFB, 0.0), Interval(kFB, 2.0), 0.0, 0.0, true},
      {"lower finite below in finite below", Interval(kFB, 2.0), Interval(kFB, 0.0), 0.0, 0.0, false},
      {"finite above in finite below", Interval(kFB, 0.0), Interval(kFA, 2.0), 0.0, 0.0, false},
      {"bounded in finite above", Interval(kFA, 1.0), Interval(-1e30, 1.0), 0.0, 0.0, true},
      {"above the end of finite above", Interval(kFA, 1.0), Interval(0.0, 2.0), 0.0, 0.5, false},
      {"within slack of finite above", Interval(kFA, 1.0), Interval(0.0, 2.0), 0.0, 1.0, true},
      {"finite above in finite above", Interval(kFA, 1.0), Interval(kFA, 0.0), 0.0, 0.0, true},
      {"finite below in finite above", Interval(kFA, 1.0), Interval(kFB, 0.0), 0.0, 0.0, false},
      {"infinite in finite above", Interval(kFA, 1.0), Interval(kInf), 0.0, 0.0, false},
  };
  for (const ContainsCase& c : cases) {
    EXPECT_EQ(c.outer.Contains(c.inner, c.tolBelow, c.tolAbove), c.contains) << c.what;
    // The overload with one tolerance uses it for both ends, so it can be compared only on rows
    // where the two values are equal.
    if (c.tolBelow == c.tolAbove) {
      EXPECT_EQ(c.outer.Contains(c.inner, c.tolBelow), c.contains) << c.what;
    }
  }
}

// One union, a |= b, with the type and ends expected of the result.
struct UnionCase {
  const char* what;
  Interval a;
  Interval b;
  T type;
  double low, high;  // checked where the type has the end
};

TEST(IntervalTest, UnionTable) {
  const Interval unit(0.0, 1.0);
  // A union is the smallest single interval over both, so 0 to 1 with 2 to 3 gives 0 to 3 and the
  // gap is filled. An empty operand must be left out of the merge: its stored low of 1 would
  // otherwise pull 2 to 3 down to 1 to 3. Finite below with finite above leaves no end on either
  // side, hence infinite.
  const UnionCase cases[] = {
      {"disjoint bounded", unit, Interval(2.0, 3.0), kB, 0.0, 3.0},
      {"nested bounded", Interval(0.0, 5.0), Interval(1.0, 2.0), kB, 0.0, 5.0},
      {"empty grows to the other", Interval(), Interval(2.0, 3.0), kB, 2.0, 3.0},
      {"empty takes the other's type", Interval(), Interval(kFA, 7.0), kFA, 7.0, 7.0},
      {"with empty, unchanged", unit, Interval(), kB, 0.0, 1.0},
      {"with finite below", unit, Interval(kFB, 5.0), kFB, 0.0, 0.0},
      {"with finite above", unit, Interval(kFA, -5.0), kFA, 0.0, 1.0},
      {"finite below with finite above", Interval(kFB, 0.0), Interval(kFA, 0.0), kInf, 0.0, 0.0},
      {"with infinite", unit, Interval(kInf), kInf, 0.0, 0.0},
      {"finite below with bounded", Interval(kFB, 3.0), unit, kFB, 0.0, 0.0},
  };
  for (const UnionCase& c : cases) {
    // The operator changes its left side, so it works on a copy and the const table stays intact.
    Interval u(c.a);
    Interval& result = (u |= c.b);
    // The operator must return the left object itself, not a copy, so that calls can be chained.
    EXPECT_EQ(&result, &u) << c.what;
    EXPECT_EQ(u.Type(), c.type) << c.what;
    EXPECT_FALSE(u.IsEmpty()) << c.what;
    double low = 0.0, high = 0.0;
    // An end is compared only if the result reports one. The low and high of a row are fillers
    // where its type lacks that end.
    if (u.StartPt(low)) {
      EXPECT_EQ(low, c.low) << c.what;
    }
    if (u.EndPt(high)) {
      EXPECT_EQ(high, c.high) << c.what;
    }
  }
}

TEST(IntervalTest, UnionWithItself) {
  // Through a reference, as a caller holding two names for one object would.
  Interval empty;
  const Interval& sameEmpty = empty;
  // Both operands are one object, so whatever is written to the left side changes the right side
  // too. Empty must remain empty.
  empty |= sameEmpty;
  EXPECT_TRUE(empty.IsEmpty());
  Interval unit(0.0, 1.0);
  const Interval& sameUnit = unit;
  unit |= sameUnit;
  // Containment in both directions without slack means that the ends are still exactly 0 and 1.
  EXPECT_TRUE(unit.Contains(Interval(0.0, 1.0), 0.0));
  EXPECT_TRUE(Interval(0.0, 1.0).Contains(unit, 0.0));
}

TEST(IntervalTest, CopiesAreDeepAndMovesHandTheRecordOver) {
  Interval a(0.0, 1.0);
  Interval b(a);
  // Widening the copy must not reach a, which would turn infinite as well if the two shared one
  // record.
  b |= Interval(kInf);
  EXPECT_TRUE(a.IsBounded());
  EXPECT_TRUE(b.IsInfinite());
  Interval& self = a;
  // Self-assignment must keep the value, so the old record cannot be dropped before it has been
  // read.
  a = self;
  EXPECT_TRUE(a.IsBounded());
  Interval c(std::move(b));
  EXPECT_TRUE(c.IsInfinite());
  b = a;  // a moved-from interval may be assigned to
  EXPECT_TRUE(b.IsBounded());
  // The target already holds an infinite record here, which the move has to replace with the
  // bounded one.
  c = std::move(b);
  EXPECT_TRUE(c.IsBounded());
}

}  // namespace
}  // namespace Zel
