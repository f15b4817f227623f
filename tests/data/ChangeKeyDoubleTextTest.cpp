// The six-decimal text of doubles against printf's "%.6f" in the "C"
// locale, over values of every size and the rounding boundaries, where a
// quick path and the general formatter must agree byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/TextHelpers.h"
#include "zel/data/ChangeKeyUtil.h"

namespace Zel {
namespace {

// What the stored keys hold: the value moved 1e-13 away from zero (zero
// within it), printed with "%.6f". The tests run in the "C" locale.
std::string Expected(double value)
{
    if (std::fabs(value) < 1e-13) {
        value = 0.0;
    } else {
        value += value < 0.0 ? -1e-13 : 1e-13;
    }
    char text[400];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

std::string Actual(double value)
{
    UTF8String key;
    ChangeKeyUtil::Append(key, value);
    return test::Std(key);
}

TEST(ChangeKeyDoubleTextTest, MatchesPrintfAcrossMagnitudes)
{
    std::mt19937_64 random(18);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-20, 60);
    for (int i = 0; i < 200000; ++i) {
        const double value = std::ldexp(mantissa(random), exponent(random));
        ASSERT_EQ(Actual(value), Expected(value)) << value;
    }
}

TEST(ChangeKeyDoubleTextTest, MatchesPrintfAtRoundingBoundaries)
{
    std::vector<double> values;
    // Half-way millionths and their neighbours, small and large.
    for (const double whole : {0.0, 1.0, 999.0, 123456789.0, 4503599627370495.0}) {
        for (int k = 0; k < 40; ++k) {
            const double tie = whole + (k + 0.5) * 1e-6;
            for (double v = std::nextafter(tie, 0.0), n = 0; n < 5; v = std::nextafter(v, 1e300), ++n) {
                values.push_back(v);
                values.push_back(-v);
            }
        }
    }
    // Carries into the integer part and the edges of the quick path.
    for (const double v : {0.9999995, 9.9999999, 999999.9999995, 4503599627370496.0, 4503599627370497.0,
                           1e300, 0.0078125, 1e-13, 2e-13, 5e-7, 4e-7}) {
        values.push_back(v);
        values.push_back(-v);
    }
    for (const double value : values) {
        ASSERT_EQ(Actual(value), Expected(value)) << value;
    }
    EXPECT_EQ(Actual(std::numeric_limits<double>::infinity()), "inf");
}

}  // namespace
}  // namespace Zel
