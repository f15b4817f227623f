// The curve kinds: their key texts (presets where getters fail, the values
// and their order), the defaults they add, the visitor dispatch, the nearer
// end of a trimmed curve, and keys of cyclic and endlessly nested data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/CurveDataDoubles.h"
#include "tests/support/KeyCases.h"
#include "tests/support/KeyTexts.h"
#include "tests/support/TextHelpers.h"
#include "zel/core/Interval.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/ChecksumNesting.h"

namespace Zel {
namespace {

using test::At;
using test::IDENTITY;
using test::KeyOf;
using test::ONE;
using test::Repeat;
using test::Std;
using test::Wholes;
using test::Z;


// Compares the key texts of the curve kinds with texts assembled from small pieces, and calls some
// curve methods directly. Each curve double answers its getters from a table filled by getter
// name, with numbers through Set and with pointers or other objects through SetObjects; what is
// not filled in fails or keeps its default. The table also records what was asked, which some
// tests check along with the text. This prefix opens each curve's text, nested ones included, so
// it reappears inside the longer expectations.
const std::string C = test::CURVE_COMMON;

TEST(CurveDataTest, PresetTextsWhenEveryGetterFails)
{
    const test::EllipseDouble ellipse;
    const test::ConicDouble conic;
    const test::NurbsCurveDouble nurbs;
    const test::PowerBasisCurveDouble powerBasis;
    const test::CompositeCurveDouble composite;
    const test::EvaluatedCurveDouble evaluated;
    const test::StraightDouble straight;
    const test::RayDouble ray;
    const test::TransformedCurveDouble transformed;
    const test::TrimmedCurveDouble trimmed;
    const test::OffsetCurveDouble offset;
    const test::PolyLineDouble polyline;

    // Adjacent literals are joined by the language, so "0" "-1" "0" is the text "0-10", split to
    // show one field each. Not every preset is zero: the elliptic ratio starts at 1, a continuity
    // at -1 and the evaluated curve's degree at 3. A failed getter must leave these as they are.
    const test::KeyCase<ICurveData> cases[] = {
        {"ellipse: centre, axis, major axis, ratio 1", ellipse, C + Repeat(Z, 9) + ONE},
        // The type fails and stays 0: the centre form is asked, the point form
        // is written at its presets.
        {"conic", conic, C + Repeat(Z, 9) + "0" + ONE + Repeat(Z, 15)},
        // Degree, continuity (the default -1), rational, tolerance; no counts.
        {"nurbs", nurbs, C + "0" "-1" "0" + Z},
        {"power basis: knot count, continuity", powerBasis, C + "0" "-1"},
        {"composite without segments", composite, C},
        // The default degree 3, then three discontinuity values.
        {"evaluated", evaluated, C + "3" "000"},
        {"straight", straight, C + Repeat(Z, 6)},
        {"ray", ray, C + Repeat(Z, 6)},
        {"transformed: the identity, no base", transformed, C + IDENTITY},
        {"trimmed", trimmed, C + Repeat(Z, 6) + "0"},
        {"offset", offset, C + Z + Repeat(Z, 3)},
        {"polyline", polyline, C + "0" "0"},
    };
    test::ExpectKeys(cases);
}

TEST(CurveDataTest, ValuesInTheirOrder)
{
    // The two lines differ only in their start points, ones against twos, so a nested key shows
    // which of them was written and where.
    test::StraightDouble first;
    first.answers.Set("StartPoint", {1, 1, 1});
    test::StraightDouble second;
    second.answers.Set("StartPoint", {2, 2, 2});
    const std::string firstKey = C + Repeat(ONE, 3) + Repeat(Z, 3);
    const std::string secondKey = C + Repeat("2.000000", 3) + Repeat(Z, 3);

    // The numbers run in the order the values are set here, not in the order they are written:
    // direction holds 10 to 12 but follows the centre, ahead of pitch at 4 to 6. A swap of two
    // fields therefore changes the text.
    test::HelixDouble helix;
    helix.answers.Set("Center", {1, 2, 3});
    helix.answers.Set("Pitch", {4, 5, 6});
    helix.answers.Set("Radial", {7, 8, 9});
    helix.answers.Set("Direction", {10, 11, 12});
    helix.answers.Set("Taper", {13});

    test::IntCurveDouble intersection;
    intersection.answers.Set("ParameterSpaceCurvesReversed", {1, 0});
    intersection.answers.SetObjects<ICurveData*>("ModelSpaceCurve", &first);
    // The first parameter-space curve is null and adds nothing, so the second curve's key follows
    // the model-space key directly.
    intersection.answers.SetObjects<ICurveData*, ICurveData*>("ParameterSpaceCurves", nullptr, &second);

    test::OffsetCurveDouble offset;
    offset.answers.Set("OffsetDist", {1});
    offset.answers.Set("PlaneNormal", {2, 3, 4});
    offset.answers.SetObjects<ICurveData*>("BaseCurve", &first);

    test::PolyLineDouble polyline;
    // Unlike the NURBS curve, a polyline does write its point count: "21" is the count 2 and the
    // tangent flag 1. The flag brings no further text, just the six coordinates.
    polyline.answers.Set("NumberOfPoints", {2});
    polyline.answers.Set("HasTangents", {1});
    polyline.answers.Set(At("Point", 0), {1, 2, 3});
    polyline.answers.Set(At("Point", 1), {4, 5, 6});

    test::TrimmedCurveDouble trimmed;
    trimmed.answers.Set("StartPoint", {1, 2, 3});
    trimmed.answers.Set("EndPoint", {4, 5, 6});
    trimmed.answers.Set("Reversed", {1});
    trimmed.answers.SetObjects<ICurveData*>("BaseCurve", &second);

    // Ten different numbers in a row cover centre, axis, major axis and ratio, so the expected
    // text is simply 1 to 10.
    test::EllipseDouble ellipse;
    ellipse.answers.Set("Center", {1, 2, 3});
    ellipse.answers.Set("CenterAxis", {4, 5, 6});
    ellipse.answers.Set("MajorAxis", {7, 8, 9});
    ellipse.answers.Set("EllipticRatio", {10});

    const test::KeyCase<ICurveData> cases[] = {
        {"helix: centre, direction, pitch, radial, taper", helix,
         C + Wholes(1, 3) + Wholes(10, 3) + Wholes(4, 3) + Wholes(7, 3) + Wholes(13)},
        {"intersection: reversed flags, then the model-space and parameter-space keys", intersection,
         C + "10" + firstKey + secondKey},
        {"offset", offset, C + Wholes(1, 4) + firstKey},
        {"polyline", polyline, C + "21" + Wholes(1, 6)},
        {"trimmed", trimmed, C + Wholes(1, 6) + "1" + secondKey},
        {"ellipse", ellipse, C + Wholes(1, 10)},
    };
    test::ExpectKeys(cases);
}

TEST(CurveDataTest, ConicWritesBothFormsAskingOnlyItsOwn)
{
    // No conic type is set, so it stays 0 and selects the centre form. The 15 values of the point
    // form still appear in the key, at their presets.
    test::ConicDouble centred;
    centred.answers.Set("Center", {1, 2, 3});
    centred.answers.Set("CenterAxis", {0, 0, 1});
    centred.answers.Set("MajorAxis", {1, 0, 0});
    centred.answers.Set("EllipticRatio", {0.5});
    centred.answers.Set("StartPt", {9, 9, 9});  // not asked for a type-0 conic
    EXPECT_EQ(KeyOf(centred), C + "1.0000002.0000003.000000" + Z + Z + ONE + ONE + Z + Z + "0" "0.500000" +
                                  Repeat(Z, 15));
    // The order of the queries is not the order of the text: the ratio is asked before the major
    // axis but written after it and after the type.
    EXPECT_EQ(centred.answers.asked,
              (std::vector<std::string>{"ConicType", "Center", "CenterAxis", "EllipticRatio", "MajorAxis"}));

    // Type 2 selects the point form. The nine centre values and the ratio are written at their
    // presets, and the nines set for the centre would show in the text if they were asked for.
    test::ConicDouble pointed;
    pointed.answers.Set("ConicType", {2});
    pointed.answers.Set("Center", {9, 9, 9});  // not asked
    pointed.answers.Set("StartPt", {1, 0, 0});
    pointed.answers.Set("EndPt", {0, 1, 0});
    pointed.answers.Set("PtOnConic", {0.5, 0.5, 0});
    pointed.answers.Set("StartTgt", {0, 1, 0});
    pointed.answers.Set("EndTgt", {-1, 0, 0});
    // Start, point on the conic, end, start tangent, end tangent.
    EXPECT_EQ(KeyOf(pointed), C + Repeat(Z, 9) + "2" + ONE + (ONE + Z + Z) + ("0.5000000.500000" + Z) +
                                  (Z + ONE + Z) + (Z + ONE + Z) + ("-1.000000" + Z + Z));
}

TEST(CurveDataTest, NurbsWritesKnotsAndWeightedPointsNotCounts)
{
    test::NurbsCurveDouble nurbs;
    nurbs.answers.Set("Degree", {3});
    nurbs.answers.Set("CurveContinuity", {2});  // unset by the double: the default -1 stays
    // The counts steer how many knots and points are read, four and two here, but do not appear in
    // the key.
    nurbs.answers.Set("NumKnots", {4});
    nurbs.answers.Set("NumControlPoints", {2});
    nurbs.answers.Set("IsRational", {1});
    nurbs.answers.Set("KnotTolerance", {1e-6});
    for (int i = 0; i < 4; ++i) {
        // Each knot's value is its index, so a skipped or reordered knot shows up in the text.
        nurbs.answers.Set(At("Knot", i), {static_cast<double>(i)});
    }
    nurbs.answers.Set(At("ControlPoint", 0), {1, 2, 3, 0.5});
    // A failing code does not drop a control point: its coordinates and its weight 1 are written
    // as for the first one. A composite segment that fails is left out instead.
    nurbs.answers.Set(At("ControlPoint", 1), {4, 5, 6, 1}, kDataReturnCode_Failed);  // written all the same
    EXPECT_EQ(KeyOf(nurbs), C + "3" "-1" "1" "0.000001" + (Z + ONE + "2.0000003.000000") +
                                ("1.0000002.0000003.000000" "0.500000") + ("4.0000005.0000006.000000" + ONE));
}

TEST(CurveDataTest, PowerBasisWritesDegreeMinusOneCoefficients)
{
    test::PowerBasisCurveDouble curve;
    // The knot count opens the text as "3", while the segment count 2 is never written. Each
    // segment adds its degree and then its coefficients.
    curve.answers.Set("NumberOfKnots", {3});
    curve.answers.Set("NumSegments", {2});
    // Degree 3 gives coefficients 0 and 1, and degree 1 gives none. The values set beyond that,
    // threes and fours, would show in the text if they were read.
    curve.answers.Set(At("Degree", 0), {3});
    curve.answers.Set(At("Degree", 1), {1});
    curve.answers.Set(At("Coefficient", 0, 0), {1, 1, 1});
    curve.answers.Set(At("Coefficient", 0, 1), {2, 2, 2});
    curve.answers.Set(At("Coefficient", 0, 2), {3, 3, 3});  // the stored keys leave it out
    curve.answers.Set(At("Coefficient", 1, 0), {4, 4, 4});  // degree 1: none
    EXPECT_EQ(KeyOf(curve), C + "3" "-1" "3" + Repeat(ONE, 3) + Repeat("2.000000", 3) + "1");
}

TEST(CurveDataTest, CompositeWritesOnlySegmentsItCanRead)
{
    test::StraightDouble first;
    test::RayDouble third;
    third.answers.Set("StartPoint", {1, 1, 1});
    test::CompositeCurveDouble composite;
    composite.answers.Set("NumSegments", {3});
    composite.answers.SetObjects<ICurveData*>(At("Segment", 0), &first);
    composite.answers.SetObjects<ICurveData*>(At("Segment", 1), &third);
    // This replaces the answer given just above, so the query fails although a curve was named for
    // it. The whole segment disappears from the key, including its negated flag, range and
    // continuity.
    composite.answers.Set(At("Segment", 1), {}, kDataReturnCode_Failed);  // fails, pointer unwritten
    composite.answers.SetObjects<ICurveData*>(At("Segment", 2), &third);
    composite.answers.Set(At("ComponentNegated", 2), {1});
    // Values other than the presets, 0.25 and 0.75, show that flag and range are read at the
    // segment's own index 2 and do not shift down when segment 1 is skipped.
    composite.answers.Set(At("ComponentRange", 2), {0.25, 0.75});
    // Each segment's key, then negated, range and continuity (the default -1).
    EXPECT_EQ(KeyOf(composite), C + (C + Repeat(Z, 6)) + ("0" + Z + Z + "-1") + (C + Repeat(ONE, 3) + Repeat(Z, 3)) +
                                    ("1" "0.2500000.750000" "-1"));
}

TEST(CurveDataTest, EvaluatedCurveAsksEachIndexBelowItsDegree)
{
    test::EvaluatedCurveDouble curve;
    // Only the middle index gets a value, so "070" shows both that three indices are read and in
    // which order.
    curve.answers.Set(At("DiscontinuityInfo", 1), {7});
    EXPECT_EQ(KeyOf(curve), C + "3" "070");
    // The degree is missing from the recorded queries: the 3 comes from the curve's own default,
    // not from the table.
    EXPECT_EQ(curve.answers.asked, (std::vector<std::string>{At("DiscontinuityInfo", 0), At("DiscontinuityInfo", 1),
                                                             At("DiscontinuityInfo", 2)}));
}

TEST(CurveDataTest, TransformedCurveWritesItsMatrixOnceThenItsBase)
{
    test::StraightDouble base;
    test::TransformedCurveDouble curve;
    curve.answers.SetObjects<ICurveData*>("BaseCurve", &base);
    curve.answers.SetObjects("Transform", Transf::TranslateTransf(Vector(1, 2, 3)));
    // Four rows of four entries, with the offsets 1, 2 and 3 closing the first three rows. The
    // base's complete key follows, its common prefix included.
    const std::string translated = ONE + Z + Z + ONE + Z + ONE + Z + "2.000000" + Z + Z + ONE + "3.000000" +
                                   Repeat(Z, 3) + ONE;
    EXPECT_EQ(KeyOf(curve), C + translated + C + Repeat(Z, 6));
}

TEST(CurveDataTest, EvalPointOnCurveAnswersTheNearerEnd)
{
    struct Case {
        std::optional<Interval> range;  // unset: the range query fails
        double t;
        const char* expected;
    };
    // The parameter is compared with half the length of the range. For the range 2 to 4 the length
    // is 2 and the limit 1, so 0.9 gives the start and 1.0 the end. Taken as a position inside
    // that range, 2.5 would lie nearer the start, yet the end is expected.
    const Case cases[] = {
        {Interval(0.0, 1.0), 0.3, "start"},
        {Interval(0.0, 1.0), 0.5, "end"},  // a tie goes to the end point
        {Interval(0.0, 1.0), 0.7, "end"},
        {std::nullopt, 0.49, "start"},     // no range: the length is 1
        {std::nullopt, 0.5, "end"},
        {Interval(2.0, 4.0), 0.9, "start"},  // t is an offset from the start: length 2
        {Interval(2.0, 4.0), 1.0, "end"},
        {Interval(2.0, 4.0), 2.5, "end"},
    };
    for (const Case& c : cases) {
        // A new curve for each case, so a range set by an earlier case cannot linger where the
        // query is meant to fail.
        test::TrimmedCurveDouble curve;
        if (c.range) {
            curve.answers.SetObjects("ParameterRange", *c.range);
        }
        curve.answers.Set("StartPoint", {1, 1, 1});
        // The end point delivers its coordinates with an unusual code. That makes it visible whose
        // code is returned, while the point itself is still usable.
        curve.answers.Set("EndPoint", {2, 2, 2}, kDataReturnCode_ValueNotReliable);
        // Zero matches neither end point, so a call that writes no coordinates is reported as
        // "none".
        double x = 0;
        double y = 0;
        double z = 0;
        const DataReturnCodeEnum code = curve.EvalPointOnCurve(c.t, x, y, z);
        const std::string answered = x == 1.0 ? "start" : x == 2.0 ? "end" : "none";
        EXPECT_EQ(answered, c.expected) << c.t;
        // The code is that of the end point's query.
        EXPECT_EQ(code, answered == "end" ? kDataReturnCode_ValueNotReliable : kDataReturnCode_Ok) << c.t;
    }
}

TEST(CurveDataTest, KindDefaults)
{
    const test::RayDouble ray;
    const test::StraightDouble straight;
    // The starting values differ from the defaults under test, so a method that writes nothing
    // cannot pass by accident. The range must in fact stay untouched: its start is still 1 after
    // the failed query.
    Interval range(1.0, 2.0);
    bool flag = true;
    EXPECT_EQ(ray.ParameterRange(range), kDataReturnCode_UnspecifiedParameterRange);
    double start = 0.0;
    range.StartPt(start);
    EXPECT_EQ(start, 1.0);
    EXPECT_EQ(ray.IsClosed(flag), kDataReturnCode_Ok);
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_EQ(straight.IsPeriodic(flag), kDataReturnCode_Ok);
    EXPECT_FALSE(flag);

    const test::CompositeCurveDouble composite;
    // Starts at 0 so that the -1 must come from the call, which answers Ok even without any
    // segment.
    int32_t continuity = 0;
    EXPECT_EQ(composite.TransitionContinuity(0, continuity), kDataReturnCode_Ok);
    EXPECT_EQ(continuity, -1);

    test::NurbsCurveDouble nurbs;
    EXPECT_EQ(nurbs.Negate_ex(), kDataReturnCode_NotImplemented);

    const test::PolyLineDouble polyline;
    Matrix3d plane;
    EXPECT_FALSE(polyline.IsPlanar_ex(plane));
    EXPECT_FALSE(polyline.IsSelfIntersect_ex());

    // This interface can be created directly, without a double, since it has a body for every
    // method. The defaults checked here are therefore its own.
    const IProceduralCurveData procedural;
    EXPECT_EQ(procedural.ProceduralData(), nullptr);
    EXPECT_EQ(procedural.Transform(plane), kDataReturnCode_NotImplemented);
}

TEST(CurveDataTest, AcceptVisitorCallsTheOverloadOfItsKind)
{
    test::StraightDouble straight;
    test::TrimmedCurveDouble trimmed;
    test::EllipseDouble ellipse;
    test::KindRecorder recorder;

    straight.AcceptVisitor(&recorder);
    // The address is compared after conversion to the interface the visitor receives, because a
    // base subobject need not lie at the same address as the whole object.
    EXPECT_EQ(recorder.visited, static_cast<const void*>(static_cast<IStraightData*>(&straight)));
    EXPECT_STREQ(recorder.kind, "straight");
    // Called through the general curve interface, so the overload must be chosen by the object's
    // real kind and not by the type of the reference.
    static_cast<ICurveData&>(trimmed).AcceptVisitor(&recorder);
    EXPECT_STREQ(recorder.kind, "trimmed");

    // A kind the visitor does not override, and a null visitor: nothing.
    recorder.kind = nullptr;
    // The recorded kind was cleared just before, so any overload reached by these two calls would
    // set it again.
    ellipse.AcceptVisitor(&recorder);
    straight.AcceptVisitor(nullptr);
    EXPECT_EQ(recorder.kind, nullptr);
}

TEST(CurveDataTest, CyclicCurvesTerminateWritingEachCurveOnce)
{
    // A trimmed curve whose base is itself.
    test::TrimmedCurveDouble trimmed;
    // The base is the curve already being written, so it is left out. The text equals that of a
    // trimmed curve with no base at all.
    trimmed.answers.SetObjects<ICurveData*>("BaseCurve", &trimmed);
    const std::string once = C + Repeat(Z, 6) + "0";
    EXPECT_EQ(KeyOf(trimmed), once);
    UTF8String forwarded;
    // The same loop entered through the forwarding call must end as well and give the same text.
    ChangeKeyUtil::Append(forwarded, static_cast<const ICurveData*>(&trimmed), kSnapshotVersion_5);
    EXPECT_EQ(Std(forwarded), once);

    // Two offset curves based on each other: each is written once.
    test::OffsetCurveDouble a;
    test::OffsetCurveDouble b;
    a.answers.Set("OffsetDist", {1});
    b.answers.Set("OffsetDist", {2});
    a.answers.SetObjects<ICurveData*>("BaseCurve", &b);
    b.answers.SetObjects<ICurveData*>("BaseCurve", &a);
    // The distances 1 and 2 tell the two apart. The first writes itself, then its base; that one's
    // base is the first again, still being written, so the text ends there.
    EXPECT_EQ(KeyOf(a), C + ONE + Repeat(Z, 3) + C + "2.000000" + Repeat(Z, 3));

    // The guard is released: the same curve keyed again gives the same text.
    EXPECT_EQ(KeyOf(trimmed), once);
}

TEST(CurveDataTest, EndlesslyNestedCurvesStopAtTheNestingBound)
{
    // A chain of offset curves far deeper than any real geometry.
    constexpr size_t kChain = 20000;
    // The curves are owned one by one on the heap, so their addresses stay valid while the vector
    // grows, and the links below can hold plain pointers.
    std::vector<std::unique_ptr<test::OffsetCurveDouble>> chain;
    for (size_t i = 0; i < kChain; ++i) {
        chain.push_back(std::make_unique<test::OffsetCurveDouble>());
    }
    // Links are set once all curves exist. The last curve is left without a base, so the chain is
    // finite and contains no loop: only the depth can stop the writing.
    for (size_t i = 0; i + 1 < kChain; ++i) {
        chain[i]->answers.SetObjects<ICurveData*>("BaseCurve", chain[i + 1].get());
    }
    const std::string level = C + Z + Repeat(Z, 3);
    // The text is cut without any marker after the permitted number of levels, each adding the
    // same piece. The chain must stay longer than the bound, or its natural end would be tested
    // instead.
    EXPECT_EQ(KeyOf(*chain[0]), Repeat(level, internal::kMaxChecksumNesting));
}

}  // namespace
}  // namespace Zel
