// The parameterized profiles: each kind's key holds its type, its transform
// and the dimensions of each level from the top down, a failing getter
// writing "#" in its place; the hollow circle keeps the circle's key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/KeyTexts.h"
#include "tests/support/ProfileDataDoubles.h"

namespace Zel {
namespace {

using test::IDENTITY;
using test::KeyOf;
using test::Wholes;

// Type 2 and the identity: the head of every key below.
template <class Double>
void Place(Double& profile)
{
    profile.answers.Set("Type", {2});
    profile.answers.SetObjects("Transform", Matrix3d());
}

// Gives the named dimensions the values 1, 2, 3, ... in this order, so that
// the key shows the order in which they are written.
template <class Double>
std::string KeyWithDimensions(Double& profile, const std::vector<std::string>& names)
{
    Place(profile);
    for (size_t i = 0; i < names.size(); ++i) {
        profile.answers.Set(names[i], {static_cast<double>(i + 1)});
    }
    return KeyOf(profile);
}

TEST(ParameterizedProfileDataTest, DimensionsInKeyOrder)
{
    test::RectangleProfileDouble rectangle;
    test::RectangleHollowProfileDouble rectangleHollow;
    test::RoundedRectangleProfileDouble roundedRectangle;
    test::CircleProfileDouble circle;
    test::EllipseProfileDouble ellipse;
    test::TrapeziumProfileDouble trapezium;
    test::AsymmetricIShapeProfileDouble asymmetricIShape;
    test::CShapeProfileDouble cShape;
    test::IShapeProfileDouble iShape;
    test::LShapeProfileDouble lShape;
    test::TShapeProfileDouble tShape;
    test::UShapeProfileDouble uShape;
    test::ZShapeProfileDouble zShape;

    struct Case {
        const char* kind;
        std::string key;
        size_t dimensions;
    };
    const auto row = [](const char* kind, auto& profile, const std::vector<std::string>& names) {
        return Case{kind, KeyWithDimensions(profile, names), names.size()};
    };
    const Case cases[] = {
        row("rectangle", rectangle, {"Width", "Height"}),
        row("hollow rectangle", rectangleHollow,
            {"Width", "Height", "WallThickness", "InnerFilletRadius", "OuterFilletRadius"}),
        row("rounded rectangle", roundedRectangle, {"Width", "Height", "RoundingRadius"}),
        row("circle", circle, {"Radius"}),
        row("ellipse", ellipse, {"SemiXAxis", "SemiYAxis"}),
        row("trapezium", trapezium, {"BottomWidth", "TopWidth", "TopXOffset", "Height"}),
        row("asymmetric I", asymmetricIShape,
            {"Width", "Depth", "WebThickness", "BottomFlangeThickness", "BottomFlangeFilletRadius",
             "TopFlangeWidth", "TopFlangeThickness", "TopFlangeFilletRadius", "BottomFlangeEdgeRadius",
             "BottomFlangeSlope", "TopFlangeEdgeRadius", "TopFlangeSlope"}),
        row("C", cShape, {"Width", "Depth", "WallThickness", "Girth", "InternalFilletRadius"}),
        row("I", iShape,
            {"Width", "Depth", "WebThickness", "FlangeThickness", "FilletRadius", "FlangeEdgeRadius", "FlangeSlope"}),
        row("L", lShape, {"Width", "Depth", "Thickness", "FilletRadius", "EdgeRadius", "LegSlope"}),
        row("T", tShape,
            {"Width", "Depth", "WebThickness", "FlangeThickness", "FilletRadius", "FlangeEdgeRadius", "WebEdgeRadius",
             "WebSlope", "FlangeSlope"}),
        row("U", uShape,
            {"Width", "Depth", "WebThickness", "FlangeThickness", "FilletRadius", "EdgeRadius", "FlangeSlope"}),
        row("Z", zShape, {"Width", "Depth", "WebThickness", "FlangeThickness", "FilletRadius", "EdgeRadius"}),
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key, "2" + IDENTITY + Wholes(1, static_cast<int>(c.dimensions))) << c.kind;
    }
}

TEST(ParameterizedProfileDataTest, FailingGettersWriteThePlaceholder)
{
    // Type fails; the identity, width 2 and height 1.
    test::RectangleProfileDouble rectangle;
    rectangle.answers.SetObjects("Transform", Matrix3d());
    rectangle.answers.Set("Width", {2});
    rectangle.answers.Set("Height", {1});
    EXPECT_EQ(KeyOf(rectangle), "#" + IDENTITY + "2.000000" "1.000000");

    // A failing getter's value is not written, even when it wrote one.
    test::ZShapeProfileDouble zShape;
    KeyWithDimensions(zShape, {"Width", "Depth", "WebThickness", "FlangeThickness", "FilletRadius", "EdgeRadius"});
    zShape.answers.Set("FilletRadius", {5}, kDataReturnCode_ValueNotReliable);
    EXPECT_EQ(KeyOf(zShape), "2" + IDENTITY + Wholes(1, 4) + "#" + Wholes(6));

    // Nothing answers at all.
    const test::IShapeProfileDouble iShape;
    EXPECT_EQ(KeyOf(iShape), std::string(2 + 7, '#'));
}

TEST(ParameterizedProfileDataTest, DerivedShapesExtendTheirParentsKey)
{
    test::RectangleProfileDouble rectangle;
    test::RoundedRectangleProfileDouble rounded;
    KeyWithDimensions(rectangle, {"Width", "Height"});
    KeyWithDimensions(rounded, {"Width", "Height", "RoundingRadius"});
    EXPECT_EQ(KeyOf(rounded), KeyOf(rectangle) + Wholes(3));

    // The hollow circle writes nothing of its own: a circle's key.
    test::CircleProfileDouble circle;
    test::CircleHollowProfileDouble hollow;
    KeyWithDimensions(circle, {"Radius"});
    KeyWithDimensions(hollow, {"Radius"});
    EXPECT_EQ(KeyOf(hollow), KeyOf(circle));
    EXPECT_EQ(KeyOf(hollow), "2" + IDENTITY + Wholes(1));
}

TEST(ParameterizedProfileDataTest, KeysUnderVersionsFourAndFive)
{
    test::TShapeProfileDouble shape;
    const std::string five = KeyWithDimensions(
        shape, {"Width", "Depth", "WebThickness", "FlangeThickness", "FilletRadius", "FlangeEdgeRadius"});
    UTF8String four;
    EXPECT_EQ(shape.CheckSum(kSnapshotVersion_4, four), kDataReturnCode_Ok);
    EXPECT_EQ(test::Std(four), five);
    EXPECT_EQ(five, "2" + IDENTITY + Wholes(1, 6) + "###");
}

}  // namespace
}  // namespace Zel
