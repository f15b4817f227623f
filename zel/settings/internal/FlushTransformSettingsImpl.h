// The record of FlushTransformSettings: its fields in declaration order with
// their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/FlushTransformSettings.h"

// clang-format off
#define ZEL_FLUSH_TRANSFORM_SETTINGS_FIELDS(X)                                         \
    X(flushInstanceScale, bool, false, NoMarker)                                       \
    X(flushGeometryContainerTransform, bool, false, NoMarker)                          \
    X(flushLeafGeometryTransform, bool, false, NoMarker)                               \
    X(flushInstanceMirroredTransform, bool, false, NoMarker)                           \
    X(flushInstanceShearTransform, bool, false, NoMarker)                              \
    X(flushLeafGeometryMirrorTransform, bool, false, NoMarker)                         \
    X(flushLeafGeometryShearTransform, bool, false, NoMarker)                          \
    X(flushNonAffineTransformFromNonLeafInstance, bool, false, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(FlushTransformSettingsImpl, ZEL_FLUSH_TRANSFORM_SETTINGS_FIELDS);

}  // namespace Zel
