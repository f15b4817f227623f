// The record of MixedObjectDispatchOrderSettings: its fields in declaration
// order with their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/MixedObjectDispatchOrderSettings.h"

// clang-format off
#define ZEL_MIXED_OBJECT_DISPATCH_ORDER_SETTINGS_FIELDS(X)                                              \
    X(fileLevel, ObjectDispatchOrderTypeEnum, ObjectDispatchOrderType_BottomUp, NoMarker)               \
    X(componentLevel, ObjectDispatchOrderTypeEnum, ObjectDispatchOrderType_BottomUp, NoMarker)          \
    X(instanceLevel, ObjectDispatchOrderTypeEnum, ObjectDispatchOrderType_BottomUp, NoMarker)           \
    X(geometricContainerLevel, ObjectDispatchOrderTypeEnum, ObjectDispatchOrderType_BottomUp, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(MixedObjectDispatchOrderSettingsImpl, ZEL_MIXED_OBJECT_DISPATCH_ORDER_SETTINGS_FIELDS);

}  // namespace Zel
