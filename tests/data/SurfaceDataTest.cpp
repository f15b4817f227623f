// The surface kinds: key texts with failing getters and with values, the
// queries a key asks, the defaults, the visitor dispatch and cyclic data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CurveDataDoubles.h"
#include "tests/support/DataRootDoubles.h"
#include "tests/support/SurfaceDataDoubles.h"
#include "tests/support/KeyCases.h"
#include "tests/support/KeyTexts.h"
#include "tests/support/TextHelpers.h"
#include "zel/core/AssertOption.h"
#include "zel/core/Interval.h"
#include "zel/data/ChangeKeyUtil.h"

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


// Checks surface keys by filling doubles with named answers and comparing KeyOf with the common
// surface prefix plus the expected fields. Tables of cases go through ExpectKeys, first with no
// answers, so that the presets show, and then with running numbers, so that the field order shows.
// Further tests read the recorded queries, call inherited defaults directly, and follow visitors
// and self-referring surfaces. Curves and surfaces held by a surface appear as complete nested
// keys. The assertion switch is shared state, so the test that turns it on turns it off again.
const std::string S = test::SURFACE_COMMON;

// No double gets an answer here, so each text after the prefix consists of what the key writes
// when a query fails. The presets are not all zero: the cone's ratio is 1, the blend's radius is
// -1 and an unspecified axis is a hash sign.
TEST(SurfaceDataTest, PresetTextsWhenEveryGetterFails)
{
    const test::TransformedSurfaceDouble transformed;
    const test::EvaluatedSurfaceDouble evaluated;
    const test::BlendSurfaceDouble blend;
    const test::ConeDouble cone;
    const test::PlaneDouble plane;
    const test::OffsetSurfaceDouble offset;
    const test::SubsettedSurfaceDouble subsetted;
    const test::PowerBasisSurfaceDouble powerBasis;
    const test::SectionedSurfaceDouble sectioned;
    const test::SectionedSpineSurfaceDouble spine;

    const test::KeyCase<ISurfaceData> cases[] = {
        // The identity twice, then no base.
        {"transformed", transformed, S + IDENTITY + IDENTITY},
        // The default degrees 3 and 3, then u and v of the indexes 1 to 3.
        {"evaluated", evaluated, S + "33" "000000"},
        // The evaluator's flag, the default radius -1; no curves or surfaces.
        {"blend", blend, S + "0" "-1.000000"},
        {"cone: centre, axis, angle, ratio 1, major axis", cone, S + Repeat(Z, 7) + ONE + Repeat(Z, 3)},
        {"plane", plane, S + Repeat(Z, 6)},
        {"offset", offset, S + Z},
        {"subsetted", subsetted, S + "00"},
        {"power basis without knots", powerBasis, S},
        {"sectioned: fixed axis unspecified", sectioned, S + "#"},
        {"sectioned along a spine", spine, S},
    };
    test::ExpectKeys(cases);
}

