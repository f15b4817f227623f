// The record of StitchSettings: its fields in declaration order with their
// defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/StitchSettings.h"

// clang-format off
#define ZEL_STITCH_SETTINGS_FIELDS(X)                                                  \
    X(tolerance, double, 0.1, NoMarker)                                                \
    X(separateSurfacesByStyle, bool, false, NoMarker)                                  \
    X(separateSurfacesByLayer, bool, false, NoMarker)                                  \
    X(separateSurfacesByGroup, bool, false, NoMarker)                                  \
    X(separateSurfacesByGeometricSet, bool, false, NoMarker)                           \
    X(retainOriginalBrepsAfterStitch, bool, false, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(StitchSettingsImpl, ZEL_STITCH_SETTINGS_FIELDS);

}  // namespace Zel
