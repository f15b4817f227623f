/*
 * Forwards the conversion options to one record behind m_d, which the read-only class reads and
 * its editable subclass writes. Two local macros produce the accessor pairs: ordinary options go
 * through the shared settings macro, while the curve kinds get setters that return the stored
 * value. Single setters can be called in any order, but the setter for all curve kinds overwrites
 * whatever the single curve setters stored before it.
 */
#include "zel/settings/KirmConversionSettings.h"

#include "zel/settings/internal/KirmConversionSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(KirmConversionSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableKirmConversionSettings);

// Fills in the two class names, so a line below gives just getter, setter and record member. It is
// undefined after its last use because the sibling settings sources define the same name for their
// own classes.
#define ZEL_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS(KirmConversionSettings, EditableKirmConversionSettings, Getter, Setter, member)

// Getter and member names can differ: WantSliverFaceRemoval goes with removeSliverFaces. A new
// option needs its declarations in the header, a member in the record and a line here.
ZEL_ACCESSORS(DisableSimplification, SetDisableSimplification, disableSimplification)
ZEL_ACCESSORS(DisableHealing, SetDisableHealing, disableHealing)
ZEL_ACCESSORS(MergeFacesFlag, SetMergeFacesFlag, mergeFaces)
ZEL_ACCESSORS(AddEntityAttribsFlag, SetAddEntityAttribsFlag, addEntityAttributes)
ZEL_ACCESSORS(PreserveSurfaceParam, SetPreserveSurfaceParam, preserveSurfaceParam)
ZEL_ACCESSORS(DisableEdgeSplitAndMerge, SetDisableEdgeSplitAndMerge, disableEdgeSplitAndMerge)
ZEL_ACCESSORS(AllowBlendSurfaceCreation, SetAllowBlendSurfaceCreation, allowBlendSurfaceCreation)
ZEL_ACCESSORS(DisableFaceSplitAndMerge, SetDisableFaceSplitAndMerge, disableFaceSplitAndMerge)
ZEL_ACCESSORS(PreserveCurveParam, SetPreserveCurveParam, preserveCurveParam)
ZEL_ACCESSORS(WantSliverFaceRemoval, SetWantSliverFaceRemoval, removeSliverFaces)
ZEL_ACCESSORS(SliverFaceTolerance, SetSliverFaceTolerance, sliverFaceTolerance)
ZEL_ACCESSORS(GenerateEdgeCurveWithTighterTolerance, SetGenerateEdgeCurveWithTighterTolerance,
              generateEdgeCurveWithTighterTolerance)
ZEL_ACCESSORS(WantRepairSAT7KirmBrep, SetWantRepairSAT7KirmBrep, repairSAT7KirmBrep)
ZEL_ACCESSORS(WantLightweightKirmBody, SetWantLightweightKirmBody, lightweightKirmBody)
ZEL_ACCESSORS(WantSplitCompositeAndPolylineCurvesForProceduralGeometry,
              SetWantSplitCompositeAndPolylineCurvesForProceduralGeometry,
              splitCompositeAndPolylineCurvesForProceduralGeometry)

#undef ZEL_ACCESSORS

// The curve kinds: their setters answer what they stored.
#define ZEL_CURVE_KIND(Getter, Setter, member)                                                        \
    bool KirmConversionSettings::Getter() const { return m_d->member; }                             \
    bool EditableKirmConversionSettings::Setter(bool value) { return m_d->member = value; }

ZEL_CURVE_KIND(WantLineKirmConversion, SetWantLineKirmConversion, convertLines)
ZEL_CURVE_KIND(WantRayKirmConversion, SetWantRayKirmConversion, convertRays)
ZEL_CURVE_KIND(WantPolyLineKirmConversion, SetWantPolylineKirmConversion, convertPolylines)
ZEL_CURVE_KIND(WantEllipseKirmConversion, SetWantEllipseKirmConversion, convertEllipses)
ZEL_CURVE_KIND(WantCompositeKirmConversion, SetWantCompositeKirmConversion, convertComposites)
ZEL_CURVE_KIND(WantNurbsCurveKirmConversion, SetWantNurbsKirmConversion, convertNurbsCurves)

#undef ZEL_CURVE_KIND

void EditableKirmConversionSettings::SetWantCurveKirmConversion(bool value)
{
    KirmConversionSettingsImpl& d = *m_d;
    // The last call wins: SetWantNurbsKirmConversion(true) followed by this method with false
    // leaves NURBS off, and the reverse order leaves it on. A further curve kind has to join these
    // chains to be covered.
    d.convertLines = d.convertRays = d.convertPolylines = value;
    d.convertEllipses = d.convertComposites = d.convertNurbsCurves = value;
}

}  // namespace Zel
