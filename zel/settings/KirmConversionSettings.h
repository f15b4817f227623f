// How source geometry is brought into the solid-modeling kernel's bodies:
// which simplifications, healing and splits run, which curve kinds are
// converted, and the sliver-face tolerance.
//
//   EditableKirmConversionSettings conversion;     // merge faces, convert every curve kind
//   conversion.SetWantCurveKirmConversion(false);  // no curve kind at all
//   conversion.SetWantNurbsKirmConversion(true);   // ...but NURBS curves
//
// The host builds the editable twin (the modeling-service settings own one);
// producers and consumers read the read-only class. Setters store their
// value unchecked.
#pragma once

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct KirmConversionSettingsImpl;

class ZEL_API KirmConversionSettings {
public:
    virtual ~KirmConversionSettings();

    bool DisableSimplification() const;
    bool DisableHealing() const;
    bool MergeFacesFlag() const;
    bool AddEntityAttribsFlag() const;
    bool PreserveSurfaceParam() const;
    bool DisableEdgeSplitAndMerge() const;
    bool AllowBlendSurfaceCreation() const;
    bool DisableFaceSplitAndMerge() const;
    bool WantLineKirmConversion() const;
    bool WantRayKirmConversion() const;
    bool WantPolyLineKirmConversion() const;
    bool WantEllipseKirmConversion() const;
    bool WantCompositeKirmConversion() const;
    bool WantNurbsCurveKirmConversion() const;
    bool PreserveCurveParam() const;
    bool WantSliverFaceRemoval() const;
    // -1.0 unless set.
    double SliverFaceTolerance() const;
    bool GenerateEdgeCurveWithTighterTolerance() const;
    bool WantRepairSAT7KirmBrep() const;
    bool WantLightweightKirmBody() const;
    bool WantSplitCompositeAndPolylineCurvesForProceduralGeometry() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(KirmConversionSettings);

private:
    ZEL_SETTINGS_RECORD_MEMBER(KirmConversionSettingsImpl, EditableKirmConversionSettings);
};

class ZEL_API EditableKirmConversionSettings : public KirmConversionSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableKirmConversionSettings);
    ~EditableKirmConversionSettings() override;

    void SetDisableSimplification(bool value);
    void SetDisableHealing(bool value);
    void SetMergeFacesFlag(bool value);
    void SetAddEntityAttribsFlag(bool value);
    void SetPreserveSurfaceParam(bool value);
    void SetDisableEdgeSplitAndMerge(bool value);
    void SetAllowBlendSurfaceCreation(bool value);
    void SetDisableFaceSplitAndMerge(bool value);

    // The curve-kind setters answer the value they stored.
    bool SetWantLineKirmConversion(bool value);
    bool SetWantRayKirmConversion(bool value);
    bool SetWantPolylineKirmConversion(bool value);
    bool SetWantEllipseKirmConversion(bool value);
    bool SetWantCompositeKirmConversion(bool value);
    bool SetWantNurbsKirmConversion(bool value);
    // Stores value for all six curve kinds at once (line, ray, polyline,
    // ellipse, composite, NURBS) and touches nothing else.
    void SetWantCurveKirmConversion(bool value);

    void SetPreserveCurveParam(bool value);
    void SetWantSliverFaceRemoval(bool value);
    void SetSliverFaceTolerance(double value);
    void SetGenerateEdgeCurveWithTighterTolerance(bool value);
    void SetWantRepairSAT7KirmBrep(bool value);
    void SetWantLightweightKirmBody(bool value);
    void SetWantSplitCompositeAndPolylineCurvesForProceduralGeometry(bool value);
};

}  // namespace Zel
