// The record of IncrementalUpdateGranularitySettings (name, type, default,
// "was set" marker).
#pragma once

#include <cstdint>

#include "zel/settings/IncrementalUpdateGranularitySettings.h"

// clang-format off
#define ZEL_INCREMENTAL_UPDATE_GRANULARITY_SETTINGS_FIELDS(X)                          \
    X(granularity, uint16_t, kIncrementalUpdateGranularity_Object, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(IncrementalUpdateGranularitySettingsImpl, ZEL_INCREMENTAL_UPDATE_GRANULARITY_SETTINGS_FIELDS);

}  // namespace Zel
