// The record of GeometrySimplificationSettings: its fields in declaration
// order with their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/GeometrySimplificationSettings.h"

// clang-format off
#define ZEL_GEOMETRY_SIMPLIFICATION_SETTINGS_FIELDS(X)                                 \
    X(simplifyToPlane, bool, false, NoMarker)                                          \
    X(simplifyToSphere, bool, false, NoMarker)                                         \
    X(simplifyToCylinder, bool, false, NoMarker)                                       \
    X(simplifyToCone, bool, false, NoMarker)                                           \
    X(simplifyToTorus, bool, false, NoMarker)                                          \
    X(simplifyToExtrudedSurface, bool, false, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(GeometrySimplificationSettingsImpl, ZEL_GEOMETRY_SIMPLIFICATION_SETTINGS_FIELDS);

}  // namespace Zel
