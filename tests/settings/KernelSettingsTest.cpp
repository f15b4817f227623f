// The settings of the solid-modeling kernel: conversion, healing,
// tessellation, B-rep retrieval and approximation. Defaults are read through
// the getters; each setter is checked to answer through its getter and to
// change exactly its own fields of the record, "was set" markers and
// conversion defaults included.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settings/SettingsRecords.h"
#include "zel/settings/internal/AdvancedHealingSettingsImpl.h"
#include "zel/settings/internal/BRepDataRetrievalSettingsImpl.h"
#include "zel/settings/internal/KirmApproximationSettingsImpl.h"
#include "zel/settings/internal/KirmConversionSettingsImpl.h"
#include "zel/settings/internal/KirmTessellationSettingsImpl.h"

namespace Zel::test {
namespace {

// Checks five groups of settings, first as they are when new and then after a setter ran.
// CheckFlagDefaults compares a table of on-off getters, held as FlagDefault rows, with a newly
// built object, and numbers, enums and getters with two answers are checked beside it. For the
// setters, lists of cases go to CheckSetterCases; a case joins a call, a check through the getters
// and the names of the record fields that change. The remaining tests follow whole objects through
// copies, assignments and calls in sequence, and check the table that links fields to their
// markers.
template <class ReadOnly>
struct FlagDefault {
    // Shown when the row fails, because a member pointer prints nothing that tells which getter it
    // was.
    const char* getter;
    // Points to a getter without arguments; getters that also write a flag through a reference
    // have another signature and are checked by loops of their own.
    bool (ReadOnly::*get)() const;
    bool expected;
};

// Callers name ReadOnly themselves, as in CheckFlagDefaults<Conversion>: deduced from settings it
// would be the editable class, not the read-only class whose getters the rows name. The object
// must be newly built, since the function compares and does not reset.
template <class ReadOnly>
void CheckFlagDefaults(ReadOnly& settings, const std::vector<FlagDefault<ReadOnly>>& flags)
{
    for (const FlagDefault<ReadOnly>& flag : flags) {
        // A call binds tighter than .*, so without the inner parentheses flag.get() would be
        // called first, which does not compile. EXPECT_EQ goes on after a failure, so one run
        // reports each wrong default in the table.
        EXPECT_EQ((settings.*flag.get)(), flag.expected) << flag.getter;
    }
}

// ---- Kernel conversion ----------------------------------------------------

using Conversion = KirmConversionSettings;
using EditableConversion = EditableKirmConversionSettings;

// The options on from the start are face merging, the six curve kinds and the splitting of
// composite and polyline curves; the others in the table are off.
TEST(KirmConversionSettings, Defaults)
{
    EditableConversion settings;
    CheckFlagDefaults<Conversion>(
        settings,
        {
            {"DisableSimplification", &Conversion::DisableSimplification, false},
            {"DisableHealing", &Conversion::DisableHealing, false},
            {"MergeFacesFlag", &Conversion::MergeFacesFlag, true},
            {"AddEntityAttribsFlag", &Conversion::AddEntityAttribsFlag, false},
            {"PreserveSurfaceParam", &Conversion::PreserveSurfaceParam, false},
            {"DisableEdgeSplitAndMerge", &Conversion::DisableEdgeSplitAndMerge, false},
            {"AllowBlendSurfaceCreation", &Conversion::AllowBlendSurfaceCreation, false},
            {"DisableFaceSplitAndMerge", &Conversion::DisableFaceSplitAndMerge, false},
            {"WantLineKirmConversion", &Conversion::WantLineKirmConversion, true},
            {"WantRayKirmConversion", &Conversion::WantRayKirmConversion, true},
            {"WantPolyLineKirmConversion", &Conversion::WantPolyLineKirmConversion, true},
            {"WantEllipseKirmConversion", &Conversion::WantEllipseKirmConversion, true},
            {"WantCompositeKirmConversion", &Conversion::WantCompositeKirmConversion, true},
            {"WantNurbsCurveKirmConversion", &Conversion::WantNurbsCurveKirmConversion, true},
            {"PreserveCurveParam", &Conversion::PreserveCurveParam, false},
            {"WantSliverFaceRemoval", &Conversion::WantSliverFaceRemoval, false},
            {"GenerateEdgeCurveWithTighterTolerance", &Conversion::GenerateEdgeCurveWithTighterTolerance, false},
            {"WantRepairSAT7KirmBrep", &Conversion::WantRepairSAT7KirmBrep, false},
            {"WantLightweightKirmBody", &Conversion::WantLightweightKirmBody, false},
            {"WantSplitCompositeAndPolylineCurvesForProceduralGeometry",
             &Conversion::WantSplitCompositeAndPolylineCurvesForProceduralGeometry, true},
        });
    EXPECT_EQ(settings.SliverFaceTolerance(), -1.0);
}

// Setter, getter and field of one option can differ in spelling: SetWantPolylineKirmConversion is
// read by WantPolyLineKirmConversion, and SetWantNurbsKirmConversion by
// WantNurbsCurveKirmConversion, whose field is convertNurbsCurves.
TEST(KirmConversionSettings, EachSetterWritesItsOwnFields)
{
    using E = EditableConversion;
    // A case written out in full has four parts: its name, the call, the check and the changed
    // fields. FlagCase takes setter, getter and field of a plain option. The value stored must
    // differ from the default, as 0.25 does from -1.0, or the field would not count as changed.
    CheckSetterCases<E>({
        FlagCase("SetDisableSimplification", &E::SetDisableSimplification, &Conversion::DisableSimplification,
                 "disableSimplification"),
        FlagCase("SetDisableHealing", &E::SetDisableHealing, &Conversion::DisableHealing, "disableHealing"),
        FlagCase("SetMergeFacesFlag", &E::SetMergeFacesFlag, &Conversion::MergeFacesFlag, "mergeFaces"),
        FlagCase("SetAddEntityAttribsFlag", &E::SetAddEntityAttribsFlag, &Conversion::AddEntityAttribsFlag,
                 "addEntityAttributes"),
        FlagCase("SetPreserveSurfaceParam", &E::SetPreserveSurfaceParam, &Conversion::PreserveSurfaceParam,
                 "preserveSurfaceParam"),
        FlagCase("SetDisableEdgeSplitAndMerge", &E::SetDisableEdgeSplitAndMerge,
                 &Conversion::DisableEdgeSplitAndMerge, "disableEdgeSplitAndMerge"),
        FlagCase("SetAllowBlendSurfaceCreation", &E::SetAllowBlendSurfaceCreation,
                 &Conversion::AllowBlendSurfaceCreation, "allowBlendSurfaceCreation"),
        FlagCase("SetDisableFaceSplitAndMerge", &E::SetDisableFaceSplitAndMerge,
                 &Conversion::DisableFaceSplitAndMerge, "disableFaceSplitAndMerge"),
        FlagCase("SetWantLineKirmConversion", &E::SetWantLineKirmConversion, &Conversion::WantLineKirmConversion,
                 "convertLines"),
        FlagCase("SetWantRayKirmConversion", &E::SetWantRayKirmConversion, &Conversion::WantRayKirmConversion,
                 "convertRays"),
        FlagCase("SetWantPolylineKirmConversion", &E::SetWantPolylineKirmConversion,
                 &Conversion::WantPolyLineKirmConversion, "convertPolylines"),
        FlagCase("SetWantEllipseKirmConversion", &E::SetWantEllipseKirmConversion,
                 &Conversion::WantEllipseKirmConversion, "convertEllipses"),
        FlagCase("SetWantCompositeKirmConversion", &E::SetWantCompositeKirmConversion,
                 &Conversion::WantCompositeKirmConversion, "convertComposites"),
        FlagCase("SetWantNurbsKirmConversion", &E::SetWantNurbsKirmConversion,
                 &Conversion::WantNurbsCurveKirmConversion, "convertNurbsCurves"),
        FlagCase("SetPreserveCurveParam", &E::SetPreserveCurveParam, &Conversion::PreserveCurveParam,
                 "preserveCurveParam"),
        FlagCase("SetWantSliverFaceRemoval", &E::SetWantSliverFaceRemoval, &Conversion::WantSliverFaceRemoval,
                 "removeSliverFaces"),
        {"SetSliverFaceTolerance", [](E& s) { s.SetSliverFaceTolerance(0.25); },
         [](E& s) { return s.SliverFaceTolerance() == 0.25; }, {"sliverFaceTolerance"}},
        FlagCase("SetGenerateEdgeCurveWithTighterTolerance", &E::SetGenerateEdgeCurveWithTighterTolerance,
                 &Conversion::GenerateEdgeCurveWithTighterTolerance, "generateEdgeCurveWithTighterTolerance"),
        FlagCase("SetWantRepairSAT7KirmBrep", &E::SetWantRepairSAT7KirmBrep, &Conversion::WantRepairSAT7KirmBrep,
                 "repairSAT7KirmBrep"),
        FlagCase("SetWantLightweightKirmBody", &E::SetWantLightweightKirmBody, &Conversion::WantLightweightKirmBody,
                 "lightweightKirmBody"),
        FlagCase("SetWantSplitCompositeAndPolylineCurvesForProceduralGeometry",
                 &E::SetWantSplitCompositeAndPolylineCurvesForProceduralGeometry,
                 &Conversion::WantSplitCompositeAndPolylineCurvesForProceduralGeometry,
                 "splitCompositeAndPolylineCurvesForProceduralGeometry"),
        {"SetWantCurveKirmConversion(false)", [](E& s) { s.SetWantCurveKirmConversion(false); },
         [](E& s) {
             // One call switches six kinds off. The split option mentions polylines and composites
             // too, but it is not a curve kind: it must stay on, and its field is absent from the
             // expected changes.
             return !s.WantLineKirmConversion() && !s.WantRayKirmConversion() && !s.WantPolyLineKirmConversion() &&
                    !s.WantEllipseKirmConversion() && !s.WantCompositeKirmConversion() &&
                    !s.WantNurbsCurveKirmConversion() && s.WantSplitCompositeAndPolylineCurvesForProceduralGeometry();
         },
         {"convertLines", "convertRays", "convertPolylines", "convertEllipses", "convertComposites",
          "convertNurbsCurves"}},
    });
}

// Such a setter answers the value now stored, not the one before and not a sign of success. A new
// object has the kind on, so a setter that answered the old value would give true for the first
// call and false for the second, and fail both checks.
TEST(KirmConversionSettings, CurveKindSettersAnswerTheValueStored)
{
    using E = EditableConversion;
    // Six setters of one signature, so auto takes a single pointer type from the list.
    for (auto set : {&E::SetWantLineKirmConversion, &E::SetWantRayKirmConversion, &E::SetWantPolylineKirmConversion,
                     &E::SetWantEllipseKirmConversion, &E::SetWantCompositeKirmConversion,
                     &E::SetWantNurbsKirmConversion}) {
        E settings;
        EXPECT_FALSE((settings.*set)(false));
        EXPECT_TRUE((settings.*set)(true));
    }
    // SetWantCurveKirmConversion(true) brings every kind back after a clear.
    E settings;
    // The clear has to come first: the kinds are on in a new object, so true by itself would
    // change nothing and prove nothing.
    settings.SetWantCurveKirmConversion(false);
    settings.SetWantCurveKirmConversion(true);
    // Comparing whole records covers more than the six kinds: a field that either call moved and
    // did not put back would be named in the difference.
    EXPECT_TRUE(ChangedFields(RecordOfObject(E()), RecordOfObject(settings)).empty());
}

// ---- Advanced healing and B-rep retrieval --------------------------------

TEST(AdvancedHealingSettings, DefaultsAndSetters)
{
    using E = EditableAdvancedHealingSettings;
    E settings;
    EXPECT_FALSE(settings.FixSurfaceLoopOrientations());
    EXPECT_FALSE(settings.SeparateIntersectingLumps());
    // A setter that wrote the other option's field would fail twice, on its own getter and on the
    // field name.
    CheckSetterCases<E>({
        FlagCase("SetFixSurfaceLoopOrientations", &E::SetFixSurfaceLoopOrientations,
                 &AdvancedHealingSettings::FixSurfaceLoopOrientations, "fixSurfaceLoopOrientations"),
        FlagCase("SetSeparateIntersectingLumps", &E::SetSeparateIntersectingLumps,
                 &AdvancedHealingSettings::SeparateIntersectingLumps, "separateIntersectingLumps"),
    });
}

TEST(BRepDataRetrievalSettings, DefaultsAndSetters)
{
    using E = EditableBRepDataRetrievalSettings;
    E settings;
    EXPECT_FALSE(settings.WantShellTypeInfo());
    EXPECT_FALSE(settings.WantLoopTypeInfo());
    // Of the three options here this is the one that starts on, so storing false is what changes
    // its field.
    EXPECT_TRUE(settings.ConvertTorusWithPolesToRevolvedSurface());
    CheckSetterCases<E>({
        FlagCase("SetWantShellTypeInfo", &E::SetWantShellTypeInfo, &BRepDataRetrievalSettings::WantShellTypeInfo,
                 "wantShellTypeInfo"),
        FlagCase("SetWantLoopTypeInfo", &E::SetWantLoopTypeInfo, &BRepDataRetrievalSettings::WantLoopTypeInfo,
                 "wantLoopTypeInfo"),
        FlagCase("SetConvertTorusWithPolesToRevolvedSurface", &E::SetConvertTorusWithPolesToRevolvedSurface,
                 &BRepDataRetrievalSettings::ConvertTorusWithPolesToRevolvedSurface,
                 "convertTorusWithPolesToRevolvedSurface"),
    });
}

// ---- Tessellation ---------------------------------------------------------

using Tessellation = KirmTessellationSettings;

// A value of -1.0 stands for one that was not given. SurfaceTolerance, MaxEdgeLength and
// CurveTolerance carry a flag besides, which says whether the value is relative, and they start as
// absolute.
TEST(KirmTessellationSettings, DefaultsLeaveEveryValueUngivenAndAbsolute)
{
    EditableKirmTessellationSettings settings;
    CheckFlagDefaults<Tessellation>(settings, {
                                                  {"QuadDominant", &Tessellation::QuadDominant, false},
                                                  {"FaceMeshSegment", &Tessellation::FaceMeshSegment, false},
                                                  {"EdgeSegment", &Tessellation::EdgeSegment, false},
                                                  {"TessellateKirmCurves", &Tessellation::TessellateKirmCurves, false},
                                                  {"Smoothing", &Tessellation::Smoothing, false},
                                                  {"UseZelBrep", &Tessellation::UseZelBrep, false},
                                              });
    EXPECT_EQ(settings.NormalTolerance(), -1.0);
    EXPECT_EQ(settings.GridAspectRatio(), -1.0);
    // The two-value getters write the flag whatever the caller held.
    for (auto get : {&Tessellation::SurfaceTolerance, &Tessellation::MaxEdgeLength, &Tessellation::CurveTolerance}) {
        // Starts as the opposite of the expected answer: a getter that wrote nothing would leave
        // true behind and fail the check after the call.
        bool relative = true;
        EXPECT_EQ((settings.*get)(relative), -1.0);
        EXPECT_FALSE(relative);
    }
}

// Two small builders produce the cases for the numbers, one for those with a relative flag and one
// for those without; the on-off options use FlagCase. Value and flag are stored by one call, so a
// case with a flag expects two changed fields.
TEST(KirmTessellationSettings, EachSetterWritesItsOwnFields)
{
    using E = EditableKirmTessellationSettings;
    // A two-value setter given (0.5, true): the getter answers 0.5 and writes
    // true, and no other value or flag moves.
    const auto relativeCase = [](const char* name, void (E::*set)(double, bool),
                                 double (Tessellation::*get)(bool&) const, const char* value,
                                 const char* flag) -> SetterCase<E> {
        // The inner lambdas capture the member pointers by copy, because the case is run after
        // relativeCase has returned and its parameters are gone. Both 0.5 and true differ from the
        // start values -1.0 and false, so value and flag must both appear as changed.
        return {name, [set](E& s) { (s.*set)(0.5, true); },
                [get](E& s) {
                    bool relative = false;
                    // The order of the operands matters: && finishes the left side first, so the
                    // getter has written relative before the right side reads it. Swapped, the
                    // check would read the initial false and fail.
                    return (s.*get)(relative) == 0.5 && relative;
                },
                {value, flag}};
    };
    const auto valueCase = [](const char* name, void (E::*set)(double), double (Tessellation::*get)() const,
                              const char* field) -> SetterCase<E> {
        // 0.5 has an exact binary form and is stored without arithmetic, so == is enough.
        return {name, [set](E& s) { (s.*set)(0.5); }, [get](E& s) { return (s.*get)() == 0.5; }, {field}};
    };
    // A flag has a field of its own, named after its value with IsRelative added; a setter that
    // stored its flag beside the wrong value would change a field that is not listed.
    CheckSetterCases<E>({
        FlagCase("SetQuadDominant", &E::SetQuadDominant, &Tessellation::QuadDominant, "quadDominant"),
        relativeCase("SetSurfaceTolerance", &E::SetSurfaceTolerance, &Tessellation::SurfaceTolerance,
                     "surfaceTolerance", "surfaceToleranceIsRelative"),
        valueCase("SetNormalTolerance", &E::SetNormalTolerance, &Tessellation::NormalTolerance, "normalTolerance"),
        relativeCase("SetMaxEdgeLength", &E::SetMaxEdgeLength, &Tessellation::MaxEdgeLength, "maxEdgeLength",
                     "maxEdgeLengthIsRelative"),
        valueCase("SetGridAspectRatio", &E::SetGridAspectRatio, &Tessellation::GridAspectRatio, "gridAspectRatio"),
        FlagCase("SetFaceMeshSegment", &E::SetFaceMeshSegment, &Tessellation::FaceMeshSegment, "faceMeshSegment"),
        FlagCase("SetEdgeSegment", &E::SetEdgeSegment, &Tessellation::EdgeSegment, "edgeSegment"),
        FlagCase("SetTessellateKirmCurves", &E::SetTessellateKirmCurves, &Tessellation::TessellateKirmCurves,
                 "tessellateKirmCurves"),
        relativeCase("SetCurveTolerance", &E::SetCurveTolerance, &Tessellation::CurveTolerance, "curveTolerance",
                     "curveToleranceIsRelative"),
        FlagCase("SetSmoothing", &E::SetSmoothing, &Tessellation::Smoothing, "smoothing"),
        FlagCase("SetUseZelBrep", &E::SetUseZelBrep, &Tessellation::UseZelBrep, "useZelBrep"),
    });
}

// The flags are separate fields from the values, so a copy that took just the numbers would turn a
// relative 0.5 into an absolute one.
TEST(KirmTessellationSettings, ACopyKeepsTheRelativeFlags)
{
    EditableKirmTessellationSettings source;
    source.SetSurfaceTolerance(0.5, true);
    source.SetCurveTolerance(0.1, true);
    const EditableKirmTessellationSettings copy(source);
    bool relative = false;
    EXPECT_EQ(copy.SurfaceTolerance(relative), 0.5);
    EXPECT_TRUE(relative);
    EXPECT_EQ(copy.CurveTolerance(relative), 0.1);
    EXPECT_TRUE(relative);
    // relative is still true from the call before, so the false expected next proves that the
    // getter wrote it, and that setting the other two pairs left this one at -1.0 and absolute.
    EXPECT_EQ(copy.MaxEdgeLength(relative), -1.0);
    EXPECT_FALSE(relative);
}

// ---- Approximation --------------------------------------------------------

using Approximation = KirmApproximationSettings;
using EditableApproximation = EditableKirmApproximationSettings;

// The options on from the start are the two measuring ones, TrimApproximatedFaces, AllowRationals
// and MakeTolerance. The table also holds the three getters that tell whether an option was set;
// they must be false in a new object, or a default would pass for a choice.
TEST(KirmApproximationSettings, Defaults)
{
    EditableApproximation settings;
    using A = Approximation;
    CheckFlagDefaults<A>(
        settings,
        {
            {"PreserveParameterSpaceCurves", &A::PreserveParameterSpaceCurves, false},
            {"MeasureTolerances", &A::MeasureTolerances, true},
            {"MeasureNormalAtBoundary", &A::MeasureNormalAtBoundary, true},
            {"TrimEdges", &A::TrimEdges, false},
            {"TrimFaces", &A::TrimFaces, false},
            {"TrimApproximatedFaces", &A::TrimApproximatedFaces, true},
            {"ConvertPlanesToNurbs", &A::ConvertPlanesToNurbs, false},
            {"ConvertSpheresToNurbs", &A::ConvertSpheresToNurbs, false},
            {"ConvertConesToNurbs", &A::ConvertConesToNurbs, false},
            {"ConvertOnlyEllipticalConesToNurbs", &A::ConvertOnlyEllipticalConesToNurbs, false},
            {"ConvertTorusesToNurbs", &A::ConvertTorusesToNurbs, false},
            {"ConvertOnlyDoughnutToNurbs", &A::ConvertOnlyDoughnutToNurbs, false},
            {"ConvertOnlyVortexToNurbs", &A::ConvertOnlyVortexToNurbs, false},
            {"ConvertOnlyAppleToNurbs", &A::ConvertOnlyAppleToNurbs, false},
            {"ConvertOnlyLemonToNurbs", &A::ConvertOnlyLemonToNurbs, false},
            {"ConvertAnalyticsToNurbs", &A::ConvertAnalyticsToNurbs, false},
            {"ConvertOnlySolidBodyToNurbs", &A::ConvertOnlySolidBodyToNurbs, false},
            {"ConvertOnlySheetBodyToNurbs", &A::ConvertOnlySheetBodyToNurbs, false},
            {"ConvertStraightsToNurbs", &A::ConvertStraightsToNurbs, false},
            {"AllowRationals", &A::AllowRationals, true},
            {"SplitPeriodicFaces", &A::SplitPeriodicFaces, false},
            {"SplitClosedFaces", &A::SplitClosedFaces, false},
            {"SplitOnlyAnalytics", &A::SplitOnlyAnalytics, false},
            {"SplitAllPeriodicSurfaces", &A::SplitAllPeriodicSurfaces, false},
            {"SplitAllPeriodicSurfacesForSheetBody", &A::SplitAllPeriodicSurfacesForSheetBody, false},
            {"SplitClosedEdges", &A::SplitClosedEdges, false},
            {"SplitAllPeriodicCurves", &A::SplitAllPeriodicCurves, false},
            {"SplitEdgesCrossingSeams", &A::SplitEdgesCrossingSeams, false},
            {"SplitEdgesAtPoles", &A::SplitEdgesAtPoles, false},
            {"UnzipNonmanifold", &A::UnzipNonmanifold, false},
            {"RemoveDoubleCoedgesOnSameFace", &A::RemoveDoubleCoedgesOnSameFace, false},
            {"RemoveTopologyReversal", &A::RemoveTopologyReversal, false},
            {"RemoveSurfaceReversal", &A::RemoveSurfaceReversal, false},
            {"MakeTolerance", &A::MakeTolerance, true},
            {"MakeSurfaceRightHanded", &A::MakeSurfaceRightHanded, false},
            {"AddPcurvesToAnalytics", &A::AddPcurvesToAnalytics, false},
            {"MarkInvertedFaces", &A::MarkInvertedFaces, false},
            {"AllowRevolvedSurfaces", &A::AllowRevolvedSurfaces, false},
            {"AllowOnlySheetBodyToRevolvedSurfaces", &A::AllowOnlySheetBodyToRevolvedSurfaces, false},
            {"ConvertTorusesToRevolvedSurfaces", &A::ConvertTorusesToRevolvedSurfaces, false},
            {"ConvertTorusesToRevolvedSurfacesOnlyInSolid", &A::ConvertTorusesToRevolvedSurfacesOnlyInSolid, false},
            {"ConvertHollowSurfacesToRevolvedSurfaces", &A::ConvertHollowSurfacesToRevolvedSurfaces, false},
            {"AddOuterLoopToSpheresTori", &A::AddOuterLoopToSpheresTori, false},
            {"AdjustFacesCrossingSeams", &A::AdjustFacesCrossingSeams, false},
            {"ConvertAnalyticICurveToNurbs", &A::ConvertAnalyticICurveToNurbs, false},
            {"ConvertStraightICurveToNurbs", &A::ConvertStraightICurveToNurbs, false},
            {"IsConvertStraightICurveToNurbsSet", &A::IsConvertStraightICurveToNurbsSet, false},
            {"IsConvertEllipseICurveToNurbsSet", &A::IsConvertEllipseICurveToNurbsSet, false},
            {"ApproximateKirmBodyToSourceTolerance", &A::ApproximateKirmBodyToSourceTolerance, false},
            {"IsApproxForSATVersionSet", &A::IsApproxForSATVersionSet, false},
        });
    // Read by Seperation(), written by SetSeparation(), kept in the field separation.
    EXPECT_EQ(settings.Seperation(), 0.001);
    EXPECT_EQ(settings.Degree(), -1);
    // 0 is also a value a caller may choose, so the number alone does not tell whether a version
    // was set; IsApproxForSATVersionSet answers that.
    EXPECT_EQ(settings.ApproxForSATVersion(), 0);
    EXPECT_EQ(settings.PreserveOffsetSurfaces(), A::BodyTypeToPreserve_None);
    EXPECT_EQ(settings.PreserveRevolvedSurfaces(), A::BodyTypeToPreserve_None);
    // Kirm stands in both types until a caller decides: the setters of the options themselves move
    // it to Consumer, while SetConvertEllipseToNurbsType and SetConvertStraightToNurbsType store
    // the value they are given.
    EXPECT_EQ(settings.ConvertEllipseToNurbsType(), A::ApproxDefaultSetting_Kirm);
    EXPECT_EQ(settings.ConvertStraightToNurbsType(), A::ApproxDefaultSetting_Kirm);
    // These two give a second answer through a reference and so do not fit the rows above. The
    // flag starts true, against the expected false, to show that it is written even when the
    // option is off.
    for (auto get : {&A::ConvertEllipsesToNurbs, &A::ConvertEllipseICurveToNurbs}) {
        bool onlyNonCircular = true;
        EXPECT_FALSE((settings.*get)(onlyNonCircular));
        EXPECT_FALSE(onlyNonCircular);
    }
}

// The changed fields depend on the value as well as on the setter, which is why some setters
// appear twice: SetApproxForSATVersion(0) stores the default number and changes the marker alone,
// while 21 changes both. Getters and fields can differ in name: TrimFaces reads trimAllFaces, and
// ConvertOnlyVortexToNurbs reads convertOnlyVortexTori.
TEST(KirmApproximationSettings, EachSetterWritesItsOwnFieldsAndMarkers)
{
    using E = EditableApproximation;
    using A = Approximation;
    // A case starts from default values and not from what the case before it stored:
    // SetApproxForSATVersion(21) lists the marker as changed although the case with 0 set it too.
    CheckSetterCases<E>({
        // The "was set" markers: stored values equal to the defaults still
        // count as chosen.
        {"SetApproxForSATVersion(0)", [](E& s) { s.SetApproxForSATVersion(0); },
         [](E& s) { return s.ApproxForSATVersion() == 0 && s.IsApproxForSATVersionSet(); },
         {"isApproxForSATVersionSet"}},
        {"SetApproxForSATVersion(21)", [](E& s) { s.SetApproxForSATVersion(21); },
         [](E& s) { return s.ApproxForSATVersion() == 21 && s.IsApproxForSATVersionSet(); },
         {"approxForSATVersion", "isApproxForSATVersionSet"}},
        {"SetConvertStraightICurveToNurbs(false)", [](E& s) { s.SetConvertStraightICurveToNurbs(false); },
         [](E& s) { return !s.ConvertStraightICurveToNurbs() && s.IsConvertStraightICurveToNurbsSet(); },
         {"isConvertStraightICurveToNurbsSet"}},
        {"SetConvertStraightICurveToNurbs(true)", [](E& s) { s.SetConvertStraightICurveToNurbs(true); },
         [](E& s) { return s.ConvertStraightICurveToNurbs() && s.IsConvertStraightICurveToNurbsSet(); },
         {"convertStraightICurveToNurbs", "isConvertStraightICurveToNurbsSet"}},
        {"SetConvertEllipseICurveToNurbs(true, true)", [](E& s) { s.SetConvertEllipseICurveToNurbs(true, true); },
         [](E& s) {
             bool onlyNonCircular = false;
             // The getter runs as the left operand and fills onlyNonCircular before && reads it.
             // Three fields change here, the two values and the marker; with (false, false) the
             // values equal their defaults, and the marker is the single change.
             return s.ConvertEllipseICurveToNurbs(onlyNonCircular) && onlyNonCircular &&
                    s.IsConvertEllipseICurveToNurbsSet();
         },
         {"isConvertEllipseICurveToNurbsSet", "convertEllipseICurveToNurbs", "convertOnlyNonCircularEllipseICurves"}},
        {"SetConvertEllipseICurveToNurbs(false, false)",
         [](E& s) { s.SetConvertEllipseICurveToNurbs(false, false); },
         [](E& s) { return s.IsConvertEllipseICurveToNurbsSet(); }, {"isConvertEllipseICurveToNurbsSet"}},

        // The options that also hand the decision to the consumer.
        {"SetConvertStraightsToNurbs(false)", [](E& s) { s.SetConvertStraightsToNurbs(false); },
         [](E& s) { return !s.ConvertStraightsToNurbs() && s.ConvertStraightToNurbsType() == A::ApproxDefaultSetting_Consumer; },
         {"convertStraightToNurbsType"}},
        {"SetConvertStraightsToNurbs(true)", [](E& s) { s.SetConvertStraightsToNurbs(true); },
         [](E& s) { return s.ConvertStraightsToNurbs() && s.ConvertStraightToNurbsType() == A::ApproxDefaultSetting_Consumer; },
         {"convertStraightsToNurbs", "convertStraightToNurbsType"}},
        {"SetConvertEllipsesToNurbs(true, true)", [](E& s) { s.SetConvertEllipsesToNurbs(true, true); },
         [](E& s) {
             bool onlyNonCircular = false;
             // Unlike SetConvertEllipseICurveToNurbs, this setter touches no marker: it records
             // the choice by moving the type from Kirm to Consumer, which is the third changed
             // field.
             return s.ConvertEllipsesToNurbs(onlyNonCircular) && onlyNonCircular &&
                    s.ConvertEllipseToNurbsType() == A::ApproxDefaultSetting_Consumer;
         },
         {"convertEllipsesToNurbs", "convertOnlyNonCircularEllipses", "convertEllipseToNurbsType"}},
        {"SetConvertEllipseToNurbsType(Zel)", [](E& s) { s.SetConvertEllipseToNurbsType(A::ApproxDefaultSetting_Zel); },
         [](E& s) { return s.ConvertEllipseToNurbsType() == A::ApproxDefaultSetting_Zel; },
         {"convertEllipseToNurbsType"}},
        {"SetConvertStraightToNurbsType(Consumer)",
         [](E& s) { s.SetConvertStraightToNurbsType(A::ApproxDefaultSetting_Consumer); },
         [](E& s) { return s.ConvertStraightToNurbsType() == A::ApproxDefaultSetting_Consumer; },
         {"convertStraightToNurbsType"}},

        // The setters of several values, each value to its own field.
        {"SetTrimAllFaces(true, false)", [](E& s) { s.SetTrimAllFaces(true, false); },
         [](E& s) { return s.TrimFaces() && !s.TrimApproximatedFaces(); },
         {"trimAllFaces", "trimApproximatedFaces"}},
        {"SetConvertConesToNurbs(true, true)", [](E& s) { s.SetConvertConesToNurbs(true, true); },
         [](E& s) { return s.ConvertConesToNurbs() && s.ConvertOnlyEllipticalConesToNurbs(); },
         {"convertConesToNurbs", "convertOnlyEllipticalCones"}},
        {"SetConvertTorusesToNurbs(true, false, true, false, true)",
         [](E& s) { s.SetConvertTorusesToNurbs(true, false, true, false, true); },
         [](E& s) {
             // The five arguments alternate, so two neighbours stored in each other's place would
             // give a wrong answer. Fields given false equal their defaults and do not count as
             // changed, which leaves three here; the next case turns the pattern round and moves
             // the doughnut and apple fields.
             return s.ConvertTorusesToNurbs() && !s.ConvertOnlyDoughnutToNurbs() && s.ConvertOnlyVortexToNurbs() &&
                    !s.ConvertOnlyAppleToNurbs() && s.ConvertOnlyLemonToNurbs();
         },
         {"convertTorusesToNurbs", "convertOnlyVortexTori", "convertOnlyLemonTori"}},
        {"SetConvertTorusesToNurbs(false, true, false, true, false)",
         [](E& s) { s.SetConvertTorusesToNurbs(false, true, false, true, false); },
         [](E& s) { return s.ConvertOnlyDoughnutToNurbs() && s.ConvertOnlyAppleToNurbs(); },
         {"convertOnlyDoughnutTori", "convertOnlyAppleTori"}},
        {"SetConvertAnalyticsToNurbs(true, false, true)", [](E& s) { s.SetConvertAnalyticsToNurbs(true, false, true); },
         [](E& s) {
             // Here true, false, true moves the option and the sheet-body limit; the case after
             // it, false, true, false, moves the solid-body limit alone. A limit is therefore
             // stored even when the option itself is off.
             return s.ConvertAnalyticsToNurbs() && !s.ConvertOnlySolidBodyToNurbs() && s.ConvertOnlySheetBodyToNurbs();
         },
         {"convertAnalyticsToNurbs", "convertAnalyticsOnlyInSheetBodies"}},
        {"SetConvertAnalyticsToNurbs(false, true, false)",
         [](E& s) { s.SetConvertAnalyticsToNurbs(false, true, false); },
         [](E& s) { return s.ConvertOnlySolidBodyToNurbs(); }, {"convertAnalyticsOnlyInSolidBodies"}},
        {"SetSplitClosedFaces(true, true)", [](E& s) { s.SetSplitClosedFaces(true, true); },
         [](E& s) { return s.SplitClosedFaces() && s.SplitOnlyAnalytics(); },
         {"splitClosedFaces", "splitOnlyAnalytics"}},
        {"SetSplitAllPeriodicSurfaces(true, true)", [](E& s) { s.SetSplitAllPeriodicSurfaces(true, true); },
         [](E& s) { return s.SplitAllPeriodicSurfaces() && s.SplitAllPeriodicSurfacesForSheetBody(); },
         {"splitAllPeriodicSurfaces", "splitAllPeriodicSurfacesOnlyForSheetBodies"}},
        {"SetAllowRevolvedSurfaces(true, true)", [](E& s) { s.SetAllowRevolvedSurfaces(true, true); },
         [](E& s) { return s.AllowRevolvedSurfaces() && s.AllowOnlySheetBodyToRevolvedSurfaces(); },
         {"allowRevolvedSurfaces", "allowOnlySheetBodyToRevolvedSurfaces"}},
        {"SetConvertTorusesToRevolvedSurfaces(true, true)",
         [](E& s) { s.SetConvertTorusesToRevolvedSurfaces(true, true); },
         [](E& s) { return s.ConvertTorusesToRevolvedSurfaces() && s.ConvertTorusesToRevolvedSurfacesOnlyInSolid(); },
         {"convertTorusesToRevolvedSurfaces", "convertTorusesToRevolvedSurfacesOnlyInSolid"}},

        // One value each.
        {"SetPreserveOffsetSurfaces", [](E& s) { s.SetPreserveOffsetSurfaces(A::BodyTypeToPreserve_InSheetBody); },
         [](E& s) { return s.PreserveOffsetSurfaces() == A::BodyTypeToPreserve_InSheetBody; },
         {"preserveOffsetSurfaces"}},
        {"SetPreserveRevolvedSurfaces",
         [](E& s) { s.SetPreserveRevolvedSurfaces(A::BodyTypeToPreserve_InSolidAndSheetBody); },
         [](E& s) { return s.PreserveRevolvedSurfaces() == A::BodyTypeToPreserve_InSolidAndSheetBody; },
         {"preserveRevolvedSurfaces"}},
        {"SetSeparation", [](E& s) { s.SetSeparation(0.5); }, [](E& s) { return s.Seperation() == 0.5; },
         {"separation"}},
        {"SetDegree", [](E& s) { s.SetDegree(3); }, [](E& s) { return s.Degree() == 3; }, {"degree"}},
        FlagCase("SetPreserveParameterSpaceCurves", &E::SetPreserveParameterSpaceCurves, &A::PreserveParameterSpaceCurves,
             "preserveParameterSpaceCurves"),
        FlagCase("SetMeasureTolerances", &E::SetMeasureTolerances, &A::MeasureTolerances, "measureTolerances"),
        FlagCase("SetMeasureNormalAtBoundary", &E::SetMeasureNormalAtBoundary, &A::MeasureNormalAtBoundary,
             "measureNormalAtBoundary"),
        FlagCase("SetTrimEdges", &E::SetTrimEdges, &A::TrimEdges, "trimEdges"),
        FlagCase("SetConvertPlanesToNurbs", &E::SetConvertPlanesToNurbs, &A::ConvertPlanesToNurbs, "convertPlanesToNurbs"),
        FlagCase("SetConvertSpheresToNurbs", &E::SetConvertSpheresToNurbs, &A::ConvertSpheresToNurbs,
             "convertSpheresToNurbs"),
        FlagCase("SetAllowRationals", &E::SetAllowRationals, &A::AllowRationals, "allowRationals"),
        FlagCase("SetSplitPeriodicFaces", &E::SetSplitPeriodicFaces, &A::SplitPeriodicFaces, "splitPeriodicFaces"),
        FlagCase("SetSplitClosedEdges", &E::SetSplitClosedEdges, &A::SplitClosedEdges, "splitClosedEdges"),
        FlagCase("SetSplitAllPeriodicCurves", &E::SetSplitAllPeriodicCurves, &A::SplitAllPeriodicCurves,
             "splitAllPeriodicCurves"),
        FlagCase("SetSplitEdgesCrossingSeams", &E::SetSplitEdgesCrossingSeams, &A::SplitEdgesCrossingSeams,
             "splitEdgesCrossingSeams"),
        FlagCase("SetSplitEdgesAtPoles", &E::SetSplitEdgesAtPoles, &A::SplitEdgesAtPoles, "splitEdgesAtPoles"),
        FlagCase("SetUnzipNonmanifold", &E::SetUnzipNonmanifold, &A::UnzipNonmanifold, "unzipNonmanifold"),
        FlagCase("SetRemoveDoubleCoedgesOnSameFace", &E::SetRemoveDoubleCoedgesOnSameFace,
             &A::RemoveDoubleCoedgesOnSameFace, "removeDoubleCoedgesOnSameFace"),
        FlagCase("SetRemoveTopologyReversal", &E::SetRemoveTopologyReversal, &A::RemoveTopologyReversal,
             "removeTopologyReversal"),
        FlagCase("SetRemoveSurfaceReversal", &E::SetRemoveSurfaceReversal, &A::RemoveSurfaceReversal,
             "removeSurfaceReversal"),
        FlagCase("SetMakeTolerance", &E::SetMakeTolerance, &A::MakeTolerance, "makeTolerance"),
        FlagCase("SetMakeSurfaceRightHanded", &E::SetMakeSurfaceRightHanded, &A::MakeSurfaceRightHanded,
             "makeSurfaceRightHanded"),
        FlagCase("SetAddPcurvesToAnalytics", &E::SetAddPcurvesToAnalytics, &A::AddPcurvesToAnalytics,
             "addPcurvesToAnalytics"),
        FlagCase("SetMarkInvertedFaces", &E::SetMarkInvertedFaces, &A::MarkInvertedFaces, "markInvertedFaces"),
        FlagCase("SetConvertHollowSurfacesToRevolvedSurfaces", &E::SetConvertHollowSurfacesToRevolvedSurfaces,
             &A::ConvertHollowSurfacesToRevolvedSurfaces, "convertHollowSurfacesToRevolvedSurfaces"),
        FlagCase("SetAddOuterLoopToSpheresTori", &E::SetAddOuterLoopToSpheresTori, &A::AddOuterLoopToSpheresTori,
             "addOuterLoopToSpheresTori"),
        FlagCase("SetAdjustFacesCrossingSeams", &E::SetAdjustFacesCrossingSeams, &A::AdjustFacesCrossingSeams,
             "adjustFacesCrossingSeams"),
        FlagCase("SetConvertAnalyticICurveToNurbs", &E::SetConvertAnalyticICurveToNurbs, &A::ConvertAnalyticICurveToNurbs,
             "convertAnalyticICurveToNurbs"),
        FlagCase("SetApproximateKirmBodyToSourceTolerance", &E::SetApproximateKirmBodyToSourceTolerance,
             &A::ApproximateKirmBodyToSourceTolerance, "approximateKirmBodyToSourceTolerance"),
    });
}

// Two facts are kept apart: what the caller asked for, and whose default governs. Writing the
// second must leave the first as it was, so that changing who decides loses no choice.
TEST(KirmApproximationSettings, ChoosingWhoseDefaultGovernsLeavesTheOptionAlone)
{
    EditableApproximation settings;
    settings.SetConvertEllipsesToNurbs(true, true);
    // The order of the two calls matters: SetConvertEllipsesToNurbs stores Consumer as the type,
    // so called last it would overwrite Zel and the final check would fail.
    settings.SetConvertEllipseToNurbsType(Approximation::ApproxDefaultSetting_Zel);
    bool onlyNonCircular = false;
    EXPECT_TRUE(settings.ConvertEllipsesToNurbs(onlyNonCircular));
    EXPECT_TRUE(onlyNonCircular);
    EXPECT_EQ(settings.ConvertEllipseToNurbsType(), Approximation::ApproxDefaultSetting_Zel);
}

// Follows the markers through the life of an object: set by a setter, kept when the value returns
// to its default, carried by a copy, and gone after assignment from a default object. Passing 0 or
// false to these setters is no way back, since that counts as a choice too.
TEST(KirmApproximationSettings, MarkersAreClearedOnlyByCopyingFromAnotherObject)
{
    EditableApproximation settings;
    settings.SetApproxForSATVersion(7);
    settings.SetConvertStraightICurveToNurbs(true);
    settings.SetConvertEllipseICurveToNurbs(true, false);
    settings.SetConvertStraightsToNurbs(true);
    // Even with both values at their default false, the call moves the type to Consumer, as the
    // copy shows below.
    settings.SetConvertEllipsesToNurbs(false, false);

    // Setting the options back to their defaults keeps them marked.
    settings.SetApproxForSATVersion(0);
    settings.SetConvertStraightICurveToNurbs(false);
    settings.SetConvertEllipseICurveToNurbs(false, false);
    // By their values these three options now look like those of a new object; the markers are
    // what tells that they were chosen.
    EXPECT_TRUE(settings.IsApproxForSATVersionSet());
    EXPECT_TRUE(settings.IsConvertStraightICurveToNurbsSet());
    EXPECT_TRUE(settings.IsConvertEllipseICurveToNurbsSet());

    // A copy carries the markers and the two conversion defaults.
    EditableApproximation copy(settings);
    EXPECT_TRUE(copy.IsApproxForSATVersionSet());
    EXPECT_TRUE(copy.IsConvertStraightICurveToNurbsSet());
    EXPECT_TRUE(copy.IsConvertEllipseICurveToNurbsSet());
    EXPECT_EQ(copy.ConvertStraightToNurbsType(), Approximation::ApproxDefaultSetting_Consumer);
    EXPECT_EQ(copy.ConvertEllipseToNurbsType(), Approximation::ApproxDefaultSetting_Consumer);

    // Assigning a default object clears them.
    copy = EditableApproximation();
    // Assignment overwrites the fields with those of the temporary, whose markers are false; a
    // merge that kept the target's true markers would fail here.
    EXPECT_FALSE(copy.IsApproxForSATVersionSet());
    EXPECT_FALSE(copy.IsConvertStraightICurveToNurbsSet());
    EXPECT_FALSE(copy.IsConvertEllipseICurveToNurbsSet());
}

// Walks the table of fields that ForEachField hands out and turns it into pairs of names, guarded
// field and marker. A field refers to its marker by member pointer, so the marker's name has to be
// looked up by a second walk over the same table. A further field with a marker, or a field tied
// to another marker, shows up as a difference in the list.
TEST(KirmApproximationSettings, FieldTableNamesTheMarkerOfEachGuardedField)
{
    // Pairs are kept in the order of the walk, so the comparison at the end also fixes the order
    // of the guarded fields in the table.
    std::vector<std::pair<std::string, std::string>> guarded;
    KirmApproximationSettingsImpl::ForEachField([&](const auto& field) {
        // A null marker means that nothing in the table records whether the field was set; such
        // fields are left out.
        if (field.marker == nullptr) {
            return;
        }
        KirmApproximationSettingsImpl::ForEachField([&](const auto& other) {
            // A marker points to a bool member, and comparing it with a pointer to a member of
            // another type would not compile, so if constexpr drops the comparison for such
            // fields. remove_cvref_t is needed because other is a const reference, and ValueType
            // belongs to the class behind it.
            if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(other)>::ValueType, bool>) {
                if (other.member == field.marker) {
                    // A marker with no entry of its own in the table would add no pair, and the
                    // list would come out too short.
                    guarded.emplace_back(field.name, other.name);
                }
            }
        });
    });
    // Two ellipse fields share one marker because one setter, SetConvertEllipseICurveToNurbs,
    // stores both. convertStraightsToNurbs and convertEllipsesToNurbs are absent: their setters
    // note the choice in the type field instead.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"approxForSATVersion", "isApproxForSATVersionSet"},
        {"convertStraightICurveToNurbs", "isConvertStraightICurveToNurbsSet"},
        {"convertEllipseICurveToNurbs", "isConvertEllipseICurveToNurbsSet"},
        {"convertOnlyNonCircularEllipseICurves", "isConvertEllipseICurveToNurbsSet"},
    };
    EXPECT_EQ(guarded, expected);
}

}  // namespace
}  // namespace Zel::test
