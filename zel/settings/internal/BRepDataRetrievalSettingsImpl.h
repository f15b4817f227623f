// The record of BRepDataRetrievalSettings: its fields in declaration order
// with their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/BRepDataRetrievalSettings.h"

// clang-format off
#define ZEL_BREP_DATA_RETRIEVAL_SETTINGS_FIELDS(X)                                     \
    X(wantShellTypeInfo, bool, false, NoMarker)                                        \
    X(wantLoopTypeInfo, bool, false, NoMarker)                                         \
    X(convertTorusWithPolesToRevolvedSurface, bool, true, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(BRepDataRetrievalSettingsImpl, ZEL_BREP_DATA_RETRIEVAL_SETTINGS_FIELDS);

}  // namespace Zel