// Most numbers run on from field to field, so that one Wholes call spells a whole stretch of the
// key. A field written out of order breaks the run.
TEST(SurfaceDataTest, ValuesInTheirOrder)
{
    test::StraightDouble line;
    line.answers.Set("StartPoint", {1, 1, 1});
    // The start point's three ones come before three zeros for the part left unanswered. The
    // second curve keeps six zeros, so the ruled surface's two curves cannot be confused.
    const std::string lineKey = test::CURVE_COMMON + Repeat(ONE, 3) + Repeat(Z, 3);
    test::StraightDouble other;
    const std::string otherKey = test::CURVE_COMMON + Repeat(Z, 6);
    test::PlaneDouble plane;
    plane.answers.Set("Normal", {0, 0, 1});
    // The normal fills the last three of the plane's six numbers, so its z of 1 comes last, after
    // five zeros.
    const std::string planeKey = S + Repeat(Z, 5) + ONE;

    test::SphereDouble sphere;
    sphere.answers.Set("Center", {1, 2, 3});
    sphere.answers.Set("Radius", {4});
    sphere.answers.Set("OriginDirection", {5, 6, 7});
    sphere.answers.Set("PoleDirection", {8, 9, 10});

    test::ConeDouble cone;
    cone.answers.Set("Center", {1, 2, 3});
    cone.answers.Set("CenterAxis", {4, 5, 6});
    cone.answers.Set("ConeAngle", {7});
    cone.answers.Set("EllipticRatio", {8});
    cone.answers.Set("MajorAxis", {9, 10, 11});

    // The origin direction gets no answer and the radii start at 10, which leaves a gap of three
    // zeros between the axis ending in 6 and the radii 10 and 11.
    test::TorusDouble torus;
    torus.answers.Set("Center", {1, 2, 3});
    torus.answers.Set("CenterAxis", {4, 5, 6});
    torus.answers.Set("MajorRadius", {10});
    torus.answers.Set("MinorRadius", {11});

    test::ExtrudedSurfaceDouble extruded;
    extruded.answers.Set("EndOfExtrusion", {1, 2, 3});
    extruded.answers.Set("ExtrusionVector", {4, 5, 6});
    extruded.answers.Set("ExtrusionRange", {7, 8});
    extruded.answers.SetObjects<ICurveData*>("ProfileCurve", &line);

    test::RevolvedSurfaceDouble revolved;
    revolved.answers.Set("Center", {1, 2, 3});
    revolved.answers.Set("CenterAxis", {4, 5, 6});
    revolved.answers.SetObjects<ICurveData*>("ProfileCurve", &line);

    test::RuledSurfaceDouble ruled;
    // The first of the four values is a flag and is written as a bare 1; the other three are the
    // point, written as 2, 3, 4.
    ruled.answers.Set("RuledSurfToPoint", {1, 2, 3, 4});
    ruled.answers.SetObjects<ICurveData*>("FirstCurve", &line);
    ruled.answers.SetObjects<ICurveData*>("SecondCurve", &other);
    test::RuledSurfaceDouble ruledByDefault;

    // Two u knots, one v knot and a 1 by 2 net of points keep the key short while still showing
    // the order. The counts steer the loops and are not written themselves.
    test::NurbsSurfaceDouble nurbs;
    nurbs.answers.Set("UDegree", {2});
    nurbs.answers.Set("VDegree", {3});
    nurbs.answers.Set("NumUKnots", {2});
    nurbs.answers.Set("NumVKnots", {1});
    nurbs.answers.Set("NumUControlPoints", {1});
    nurbs.answers.Set("NumVControlPoints", {2});
    nurbs.answers.Set("IsRational", {1});
    nurbs.answers.Set("KnotTolerance", {0.5});
    // The knots continue as 1, 2 for u and 3 for v, and the points as 4 to 11 with four numbers
    // each. In the key that reads as Wholes(1, 3) followed by Wholes(4, 8).
    nurbs.answers.Set(At("UKnot", 0), {1});
    nurbs.answers.Set(At("UKnot", 1), {2});
    nurbs.answers.Set(At("VKnot", 0), {3});
    nurbs.answers.Set(At("ControlPoint", 0, 0), {4, 5, 6, 7});
    nurbs.answers.Set(At("ControlPoint", 0, 1), {8, 9, 10, 11});

    test::PlaneToCylinderDouble deformed;
    deformed.answers.Set("InverseCylinderRadius", {0.25});
    deformed.answers.Set("EvaluatorProvided", {1});
    deformed.answers.SetObjects<ISurfaceData*>("ProgenitorSurface", &plane);

    test::SubsettedSurfaceDouble subsetted;
    // The v flag stays unanswered and is written as 0, so the pair reads 10 and shows that u comes
    // first.
    subsetted.answers.Set("IsUReversed", {1});
    subsetted.answers.SetObjects<ISurfaceData*>("BaseSurface", &plane);

    const test::KeyCase<ISurfaceData> cases[] = {
        {"sphere: centre, radius, origin, pole", sphere, S + Wholes(1, 10)},
        {"cone: centre, axis, angle, ratio, major axis", cone, S + Wholes(1, 11)},
        // The origin direction's default writes zeros.
        {"torus", torus, S + Wholes(1, 6) + Repeat(Z, 3) + Wholes(10, 2) + "0"},
        {"extruded", extruded, S + Wholes(1, 8) + lineKey},
        {"revolved", revolved, S + Wholes(1, 6) + lineKey},
        {"ruled", ruled, S + "1" + Wholes(2, 3) + lineKey + otherKey},
        {"ruled by default", ruledByDefault, S + "0" + Repeat(Z, 3)},
        {"nurbs: degrees, rational, tolerance, knots, points with v fastest", nurbs,
         S + "23" "1" "0.500000" + Wholes(1, 3) + Wholes(4, 8)},
        // The progenitor points' defaults write zeros.
        {"plane to cylinder", deformed, S + Repeat(Z, 6) + "0.250000" "1" + planeKey},
        {"subsetted", subsetted, S + "10" + planeKey},
    };
    test::ExpectKeys(cases);
}

