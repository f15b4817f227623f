/*
 * Reads and writes the approximation options held in one record, which the read-only class and its
 * editable subclass both reach through m_d. Options that stand alone get a getter and setter from
 * one macro line. Options stored together have a getter each, while a single hand-written setter
 * fills the whole group, sometimes along with a marker or the field naming whose default governs.
 * Setters neither check values nor reconcile one group with another, so a reader has to combine
 * the flags itself. Call order matters where two setters write the same field: the later one wins.
 */
#include "zel/settings/KirmApproximationSettings.h"

#include "zel/settings/internal/KirmApproximationSettingsImpl.h"

namespace Zel {

// The header only forward-declares the record, so code that goes through m_d has to stand here,
// after the include that completes its type.
ZEL_DEFINE_SETTINGS_VALUE(KirmApproximationSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableKirmApproximationSettings);

// Fields with a setter of their own that stores only them.
#define ZEL_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS(KirmApproximationSettings, EditableKirmApproximationSettings, Getter, Setter, member)
// The four enum getters are declared without const in the header, and a definition must match its
// declaration in that, so they need this second form. Moving an option between the two forms means
// changing its declaration too.
#define ZEL_ENUM_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS_NONCONST(KirmApproximationSettings, EditableKirmApproximationSettings, Getter, Setter, member)

ZEL_ENUM_ACCESSORS(PreserveOffsetSurfaces, SetPreserveOffsetSurfaces, preserveOffsetSurfaces)
ZEL_ENUM_ACCESSORS(PreserveRevolvedSurfaces, SetPreserveRevolvedSurfaces, preserveRevolvedSurfaces)
ZEL_ACCESSORS(PreserveParameterSpaceCurves, SetPreserveParameterSpaceCurves, preserveParameterSpaceCurves)
ZEL_ACCESSORS(Seperation, SetSeparation, separation)
ZEL_ACCESSORS(MeasureTolerances, SetMeasureTolerances, measureTolerances)
ZEL_ACCESSORS(MeasureNormalAtBoundary, SetMeasureNormalAtBoundary, measureNormalAtBoundary)
ZEL_ACCESSORS(TrimEdges, SetTrimEdges, trimEdges)
ZEL_ACCESSORS(ConvertPlanesToNurbs, SetConvertPlanesToNurbs, convertPlanesToNurbs)
ZEL_ACCESSORS(ConvertSpheresToNurbs, SetConvertSpheresToNurbs, convertSpheresToNurbs)
ZEL_ACCESSORS(AllowRationals, SetAllowRationals, allowRationals)
ZEL_ACCESSORS(SplitPeriodicFaces, SetSplitPeriodicFaces, splitPeriodicFaces)
ZEL_ACCESSORS(SplitClosedEdges, SetSplitClosedEdges, splitClosedEdges)
ZEL_ACCESSORS(SplitAllPeriodicCurves, SetSplitAllPeriodicCurves, splitAllPeriodicCurves)
ZEL_ACCESSORS(SplitEdgesCrossingSeams, SetSplitEdgesCrossingSeams, splitEdgesCrossingSeams)
ZEL_ACCESSORS(SplitEdgesAtPoles, SetSplitEdgesAtPoles, splitEdgesAtPoles)
ZEL_ACCESSORS(UnzipNonmanifold, SetUnzipNonmanifold, unzipNonmanifold)
ZEL_ACCESSORS(RemoveDoubleCoedgesOnSameFace, SetRemoveDoubleCoedgesOnSameFace, removeDoubleCoedgesOnSameFace)
ZEL_ACCESSORS(RemoveTopologyReversal, SetRemoveTopologyReversal, removeTopologyReversal)
ZEL_ACCESSORS(RemoveSurfaceReversal, SetRemoveSurfaceReversal, removeSurfaceReversal)
ZEL_ACCESSORS(MakeTolerance, SetMakeTolerance, makeTolerance)
ZEL_ACCESSORS(MakeSurfaceRightHanded, SetMakeSurfaceRightHanded, makeSurfaceRightHanded)
ZEL_ACCESSORS(AddPcurvesToAnalytics, SetAddPcurvesToAnalytics, addPcurvesToAnalytics)
ZEL_ACCESSORS(MarkInvertedFaces, SetMarkInvertedFaces, markInvertedFaces)
ZEL_ACCESSORS(ConvertHollowSurfacesToRevolvedSurfaces, SetConvertHollowSurfacesToRevolvedSurfaces,
              convertHollowSurfacesToRevolvedSurfaces)
ZEL_ACCESSORS(AddOuterLoopToSpheresTori, SetAddOuterLoopToSpheresTori, addOuterLoopToSpheresTori)
ZEL_ACCESSORS(AdjustFacesCrossingSeams, SetAdjustFacesCrossingSeams, adjustFacesCrossingSeams)
ZEL_ACCESSORS(Degree, SetDegree, degree)
ZEL_ACCESSORS(ConvertAnalyticICurveToNurbs, SetConvertAnalyticICurveToNurbs, convertAnalyticICurveToNurbs)
ZEL_ACCESSORS(ApproximateKirmBodyToSourceTolerance, SetApproximateKirmBodyToSourceTolerance,
              approximateKirmBodyToSourceTolerance)
ZEL_ENUM_ACCESSORS(ConvertEllipseToNurbsType, SetConvertEllipseToNurbsType, convertEllipseToNurbsType)
ZEL_ENUM_ACCESSORS(ConvertStraightToNurbsType, SetConvertStraightToNurbsType, convertStraightToNurbsType)

#undef ZEL_ACCESSORS
#undef ZEL_ENUM_ACCESSORS

// Fields written by a setter that writes more than them.
#define ZEL_GETTER(Getter, member) \
    bool KirmApproximationSettings::Getter() const { return m_d->member; }

ZEL_GETTER(TrimFaces, trimAllFaces)
ZEL_GETTER(TrimApproximatedFaces, trimApproximatedFaces)
ZEL_GETTER(ConvertConesToNurbs, convertConesToNurbs)
ZEL_GETTER(ConvertOnlyEllipticalConesToNurbs, convertOnlyEllipticalCones)
ZEL_GETTER(ConvertTorusesToNurbs, convertTorusesToNurbs)
ZEL_GETTER(ConvertOnlyDoughnutToNurbs, convertOnlyDoughnutTori)
ZEL_GETTER(ConvertOnlyVortexToNurbs, convertOnlyVortexTori)
ZEL_GETTER(ConvertOnlyAppleToNurbs, convertOnlyAppleTori)
ZEL_GETTER(ConvertOnlyLemonToNurbs, convertOnlyLemonTori)
ZEL_GETTER(ConvertAnalyticsToNurbs, convertAnalyticsToNurbs)
ZEL_GETTER(ConvertOnlySolidBodyToNurbs, convertAnalyticsOnlyInSolidBodies)
ZEL_GETTER(ConvertOnlySheetBodyToNurbs, convertAnalyticsOnlyInSheetBodies)
ZEL_GETTER(ConvertStraightsToNurbs, convertStraightsToNurbs)
ZEL_GETTER(SplitClosedFaces, splitClosedFaces)
ZEL_GETTER(SplitOnlyAnalytics, splitOnlyAnalytics)
ZEL_GETTER(SplitAllPeriodicSurfaces, splitAllPeriodicSurfaces)
ZEL_GETTER(SplitAllPeriodicSurfacesForSheetBody, splitAllPeriodicSurfacesOnlyForSheetBodies)
ZEL_GETTER(AllowRevolvedSurfaces, allowRevolvedSurfaces)
ZEL_GETTER(AllowOnlySheetBodyToRevolvedSurfaces, allowOnlySheetBodyToRevolvedSurfaces)
ZEL_GETTER(ConvertTorusesToRevolvedSurfaces, convertTorusesToRevolvedSurfaces)
ZEL_GETTER(ConvertTorusesToRevolvedSurfacesOnlyInSolid, convertTorusesToRevolvedSurfacesOnlyInSolid)
ZEL_GETTER(ConvertStraightICurveToNurbs, convertStraightICurveToNurbs)
ZEL_GETTER(IsConvertStraightICurveToNurbsSet, isConvertStraightICurveToNurbsSet)
ZEL_GETTER(IsConvertEllipseICurveToNurbsSet, isConvertEllipseICurveToNurbsSet)
ZEL_GETTER(IsApproxForSATVersionSet, isApproxForSATVersionSet)

#undef ZEL_GETTER

int32_t KirmApproximationSettings::ApproxForSATVersion() const { return m_d->approxForSATVersion; }

// Two answers from one call. There is no other getter for the non-circular restriction.
bool KirmApproximationSettings::ConvertEllipsesToNurbs(bool& onlyNonCircular) const
{
    // Written whatever the return value is, so the caller's variable is overwritten even when
    // ellipses are not converted.
    onlyNonCircular = m_d->convertOnlyNonCircularEllipses;
    return m_d->convertEllipsesToNurbs;
}

// Reads fields separate from those of ConvertEllipsesToNurbs, so the two can differ. The answer
// does not tell a chosen value from a default; IsConvertEllipseICurveToNurbsSet does.
bool KirmApproximationSettings::ConvertEllipseICurveToNurbs(bool& onlyNonCircular) const
{
    onlyNonCircular = m_d->convertOnlyNonCircularEllipseICurves;
    return m_d->convertEllipseICurveToNurbs;
}

// ApproxForSATVersion returns the number without consulting the marker, so code that treats an
// unchosen version differently must ask IsApproxForSATVersionSet as well.
void EditableKirmApproximationSettings::SetApproxForSATVersion(int32_t version)
{
    m_d->approxForSATVersion = version;
    m_d->isApproxForSATVersionSet = true;
}

// The two flags are read back through TrimFaces and TrimApproximatedFaces. Neither implies the
// other here: (false, true) is stored exactly so.
void EditableKirmApproximationSettings::SetTrimAllFaces(bool trimAllFaces, bool trimApproximatedFaces)
{
    m_d->trimAllFaces = trimAllFaces;
    m_d->trimApproximatedFaces = trimApproximatedFaces;
}

// The restriction is kept even when conversion is off: after (false, true),
// ConvertOnlyEllipticalConesToNurbs still answers true, so it means something only together with
// ConvertConesToNurbs.
void EditableKirmApproximationSettings::SetConvertConesToNurbs(bool convert, bool onlyElliptical)
{
    m_d->convertConesToNurbs = convert;
    m_d->convertOnlyEllipticalCones = onlyElliptical;
}

// Each call replaces all five flags. After (true, true, false, false, false), a call with (true,
// false, false, false, true) leaves only the lemon restriction, not doughnut and lemon. The
// arguments are all bool, so the compiler cannot catch two that are swapped.
void EditableKirmApproximationSettings::SetConvertTorusesToNurbs(bool convert, bool onlyDoughnut, bool onlyVortex,
                                                                 bool onlyApple, bool onlyLemon)
{
    m_d->convertTorusesToNurbs = convert;
    m_d->convertOnlyDoughnutTori = onlyDoughnut;
    m_d->convertOnlyVortexTori = onlyVortex;
    m_d->convertOnlyAppleTori = onlyApple;
    m_d->convertOnlyLemonTori = onlyLemon;
}

// The two restrictions are independent fields, and both may be true at once; nothing here turns
// that into a single choice.
void EditableKirmApproximationSettings::SetConvertAnalyticsToNurbs(bool convert, bool onlyInSolidBodies,
                                                                   bool onlyInSheetBodies)
{
    m_d->convertAnalyticsToNurbs = convert;
    m_d->convertAnalyticsOnlyInSolidBodies = onlyInSolidBodies;
    m_d->convertAnalyticsOnlyInSheetBodies = onlyInSheetBodies;
}

void EditableKirmApproximationSettings::SetConvertStraightsToNurbs(bool value)
{
    m_d->convertStraightsToNurbs = value;
    // Happens for false as well: declining the conversion is also a consumer's choice, and without
    // this line an earlier ApproxDefaultSetting_Kirm or ApproxDefaultSetting_Zel would stay in
    // force.
    m_d->convertStraightToNurbsType = ApproxDefaultSetting_Consumer;
}

// Order matters with SetConvertEllipseToNurbsType. Calling this with (true, false) and then that
// one with ApproxDefaultSetting_Kirm leaves the type at Kirm while ConvertEllipsesToNurbs still
// answers true; in the reverse order the type ends as Consumer.
void EditableKirmApproximationSettings::SetConvertEllipsesToNurbs(bool convert, bool onlyNonCircular)
{
    m_d->convertEllipseToNurbsType = ApproxDefaultSetting_Consumer;
    m_d->convertEllipsesToNurbs = convert;
    m_d->convertOnlyNonCircularEllipses = onlyNonCircular;
}

// The second flag is read through SplitOnlyAnalytics, whose name does not show that it belongs to
// closed faces. SetSplitPeriodicFaces writes a different field and leaves this pair alone.
void EditableKirmApproximationSettings::SetSplitClosedFaces(bool split, bool onlyAnalytics)
{
    m_d->splitClosedFaces = split;
    m_d->splitOnlyAnalytics = onlyAnalytics;
}

// The restriction comes back through SplitAllPeriodicSurfacesForSheetBody. Periodic curves have
// their own setter and are not affected.
void EditableKirmApproximationSettings::SetSplitAllPeriodicSurfaces(bool split, bool onlyForSheetBodies)
{
    m_d->splitAllPeriodicSurfaces = split;
    m_d->splitAllPeriodicSurfacesOnlyForSheetBodies = onlyForSheetBodies;
}

void EditableKirmApproximationSettings::SetAllowRevolvedSurfaces(bool allow, bool onlySheetBodies)
{
    m_d->allowRevolvedSurfaces = allow;
    m_d->allowOnlySheetBodyToRevolvedSurfaces = onlySheetBodies;
}

// Independent of SetConvertTorusesToNurbs and SetAllowRevolvedSurfaces: asking for this conversion
// neither clears the NURBS one nor switches revolved surfaces on.
void EditableKirmApproximationSettings::SetConvertTorusesToRevolvedSurfaces(bool convert, bool onlyInSolid)
{
    m_d->convertTorusesToRevolvedSurfaces = convert;
    m_d->convertTorusesToRevolvedSurfacesOnlyInSolid = onlyInSolid;
}

// Unlike SetConvertStraightsToNurbs, this leaves convertStraightToNurbsType alone; an explicit
// choice for these curves shows only in the marker.
void EditableKirmApproximationSettings::SetConvertStraightICurveToNurbs(bool value)
{
    m_d->convertStraightICurveToNurbs = value;
    m_d->isConvertStraightICurveToNurbsSet = true;
}

void EditableKirmApproximationSettings::SetConvertEllipseICurveToNurbs(bool convert, bool onlyNonCircular)
{
    m_d->convertEllipseICurveToNurbs = convert;
    m_d->convertOnlyNonCircularEllipseICurves = onlyNonCircular;
    // Set for any arguments, so (false, false) reads as a deliberate choice not to convert rather
    // than as an untouched option.
    m_d->isConvertEllipseICurveToNurbsSet = true;
}

}  // namespace Zel
