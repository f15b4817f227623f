// The primitive solids and half-spaces: the transform and dimensions of each
// solid, and the half-space keys with their agreement part, the one key text
// of a procedural body that holds the snapshot version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CurveDataDoubles.h"
#include "tests/support/KeyTexts.h"
#include "tests/support/ProceduralBodyDataDoubles.h"
#include "tests/support/SurfaceDataDoubles.h"

namespace Zel {
namespace {

using test::IDENTITY;
using test::KeyOf;
using test::ONE;
using test::Wholes;
using test::Z;

// The numbers are picked so that the key shows position: a dimension written out of turn, or a
// placeholder put at the wrong place, changes the expected text.
TEST(PrimitiveSolidDataTest, TransformThenDimensions)
{
    // With no answer for Transform the key starts with "#", and the three dimensions still follow
    // as 1.000000, 2.000000 and 3.000000. A failure costs its own place and nothing after it.
    test::BlockSolidDouble block;  // the transform fails
    block.answers.Set("Width", {1});
    block.answers.Set("Depth", {2});
    block.answers.Set("Height", {3});

    test::SphereSolidDouble sphere;  // the radius fails
    sphere.answers.SetObjects("Transform", Matrix3d());

    test::CylinderSolidDouble cylinder;
    cylinder.answers.SetObjects("Transform", Matrix3d());
    cylinder.answers.Set("Height", {1});
    cylinder.answers.Set("Radius", {2});

    test::ConeSolidDouble cone;
    cone.answers.SetObjects("Transform", Matrix3d());
    cone.answers.Set("Height", {1});
    cone.answers.Set("BottomRadius", {2});

    test::PyramidSolidDouble pyramid;
    pyramid.answers.SetObjects("Transform", Matrix3d());
    pyramid.answers.Set("Width", {1});
    // Depth has the value 2 and a failing code together. The code wins: the key reads 1.000000,
    // "#", 3.000000, and the 2 is dropped.
    pyramid.answers.Set("Depth", {2}, kDataReturnCode_UnknownId);
    pyramid.answers.Set("Height", {3});

    struct Case {
        const char* kind;
        // The table holds references, so the doubles must be declared before it and outlive the
        // loop below.
        const IProceduralBodyData& body;
        std::string expected;
    };
    const Case cases[] = {
        {"block", block, "#" + Wholes(1, 3)},
        {"sphere", sphere, IDENTITY + "#"},
        {"cylinder", cylinder, IDENTITY + Wholes(1, 2)},
        {"cone", cone, IDENTITY + Wholes(1, 2)},
        {"pyramid", pyramid, IDENTITY + Wholes(1) + "#" + Wholes(3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyOf(c.body), c.expected) << c.kind;
    }
}

// Three numbers follow the surface: the return code of Agreement, the flag and the version. For an
// agreeing half-space under version 5 that is 0.000000, 1.000000, 5.000000.
TEST(PrimitiveSolidDataTest, AgreementPartWritesAnswerFlagAndVersion)
{
    test::HalfSpaceDouble agreeing;  // the base surface fails
    agreeing.answers.Set("Agreement", {1});
    test::HalfSpaceDouble disagreeing;
    disagreeing.answers.Set("Agreement", {0});
    test::HalfSpaceDouble unanswered;  // the flag stays true
    // The code is written as 5.000000 and happens to equal the version at the end of this row; the
    // 1.000000 between them is the untouched flag.
    unanswered.answers.Set("Agreement", {}, kDataReturnCode_NotImplemented);
    test::HalfSpaceDouble failingWithFalse;
    // Unlike a solid's dimension, a failing flag is not replaced by "#". The code goes into the
    // key as 4.000000 and the written false as 0.000000; the last 4.000000 of that row is the
    // version.
    failingWithFalse.answers.Set("Agreement", {0}, kDataReturnCode_ValueNotReliable);
    test::HalfSpaceDouble nullSurface;
    // An Ok answer with a null surface gives the same "#" as a failing getter. The type argument
    // is spelled out because nullptr by itself carries no surface type.
    nullSurface.answers.SetObjects<ISurfaceData*>("BaseSurface", nullptr);
    nullSurface.answers.Set("Agreement", {1});

    struct Case {
        const char* what;
        const IHalfSpaceData& halfSpace;
        SnapshotVersionEnum version;
        std::string expected;
    };
    const Case cases[] = {
        {"agreeing, version 5", agreeing, kSnapshotVersion_5, "#" "0.0000001.0000005.000000"},
        {"agreeing, version 4", agreeing, kSnapshotVersion_4, "#" "0.0000001.0000004.000000"},
        {"disagreeing", disagreeing, kSnapshotVersion_5, "#" "0.0000000.0000005.000000"},
        {"not implemented", unanswered, kSnapshotVersion_5, "#" "5.0000001.0000005.000000"},
        {"failing with a written flag", failingWithFalse, kSnapshotVersion_4, "#" "4.0000000.0000004.000000"},
        {"Ok with a null surface", nullSurface, kSnapshotVersion_5, "#" "0.0000001.0000005.000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyOf(c.halfSpace, c.version), c.expected) << c.what;
    }
}

TEST(PrimitiveSolidDataTest, BoundedHalfSpaces)
{
    test::PlaneDouble plane;
    // Taken from the plane itself, so that these expectations do not depend on how a plane writes
    // its key.
    const std::string S = KeyOf(plane);
    // The agreement part for Ok, true and version 5.
    const std::string A = Z + ONE + Wholes(5);

    // The half-space text twice, its surface and agreement asked again.
    test::BoxedHalfSpaceDouble boxed;
    boxed.answers.SetObjects<ISurfaceData*>("BaseSurface", &plane);
    boxed.answers.Set("Agreement", {1});
    EXPECT_EQ(KeyOf(boxed), S + A + S + A);
    // The order of the calls is compared after a single KeyOf, which proves that the second half
    // of the text comes from asking again and not from a copy of the first.
    EXPECT_EQ(boxed.answers.asked,
              (std::vector<std::string>{"BaseSurface", "Agreement", "BaseSurface", "Agreement"}));

    test::PolygonalBoundedHalfSpaceDouble bounded;
    bounded.answers.SetObjects<ISurfaceData*>("BaseSurface", &plane);
    bounded.answers.Set("Agreement", {1});
    bounded.answers.SetObjects("Position", Matrix3d());
    // The boundary comes last, after the position, and a null one leaves "#" there.
    bounded.answers.SetObjects<ICurveData*>("PolygonalBoundary", nullptr);
    EXPECT_EQ(KeyOf(bounded), S + A + IDENTITY + "#");

    test::PolyLineDouble boundary;
    // This replaces the null answer given above, so the same double now ends in the boundary's own
    // key and all that precedes it stays the same.
    bounded.answers.SetObjects<ICurveData*>("PolygonalBoundary", &boundary);
    EXPECT_EQ(KeyOf(bounded), S + A + IDENTITY + KeyOf(boundary));

    // Under version 4 the agreement parts say so.
    EXPECT_EQ(KeyOf(boxed, kSnapshotVersion_4), S + Z + ONE + Wholes(4) + S + Z + ONE + Wholes(4));
}

}  // namespace
}  // namespace Zel
