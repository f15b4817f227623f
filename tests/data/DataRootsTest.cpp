// The common change-key texts of curves, surfaces and profiles: presets where
// a query fails, written values whatever the query's code, and the answers of
// the family defaults.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/DataRootDoubles.h"
#include "tests/support/KeyTexts.h"

namespace Zel {
namespace {

using test::KeyOf;

TEST(DataRootsTest, CurveCommonText)
{
    test::CurveRootDouble failing;
    EXPECT_EQ(KeyOf(failing), "000.0000000.000000");

    test::CurveRootDouble curve;
    curve.closed = true;
    curve.periodic = false;
    curve.range = Interval(0.5, 2.0);
    EXPECT_EQ(KeyOf(curve), "100.5000002.000000");

    // Codes are not looked at: what a failing query wrote is used.
    curve.code = kDataReturnCode_Failed;
    EXPECT_EQ(KeyOf(curve), "100.5000002.000000");

    // A side the range does not have stays 0.
    curve.range = Interval(Interval::kIntervalType_FiniteBelow, 1.0, 5.0);
    EXPECT_EQ(KeyOf(curve), "101.0000000.000000");
    curve.range = Interval();
    EXPECT_EQ(KeyOf(curve), "100.0000000.000000");
}

TEST(DataRootsTest, CurveDefaults)
{
    const test::CurveRootDouble curve;
    const ICurveData& defaults = curve;
    Interval range(1.0, 2.0);
    bool flag = true;
    double x = 7.0;
    double y = 7.0;
    double z = 7.0;
    double values[3] = {7.0, 7.0, 7.0};
    EXPECT_EQ(defaults.ParameterRange(range), kDataReturnCode_UnspecifiedParameterRange);
    EXPECT_EQ(defaults.IsClosed(flag), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.IsPeriodic(flag), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.StartPoint_ex(x, y, z), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.EndPoint_ex(x, y, z), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.Evaluate_ex(0.5, values), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.Param_ex(values, x), kDataReturnCode_NotImplemented);
    EXPECT_TRUE(flag);
    EXPECT_EQ(x + y + z + values[0], 28.0);
    double start = 0.0;
    range.StartPt(start);
    EXPECT_EQ(start, 1.0);
}

TEST(DataRootsTest, SurfaceCommonText)
{
    const test::SurfaceRootDouble failing;
    EXPECT_EQ(KeyOf(failing), "0000" "0.000000" "0.000000" "0.000000" "0.000000" "0");

    test::SurfaceRootDouble surface;
    surface.closed = test::SurfaceRootDouble::Flags{true, false};
    surface.periodic = test::SurfaceRootDouble::Flags{false, true};
    surface.box = ParameterBox(Interval(0.0, 1.0), Interval(Interval::kIntervalType_FiniteAbove, 0.0, 3.0));
    surface.selfIntersecting = true;
    surface.code = kDataReturnCode_Failed;
    EXPECT_EQ(KeyOf(surface), "1001" "0.000000" "1.000000" "0.000000" "3.000000" "1");
}

TEST(DataRootsTest, SurfaceDefaults)
{
    const test::SurfaceRootDouble surface;
    const ISurfaceData& defaults = surface;
    bool u = true;
    bool v = true;
    ParameterBox box(Interval(1.0, 2.0), Interval(3.0, 4.0));
    double uv[2] = {0.0, 0.0};
    double a[3] = {};
    EXPECT_EQ(defaults.ParameterRange(box), kDataReturnCode_UnspecifiedParameterRange);
    EXPECT_EQ(defaults.IsClosed(u, v), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.IsPeriodic(u, v), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.ISurfaceData::IsSurfaceSelfIntersect(), false);
    EXPECT_EQ(defaults.SurfaceId(), 0u);
    EXPECT_EQ(defaults.Evaluate_ex(uv, a, a, a), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.Param_ex(a, uv), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.IsSingular_ex(kSurfaceEndParamterValueType_VEnd, u), kDataReturnCode_NotImplemented);
    EXPECT_TRUE(u && v);
    double start = 0.0;
    box.VRange().StartPt(start);
    EXPECT_EQ(start, 3.0);
}

TEST(DataRootsTest, ProfileCommonText)
{
    test::ProfileRootDouble profile;
    EXPECT_EQ(KeyOf(profile), "#");
    // A failing Type is "#" even when it wrote a type.
    profile.type = IProfileData::kProfileType_Area;
    EXPECT_EQ(KeyOf(profile), "#");
    profile.typeCode = kDataReturnCode_Ok;
    EXPECT_EQ(KeyOf(profile), "2");
    // Ok without a type: the preset 0.
    profile.type.reset();
    EXPECT_EQ(KeyOf(profile), "0");
}

TEST(DataRootsTest, ProfilesStandInTheOwnerTree)
{
    auto* outer = new test::ProfileRootDouble();
    const auto* inner = new test::ProfileRootDouble(outer);
    EXPECT_EQ(inner->Owner(), outer);
    delete outer;  // frees inner; a leak or a double free shows under the sanitizers
}

}  // namespace
}  // namespace Zel
