// The record of UnitScaleSettings: its fields in declaration order with their
// defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/UnitScaleSettings.h"

// clang-format off
#define ZEL_UNIT_SCALE_SETTINGS_FIELDS(X)                                              \
    X(wantUnitScale, bool, false, NoMarker)                                            \
    X(scaleType, UnitScaleTypeEnum, kRootDisplayUnit, NoMarker)                        \
    X(constantTargetUnit, UnitTypeEnum, kUnitType_Centimeter, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(UnitScaleSettingsImpl, ZEL_UNIT_SCALE_SETTINGS_FIELDS);

}  // namespace Zel
