// Cameras, views, annotation callouts and their text: their defaults (one
// table), and the viewing directions of a scene.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/DefaultCases.h"
#include "tests/support/ObjectDoubles.h"
#include "zel/core/Color.h"
#include "zel/geometry/Plane.h"
#include "zel/model/IText.h"
#include "zel/model/ViewingData.h"

namespace Zel::test {
namespace {

// Compares with a tolerance of 0.0, since the planes here are plain copies and no rounding has to
// be allowed for.
bool SamePlane(const Plane& a, const Plane& b)
{
    return MathUtil::SamePoint(a.Origin(), b.Origin(), 0.0) && MathUtil::SameVector(a.Normal(), b.Normal(), 0.0);
}

// Each optional double query of a camera or fragment answers 0 and leaves its
// argument.
template <class Object>
bool LeavesDoubles(const Object& object, std::initializer_list<IsValueSpecifiedEnum (Object::*)(double&) const> queries)
{
    for (auto query : queries) {
        // Set anew for each query, so each one is judged on its own.
        double value = kSentinelDouble;
        // The first query that fails ends the check. The table then names only the whole group, so
        // finding the culprit means trying the queries one by one.
        if ((object.*query)(value) != kIsValueSpecified_No || value != kSentinelDouble) {
            return false;
        }
    }
    return true;
}

// The objects and the sentinel plane are declared before the table because the rows refer to them
// when ExpectAll runs them.
TEST(PresentationKinds, Defaults)
{
    CameraDouble camera;
    ViewDouble view;
    AnnotationCalloutDouble callout;
    AnnotationCalloutElementDouble element;
    ITextLine line;
    ITextFragment fragment;
    // Three different coordinates and a normal along y, so that a plane reset to the origin would
    // not pass for this one.
    const Plane sentinelPlane(Position(1, 2, 3), UnitVector(0, 1, 0));
    const std::vector<Case> cases = {
        {"ICamera: visible, no transform", [&] { return camera.IsVisible() && camera.Transform() == nullptr; }},
        Unspecified("ICamera::LengthUnit", camera, &ICamera::LengthUnit, kUnitType_Inch),
        {"ICamera double queries",
         [&] {
             // The template argument is spelled out because deduction would find two types:
             // CameraDouble from the object and ICamera from the member pointers.
             return LeavesDoubles<ICamera>(
                 camera, {&ICamera::DistanceToViewPlane, &ICamera::ViewWindowAspectRatio, &ICamera::ViewAngle,
                          &ICamera::ViewWindowHeightForParallelCamera, &ICamera::VerticalAperture,
                          &ICamera::VerticalApertureOffset, &ICamera::HorizontalApertureOffset, &ICamera::FStop,
                          &ICamera::Exposure, &ICamera::ShutterOpenTime, &ICamera::ShutterCloseTime});
         }},
        Unspecified("ICamera::IsDepthFieldDefined", camera, &ICamera::IsDepthFieldDefined, true),
        {"ICamera::NearPlane, FarPlane",
         [&] {
             // One plane goes through both queries, and a single comparison at the end catches a
             // write by either.
             Plane plane(sentinelPlane);
             return camera.NearPlane(plane) == 0 && camera.FarPlane(plane) == 0 && SamePlane(plane, sentinelPlane);
         }},
        {"ICamera::StereoRole",
         [&] {
             auto role = static_cast<ICamera::StereoRoleEnum>(7);
             return camera.StereoRole(role) == 0 && role == 7;
         }},
        {"IView: visible, every member visible, identity, no styles or cameras",
         [&] {
             // Nothing was added to the view, so index 3 belongs to no member. The indexed queries
             // must still give usable answers: visible, identity and an empty style.
             return view.IsVisible() && view.IsVisibleAt(3) && view.TransformAt(3).IsIdentity() &&
                    view.StyleAt(3).IsEmpty() && view.Cameras().IsEmpty();
         }},
        Unspecified("IView::MemberTransformUnit", view, &IView::MemberTransformUnit, kUnitType_Inch),
        Unspecified("IAnnotationCallout::AnnotationPlane", callout, &IAnnotationCallout::AnnotationPlane, kSentinel8),
        {"IAnnotationCallout: no text, no materials",
         [&] { return callout.Text() == nullptr && callout.Materials().IsEmpty(); }},
        {"IAnnotationCalloutElement::Styles", [&] { return element.Styles().IsEmpty(); }},
        {"ITextLine: no fragments", [&] { return line.FragmentCount() == 0 && line.FragmentAt(0) == nullptr; }},
        {"ITextLine::TextAlignment, Indentation",
         [&] {
             // The value 7 is there only to be recognised afterwards; a reset to 0 would fail the
             // row.
             auto alignment = static_cast<ITextLine::TextAlignmentTypeEnum>(7);
             double indentation = kSentinelDouble;
             return line.TextAlignment(alignment) == 0 && line.Indentation(indentation) == 0 && alignment == 7 &&
                    indentation == kSentinelDouble;
         }},
        {"ITextFragment::Value", [&] { return fragment.Value().IsEmpty(); }},
        {"ITextFragment colours and font",
         [&] {
             // The four components differ, so a change to any of them shows. The same colour
             // serves the text and the background query.
             Color color(1, 2, 3, 4);
             UTF16String font = kSentinel16;
             return fragment.TextColor(color) == 0 && fragment.BackgroundColor(color) == 0 &&
                    fragment.FontName(font) == 0 && color == Color(1, 2, 3, 4) && font == kSentinel16;
         }},
        {"ITextFragment styles",
         [&] {
             // The flags alternate, so a default that wrote one constant everywhere would be
             // caught: false would break the first and third, true the second and fourth.
             bool flags[4] = {true, false, true, false};
             return fragment.IsBold(flags[0]) == 0 && fragment.IsItalic(flags[1]) == 0 &&
                    fragment.IsUnderlined(flags[2]) == 0 && fragment.IsOverlined(flags[3]) == 0 && flags[0] &&
                    !flags[1] && flags[2] && !flags[3];
         }},
        {"ITextFragment sizes",
         [&] {
             // ITextFragment is named as the template argument so that the object and the member
             // pointers agree on the type.
             return LeavesDoubles<ITextFragment>(fragment, {&ITextFragment::TextHeight, &ITextFragment::TextWidth,
                                                            &ITextFragment::FontSize, &ITextFragment::Gap});
         }},
        {"ITextFragment::ScriptType",
         [&] {
             auto type = static_cast<ITextFragment::ScriptTypeEnum>(7);
             return fragment.ScriptType(type) == 0 && type == 7;
         }},
    };
    ExpectAll(cases);
}

// Holds the answer of one query together with the three outputs as they stood after the call, so
// both can be checked in one step.
struct Direction {
    IsValueSpecifiedEnum answer;
    double x, y, z;
};

// Takes the query as a member pointer, so up, front and north all go through the same code.
Direction Ask(const ViewingData& data, IsValueSpecifiedEnum (ViewingData::*query)(double&, double&, double&) const)
{
    // The outputs start at the sentinel, which is what ExpectNone relies on to see that a query
    // wrote nothing.
    Direction d{kIsValueSpecified_No, kSentinelDouble, kSentinelDouble, kSentinelDouble};
    d.answer = (data.*query)(d.x, d.y, d.z);
    return d;
}

// The expected values are components of a unit vector. The small tolerance leaves room for
// rounding in the normalisation, such as 3 / 5 against 0.6.
void ExpectDirection(const Direction& d, double x, double y, double z)
{
    EXPECT_EQ(d.answer, kIsValueSpecified_Yes);
    EXPECT_NEAR(d.x, x, 1e-15);
    EXPECT_NEAR(d.y, y, 1e-15);
    EXPECT_NEAR(d.z, z, 1e-15);
}

// Not specified, and the outputs still hold what the caller passed.
void ExpectNone(const Direction& d)
{
    EXPECT_EQ(d.answer, kIsValueSpecified_No);
    // Compared exactly, because the sentinel is only copied and no arithmetic is done on it.
    EXPECT_EQ(d.x, kSentinelDouble);
    EXPECT_EQ(d.y, kSentinelDouble);
    EXPECT_EQ(d.z, kSentinelDouble);
}

// New data already has an up direction along y, so a front can count without SetUpVector being
// called first. Front and north are unset.
TEST(ViewingData, NewDataIsUpOnly)
{
    const ViewingData data;
    ExpectDirection(Ask(data, &ViewingData::UpVector), 0, 1, 0);
    ExpectNone(Ask(data, &ViewingData::FrontVector));
    ExpectNone(Ask(data, &ViewingData::NorthVector));
}

TEST(ViewingData, FrontCountsOnlyPerpendicularToUp)
{
    ViewingData data;
    data.SetFrontVector(0, 0, 2);
    // The vector (0, 0, 2) was stored but its unit vector (0, 0, 1) comes back: the length is not
    // kept.
    ExpectDirection(Ask(data, &ViewingData::FrontVector), 0, 0, 1);

    // The cosine between this vector and up (0, 1, 0) is 1 / sqrt(2), about 0.71, so the front is
    // far from perpendicular and the query answers No.
    data.SetFrontVector(0, 1, 1);
    ExpectNone(Ask(data, &ViewingData::FrontVector));

    // Within the tolerance of 1e-7 (of the cosine), and just beyond it.
    data.SetFrontVector(0, 0.5e-7, 1);
    // The cosine here is about 0.5e-7, below the limit of 1e-7. Only the answer is checked, as the
    // vector has a small y component.
    EXPECT_EQ(Ask(data, &ViewingData::FrontVector).answer, kIsValueSpecified_Yes);
    // The cosine is now about 2e-7, twice the limit, so this front does not count.
    data.SetFrontVector(0, 2e-7, 1);
    ExpectNone(Ask(data, &ViewingData::FrontVector));

    // A new up can make a stored front count again.
    data.SetUpVector(0, 1, -2e-7);
    // The front is still (0, 2e-7, 1) from above. Its dot product with the new up is 2e-7 - 2e-7 =
    // 0, so it counts now. The test thus requires that a front which does not count is kept and
    // judged again when asked for.
    EXPECT_EQ(Ask(data, &ViewingData::FrontVector).answer, kIsValueSpecified_Yes);

    // Clearing up clears both.
    data.SetFrontVector(1, 0, 0);
    // The front (1, 0, 0) is perpendicular to the previous up and would count. The No below
    // therefore comes from the missing up and not from the angle.
    data.SetUpVector(0, 0, 0);
    ExpectNone(Ask(data, &ViewingData::UpVector));
    ExpectNone(Ask(data, &ViewingData::FrontVector));
}

TEST(ViewingData, NorthIsNormalisedAndClearedByZero)
{
    ViewingData data;
    // The length of (3, 0, 4) is 5, which gives 0.6, 0 and 0.8 after normalisation.
    data.SetNorthVector(3, 0, 4);
    ExpectDirection(Ask(data, &ViewingData::NorthVector), 0.6, 0, 0.8);
    // A zero vector has no direction to normalise; setting it means that north is no longer
    // specified.
    data.SetNorthVector(0, 0, 0);
    ExpectNone(Ask(data, &ViewingData::NorthVector));
}

TEST(ViewingData, CopiesAreIndependentAndMovesHandOver)
{
    ViewingData source;
    source.SetFrontVector(0, 0, 1);
    source.SetNorthVector(1, 0, 0);

    ViewingData copy(source);
    // The new up is parallel to the copied front (0, 0, 1), so the copy's front stops counting
    // while the source's must go on counting.
    copy.SetUpVector(0, 0, 1);
    copy.SetNorthVector(0, 0, 0);
    ExpectNone(Ask(copy, &ViewingData::FrontVector));
    // All three directions of the source are asked for, to show that none of the changes to the
    // copy reached it.
    ExpectDirection(Ask(source, &ViewingData::UpVector), 0, 1, 0);
    ExpectDirection(Ask(source, &ViewingData::FrontVector), 0, 0, 1);
    ExpectDirection(Ask(source, &ViewingData::NorthVector), 1, 0, 0);

    ViewingData assigned;
    assigned = source;
    // Clears the source after the assignment; had the two shared their data, the front of the
    // assigned object would be gone as well.
    source.SetFrontVector(0, 0, 0);
    ExpectDirection(Ask(assigned, &ViewingData::FrontVector), 0, 0, 1);

    // From here on, assigned is in a moved-from state and is not read again until it has been
    // given a new value.
    ViewingData moved(std::move(assigned));
    ExpectDirection(Ask(moved, &ViewingData::FrontVector), 0, 0, 1);
    assigned = std::move(moved);  // a moved-from object may be assigned to
    // North was set on source alone and has come through a copy assignment, a move construction
    // and a move assignment, so each of them must carry it along.
    ExpectDirection(Ask(assigned, &ViewingData::NorthVector), 1, 0, 0);
}

}  // namespace
}  // namespace Zel::test