// The default transform writes the same two identity matrices as a failing query does, so the
// plane's key at the end is what sets this text apart from the preset one.
TEST(SurfaceDataTest, TransformedSurfaceWritesItsMatrixTwiceThenItsBase)
{
    test::PlaneDouble base;
    base.answers.Set("Normal", {0, 0, 1});
    test::TransformedSurfaceDouble surface;
    surface.answers.SetObjects<ISurfaceData*>("BaseSurface", &base);
    surface.answers.SetObjects("Transform", Transf());
    EXPECT_EQ(KeyOf(surface), S + IDENTITY + IDENTITY + S + Repeat(Z, 5) + ONE);
}

TEST(SurfaceDataTest, EvaluatedSurfaceAsksIndexesOneToThree)
{
    test::EvaluatedSurfaceDouble surface;
    // Index 0 holds an answer that must not turn up: a 9 in the key would mean that the loop
    // started at zero. Indexes 1 and 2 have no answer and give 00 each, while index 3 gives 45.
    surface.answers.Set(At("DiscontinuityInfo", 0), {9, 9});
    surface.answers.Set(At("DiscontinuityInfo", 3), {4, 5});
    EXPECT_EQ(KeyOf(surface), S + "33" "00" "00" "45");
    // Failed queries are recorded as well, so the list shows all three indexes although one of
    // them has an answer.
    EXPECT_EQ(surface.answers.asked, (std::vector<std::string>{At("DiscontinuityInfo", 1), At("DiscontinuityInfo", 2),
                                                               At("DiscontinuityInfo", 3)}));
}

// The limit applies to the size of the angle, whatever its sign: 0.00000005 and its negative lie
// below 0.0000001 and count as cylindrical, 0.0000002 does not. A failing angle query counts as
// cylindrical too.
TEST(SurfaceDataTest, ConeIsCylindricalBelowOneTenMillionth)
{
    struct Case {
        std::optional<double> angle;  // unset: ConeAngle fails
        bool cylindrical;
    };
    const Case cases[] = {{std::nullopt, true}, {0.00000005, true}, {-0.00000005, true}, {0.0000002, false}};
    for (const Case& c : cases) {
        test::ConeDouble cone;
        if (c.angle) {
            cone.answers.Set("ConeAngle", {*c.angle});
        }
        // The angle is printed on a mismatch to tell which case failed; -1 stands for the unset
        // one.
        EXPECT_EQ(cone.IsCylindrical_ex(), c.cylindrical) << c.angle.value_or(-1);
    }
}

