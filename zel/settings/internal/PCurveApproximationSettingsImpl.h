// The record of PCurveApproximationSettings: its fields in declaration order
// with their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/PCurveApproximationSettings.h"

// clang-format off
#define ZEL_PCURVE_APPROXIMATION_SETTINGS_FIELDS(X)                                    \
    X(fitPCurvesToSourceTolerance, bool, false, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(PCurveApproximationSettingsImpl, ZEL_PCURVE_APPROXIMATION_SETTINGS_FIELDS);

}  // namespace Zel
