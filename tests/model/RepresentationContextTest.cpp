// Representation contexts and the boolean result interface: defaults and the
// optional values.
#include <gtest/gtest.h>

#include "zel/model/IBooleanSolidResult.h"
#include "zel/model/RepresentationContext.h"

namespace {

using namespace Zel;

// Asks each optional value before and after it is set. The out-parameters start from values that a
// default would not produce, so an unwanted write shows.
TEST(RepresentationContextTest, GeometricContextDefaultsAndOptionalValues)
{
    GeometryRepresentationContext context("ctx");
    EXPECT_EQ(context.Id(), "ctx");
    EXPECT_EQ(context.CoordinateSpaceDimension(), 3u);
    EXPECT_TRUE(context.WorldCoordinateSystem().IsIdentity());
    EXPECT_EQ(context.WorldCoordinateSystemUnit(), UnitTypeEnum{});

    double precision = -1;
    Matrix3d conversion;
    // A default matrix is the identity, so the scaling makes an overwritten conversion
    // recognizable.
    conversion.SetScalingTransf(2.0);
    UnitVector north(0, 1, 0);
    // Shared by ContextType and ContextIdentifier, so the check below covers both.
    UTF8String text("untouched");
    EXPECT_EQ(context.Precision(precision), kIsValueSpecified_No);
    EXPECT_EQ(context.MapConversion(conversion), kIsValueSpecified_No);
    EXPECT_EQ(context.TrueNorth(north), kIsValueSpecified_No);
    EXPECT_EQ(context.ContextType(text), kIsValueSpecified_No);
    EXPECT_EQ(context.ContextIdentifier(text), kIsValueSpecified_No);
    EXPECT_EQ(precision, -1);
    EXPECT_FALSE(conversion.IsIdentity());
    EXPECT_EQ(north.Y(), 1);
    EXPECT_EQ(text, "untouched");

    context.SetPrecision(1e-5);
    // An identity matrix still counts as specified: presence here comes from the call to the
    // setter, not from the value.
    context.SetMapConversion(Matrix3d());
    context.SetTrueNorth(UnitVector(1, 0, 0));
    context.SetContextType("Model");
    EXPECT_EQ(context.Precision(precision), kIsValueSpecified_Yes);
    // The number is stored and returned without arithmetic, so exact comparison holds.
    EXPECT_EQ(precision, 1e-5);
    EXPECT_EQ(context.MapConversion(conversion), kIsValueSpecified_Yes);
    EXPECT_TRUE(conversion.IsIdentity());
    EXPECT_EQ(context.TrueNorth(north), kIsValueSpecified_Yes);
    EXPECT_EQ(north.X(), 1);
    EXPECT_EQ(context.ContextType(text), kIsValueSpecified_Yes);
    EXPECT_EQ(text, "Model");

    // Unlike the map conversion, a default-constructed direction takes the value away again, and
    // so does the empty context type below.
    context.SetTrueNorth(UnitVector());
    EXPECT_EQ(context.TrueNorth(north), kIsValueSpecified_No);
    context.SetContextType("");
    EXPECT_EQ(context.ContextType(text), kIsValueSpecified_No);
}

TEST(RepresentationContextTest, SubContextDefaultsAndOptionalValues)
{
    GeometryRepresentationSubContext sub;
    EXPECT_EQ(sub.Id(), "");
    EXPECT_EQ(sub.ParentContext(), "");
    // The view has no presence answer: it returns the zero enumerator value until one is set.
    EXPECT_EQ(sub.TargetView(), GeometryRepresentationSubContext::GeometryProjectionEnum{});
    double scale = -1;
    UTF8String view("untouched");
    EXPECT_EQ(sub.TargetScale(scale), kIsValueSpecified_No);
    EXPECT_EQ(sub.UserDefinedTargetView(view), kIsValueSpecified_No);
    EXPECT_EQ(scale, -1);
    EXPECT_EQ(view, "untouched");

    sub.SetParentContext("ctx");
    sub.SetTargetScale(0.01);
    // The enumerator is stored on its own, independent of the user-defined view text set next.
    sub.SetTargetView(GeometryRepresentationSubContext::GeometryProjectionEnum(4));
    sub.SetUserDefinedTargetView("Section");
    EXPECT_EQ(sub.ParentContext(), "ctx");
    EXPECT_EQ(sub.TargetScale(scale), kIsValueSpecified_Yes);
    EXPECT_EQ(scale, 0.01);
    EXPECT_EQ(sub.TargetView(), GeometryRepresentationSubContext::GeometryProjectionEnum(4));
    EXPECT_EQ(sub.UserDefinedTargetView(view), kIsValueSpecified_Yes);
    EXPECT_EQ(view, "Section");
}

// Fills in only the reserved slots so that the type can be instantiated. The operand transforms
// must stay without an override, since their defaults are what the test asks for.
struct Result : IBooleanSolidResult {
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
};

TEST(RepresentationContextTest, BooleanResultHasNoPlacementsByDefault)
{
    const Result result;
    // A null pointer, not an identity matrix, stands for an operand without a placement, so
    // callers have to test it before use.
    EXPECT_EQ(result.FirstOperandTransform(), nullptr);
    EXPECT_EQ(result.SecondOperandTransformAt(0), nullptr);
}

}  // namespace
