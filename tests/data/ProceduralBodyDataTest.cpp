// The procedural body kinds: their key texts (the parent's text first, "#"
// where a getter fails or hands out null, nested profiles, curves and
// surfaces as their own keys, counted lists), the visitor dispatch of every
// procedural kind, and the defaults of IProceduralSolid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/CurveDataDoubles.h"
#include "tests/support/DataRootDoubles.h"
#include "tests/support/KeyCases.h"
#include "tests/support/KeyTexts.h"
#include "tests/support/ProceduralBodyDataDoubles.h"
#include "tests/support/SurfaceDataDoubles.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/geometry/Transf.h"

namespace Zel {
namespace {

using test::At;
using test::IDENTITY;
using test::KeyOf;
using test::ONE;
using test::Repeat;
using test::Wholes;
using test::Z;

// A profile whose key is "2".
struct AreaProfile : test::ProfileRootDouble {
    // The type code has to be Ok, or the key would be "#" and not the type's number.
    AreaProfile()
    {
        type = kProfileType_Area;
        typeCode = kDataReturnCode_Ok;
    }
};

// Each row lists the parts in writing order: the swept profile and the transform first, then what
// the kind adds.
TEST(ProceduralBodyDataTest, SweptAreaSolids)
{
    AreaProfile start;
    AreaProfile end;
    // The two ends have different types, so the tapered key shows which profile stands where: the
    // start's "2" at the head, the end's "1" at the tail.
    end.type = IProfileData::kProfileType_Curve;  // key "1"

    // The revolved example: P, the identity, the origin, the z axis, 90.
    test::RevolvedAreaSolidDouble revolved;
    revolved.answers.SetObjects<IProfileData*>("StartSweptArea", &start);
    revolved.answers.SetObjects("Transform", Matrix3d());
    revolved.answers.SetObjects("AxisStart", Position());
    revolved.answers.SetObjects("AxisDirection", UnitVector(0, 0, 1));
    // The angle reaches the key as the getter gives it: 90 becomes 90.000000, without conversion.
    revolved.answers.Set("RevolveAngle", {90});

    // The key has two placeholders with different causes, around the identity: the first for the
    // null profile, the last for the unanswered vector.
    test::ExtrudedAreaSolidDouble extruded;  // Ok with a null profile, the vector failing
    extruded.answers.SetObjects<IProfileData*>("StartSweptArea", nullptr);
    extruded.answers.SetObjects("Transform", Matrix3d());

    // The default ExtrusionVector answers NotImplemented.
    test::ExtrudedAreaSolidTaperedDouble tapered;
    // The tapered solid writes the whole text of an extrusion, including the "#" for its vector,
    // before its end profile.
    tapered.answers.SetObjects<IProfileData*>("StartSweptArea", &start);
    tapered.answers.SetObjects("Transform", Matrix3d());
    tapered.answers.SetObjects<IProfileData*>("EndSweptArea", &end);

    test::StraightDouble directrix;
    const std::string D = KeyOf(directrix);
    test::PlaneDouble plane;
    const std::string S = KeyOf(plane);
    test::SurfaceCurveSweptAreaSolidDouble onSurface;
    // Transform is left out on purpose here. The rest shows the order: directrix, start parameter
    // 1, end parameter 2, then the reference surface.
    onSurface.answers.SetObjects<IProfileData*>("StartSweptArea", &start);
    onSurface.answers.SetObjects<ICurveData*>("DirectrixCurve", &directrix);
    onSurface.answers.Set("StartParam", {1});
    onSurface.answers.Set("EndParam", {2});
    onSurface.answers.SetObjects<ISurfaceData*>("ReferenceSurface", &plane);

    const test::KeyCase<IProceduralBodyData> cases[] = {
        {"revolved", revolved, "2" + IDENTITY + Repeat(Z, 3) + Z + Z + ONE + "90.000000"},
        {"extruded", extruded, "#" + IDENTITY + "#"},
        {"tapered", tapered, "2" + IDENTITY + "#" "1"},
        // The transform fails: "#" in its place.
        {"along a curve on a surface", onSurface, "2" "#" + D + Wholes(1, 2) + S},
    };
    test::ExpectKeys(cases);

    // The vector of an extrusion that has one.
    extruded.answers.SetObjects("ExtrusionVector", Vector(0, 0, 5));
    EXPECT_EQ(KeyOf(extruded), "#" + IDENTITY + Z + Z + "5.000000");
}

// Counts are written as plain integers, such as "2", while measures have six decimals, such as
// 1.000000. That tells a count from a dimension in the expected texts.
TEST(ProceduralBodyDataTest, SectionedSolidsAndSweptDisks)
{
    AreaProfile profile;
    test::StraightDouble directrix;
    const std::string D = KeyOf(directrix);
    // A shifted matrix differs from the identity, so its text can be recognised as the first
    // position.
    const Matrix3d shifted(Transf::TranslateTransf(Vector(1, 2, 3)));
    UTF8String shiftedText;
    ChangeKeyUtil::Append(shiftedText, shifted);
    const std::string T = test::Std(shiftedText);

    // A failing count writes "#" and skips only its own level: the
    // horizontal part still writes its positions.
    test::SectionedSolidHorizontalDouble countFails;
    // Traced: the directrix gives D, the unanswered section count "#", the position count "2",
    // position 0 gives T and the unanswered position 1 gives "#".
    countFails.answers.SetObjects<ICurveData*>("DirectrixCurve", &directrix);
    countFails.answers.Set("NumberOfCrossSectionPositions", {2});
    countFails.answers.SetObjects(At("CrossSectionPositionAt", 0), shifted);
    // The second position fails.

    test::SectionedSolidHorizontalDouble horizontal;
    // No directrix is set, so the key starts with "#". Then come the count "3", the entries "2",
    // "#" and "2", and the position count "0", which is written even though no position follows.
    horizontal.answers.Set("NumberOfCrossSections", {3});
    horizontal.answers.SetObjects<IProfileData*>(At("CrossSectionAt", 0), &profile);
    horizontal.answers.SetObjects<IProfileData*>(At("CrossSectionAt", 1), nullptr);
    horizontal.answers.SetObjects<IProfileData*>(At("CrossSectionAt", 2), &profile);
    horizontal.answers.Set("NumberOfCrossSectionPositions", {0});

    test::SectionedSolidDouble sectioned;
    sectioned.answers.SetObjects<ICurveData*>("DirectrixCurve", &directrix);
    sectioned.answers.Set("NumberOfCrossSections", {1});
    sectioned.answers.SetObjects<IProfileData*>(At("CrossSectionAt", 0), &profile);

    test::SweptDiskSolidDouble disk;
    disk.answers.SetObjects<ICurveData*>("DirectrixCurve", &directrix);
    disk.answers.Set("Radius", {1});
    // The 0.5 must not show up in the key, since its getter fails. The parameters 3 and 4 keep
    // their places after the "#".
    disk.answers.Set("InnerRadius", {0.5}, kDataReturnCode_Failed);
    disk.answers.Set("StartParam", {3});
    disk.answers.Set("EndParam", {4});

    // One "#" for each of the five getters that the disk above sets.
    const test::SweptDiskSolidDouble failingDisk;
    // This kind and the generic one add no text at all, not even a placeholder, so their keys are
    // empty.
    const test::SectionedSpineSolidDouble spine;
    const test::GenericProceduralSolidDouble generic;

    const test::KeyCase<IProceduralBodyData> cases[] = {
        {"horizontal, cross-section count failing", countFails, D + "#" "2" + T + "#"},
        {"horizontal: sections, a null one among them; no positions", horizontal, "#" "3" "2#2" "0"},
        {"sectioned", sectioned, D + "1" "2"},
        {"swept disk, inner radius failing", disk, D + Wholes(1) + "#" + Wholes(3, 2)},
        {"swept disk, nothing answering", failingDisk, "#####"},
        {"sectioned along a spine", spine, ""},
        {"generic", generic, ""},
    };
    test::ExpectKeys(cases);
    const std::vector<std::string>& asked = countFails.answers.asked;
    // After a failed count no section may be read. The check has meaning only once ExpectKeys has
    // built the key; before that the list would be empty anyway.
    EXPECT_EQ(std::find(asked.begin(), asked.end(), At("CrossSectionAt", 0)), asked.end());
}

// CheckSum adds to the string it is given. Nested keys depend on this, as a caller's text must
// survive the call.
TEST(ProceduralBodyDataTest, KeysAreAppended)
{
    test::SphereSolidDouble sphere;
    sphere.answers.SetObjects("Transform", Matrix3d());
    sphere.answers.Set("Radius", {2});
    UTF8String key("head");
    EXPECT_EQ(sphere.CheckSum(kSnapshotVersion_5, key), kDataReturnCode_Ok);
    EXPECT_EQ(test::Std(key), "head" + IDENTITY + Wholes(2));

    const test::GenericProceduralSolidDouble generic;
    // A kind that writes nothing still answers Ok and leaves the existing text as it was.
    EXPECT_EQ(generic.CheckSum(kSnapshotVersion_5, key), kDataReturnCode_Ok);
    EXPECT_EQ(test::Std(key), "head" + IDENTITY + Wholes(2));
}

// Some kinds extend others, such as the tapered extrusion and the boxed half-space. If one of them
// merely inherited its parent's AcceptVisitor, the recorder would report the parent's name here.
TEST(ProceduralBodyDataTest, EveryKindVisitsItsOwnOverload)
{
    const test::SectionedSpineSolidDouble spine;
    const test::SectionedSolidHorizontalDouble horizontal;
    const test::SectionedSolidDouble sectioned;
    const test::PolygonalBoundedHalfSpaceDouble polygonal;
    const test::BoxedHalfSpaceDouble boxed;
    const test::HalfSpaceDouble halfSpace;
    const test::SphereSolidDouble sphere;
    const test::PyramidSolidDouble pyramid;
    const test::CylinderSolidDouble cylinder;
    const test::ConeSolidDouble cone;
    const test::BlockSolidDouble block;
    const test::GenericProceduralSolidDouble generic;
    const test::SweptDiskSolidDouble disk;
    const test::SurfaceCurveSweptAreaSolidDouble onSurface;
    const test::RevolvedAreaSolidDouble revolved;
    const test::ExtrudedAreaSolidTaperedDouble tapered;
    const test::ExtrudedAreaSolidDouble extruded;
    const std::pair<const IProceduralBodyData*, const char*> kinds[] = {
        {&spine, "ISectionedSpineSolidData"},
        {&horizontal, "ISectionedSolidHorizontalData"},
        {&sectioned, "ISectionedSolidData"},
        {&polygonal, "IPolygonalBoundedHalfSpaceData"},
        {&boxed, "IBoxedHalfSpaceData"},
        {&halfSpace, "IHalfSpaceData"},
        {&sphere, "ISphereSolidData"},
        {&pyramid, "IPyramidSolidData"},
        {&cylinder, "ICylinderSolidData"},
        {&cone, "IConeSolidData"},
        {&block, "IBlockSolidData"},
        {&generic, "IGenericProceduralSolidData"},
        {&disk, "ISweptDiskSolidData"},
        {&onSurface, "ISurfaceCurveSweptAreaSolidData"},
        {&revolved, "IRevolvedAreaSolidData"},
        {&tapered, "IExtrudedAreaSolidTaperedData"},
        {&extruded, "IExtrudedAreaSolidData"},
    };
    ProceduralBodyDataVisitor plain;
    for (const auto& [body, kind] : kinds) {
        // A new recorder for each body, so that a dispatch that does nothing cannot pass on the
        // result of the previous one.
        test::ProceduralKindRecorder recorder;
        body->AcceptVisitor(&recorder);
        EXPECT_EQ(recorder.kind, kind);
        // The cast to void yields the address of the complete object, so the comparison does not
        // depend on which base class a pointer refers to.
        EXPECT_EQ(recorder.visited, dynamic_cast<const void*>(body)) << kind;
        // A null visitor has to be tolerated. This call and the next have no expectation of their
        // own: returning normally is the test.
        body->AcceptVisitor(nullptr);
        // The base visitor, with nothing overridden, must accept all the listed kinds too.
        body->AcceptVisitor(&plain);
    }
}

TEST(ProceduralBodyDataTest, ProceduralSolidDefaults)
{
    // The interface can be created directly, so none of its methods is pure virtual and the calls
    // below reach the default bodies.
    const IProceduralSolid solid{};
    // Start values to recognise later: a default that answers "not specified" must leave its
    // output alone, so 7 and 0.25 have to be there unchanged at the end.
    UnitTypeEnum unit = static_cast<UnitTypeEnum>(7);
    double tolerance = 0.25;
    EXPECT_EQ(solid.ProceduralBodyDI(), nullptr);
    EXPECT_EQ(solid.SourceSolidLengthUnit(unit), kIsValueSpecified_No);
    EXPECT_EQ(solid.SourceSolidAngleUnit(unit), kIsValueSpecified_No);
    EXPECT_EQ(solid.SourceLinearTolerance(tolerance), kIsValueSpecified_No);
    EXPECT_EQ(solid.SourceAngularTolerance(tolerance), kIsValueSpecified_No);
    EXPECT_EQ(unit, static_cast<UnitTypeEnum>(7));
    EXPECT_EQ(tolerance, 0.25);
}

}  // namespace
}  // namespace Zel
