// The record of FlattenSettings: its fields in declaration order with their
// defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/FlattenSettings.h"

// clang-format off
#define ZEL_FLATTEN_SETTINGS_FIELDS(X)                                                           \
    X(flattenAssembly, bool, false, NoMarker)                                                    \
    X(flattenGeometryContainer, bool, false, NoMarker)                                           \
    X(assemblyFlattenType, FlattenSettings::AssemblyFlattenEnum, FlattenSettings::AssemblyFlatten_OneFile, NoMarker) \
    X(attachOccurrenceInfoToBody, bool, false, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(FlattenSettingsImpl, ZEL_FLATTEN_SETTINGS_FIELDS);

}  // namespace Zel
