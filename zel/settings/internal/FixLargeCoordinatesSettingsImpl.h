// The record of FixLargeCoordinatesSettings: its fields in declaration order
// with their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/geometry/Vector.h"
#include "zel/settings/FixLargeCoordinatesSettings.h"

// clang-format off
#define ZEL_FIX_LARGE_COORDINATES_SETTINGS_FIELDS(X)                                   \
    X(suggestedOffset, Vector, Vector(), NoMarker)                                     \
    X(suggestedOffsetUnit, UnitTypeEnum, kUnitType_Null, NoMarker)                     \
    X(appliedOffset, Vector, Vector(), NoMarker)                                       \
    X(appliedOffsetUnit, UnitTypeEnum, kUnitType_Null, NoMarker)                       \
    X(fixType, FixLargeCoordinateTypeEnum, kGlobalAndLocalLargeCoordinates, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(FixLargeCoordinatesSettingsImpl, ZEL_FIX_LARGE_COORDINATES_SETTINGS_FIELDS);

}  // namespace Zel
