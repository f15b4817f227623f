// The record of PhantomPartSettings: its fields in declaration order with
// their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/PhantomPartSettings.h"

// clang-format off
#define ZEL_PHANTOM_PART_SETTINGS_FIELDS(X)                                            \
    X(excludeWorkFeatures, bool, false, NoMarker)                                      \
    X(excludeCurves, bool, false, NoMarker)                                            \
    X(excludePoints, bool, false, NoMarker)                                            \
    X(excludePolygonMeshes, bool, false, NoMarker)                                     \
    X(excludeSketches, bool, false, NoMarker)                                          \
    X(excludeSolidBodies, bool, false, NoMarker)                                       \
    X(excludeSheetBodies, bool, false, NoMarker)                                       \
    X(excludeWireBodies, bool, false, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(PhantomPartSettingsImpl, ZEL_PHANTOM_PART_SETTINGS_FIELDS);

}  // namespace Zel
