// Colour packing, clamping, fraction conversion, equality and Compare.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

#include "zel/core/Color.h"

namespace Zel {
namespace {

TEST(ColorTest, IntegerComponentsAreClampedAndPackedRedLowest) {
    const Color c(300, -5, 128);
    EXPECT_EQ(c.Red(), 255);
    EXPECT_EQ(c.Green(), 0);
    EXPECT_EQ(c.Blue(), 128);
    EXPECT_EQ(c.Alpha(), 255);
    // From the top byte down: alpha FF, as a missing alpha means opaque; blue 80, which is 128;
    // green 00, clamped from -5; red FF, clamped from 300.
    EXPECT_EQ(static_cast<unsigned int>(c), 0xFF8000FFu);

    const Color d(1, 2, 3, 4);
    EXPECT_EQ(static_cast<unsigned int>(d), 0x04030201u);
    EXPECT_EQ(d.Red(), 1);
    EXPECT_EQ(d.Alpha(), 4);
}

TEST(ColorTest, FractionsRoundHalfUpAndClampBeforeRounding) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The expected byte is the fraction times 255, rounded: 0.5 gives 127.5 and so 128, while
    // 0.998 gives 254.49 and so 254. Values outside 0 to 1, infinities included, go to the nearer
    // end, and NaN gives 0.
    const struct {
        double fraction;
        int32_t byte;
    } cases[] = {
        {0.0, 0},   {0.5, 128},  {1.0, 255},  {0.2, 51},  {0.998, 254}, {-0.1, 0},
        {-0.001, 0}, {1.5, 255}, {1e12, 255}, {inf, 255}, {-inf, 0},    {nan, 0},
    };
    for (const auto& [fraction, byte] : cases) {
        SCOPED_TRACE(fraction);
        const Color opaque(fraction, fraction, fraction);
        EXPECT_EQ(opaque.Red(), byte);
        EXPECT_EQ(opaque.Green(), byte);
        EXPECT_EQ(opaque.Blue(), byte);
        EXPECT_EQ(opaque.Alpha(), 255);
        EXPECT_EQ(Color(0.0, 0.0, 0.0, fraction).Alpha(), byte);
    }
}

TEST(ColorTest, FractionGettersReadTheBytesBack) {
    const Color c(0.0, 0.5, 1.0, 0.2);
    EXPECT_EQ(c.FractionRed(), 0.0);
    // A fraction is stored as a byte, so 0.5 does not come back exactly: it is kept as 128 and
    // read as 128 / 255, about 0.502.
    EXPECT_EQ(c.FractionGreen(), 128 / 255.0);
    EXPECT_EQ(c.FractionBlue(), 1.0);
    EXPECT_EQ(c.FractionAlpha(), 51 / 255.0);
}

TEST(ColorTest, SettersReplaceAllComponents) {
    Color c(1, 2, 3, 4);
    c.SetRGB(10, 20, 30);
    // Setting only RGB also makes the colour opaque: the earlier alpha 4 becomes FF. The rest is
    // 30, 20 and 10 in hex, blue first.
    EXPECT_EQ(static_cast<unsigned int>(c), 0xFF1E140Au);
    c.SetRGBA(0, 0, 0, 300);
    EXPECT_EQ(c.Alpha(), 255);
    c.SetFractionalRGBA(1.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(static_cast<unsigned int>(c), 0x000000FFu);
    c.SetFractionalRGB(0.0, 1.0, 0.0);
    EXPECT_EQ(static_cast<unsigned int>(c), 0xFF00FF00u);
}

TEST(ColorTest, DefaultIsTransparentBlack) {
    const Color none;
    EXPECT_EQ(static_cast<unsigned int>(none), 0u);
    EXPECT_TRUE(none == Color(0, 0, 0, 0));
    // Three components mean alpha 255, so this black differs from the default colour in alpha
    // alone.
    EXPECT_FALSE(none == Color(0, 0, 0));
    EXPECT_TRUE(none == none);
}

TEST(ColorTest, CompareIsTheWrappedDifference) {
    Color red(255, 0, 0, 255);
    // As a signed 32-bit number 0xFF0000FF is -16776961, so opaque red compares below the default
    // colour, whose value is 0.
    EXPECT_LT(red.Compare(Color()), 0);  // 0xFF0000FF read as signed
    EXPECT_EQ(red.Compare(red), 0);
    EXPECT_EQ(red.Compare(Color(255, 0, 0)), 0);
    Color small(1, 0, 0, 0);
    // With alpha 0 the packed value is just 1, so the result is the plain difference 1 - 0, and -1
    // the other way round.
    EXPECT_EQ(small.Compare(Color()), 1);
    EXPECT_EQ(Color().Compare(small), -1);
}

TEST(ColorTest, CopiesAreIndependentAndMovesHandTheValueOver) {
    Color a(1, 2, 3);
    Color b(a);
    b.SetRGB(9, 9, 9);
    EXPECT_EQ(a.Red(), 1);

    Color c(std::move(a));
    EXPECT_EQ(c.Blue(), 3);
    a = b;  // a moved-from colour may be assigned to
    EXPECT_EQ(a.Red(), 9);
    c = std::move(b);
    EXPECT_EQ(c.Red(), 9);
    const Color& self = c;
    // Self-assignment must leave the colour as it was.
    c = self;
    EXPECT_EQ(c.Red(), 9);
}

}  // namespace
}  // namespace Zel
