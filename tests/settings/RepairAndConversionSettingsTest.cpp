// The settings of repairs and conversions: stitching, simplification,
// large-coordinate fixing, Boolean trees, p-curves, mesh-to-B-rep and
// faceted B-reps.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settings/SettingsRecords.h"
#include "zel/settings/internal/BooleanTreeEvaluationSettingsImpl.h"
#include "zel/settings/internal/FacetedBrepConvertSettingsImpl.h"
#include "zel/settings/internal/FacetedBrepServiceSettingsImpl.h"
#include "zel/settings/internal/FixLargeCoordinatesSettingsImpl.h"
#include "zel/settings/internal/GeometrySimplificationSettingsImpl.h"
#include "zel/settings/internal/PCurveApproximationSettingsImpl.h"
#include "zel/settings/internal/PolygonMeshToBRepConversionSettingsImpl.h"
#include "zel/settings/internal/StitchSettingsImpl.h"

namespace Zel::test {
namespace {

// ---- Stitching, simplification, p-curves, Boolean trees --------------------

TEST(StitchSettings, DefaultsAndSetters)
{
    using E = EditableStitchSettings;
    using S = StitchSettings;
    const E settings;
    // The default comes back unchanged, so it can be compared exactly.
    EXPECT_EQ(settings.Tolerance(), 0.1);
    // The getters are named through the read-only base and called on the editable object, so a
    // host holding either type gets these answers.
    for (const auto get : {&S::SeparateSurfacesByStyle, &S::SeparateSurfacesByLayer, &S::SeparateSurfacesByGroup,
                           &S::SeparateSurfacesByGeometricSet, &S::RetainOriginalBrepsAfterStitch}) {
        EXPECT_FALSE((settings.*get)());
    }
    // The row for the tolerance is written out because its value is not a flag; 0.025 differs from
    // the default 0.1, so the write shows up as a change. FlagCase builds the rows for the Boolean
    // setters from setter, getter and field name.
    CheckSetterCases<E>({
        {"SetTolerance", [](E& s) { s.SetTolerance(0.025); }, [](E& s) { return s.Tolerance() == 0.025; },
         {"tolerance"}},
        FlagCase("SetSeparateSurfacesByStyle", &E::SetSeparateSurfacesByStyle, &S::SeparateSurfacesByStyle,
                 "separateSurfacesByStyle"),
        FlagCase("SetSeparateSurfacesByLayer", &E::SetSeparateSurfacesByLayer, &S::SeparateSurfacesByLayer,
                 "separateSurfacesByLayer"),
        FlagCase("SetSeparateSurfacesByGroup", &E::SetSeparateSurfacesByGroup, &S::SeparateSurfacesByGroup,
                 "separateSurfacesByGroup"),
        FlagCase("SetSeparateSurfacesByGeometricSet", &E::SetSeparateSurfacesByGeometricSet,
                 &S::SeparateSurfacesByGeometricSet, "separateSurfacesByGeometricSet"),
        FlagCase("SetRetainOriginalBrepsAfterStitch", &E::SetRetainOriginalBrepsAfterStitch,
                 &S::RetainOriginalBrepsAfterStitch, "retainOriginalBrepsAfterStitch"),
    });
}

// The setters look alike, and a mix-up between two of them would still compile. Naming the
// expected field in each row catches, for example, a cone setter that writes the torus flag.
TEST(GeometrySimplificationSettings, NothingIsSimplifiedByDefaultAndEachSetterWritesItsOwnField)
{
    using E = EditableGeometrySimplificationSettings;
    using G = GeometrySimplificationSettings;
    const E settings;
    for (const auto get : {&G::SimplifyToPlane, &G::SimplifyToSphere, &G::SimplifyToCylinder, &G::SimplifyToCone,
                           &G::SimplifyToTorus, &G::SimplifyToExtrudedSurface}) {
        EXPECT_FALSE((settings.*get)());
    }
    CheckSetterCases<E>({
        FlagCase("SetSimplifyToPlane", &E::SetSimplifyToPlane, &G::SimplifyToPlane, "simplifyToPlane"),
        FlagCase("SetSimplifyToSphere", &E::SetSimplifyToSphere, &G::SimplifyToSphere, "simplifyToSphere"),
        FlagCase("SetSimplifyToCylinder", &E::SetSimplifyToCylinder, &G::SimplifyToCylinder, "simplifyToCylinder"),
        FlagCase("SetSimplifyToCone", &E::SetSimplifyToCone, &G::SimplifyToCone, "simplifyToCone"),
        FlagCase("SetSimplifyToTorus", &E::SetSimplifyToTorus, &G::SimplifyToTorus, "simplifyToTorus"),
        FlagCase("SetSimplifyToExtrudedSurface", &E::SetSimplifyToExtrudedSurface, &G::SimplifyToExtrudedSurface,
                 "simplifyToExtrudedSurface"),
    });
}

TEST(PCurveApproximationSettings, TheReadOnlyClassCanBeMadeWithItsDefaultsButNotCopied)
{
    // Both properties are settled when the test is compiled, so losing one breaks the build before
    // anything runs.
    static_assert(std::is_default_constructible_v<PCurveApproximationSettings>);
    static_assert(!std::is_copy_constructible_v<PCurveApproximationSettings>);
    const PCurveApproximationSettings settings;
    EXPECT_FALSE(settings.FitPCurvesToSourceTolerance());
    using E = EditablePCurveApproximationSettings;
    // The getter comes from the read-only class while the setter exists only on the editable one.
    CheckSetterCases<E>({FlagCase("SetFitPCurvesToSourceTolerance", &E::SetFitPCurvesToSourceTolerance,
                                  &PCurveApproximationSettings::FitPCurvesToSourceTolerance,
                                  "fitPCurvesToSourceTolerance")});
}

TEST(BooleanTreeEvaluationSettings, DefaultsAndSetter)
{
    using E = EditableBooleanTreeEvaluationSettings;
    // The option set below, evaluated and retained, is not this default, so the setter has to
    // cause a visible change.
    E settings;
    EXPECT_EQ(settings.BooleanTreeEvaluationOption(), BooleanTreeEvaluationOptionsEnum_Evaluated);
    CheckSetterCases<E>({
        {"SetBooleanTreeEvaluationOption",
         [](E& s) { s.SetBooleanTreeEvaluationOption(BooleanTreeEvaluationOptionsEnum_EvaluatedAndRetained); },
         [](E& s) { return s.BooleanTreeEvaluationOption() == BooleanTreeEvaluationOptionsEnum_EvaluatedAndRetained; },
         {"option"}},
    });
}

// ---- Large coordinates -------------------------------------------------------

TEST(FixLargeCoordinatesSettings, SuggestedOffsetsWithinTheZeroToleranceCountAsNone)
{
    // An offset to suggest and whether the settings then count it as given.
    struct Case {
        Vector offset;
        IsValueSpecifiedEnum answer;
    };
    // The length of the vector is what counts, and a length of 1e-13 is still taken as none. The
    // vector with 1e-13 in two components has a length of about 1.41e-13 and is therefore a
    // suggestion. The large negative offset shows that the sign plays no part.
    const std::vector<Case> cases = {
        {Vector(), kIsValueSpecified_No},
        {Vector(0.0, 0.0, 1e-14), kIsValueSpecified_No},
        {Vector(-1e-13, 0.0, 0.0), kIsValueSpecified_No},
        // Each component is within the tolerance, the length is not.
        {Vector(1e-13, 1e-13, 0.0), kIsValueSpecified_Yes},
        {Vector(0.0, 0.0, 1e-12), kIsValueSpecified_Yes},
        {Vector(0.0, -2e6, 0.0), kIsValueSpecified_Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.X() << ", " << c.offset.Y() << ", " << c.offset.Z());
        EditableFixLargeCoordinatesSettings settings;
        settings.SetSuggestedOffset(c.offset, kUnitType_Meter);
        // Recognizable start values, and a unit other than the one suggested. If the answer is no,
        // all of them must come back untouched, so a caller's own defaults survive the query.
        Vector offset(7.0, 8.0, 9.0);
        UnitTypeEnum unit = kUnitType_Millimeter;
        ASSERT_EQ(settings.SuggestedOffset(offset, unit), c.answer);
        // For (0, 0, 1e-14) the caller still sees 7, 8, 9 in millimetres; for (0, 0, 1e-12) it
        // sees that offset in metres.
        const Vector expected = c.answer == kIsValueSpecified_Yes ? c.offset : Vector(7.0, 8.0, 9.0);
        EXPECT_TRUE(FieldsEqual(offset, expected));
        EXPECT_EQ(unit, c.answer == kIsValueSpecified_Yes ? kUnitType_Meter : kUnitType_Millimeter);
    }
}

TEST(FixLargeCoordinatesSettings, DefaultsAndSetters)
{
    using E = EditableFixLargeCoordinatesSettings;
    E settings;
    Vector offset;
    UnitTypeEnum unit = kUnitType_Meter;
    // Suggested and applied offset are answered separately, and a new object has neither.
    EXPECT_EQ(settings.SuggestedOffset(offset, unit), kIsValueSpecified_No);
    EXPECT_EQ(settings.AppliedOffset(offset, unit), kIsValueSpecified_No);
    EXPECT_EQ(settings.FixType(), kGlobalAndLocalLargeCoordinates);
    CheckSetterCases<E>({
        // The unit is stored with the offset; it plays no part in the zero test.
        {"SetSuggestedOffset", [](E& s) { s.SetSuggestedOffset(Vector(1e6, 0.0, 0.0), kUnitType_Millimeter); },
         [](E& s) {
             // Offset and unit start at other values than those set, so both must be delivered by
             // the query for the row to pass.
             Vector o;
             UnitTypeEnum u = kUnitType_Null;
             return s.SuggestedOffset(o, u) == kIsValueSpecified_Yes && o.X() == 1e6 && u == kUnitType_Millimeter;
         },
         {"suggestedOffset", "suggestedOffsetUnit"}},
        {"SetFixType", [](E& s) { s.SetFixType(kLocalLargeCoordinates); },
         [](E& s) { return s.FixType() == kLocalLargeCoordinates; }, {"fixType"}},
    });
}

// Answers whether the call compiles for a given type. It has to be a template: only then does an
// impossible call make the concept false and not stop the build.
template <class Settings>
concept SetsAppliedOffsetDirectly = requires(Settings& s) { s.SetAppliedOffset(Vector(), kUnitType_Meter); };

TEST(FixLargeCoordinatesSettings, TheAppliedOffsetIsWrittenOnlyThroughTheMixInAndIsCopied)
{
    // Code that holds the editable class cannot write the applied offset by accident; it has to go
    // to the mix-in on purpose, as the reference below does.
    static_assert(!SetsAppliedOffsetDirectly<EditableFixLargeCoordinatesSettings>);
    static_assert(SetsAppliedOffsetDirectly<FixLargeCoordinatesAppliedOffsetMixIn>);

    EditableFixLargeCoordinatesSettings settings;
    // The editable class converts to the mix-in implicitly, so no cast is needed. Both names refer
    // to one object.
    FixLargeCoordinatesAppliedOffsetMixIn& mixIn = settings;
    // The components differ in size and sign, so swapped or dropped ones would show in the
    // comparison.
    mixIn.SetAppliedOffset(Vector(0.0, 3e5, -4e5), kUnitType_Meter);

    Vector offset;
    UnitTypeEnum unit = kUnitType_Null;
    ASSERT_EQ(mixIn.AppliedOffset(offset, unit), kIsValueSpecified_Yes);
    EXPECT_TRUE(FieldsEqual(offset, Vector(0.0, 3e5, -4e5)));
    EXPECT_EQ(unit, kUnitType_Meter);
    // The applied offset is not a suggestion.
    EXPECT_EQ(settings.SuggestedOffset(offset, unit), kIsValueSpecified_No);

    // Readers that find the mix-in through a read-only pointer get the same.
    FixLargeCoordinatesSettings* readOnly = &settings;
    // The cast goes from the read-only type to the mix-in by way of the complete object. It
    // succeeds because that object is of the editable class, and would give null for one without
    // the mix-in.
    auto* found = dynamic_cast<FixLargeCoordinatesAppliedOffsetMixIn*>(readOnly);
    ASSERT_EQ(found, &mixIn);

    // Built from a pointer to the read-only type, which has to carry the applied offset along
    // although the editable class offers no setter for it.
    const EditableFixLargeCoordinatesSettings copy(readOnly);
    // The variable still holds the applied offset from the first query, so it is cleared to make
    // sure that the values come from the copy.
    offset = Vector();
    ASSERT_EQ(copy.AppliedOffset(offset, unit), kIsValueSpecified_Yes);
    EXPECT_TRUE(FieldsEqual(offset, Vector(0.0, 3e5, -4e5)));
}

// ---- Meshes and faceted B-reps -----------------------------------------------

TEST(PolygonMeshToBRepConversionSettings, AThresholdOfZeroIsNone)
{
    // The threshold column is what the caller's variable holds after the query, not necessarily
    // what was set.
    struct Case {
        const char* name;
        // Empty means that the setter is not called at all, which is different from calling it
        // with zero.
        std::optional<uint64_t> set;
        IsValueSpecifiedEnum answer;
        uint64_t threshold;
    };
    // Without a call the threshold is 5000. After a call with 0 the answer is no and the caller's
    // 42 stays in place. One is the smallest value that counts, and the largest 64-bit value must
    // pass without being cut or taken as a special mark.
    const std::vector<Case> cases = {
        {"default", std::nullopt, kIsValueSpecified_Yes, 5000},
        {"zero", 0, kIsValueSpecified_No, 42},
        {"one", 1, kIsValueSpecified_Yes, 1},
        // Far beyond what a conversion handles well, and still kept.
        {"above the advised limit", 600000, kIsValueSpecified_Yes, 600000},
        {"largest", UINT64_MAX, kIsValueSpecified_Yes, UINT64_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditablePolygonMeshToBRepConversionSettings settings;
        if (c.set) {
            settings.SetPolygonCountConversionThreshold(*c.set);
        }
        // 42 is the value of no setting in the table, so finding it again means that the query
        // wrote nothing.
        uint64_t threshold = 42;
        EXPECT_EQ(settings.PolygonCountConversionThreshold(threshold), c.answer);
        EXPECT_EQ(threshold, c.threshold);
    }
}

TEST(PolygonMeshToBRepConversionSettings, BrepTypeDefaultsToBrepAndTheSetterWritesOnlyIt)
{
    using E = EditablePolygonMeshToBRepConversionSettings;
    E settings;
    EXPECT_EQ(settings.BrepType(), PolygonMeshToBRepConversionSettings::kToBrep);
    // Type and threshold are stored independently: setting one may change only its own field. The
    // threshold of 12 differs from the default 5000 and is not zero, so it both changes the field
    // and counts as given.
    CheckSetterCases<E>({
        {"SetBrepType", [](E& s) { s.SetBrepType(PolygonMeshToBRepConversionSettings::kToFacetedBrep); },
         [](E& s) { return s.BrepType() == PolygonMeshToBRepConversionSettings::kToFacetedBrep; }, {"brepType"}},
        {"SetPolygonCountConversionThreshold", [](E& s) { s.SetPolygonCountConversionThreshold(12); },
         [](E& s) {
             uint64_t t = 0;
             return s.PolygonCountConversionThreshold(t) == kIsValueSpecified_Yes && t == 12;
         },
         {"polygonCountConversionThreshold"}},
    });
}

// Zero means something else here than for the polygon count: whether a threshold was given is
// remembered separately from its value, so a threshold of zero is a real answer.
TEST(FacetedBrepConvertSettings, AFaceCountThresholdOnceGivenStaysGivenAndIsCopied)
{
    EditableFacetedBrepConvertSettings settings;
    EXPECT_EQ(settings.SourceFacetedBrepConvertOption(), FacetedBrepConvertSettings::kToKirm);
    uint64_t threshold = 42;
    EXPECT_EQ(settings.FacetedBrepFaceCountThreshold(threshold), kIsValueSpecified_No);
    // Nothing was given yet, so the caller's value must be left alone.
    EXPECT_EQ(threshold, 42u);

    settings.SetFacetedBrepFaceCountThreshold(0);
    EXPECT_EQ(settings.FacetedBrepFaceCountThreshold(threshold), kIsValueSpecified_Yes);
    EXPECT_EQ(threshold, 0u);

    // Goes through the read-only type to reach the constructor that takes such a pointer. The copy
    // must take over the fact that a threshold was given, not only its value.
    const FacetedBrepConvertSettings* readOnly = &settings;
    EditableFacetedBrepConvertSettings copy(readOnly);
    // Set back to 42 because the zero left by the previous query would hide a copy that writes
    // nothing.
    threshold = 42;
    EXPECT_EQ(copy.FacetedBrepFaceCountThreshold(threshold), kIsValueSpecified_Yes);
    EXPECT_EQ(threshold, 0u);

    copy.SetSourceFacetedBrepConvertOption(FacetedBrepConvertSettings::kToMesh);
    EXPECT_EQ(copy.SourceFacetedBrepConvertOption(), FacetedBrepConvertSettings::kToMesh);
    // The change to the copy must stay there; the source keeps its default option.
    EXPECT_EQ(settings.SourceFacetedBrepConvertOption(), FacetedBrepConvertSettings::kToKirm);
}

TEST(FacetedBrepServiceSettings, DefaultsSettersAndCopiesFromAPointer)
{
    using E = EditableFacetedBrepServiceSettings;
    E settings;
    EXPECT_EQ(settings.SourceFacetedBrepConvertType(), FacetedBrepConvertTypeEnum_ToKirm);
    EXPECT_FALSE(settings.MeshToFacetedBrep());
    // The helper is given the type, not the object above, so the settings still have their
    // defaults when the copy is prepared below.
    CheckSetterCases<E>({
        {"SetSourceFacetedBrepConvertType",
         [](E& s) { s.SetSourceFacetedBrepConvertType(FacetedBrepConvertTypeEnum_ToFacetedBrep); },
         [](E& s) { return s.SourceFacetedBrepConvertType() == FacetedBrepConvertTypeEnum_ToFacetedBrep; },
         {"sourceFacetedBrepConvertType"}},
        FlagCase("SetMeshToFacetedBrep", &E::SetMeshToFacetedBrep, &FacetedBrepServiceSettings::MeshToFacetedBrep,
                 "meshToFacetedBrep"),
    });

    settings.SetMeshToFacetedBrep(true);
    // The cast picks the constructor that takes a pointer to the read-only type. The flag was
    // switched on first because a copy of plain defaults could not be told from a new object.
    const E copy(static_cast<const FacetedBrepServiceSettings*>(&settings));
    EXPECT_TRUE(copy.MeshToFacetedBrep());
}

}  // namespace
}  // namespace Zel::test