TEST(SurfaceDataTest, SectionedSurfaceWritesSectionsPlacementsAndTheFixedAxis)
{
    test::StraightDouble directrix;
    test::ProfileRootDouble profile;
    profile.type = IProfileData::kProfileType_Area;
    profile.typeCode = kDataReturnCode_Ok;

    test::SectionedSurfaceDouble surface;
    surface.answers.SetObjects<ICurveData*>("Directrix", &directrix);
    // The count says two sections but one has an answer, so the key has to step over a failing
    // section and carry on with the placements.
    surface.answers.Set("NumCrossSections", {2});
    surface.answers.SetObjects<IProfileData*>(At("CrossSection", 0), &profile);  // section 1 fails: nothing
    surface.answers.Set("NumCrossSectionPositions", {1});
    surface.fixedAxis = true;
    surface.fixedAxisSpecified = kIsValueSpecified_Yes;
    // The straight directrix ends in its six zeros. One position was announced and its placement
    // has no answer, hence a single identity. The closing 1 is the fixed axis flag, written
    // because it is marked as specified.
    EXPECT_EQ(KeyOf(surface), S + ("00" + Z + Z + Repeat(Z, 6)) + "2" + IDENTITY + "1");

    // The flag itself is still true. Whether it is specified decides, and the hash sign replaces
    // the value.
    surface.fixedAxisSpecified = kIsValueSpecified_No;
    EXPECT_EQ(KeyOf(surface).back(), '#');
}

// Patches lie between neighbouring knots, so 3 u knots and 2 v knots give 2 times 1 patches, asked
// as (0, 0) and (1, 0).
TEST(SurfaceDataTest, PowerBasisAsksThePatchesBetweenKnots)
{
    test::PowerBasisSurfaceDouble surface;
    surface.answers.Set("NumUKnots", {3});
    surface.answers.Set("NumVKnots", {2});
    surface.answers.Set(At("PatchCoefficientCounts", 1, 0), {1, 2});
    // The query name joins the patch indexes and the coefficient indexes, here coefficient (0, 1)
    // of patch (1, 0).
    surface.answers.Set(At("Coefficient", 1, 0) + At("", 0, 1), {1, 2, 3});
    // Five zeros are the 3 + 2 unanswered knots. Patch (0, 0) has no counts and writes nothing.
    // Patch (1, 0) has 1 times 2 coefficients of three numbers each: the first is unanswered and
    // gives three zeros, the second gives 1, 2, 3.
    EXPECT_EQ(KeyOf(surface), S + Repeat(Z, 5) + Repeat(Z, 3) + "1.0000002.0000003.000000");

    std::vector<std::string> patches;
    for (const std::string& name : surface.answers.asked) {
        // A search limited to position 0 is a test for the prefix, which keeps the patch queries
        // and drops those for knots and coefficients.
        if (name.rfind("PatchCoefficientCounts", 0) == 0) {
            patches.push_back(name);
        }
    }
    EXPECT_EQ(patches, (std::vector<std::string>{At("PatchCoefficientCounts", 0, 0),
                                                 At("PatchCoefficientCounts", 1, 0)}));
}

TEST(SurfaceDataTest, KindDefaults)
{
    const test::SubsettedSurfaceDouble subsetted;
    // The ranges are filled beforehand to show that an unspecified parameter range leaves the
    // caller's box as it was: u still starts at 1.
    ParameterBox box(Interval(1, 2), Interval(3, 4));
    EXPECT_EQ(subsetted.ParameterRange(box), kDataReturnCode_UnspecifiedParameterRange);
    double start = 0;
    box.URange().StartPt(start);
    EXPECT_EQ(start, 1.0);

    const test::PlaneDouble plane;
    bool u = true;
    bool v = true;
    EXPECT_EQ(plane.IsClosed(u, v), kDataReturnCode_Ok);
    EXPECT_FALSE(u || v);
    // The sevens make a write visible. This default reports NotImplemented and zeroes its outputs
    // all the same, so the return code alone does not tell whether they were touched.
    double x = 7;
    double y = 7;
    double z = 7;
    EXPECT_EQ(plane.UAxis(x, y, z), kDataReturnCode_NotImplemented);
    EXPECT_EQ(x + y + z, 0.0);

    const test::ConeDouble cone;
    double scale = 0;
    EXPECT_EQ(cone.UParameterScale(scale), kDataReturnCode_Ok);
    EXPECT_EQ(scale, 1.0);

    const test::BlendSurfaceDouble blend;
    // Any non-null value will do, since the test compares the pointers and does not follow them.
    // The default has to reset both to null.
    ICurveData* first = reinterpret_cast<ICurveData*>(0x10);
    ICurveData* second = reinterpret_cast<ICurveData*>(0x10);
    EXPECT_EQ(blend.SpringCurves(first, second), kDataReturnCode_NotImplemented);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    double radius = 0;
    EXPECT_EQ(blend.ConstantRadius(radius), kDataReturnCode_NotImplemented);
    // The same -1 appears in the blend's preset key, so a change to this default changes stored
    // texts as well.
    EXPECT_EQ(radius, -1.0);
}

