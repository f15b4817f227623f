// The record of FacetedBrepConvertSettings: its fields in declaration order
// with their defaults (name, type, default, "was set" marker). The threshold
// is optional: no value until one is set.
#pragma once

#include <cstdint>
#include <optional>

#include "zel/settings/FacetedBrepConvertSettings.h"

// clang-format off
#define ZEL_FACETED_BREP_CONVERT_SETTINGS_FIELDS(X)                                    \
    X(sourceFacetedBrepConvertOption, FacetedBrepConvertSettings::FacetedBrepConvertOptionEnum, \
      FacetedBrepConvertSettings::kToKirm, NoMarker)                                   \
    X(faceCountThreshold, std::optional<uint64_t>, std::nullopt, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(FacetedBrepConvertSettingsImpl, ZEL_FACETED_BREP_CONVERT_SETTINGS_FIELDS);

}  // namespace Zel
