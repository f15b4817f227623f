// How the solid-modeling kernel approximates a body's geometry for a target
// that cannot hold it exactly: which analytic surfaces and curves become
// NURBS, which are kept or made revolved surfaces, how faces, edges and
// periodic or closed geometry are split, trimmed and cleaned, the degree and
// separation of the approximation, and the SAT version the result is made
// for.
//
// Several options are set together by one setter and read by one getter
// each; a few setters also record that a choice was made, so that a reader
// can tell an explicit choice from the default:
//
//   EditableKirmApproximationSettings approximation;
//   approximation.IsApproxForSATVersionSet();      // false
//   approximation.SetApproxForSATVersion(0);       // the default value...
//   approximation.IsApproxForSATVersionSet();      // ...but now chosen: true
//
//   approximation.SetConvertEllipsesToNurbs(true, false);
//   approximation.ConvertEllipseToNurbsType();     // ApproxDefaultSetting_Consumer
//
// Nothing ever clears a "was set" marker except copying or assigning from
// another object. Setters store their values unchecked.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct KirmApproximationSettingsImpl;

class ZEL_API KirmApproximationSettings {
public:
    // In which bodies a kind of surface is kept rather than approximated.
    enum BodyTypeToPreserveEnum : int32_t {
        BodyTypeToPreserve_None = 0,
        BodyTypeToPreserve_InSolidBody = 1,
        BodyTypeToPreserve_InSheetBody = 2,
        BodyTypeToPreserve_InSolidAndSheetBody = 3,
    };

    // Whose default decides a conversion.
    enum ApproxDefaultSettingEnum : int32_t {
        // The kernel's.
        ApproxDefaultSetting_Kirm = 0,
        // The library's.
        ApproxDefaultSetting_Zel = 1,
        // The consumer's choice held in these settings.
        ApproxDefaultSetting_Consumer = 2,
    };

    virtual ~KirmApproximationSettings();

    int32_t ApproxForSATVersion() const;
    BodyTypeToPreserveEnum PreserveOffsetSurfaces();
    BodyTypeToPreserveEnum PreserveRevolvedSurfaces();
    bool PreserveParameterSpaceCurves() const;
    double Seperation() const;
    bool MeasureTolerances() const;
    bool MeasureNormalAtBoundary() const;
    bool TrimEdges() const;
    bool TrimFaces() const;
    bool TrimApproximatedFaces() const;
    bool ConvertPlanesToNurbs() const;
    bool ConvertSpheresToNurbs() const;
    bool ConvertConesToNurbs() const;
    bool ConvertOnlyEllipticalConesToNurbs() const;
    bool ConvertTorusesToNurbs() const;
    bool ConvertOnlyDoughnutToNurbs() const;
    bool ConvertOnlyVortexToNurbs() const;
    bool ConvertOnlyAppleToNurbs() const;
    bool ConvertOnlyLemonToNurbs() const;
    bool ConvertAnalyticsToNurbs() const;
    bool ConvertOnlySolidBodyToNurbs() const;
    bool ConvertOnlySheetBodyToNurbs() const;
    bool ConvertStraightsToNurbs() const;
    // Answers whether ellipses become NURBS and writes whether only the
    // non-circular ones do.
    bool ConvertEllipsesToNurbs(bool& onlyNonCircular) const;
    bool AllowRationals() const;
    bool SplitPeriodicFaces() const;
    bool SplitClosedFaces() const;
    bool SplitOnlyAnalytics() const;
    bool SplitAllPeriodicSurfaces() const;
    bool SplitAllPeriodicSurfacesForSheetBody() const;
    bool SplitClosedEdges() const;
    bool SplitAllPeriodicCurves() const;
    bool SplitEdgesCrossingSeams() const;
    bool SplitEdgesAtPoles() const;
    bool UnzipNonmanifold() const;
    bool RemoveDoubleCoedgesOnSameFace() const;
    bool RemoveTopologyReversal() const;
    bool RemoveSurfaceReversal() const;
    bool MakeTolerance() const;
    bool MakeSurfaceRightHanded() const;
    bool AddPcurvesToAnalytics() const;
    bool MarkInvertedFaces() const;
    bool AllowRevolvedSurfaces() const;
    bool AllowOnlySheetBodyToRevolvedSurfaces() const;
    bool ConvertTorusesToRevolvedSurfaces() const;
    bool ConvertTorusesToRevolvedSurfacesOnlyInSolid() const;
    bool ConvertHollowSurfacesToRevolvedSurfaces() const;
    bool AddOuterLoopToSpheresTori() const;
    bool AdjustFacesCrossingSeams() const;
    // -1 unless set.
    int32_t Degree() const;
    bool ConvertAnalyticICurveToNurbs() const;
    bool ConvertStraightICurveToNurbs() const;
    bool IsConvertStraightICurveToNurbsSet() const;
    bool IsConvertEllipseICurveToNurbsSet() const;
    // Answers whether ellipse intersection curves become NURBS and writes
    // whether only the non-circular ones do.
    bool ConvertEllipseICurveToNurbs(bool& onlyNonCircular) const;
    bool ApproximateKirmBodyToSourceTolerance() const;
    bool IsApproxForSATVersionSet() const;
    ApproxDefaultSettingEnum ConvertEllipseToNurbsType();
    ApproxDefaultSettingEnum ConvertStraightToNurbsType();

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(KirmApproximationSettings);

private:
    ZEL_SETTINGS_RECORD_MEMBER(KirmApproximationSettingsImpl, EditableKirmApproximationSettings);
};