TEST(SurfaceDataTest, AcceptVisitorCallsTheOverloadOfItsKind)
{
    test::PlaneDouble plane;
    test::OffsetSurfaceDouble offset;
    test::SectionedSpineSurfaceDouble spine;
    test::ConeDouble cone;
    test::SurfaceKindRecorder recorder;

    plane.AcceptVisitor(&recorder);
    // The cast to the interface comes before the one to void, because a base subobject may sit at
    // a different address than the whole double. The recorder's address is that of the interface
    // it was handed.
    EXPECT_EQ(recorder.visited, static_cast<const void*>(static_cast<IPlaneData*>(&plane)));
    EXPECT_STREQ(recorder.kind, "plane");
    // Going through the base interface shows that the virtual call, and not the static type, picks
    // the offset overload.
    static_cast<ISurfaceData&>(offset).AcceptVisitor(&recorder);
    EXPECT_STREQ(recorder.kind, "offset");
    spine.AcceptVisitor(&recorder);
    EXPECT_STREQ(recorder.kind, "sectioned spine");

    // A sectioned spine surface is a visitor too, doing nothing by default.
    recorder.kind = nullptr;
    plane.AcceptVisitor(&spine);
    // The recorder notes no kind for a cone, so its field stays null. A null visitor must be
    // accepted without being called.
    cone.AcceptVisitor(&recorder);
    cone.AcceptVisitor(nullptr);
    EXPECT_EQ(recorder.kind, nullptr);
}

// A surface that is already being written adds nothing when it is reached again. The offset
// therefore writes its prefix and distance once and stops.
TEST(SurfaceDataTest, OffsetSurfaceOfItselfTerminates)
{
    test::OffsetSurfaceDouble surface;
    surface.answers.Set("OffsetDist", {2});
    surface.answers.SetObjects<ISurfaceData*>("BaseSurface", &surface);
    EXPECT_EQ(KeyOf(surface), S + "2.000000");

    // A cycle through two kinds: a blend supported by an offset of itself.
    test::BlendSurfaceDouble blend;
    test::OffsetSurfaceDouble back;
    back.answers.SetObjects<ISurfaceData*>("BaseSurface", &blend);
    blend.supporting = &back;
    // The blend writes its own fields, then the offset's prefix and zero distance. The offset's
    // base is the blend again, which ends the cycle without further text.
    EXPECT_EQ(KeyOf(blend), S + "0" "-1.000000" + (S + Z));
}

TEST(SurfaceDataTest, TorusTypeDefaultsToZero)
{
    const test::TorusDouble torus;
    EXPECT_EQ(torus.TorusType_ex(), kTorusType_Unspecified);
    // The answer must be the same with assertions on. The switch is static and outlasts the call,
    // so it is reset before the test goes on.
    AssertOption::SetAssert(true);
    EXPECT_EQ(torus.TorusType_ex(), kTorusType_Unspecified);
    AssertOption::SetAssert(false);
    // Centre, axis and origin direction (the default writes zeros), the two
    // radii, lemon.
    EXPECT_EQ(KeyOf(torus), S + Repeat(Z, 11) + "0");
}

}  // namespace
}  // namespace Zel
