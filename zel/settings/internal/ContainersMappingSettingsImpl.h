// The record of ContainersMappingSettings: its fields in declaration order
// with their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/ContainersMappingSettings.h"

// clang-format off
#define ZEL_CONTAINERS_MAPPING_SETTINGS_FIELDS(X)                                              \
    X(mappingType, ContainersMappingEnum, ContainersMappingType_GeometricSetToLayer, NoMarker) \
    X(ignoreEmptyContainers, bool, true, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(ContainersMappingSettingsImpl, ZEL_CONTAINERS_MAPPING_SETTINGS_FIELDS);

}  // namespace Zel