class ZEL_API EditableKirmApproximationSettings : public KirmApproximationSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableKirmApproximationSettings);
    ~EditableKirmApproximationSettings() override;

    // Also marks the SAT version as set.
    void SetApproxForSATVersion(int32_t version);
    void SetPreserveOffsetSurfaces(BodyTypeToPreserveEnum value);
    void SetPreserveRevolvedSurfaces(BodyTypeToPreserveEnum value);
    void SetPreserveParameterSpaceCurves(bool value);
    void SetSeparation(double value);
    void SetMeasureTolerances(bool value);
    void SetMeasureNormalAtBoundary(bool value);
    void SetTrimEdges(bool value);
    void SetTrimAllFaces(bool trimAllFaces, bool trimApproximatedFaces);
    void SetConvertPlanesToNurbs(bool value);
    void SetConvertSpheresToNurbs(bool value);
    void SetConvertConesToNurbs(bool convert, bool onlyElliptical);
    void SetConvertTorusesToNurbs(bool convert, bool onlyDoughnut, bool onlyVortex, bool onlyApple, bool onlyLemon);
    void SetConvertAnalyticsToNurbs(bool convert, bool onlyInSolidBodies, bool onlyInSheetBodies);
    // Also makes the consumer's choice govern straight curves
    // (ConvertStraightToNurbsType becomes ApproxDefaultSetting_Consumer).
    void SetConvertStraightsToNurbs(bool value);
    // Also makes the consumer's choice govern ellipses
    // (ConvertEllipseToNurbsType becomes ApproxDefaultSetting_Consumer).
    void SetConvertEllipsesToNurbs(bool convert, bool onlyNonCircular);
    void SetAllowRationals(bool value);
    void SetSplitPeriodicFaces(bool value);
    void SetSplitClosedFaces(bool split, bool onlyAnalytics);
    void SetSplitAllPeriodicSurfaces(bool split, bool onlyForSheetBodies);
    void SetSplitClosedEdges(bool value);
    void SetSplitAllPeriodicCurves(bool value);
    void SetSplitEdgesCrossingSeams(bool value);
    void SetSplitEdgesAtPoles(bool value);
    void SetUnzipNonmanifold(bool value);
    void SetRemoveDoubleCoedgesOnSameFace(bool value);
    void SetRemoveTopologyReversal(bool value);
    void SetRemoveSurfaceReversal(bool value);
    void SetMakeTolerance(bool value);
    void SetMakeSurfaceRightHanded(bool value);
    void SetAddPcurvesToAnalytics(bool value);
    void SetMarkInvertedFaces(bool value);
    void SetAllowRevolvedSurfaces(bool allow, bool onlySheetBodies);
    void SetConvertTorusesToRevolvedSurfaces(bool convert, bool onlyInSolid);
    void SetConvertHollowSurfacesToRevolvedSurfaces(bool value);
    void SetAddOuterLoopToSpheresTori(bool value);
    void SetAdjustFacesCrossingSeams(bool value);
    void SetDegree(int32_t degree);
    void SetConvertAnalyticICurveToNurbs(bool value);
    // Also marks the option as set.
    void SetConvertStraightICurveToNurbs(bool value);
    // Also marks the option as set.
    void SetConvertEllipseICurveToNurbs(bool convert, bool onlyNonCircular);
    void SetApproximateKirmBodyToSourceTolerance(bool value);
    // Choose whose default governs, without touching the option itself.
    void SetConvertEllipseToNurbsType(ApproxDefaultSettingEnum value);
    void SetConvertStraightToNurbsType(ApproxDefaultSettingEnum value);
};

}  // namespace Zel
