// The record of KirmApproximationSettings: its fields in declaration order
// with their defaults (name, type, default, "was set" marker). A field with a
// marker counts as chosen once its marker is true, whatever its value.
#pragma once

#include <cstdint>

#include "zel/settings/KirmApproximationSettings.h"

// clang-format off
#define ZEL_KIRM_APPROXIMATION_SETTINGS_FIELDS(X)                                                                      \
    X(approxForSATVersion, int32_t, 0, isApproxForSATVersionSet)                                                      \
    X(preserveOffsetSurfaces, KirmApproximationSettings::BodyTypeToPreserveEnum,                                       \
      KirmApproximationSettings::BodyTypeToPreserve_None, NoMarker)                                                    \
    X(preserveRevolvedSurfaces, KirmApproximationSettings::BodyTypeToPreserveEnum,                                     \
      KirmApproximationSettings::BodyTypeToPreserve_None, NoMarker)                                                    \
    X(preserveParameterSpaceCurves, bool, false, NoMarker)                                                             \
    X(separation, double, 0.001, NoMarker)                                                                             \
    X(measureTolerances, bool, true, NoMarker)                                                                         \
    X(measureNormalAtBoundary, bool, true, NoMarker)                                                                   \
    X(trimEdges, bool, false, NoMarker)                                                                                \
    X(trimAllFaces, bool, false, NoMarker)                                                                             \
    X(trimApproximatedFaces, bool, true, NoMarker)                                                                     \
    X(convertPlanesToNurbs, bool, false, NoMarker)                                                                     \
    X(convertSpheresToNurbs, bool, false, NoMarker)                                                                    \
    X(convertConesToNurbs, bool, false, NoMarker)                                                                      \
    X(convertOnlyEllipticalCones, bool, false, NoMarker)                                                               \
    X(convertTorusesToNurbs, bool, false, NoMarker)                                                                    \
    X(convertOnlyDoughnutTori, bool, false, NoMarker)                                                                  \
    X(convertOnlyVortexTori, bool, false, NoMarker)                                                                    \
    X(convertOnlyAppleTori, bool, false, NoMarker)                                                                     \
    X(convertOnlyLemonTori, bool, false, NoMarker)                                                                     \
    X(convertAnalyticsToNurbs, bool, false, NoMarker)                                                                  \
    X(convertAnalyticsOnlyInSolidBodies, bool, false, NoMarker)                                                        \
    X(convertAnalyticsOnlyInSheetBodies, bool, false, NoMarker)                                                        \
    X(convertStraightsToNurbs, bool, false, NoMarker)                                                                  \
    X(convertEllipsesToNurbs, bool, false, NoMarker)                                                                   \
    X(convertOnlyNonCircularEllipses, bool, false, NoMarker)                                                           \
    X(allowRationals, bool, true, NoMarker)                                                                            \
    X(splitPeriodicFaces, bool, false, NoMarker)                                                                       \
    X(splitClosedFaces, bool, false, NoMarker)                                                                         \
    X(splitOnlyAnalytics, bool, false, NoMarker)                                                                       \
    X(splitAllPeriodicSurfaces, bool, false, NoMarker)                                                                 \
    X(splitAllPeriodicSurfacesOnlyForSheetBodies, bool, false, NoMarker)                                               \
    X(splitClosedEdges, bool, false, NoMarker)                                                                         \
    X(splitAllPeriodicCurves, bool, false, NoMarker)                                                                   \
    X(splitEdgesCrossingSeams, bool, false, NoMarker)                                                                  \
    X(splitEdgesAtPoles, bool, false, NoMarker)                                                                        \
    X(unzipNonmanifold, bool, false, NoMarker)                                                                         \
    X(removeDoubleCoedgesOnSameFace, bool, false, NoMarker)                                                            \
    X(removeTopologyReversal, bool, false, NoMarker)                                                                   \
    X(removeSurfaceReversal, bool, false, NoMarker)                                                                    \
    X(makeTolerance, bool, true, NoMarker)                                                                             \
    X(makeSurfaceRightHanded, bool, false, NoMarker)                                                                   \
    X(addPcurvesToAnalytics, bool, false, NoMarker)                                                                    \
    X(markInvertedFaces, bool, false, NoMarker)                                                                        \
    X(allowRevolvedSurfaces, bool, false, NoMarker)                                                                    \
    X(allowOnlySheetBodyToRevolvedSurfaces, bool, false, NoMarker)                                                     \
    X(convertTorusesToRevolvedSurfaces, bool, false, NoMarker)                                                         \
    X(convertTorusesToRevolvedSurfacesOnlyInSolid, bool, false, NoMarker)                                              \
    X(convertHollowSurfacesToRevolvedSurfaces, bool, false, NoMarker)                                                  \
    X(addOuterLoopToSpheresTori, bool, false, NoMarker)                                                                \
    X(adjustFacesCrossingSeams, bool, false, NoMarker)                                                                 \
    X(degree, int32_t, -1, NoMarker)                                                                                   \
    X(convertAnalyticICurveToNurbs, bool, false, NoMarker)                                                             \
    X(convertStraightICurveToNurbs, bool, false, isConvertStraightICurveToNurbsSet)                                   \
    X(isConvertStraightICurveToNurbsSet, bool, false, NoMarker)                                                        \
    X(isConvertEllipseICurveToNurbsSet, bool, false, NoMarker)                                                         \
    X(convertEllipseICurveToNurbs, bool, false, isConvertEllipseICurveToNurbsSet)                                     \
    X(convertOnlyNonCircularEllipseICurves, bool, false, isConvertEllipseICurveToNurbsSet)                            \
    X(approximateKirmBodyToSourceTolerance, bool, false, NoMarker)                                                     \
    X(isApproxForSATVersionSet, bool, false, NoMarker)                                                                 \
    X(convertEllipseToNurbsType, KirmApproximationSettings::ApproxDefaultSettingEnum,                                  \
      KirmApproximationSettings::ApproxDefaultSetting_Kirm, NoMarker)                                                  \
    X(convertStraightToNurbsType, KirmApproximationSettings::ApproxDefaultSettingEnum,                                 \
      KirmApproximationSettings::ApproxDefaultSetting_Kirm, NoMarker)
// clang-format on

namespace Zel {

// Expands the approximation table into a record whose untouched state is mostly false switches,
// with five true: measureTolerances, measureNormalAtBoundary, trimApproximatedFaces,
// allowRationals and makeTolerance. Markers are ordinary bool rows of the same table, so their
// names must match the fourth column exactly. They tell a chosen value from an equal default:
// approxForSATVersion 0 with isApproxForSATVersionSet false is untouched, while 0 with true is a
// choice of 0. convertEllipseICurveToNurbs and convertOnlyNonCircularEllipseICurves share one
// marker, so raising it for either marks both as chosen. Fields with NoMarker, such as separation
// at 0.001 or degree at -1, keep no such trace.
ZEL_SETTINGS_RECORD(KirmApproximationSettingsImpl, ZEL_KIRM_APPROXIMATION_SETTINGS_FIELDS);

}  // namespace Zel
