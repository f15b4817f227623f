// The record of KirmTessellationSettings: its fields in declaration order
// with their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/KirmTessellationSettings.h"

// clang-format off
#define ZEL_KIRM_TESSELLATION_SETTINGS_FIELDS(X)                                       \
    X(quadDominant, bool, false, NoMarker)                                             \
    X(surfaceTolerance, double, -1.0, NoMarker)                                        \
    X(normalTolerance, double, -1.0, NoMarker)                                         \
    X(maxEdgeLength, double, -1.0, NoMarker)                                           \
    X(gridAspectRatio, double, -1.0, NoMarker)                                         \
    X(surfaceToleranceIsRelative, bool, false, NoMarker)                               \
    X(maxEdgeLengthIsRelative, bool, false, NoMarker)                                  \
    X(faceMeshSegment, bool, false, NoMarker)                                          \
    X(edgeSegment, bool, false, NoMarker)                                              \
    X(tessellateKirmCurves, bool, false, NoMarker)                                     \
    X(curveTolerance, double, -1.0, NoMarker)                                          \
    X(curveToleranceIsRelative, bool, false, NoMarker)                                 \
    X(smoothing, bool, false, NoMarker)                                                \
    X(useZelBrep, bool, false, NoMarker)
// clang-format on

namespace Zel {

// Expands the tessellation table into a record where each switch starts false and each of the five
// doubles starts at -1.0. With no markers, that negative number is the only trace of an untouched
// limit: storing 0.0 differs from the default, storing -1.0 does not. The relative flags for
// surfaceTolerance, maxEdgeLength and curveTolerance are separate fields, so a value and its flag
// have to be kept in step by whoever writes them; normalTolerance and gridAspectRatio have no such
// flag. ModelingServiceSettingsImpl starts without a tessellation object, so these defaults appear
// there only once one is made.
ZEL_SETTINGS_RECORD(KirmTessellationSettingsImpl, ZEL_KIRM_TESSELLATION_SETTINGS_FIELDS);

}  // namespace Zel
