// The record of KirmConversionSettings: its fields in declaration order with
// their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/KirmConversionSettings.h"

// clang-format off
#define ZEL_KIRM_CONVERSION_SETTINGS_FIELDS(X)                                         \
    X(disableSimplification, bool, false, NoMarker)                                    \
    X(disableHealing, bool, false, NoMarker)                                           \
    X(mergeFaces, bool, true, NoMarker)                                                \
    X(addEntityAttributes, bool, false, NoMarker)                                      \
    X(preserveSurfaceParam, bool, false, NoMarker)                                     \
    X(disableEdgeSplitAndMerge, bool, false, NoMarker)                                 \
    X(allowBlendSurfaceCreation, bool, false, NoMarker)                                \
    X(disableFaceSplitAndMerge, bool, false, NoMarker)                                 \
    X(convertLines, bool, true, NoMarker)                                              \
    X(convertRays, bool, true, NoMarker)                                               \
    X(convertPolylines, bool, true, NoMarker)                                          \
    X(convertEllipses, bool, true, NoMarker)                                           \
    X(convertComposites, bool, true, NoMarker)                                         \
    X(convertNurbsCurves, bool, true, NoMarker)                                        \
    X(preserveCurveParam, bool, false, NoMarker)                                       \
    X(removeSliverFaces, bool, false, NoMarker)                                        \
    X(sliverFaceTolerance, double, -1.0, NoMarker)                                     \
    X(generateEdgeCurveWithTighterTolerance, bool, false, NoMarker)                    \
    X(repairSAT7KirmBrep, bool, false, NoMarker)                                       \
    X(lightweightKirmBody, bool, false, NoMarker)                                      \
    X(splitCompositeAndPolylineCurvesForProceduralGeometry, bool, true, NoMarker)
// clang-format on

namespace Zel {

// Expands the conversion table into a record of switches plus one number, sliverFaceTolerance,
// which starts at -1.0 beside a false removeSliverFaces. The switches do not share one polarity:
// the disable fields start false, while mergeFaces, the six curve-kind convert fields and
// splitCompositeAndPolylineCurvesForProceduralGeometry start true, so a zero-filled record is not
// a default one. No row has a marker, so setting mergeFaces to true leaves the same state as never
// touching it. ModelingServiceSettingsImpl starts with an object of the editable twin already
// made, so these defaults are present there without a request.
ZEL_SETTINGS_RECORD(KirmConversionSettingsImpl, ZEL_KIRM_CONVERSION_SETTINGS_FIELDS);

}  // namespace Zel
