// The profile kinds bounded by curves or built from other profiles: their key
// texts (the placeholder where a getter fails or hands out null, counted
// lists), the types of the composite and derived kinds, the visitor dispatch
// of every profile kind, and cyclic profiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CurveDataDoubles.h"
#include "tests/support/DataRootDoubles.h"
#include "tests/support/KeyTexts.h"
#include "tests/support/ProfileDataDoubles.h"
#include "zel/data/internal/ChecksumNesting.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/Transf.h"
#include "zel/geometry/Vector.h"

namespace Zel {
namespace {

using test::At;
using test::IDENTITY;
using test::KeyOf;
using test::Wholes;

// A curve with a recognisable key of its own.
struct NamedCurve {
    // Answering the start point is enough, because the tests take the expected text from Key() and
    // do not spell it out.
    NamedCurve() { curve.answers.Set("StartPoint", {7, 8, 9}); }
    test::StraightDouble curve;
    std::string Key() const { return KeyOf(curve); }
};

// A profile of the given type, the producer's answer Ok.
struct TypedProfile : test::ProfileRootDouble {
    // Without the Ok code the type would be set but its getter would still fail, as with
    // failingCurve further down.
    explicit TypedProfile(ProfileTypeEnum value)
    {
        type = value;
        typeCode = kDataReturnCode_Ok;
    }
};

// The open and centre-line kinds supply their type themselves: no Type answer is set, yet their
// keys start with "1" and "2". The closed and generic kinds ask for it and write "#" when it
// fails.
TEST(ProfileDataTest, KindsWithCurves)
{
    const NamedCurve named;
    // The answers hold non-const curve pointers, while the fixture is const. The cast only fits
    // the pointer type; the curve must not be changed through it.
    ICurveData* const curve = const_cast<test::StraightDouble*>(&named.curve);
    const std::string T = named.Key();

    test::OpenProfileDouble openWithNull;
    // Ok with null counts as a failure for the key: the type "1" is followed by "#".
    openWithNull.answers.SetObjects<ICurveData*>("Curve", nullptr);
    test::OpenProfileDouble open;
    open.answers.SetObjects<ICurveData*>("Curve", curve);

    test::CenterLineProfileDouble centerLine;
    centerLine.answers.SetObjects<ICurveData*>("Curve", curve);
    centerLine.answers.Set("Thickness", {0.5});
    // The thickness comes after the curve, as 0.500000. With neither answered, the next double
    // still writes its type and then two placeholders.
    test::CenterLineProfileDouble centerLineFailing;

    const test::ClosedProfileDouble closedFailing;  // type and outer curve fail, then the count
    test::ClosedProfileDouble closedEmpty;
    // A count of zero is a valid answer and is written as "0", which keeps an empty list apart
    // from a count that failed and wrote "#".
    closedEmpty.answers.Set("NumberOfInnerCurves", {0});
    test::ClosedProfileDouble closed;
    closed.answers.Set("Type", {2});
    closed.answers.SetObjects<ICurveData*>("OuterCurve", curve);
    // Traced: type "2", the outer curve's text, count "3", "#" for index 0, "#" for index 1 and
    // the curve's text for index 2. A bad entry does not end the list.
    closed.answers.Set("NumberOfInnerCurves", {3});
    // Index 0 unset: fails. Index 1 answers Ok with null, index 2 a curve.
    closed.answers.SetObjects<ICurveData*>(At("InnerCurveAt", 1), nullptr);
    closed.answers.SetObjects<ICurveData*>(At("InnerCurveAt", 2), curve);

    const test::OpenCrossProfileDouble openCross;  // tags and offset are not part of the key
    const test::GenericProfileDouble genericFailing;
    test::GenericProfileDouble generic;
    // The type is written as the number it is, with no check against the enumerators: 7 gives "7".
    generic.answers.Set("Type", {7});

    struct Case {
        const char* kind;
        const IProfileData& profile;
        std::string expected;
    };
    const Case cases[] = {
        {"open, Ok with a null curve", openWithNull, "1#"},
        {"open", open, "1" + T},
        {"centre line", centerLine, "2" + T + "0.500000"},
        {"centre line, getters failing", centerLineFailing, "2##"},
        {"closed, a failing count reads no inner curve", closedFailing, "###"},
        {"closed, no inner curve", closedEmpty, "##0"},
        {"closed: count, failing entry, null entry, curve", closed, "2" + T + "3" "##" + T},
        {"open cross", openCross, "1"},
        {"generic, type failing", genericFailing, "#"},
        {"generic", generic, "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyOf(c.profile), c.expected) << c.kind;
    }
    // The list ends at the count, so no inner curve was asked for. The order of the names is also
    // the order of the key's parts.
    EXPECT_EQ(closedFailing.answers.asked, (std::vector<std::string>{"Type", "OuterCurve", "NumberOfInnerCurves"}));
}

// Checks the answers of the interface itself, which a producer gets when it does not override
// these methods.
TEST(ProfileDataTest, OpenCrossDefaults)
{
    const test::OpenCrossProfileDouble profile;
    const IOpenCrossProfileData& defaults = profile;
    // Start values that would show a write: each default has to answer NotImplemented and leave
    // its output as it is.
    uint64_t count = 7;
    UTF8String tag("kept");
    Position point(1, 2, 3);
    // The qualified name turns virtual dispatch off, so the interface's own body runs even where
    // the double overrides the method.
    EXPECT_EQ(defaults.IOpenCrossProfileData::NumberOfTags(count), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.IOpenCrossProfileData::TagAt(0, tag), kDataReturnCode_NotImplemented);
    EXPECT_EQ(defaults.OffsetPoint(point), kDataReturnCode_NotImplemented);
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(test::Std(tag), "kept");
    EXPECT_EQ(point.Z(), 3.0);
}

// The type search skips components that cannot be fetched or are null, and the first one it can
// reach settles the matter, whatever that component answers.
TEST(ProfileDataTest, CompositeTypeIsThatOfTheFirstReadableComponent)
{
    TypedProfile area(IProfileData::kProfileType_Area);
    // The type code is left at its failing default, while the value is set. This separates "the
    // component could be fetched" from "its type is known".
    test::ProfileRootDouble failingCurve;  // Type writes 1 and answers Failed
    failingCurve.type = IProfileData::kProfileType_Curve;

    test::CompositeProfileDouble composite;
    composite.answers.Set("NumberOfComponentProfiles", {3});
    // 0 fails, 1 answers Ok with null, 2 decides.
    composite.answers.SetObjects<IProfileData*>(At("ComponentProfileAt", 1), nullptr);
    composite.answers.SetObjects<IProfileData*>(At("ComponentProfileAt", 2), &area);
    // Starts at the other value, so that reading Area afterwards proves a write.
    IProfileData::ProfileTypeEnum type = IProfileData::kProfileType_Curve;
    EXPECT_EQ(composite.Type(type), kDataReturnCode_Ok);
    EXPECT_EQ(type, IProfileData::kProfileType_Area);

    // The deciding component's answer and value are handed on as they are.
    test::CompositeProfileDouble failing;
    failing.answers.Set("NumberOfComponentProfiles", {2});
    // The component at index 0 can be fetched, so the search stops there although its type fails.
    // The good area profile at index 1 is not used as a fallback.
    failing.answers.SetObjects<IProfileData*>(At("ComponentProfileAt", 0), &failingCurve);
    failing.answers.SetObjects<IProfileData*>(At("ComponentProfileAt", 1), &area);
    // Set to Area first, so that the Curve expected below can come only from the failing
    // component.
    type = IProfileData::kProfileType_Area;
    EXPECT_EQ(failing.Type(type), kDataReturnCode_Failed);
    EXPECT_EQ(type, IProfileData::kProfileType_Curve);

    // No component decides: NotImplemented, type unwritten. The count's
    // answer is not looked at.
    test::CompositeProfileDouble empty;
    empty.answers.Set("NumberOfComponentProfiles", {0});
    test::CompositeProfileDouble countFails;
    // The count fails but has written 1, and Type goes by that value: it finds the component at
    // index 0 and answers Ok.
    countFails.answers.Set("NumberOfComponentProfiles", {1}, kDataReturnCode_Failed);
    countFails.answers.SetObjects<IProfileData*>(At("ComponentProfileAt", 0), &area);
    type = IProfileData::kProfileType_Curve;
    EXPECT_EQ(empty.Type(type), kDataReturnCode_NotImplemented);
    EXPECT_EQ(type, IProfileData::kProfileType_Curve);
    EXPECT_EQ(countFails.Type(type), kDataReturnCode_Ok);
    EXPECT_EQ(type, IProfileData::kProfileType_Area);

    // Keys: the type, then each component's whole key.
    EXPECT_EQ(KeyOf(empty), "#0");
    // Type "2", count "3", "#" for the failing and for the null component, then the area profile's
    // key "2".
    EXPECT_EQ(KeyOf(composite), "2" "3" "#" "#" "2");
    // The key treats the failed count differently from Type: the type "2" was found through the
    // component, yet the count is written as "#" and the component itself is left out.
    EXPECT_EQ(KeyOf(countFails), "2#");
}

// A derived profile has no type of its own. It passes on its parent's, and without a parent it
// answers NotImplemented.
TEST(ProfileDataTest, DerivedTypeIsItsParents)
{
    TypedProfile area(IProfileData::kProfileType_Area);
    test::DerivedProfileDouble derived;
    derived.answers.SetObjects<IProfileData*>("ParentProfile", &area);
    // The shift by 1, 2, 3 makes the matrix asymmetric, so writing it by columns would give
    // another text.
    derived.answers.SetObjects("Transform", Matrix3d(Transf::TranslateTransf(Vector(1, 2, 3))));
    IProfileData::ProfileTypeEnum type = IProfileData::kProfileType_Curve;
    EXPECT_EQ(derived.Type(type), kDataReturnCode_Ok);
    EXPECT_EQ(type, IProfileData::kProfileType_Area);
    // Type, the parent's key, the transform row by row.
    const std::string O = test::ONE;
    const std::string Z = test::Z;
    // The first "2" is the derived type, the second the parent's whole key. The shift is the last
    // number of the first three rows, so the 1.000000 that ends the first row is the x shift and
    // not part of the diagonal.
    EXPECT_EQ(KeyOf(derived), "2" "2" + (O + Z + Z + O) + (Z + O + Z + Wholes(2)) + (Z + Z + O + Wholes(3)) +
                                  (Z + Z + Z + O));

    test::DerivedProfileDouble orphan;
    orphan.answers.SetObjects<IProfileData*>("ParentProfile", nullptr);
    orphan.answers.SetObjects("Transform", Matrix3d());
    EXPECT_EQ(orphan.Type(type), kDataReturnCode_NotImplemented);
    // One "#" for the type that could not be found and one for the null parent; the transform is
    // still written.
    EXPECT_EQ(KeyOf(orphan), "##" + IDENTITY);

    const test::DerivedProfileDouble failing;  // parent and transform fail
    // A parent getter that fails gives the same NotImplemented as a null parent; its own failure
    // code is not passed on.
    EXPECT_EQ(failing.Type(type), kDataReturnCode_NotImplemented);
    EXPECT_EQ(KeyOf(failing), "###");
    // Still the value written by the first derived profile, so neither failing call has touched
    // it.
    EXPECT_EQ(type, IProfileData::kProfileType_Area);
}

// Both walks, for the type and for the key, have to notice a profile that is already being
// visited. Without that these cases would recurse without end.
TEST(ProfileDataTest, CyclicProfilesTerminate)
{
    IProfileData::ProfileTypeEnum type = IProfileData::kProfileType_Curve;

    // A derived profile that is its own parent: its type cannot be found,
    // and its parent, met again, writes nothing.
    test::DerivedProfileDouble self;
    self.answers.SetObjects<IProfileData*>("ParentProfile", &self);
    self.answers.SetObjects("Transform", Matrix3d());
    EXPECT_EQ(self.Type(type), kDataReturnCode_NotImplemented);
    // "#" stands for the type. The parent is the profile itself, already being written, so it adds
    // nothing, not even a placeholder, and the transform follows directly.
    EXPECT_EQ(KeyOf(self), "#" + IDENTITY);

    // Two derived profiles, each the other's parent: the inner one's key is
    // written once, inside the outer one's.
    test::DerivedProfileDouble first;
    test::DerivedProfileDouble second;
    first.answers.SetObjects<IProfileData*>("ParentProfile", &second);
    second.answers.SetObjects<IProfileData*>("ParentProfile", &first);
    first.answers.SetObjects("Transform", Matrix3d());
    second.answers.SetObjects("Transform", Matrix3d());
    // Traced: the outer type gives "#"; the inner profile writes its own "#", nothing for its
    // parent, and its transform; then the outer transform closes the key.
    EXPECT_EQ(KeyOf(first), "#" + ("#" + IDENTITY) + IDENTITY);
    // The two profiles are set up alike, so the keys match from either end. It also shows that a
    // finished walk leaves no mark behind: the first key can be built again.
    EXPECT_EQ(KeyOf(second), KeyOf(first));

    // A composite that is its own first component: that component decides,
    // and the composite met again has no type.
    TypedProfile area(IProfileData::kProfileType_Area);
    test::CompositeProfileDouble composite;
    composite.answers.Set("NumberOfComponentProfiles", {2});
    // Index 0 can be fetched, so it decides, and the area profile at index 1 is not consulted for
    // the type.
    composite.answers.SetObjects<IProfileData*>(At("ComponentProfileAt", 0), &composite);
    composite.answers.SetObjects<IProfileData*>(At("ComponentProfileAt", 1), &area);
    EXPECT_EQ(composite.Type(type), kDataReturnCode_NotImplemented);
    // "#" for the type, "2" for the count, nothing for the composite met again, then "2" for the
    // area profile.
    EXPECT_EQ(KeyOf(composite), "#" "2" "2");

    // A type chain deeper than the library follows ends too.
    std::vector<test::DerivedProfileDouble> chain(internal::kMaxChecksumNesting + 10);
    // The last profile is left out of the loop and gets the area profile as its parent, so the
    // chain does have a type at its end.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        chain[i].answers.SetObjects<IProfileData*>("ParentProfile", &chain[i + 1]);
    }
    chain.back().answers.SetObjects<IProfileData*>("ParentProfile", &area);
    // From the front the area profile lies behind ten more derived profiles than the limit, so the
    // search gives up and the type is reported as not found.
    EXPECT_EQ(chain.front().Type(type), kDataReturnCode_NotImplemented);
    // From here just five derived profiles lead to the area profile, which is within the limit.
    // The same chain answers Ok, so the depth alone makes the difference.
    EXPECT_EQ(chain[chain.size() - 5].Type(type), kDataReturnCode_Ok);
    EXPECT_EQ(type, IProfileData::kProfileType_Area);
}

// The version is passed to CheckSum but must leave no trace in the text of a closed profile.
TEST(ProfileDataTest, KeysDoNotDependOnTheVersion)
{
    const NamedCurve named;
    test::ClosedProfileDouble closed;
    closed.answers.Set("Type", {2});
    closed.answers.SetObjects<ICurveData*>("OuterCurve", const_cast<test::StraightDouble*>(&named.curve));
    closed.answers.Set("NumberOfInnerCurves", {0});
    UTF8String four;
    UTF8String five;
    EXPECT_EQ(closed.CheckSum(kSnapshotVersion_4, four), kDataReturnCode_Ok);
    EXPECT_EQ(closed.CheckSum(kSnapshotVersion_5, five), kDataReturnCode_Ok);
    // Comparing with the full text first rules out that the two keys are equal merely because both
    // are empty.
    EXPECT_EQ(test::Std(four), "2" + named.Key() + "0");
    EXPECT_EQ(test::Std(four), test::Std(five));
}

// The hollow circle shows why this is tested apart from the keys: it writes the same key as a
// circle, and the overload it visits is what tells them apart.
TEST(ProfileDataTest, EveryKindVisitsItsOwnOverload)
{
    const test::OpenCrossProfileDouble openCross;
    const test::GenericProfileDouble generic;
    const test::CenterLineProfileDouble centerLine;
    const test::RoundedRectangleProfileDouble roundedRectangle;
    const test::RectangleHollowProfileDouble rectangleHollow;
    const test::IShapeProfileDouble iShape;
    const test::LShapeProfileDouble lShape;
    const test::UShapeProfileDouble uShape;
    const test::TShapeProfileDouble tShape;
    const test::ZShapeProfileDouble zShape;
    const test::CShapeProfileDouble cShape;
    const test::AsymmetricIShapeProfileDouble asymmetricIShape;
    const test::CircleHollowProfileDouble circleHollow;
    const test::CircleProfileDouble circle;
    const test::TrapeziumProfileDouble trapezium;
    const test::EllipseProfileDouble ellipse;
    const test::RectangleProfileDouble rectangle;
    const test::CompositeProfileDouble composite;
    const test::OpenProfileDouble open;
    const test::ClosedProfileDouble closed;
    const test::DerivedProfileDouble derived;
    // Pointers to the common interface, so the static type is the same for all rows and the
    // overload has to be chosen by the object's own AcceptVisitor.
    const std::pair<const IProfileData*, const char*> kinds[] = {
        {&openCross, "IOpenCrossProfileData"},
        {&generic, "IGenericProfileData"},
        {&centerLine, "ICenterLineProfileData"},
        {&roundedRectangle, "IRoundedRectangleProfileData"},
        {&rectangleHollow, "IRectangleHollowProfileData"},
        {&iShape, "IIShapeProfileData"},
        {&lShape, "ILShapeProfileData"},
        {&uShape, "IUShapeProfileData"},
        {&tShape, "ITShapeProfileData"},
        {&zShape, "IZShapeProfileData"},
        {&cShape, "ICShapeProfileData"},
        {&asymmetricIShape, "IAsymmetricIShapeProfileData"},
        {&circleHollow, "ICircleHollowProfileData"},
        {&circle, "ICircleProfileData"},
        {&trapezium, "ITrapeziumProfileData"},
        {&ellipse, "IEllipseProfileData"},
        {&rectangle, "IRectangleProfileData"},
        {&composite, "ICompositeProfileData"},
        {&open, "IOpenProfileData"},
        {&closed, "IClosedProfileData"},
        {&derived, "IDerivedProfileData"},
    };
    ProfileDataVisitor plain;
    for (const auto& [profile, kind] : kinds) {
        // Made anew for each profile, so a kind that calls no overload is seen as an empty record
        // and not as a repeat of the last one.
        test::ProfileKindRecorder recorder;
        profile->AcceptVisitor(&recorder);
        EXPECT_EQ(recorder.kind, kind);
        // Checks identity as well as kind: the overload must receive this very object.
        // Complete-object addresses are compared, since base pointers may differ.
        EXPECT_EQ(recorder.visited, dynamic_cast<const void*>(profile)) << kind;
        // No visitor means no call and no crash; the profile kinds have to accept that as the
        // bodies do.
        profile->AcceptVisitor(nullptr);
        profile->AcceptVisitor(&plain);
    }
}

}  // namespace
}  // namespace Zel
