// The spirals and alignment curves: their key texts, the terms the stored
// keys leave out, and the nested keys of an alignment.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/CurveDataDoubles.h"
#include "tests/support/KeyTexts.h"
#include "tests/support/TextHelpers.h"

namespace Zel {
namespace {

using test::IDENTITY;
using test::KeyOf;
using test::ONE;
using test::Repeat;
using test::Std;
using test::Wholes;
using test::Z;

// Compares the key texts of spiral and alignment curve doubles with strings assembled by hand. A
// test stores answers under query names, KeyOf turns the double into text, and the expected string
// starts with the common curve prefix followed by the numbers in the order the key writes them. A
// nested curve brings its own full key, prefix included. Distinct values, or distinct nested keys,
// make a swapped order show up as a text mismatch.
const std::string C = test::CURVE_COMMON;


TEST(SpiralDataTest, SpiralTexts)
{
    // With no answer stored the query fails, and the key writes a zero in its place instead of
    // dropping the number.
    const test::ClothoidDouble failing;
    EXPECT_EQ(KeyOf(failing), C + Z);

    test::ClothoidDouble clothoid;
    clothoid.answers.Set("ClothoidConstant", {250});
    EXPECT_EQ(KeyOf(clothoid), C + "250.000000");
    EXPECT_EQ(clothoid.ToSplineData(), nullptr);

    // Seven terms, from septic down to linear; no constant term.
    test::SeventhOrderSpiralDouble seventh;
    const char* terms[] = {"SepticTerm", "SexticTerm", "QuinticTerm", "QuarticTerm",
                           "CubicTerm",  "QuadraticTerm", "LinearTerm"};
    // Each term gets its own value, from SepticTerm 7 down to LinearTerm 1, so the digits in the
    // key give away the order of writing.
    for (int i = 0; i < 7; ++i) {
        seventh.answers.Set(terms[i], {static_cast<double>(7 - i)});
    }
    EXPECT_EQ(KeyOf(seventh),
              C + "7.0000006.0000005.0000004.0000003.0000002.000000" + ONE);
    // All queried before any is written, in that order.
    EXPECT_EQ(seventh.answers.asked, std::vector<std::string>(std::begin(terms), std::end(terms)));
}

// Values count upwards in the expected order; Wholes takes a first value and a count, so Wholes(1,
// 3) is 1, 2, 3.
TEST(SpiralDataTest, TermsInTheirOrder)
{
    test::CosineSpiralDouble cosine;
    cosine.answers.Set("CosineTerm", {1});
    cosine.answers.Set("ConstantTerm", {2});
    test::SineSpiralDouble sine;
    sine.answers.Set("SineTerm", {1});
    sine.answers.Set("LinearTerm", {2});
    sine.answers.Set("ConstantTerm", {3});
    test::SecondOrderSpiralDouble second;
    second.answers.Set("QuadraticTerm", {1});
    second.answers.Set("LinearTerm", {2});
    second.answers.Set("ConstantTerm", {3});
    test::ThirdOrderSpiralDouble third;
    third.answers.Set("CubicTerm", {1});
    third.answers.Set("QuadraticTerm", {2});
    third.answers.Set("LinearTerm", {3});

    EXPECT_EQ(KeyOf(cosine), C + Wholes(1, 2));
    EXPECT_EQ(KeyOf(sine), C + Wholes(1, 3));
    EXPECT_EQ(KeyOf(second), C + Wholes(1, 3));
    // The constant term has no answer here. Were it part of the key, a fourth number would follow
    // the linear term's 3.
    EXPECT_EQ(KeyOf(third), C + Wholes(1, 3));
}

TEST(SpiralDataTest, SegmentedReferenceWritesItsOwnCurveAndTessellationFirst)
{
    test::StraightDouble own;
    // A start point of 1, 1, 1 tells this curve's key from that of the base, which stays all
    // zeros.
    own.answers.Set("StartPoint", {1, 1, 1});
    test::PolyLineDouble tessellation;
    test::CompositeCurveDouble segments;
    test::StraightDouble base;
    test::SegmentedReferenceDouble reference;
    reference.answers.SetObjects<ICurveData*>("SegmentedReferenceCurve", &own);
    reference.answers.SetObjects<IPolyLineData*>("TessellatedSegmentedReferenceCurve", &tessellation);
    reference.answers.SetObjects<ICompositeCurveData*>("SegmentCurve", &segments);
    reference.answers.SetObjects<ICurveData*>("BaseCurve", &base);
    reference.answers.SetObjects("StartPoint", Matrix3d(Transf::ScaleTransf(2.0)));
    // The scale matrix is sixteen numbers: 2 three times and 1 last on the diagonal, with four
    // zeros between neighbours. The other placement was not set and falls back to the identity.
    EXPECT_EQ(KeyOf(reference), C + (C + Repeat(ONE, 3) + Repeat(Z, 3)) + (C + "00") + C + (C + Repeat(Z, 6)) +
                                    ("2.000000" + Repeat(Z, 4) + "2.000000" + Repeat(Z, 4) + "2.000000" +
                                     Repeat(Z, 4) + ONE) +
                                    IDENTITY);
}

TEST(SpiralDataTest, GradientWritesItsCurvesThenBothPlacements)
{
    test::StraightDouble base;
    test::CompositeCurveDouble segments;
    test::GradientDouble gradient;
    gradient.answers.SetObjects<ICompositeCurveData*>("SegmentCurve", &segments);
    gradient.answers.SetObjects<ICurveData*>("BaseCurve", &base);
    // No gradient curve or tessellation by default: the segments' key, the
    // base curve's key, two identity placements.
    EXPECT_EQ(KeyOf(gradient), C + C + (C + Repeat(Z, 6)) + IDENTITY + IDENTITY);

    test::GradientDouble withoutSegments;
    // Here the query has an answer, a null curve, which adds nothing to the key, not even a
    // prefix.
    withoutSegments.answers.SetObjects<ICompositeCurveData*>("SegmentCurve", nullptr);
    withoutSegments.answers.SetObjects<ICurveData*>("BaseCurve", &base);
    EXPECT_EQ(KeyOf(withoutSegments), C + (C + Repeat(Z, 6)) + IDENTITY + IDENTITY);

    // A gradient whose base curve is itself.
    test::GradientDouble cyclic;
    cyclic.answers.SetObjects<ICurveData*>("BaseCurve", &cyclic);
    // Meeting the gradient again inside its own key adds no text, so the recursion ends and the
    // two placements follow directly.
    EXPECT_EQ(KeyOf(cyclic), C + IDENTITY + IDENTITY);

    test::KindRecorder recorder;
    gradient.AcceptVisitor(&recorder);
    EXPECT_STREQ(recorder.kind, "gradient");
    test::ClothoidDouble clothoid;
    clothoid.AcceptVisitor(&recorder);
    EXPECT_STREQ(recorder.kind, "clothoid");
}

}  // namespace
}  // namespace Zel
