// The record of AdvancedHealingSettings: its fields in declaration order with
// their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/AdvancedHealingSettings.h"

// clang-format off
#define ZEL_ADVANCED_HEALING_SETTINGS_FIELDS(X)                                        \
    X(fixSurfaceLoopOrientations, bool, false, NoMarker)                               \
    X(separateIntersectingLumps, bool, false, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(AdvancedHealingSettingsImpl, ZEL_ADVANCED_HEALING_SETTINGS_FIELDS);

}  // namespace Zel
