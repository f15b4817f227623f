// The record of FacetedBrepServiceSettings: its fields in declaration order
// with their defaults (name, type, default, "was set" marker).
#pragma once

#include "zel/settings/FacetedBrepServiceSettings.h"

// clang-format off
#define ZEL_FACETED_BREP_SERVICE_SETTINGS_FIELDS(X)                                    \
    X(sourceFacetedBrepConvertType, FacetedBrepConvertTypeEnum, FacetedBrepConvertTypeEnum_ToKirm, NoMarker) \
    X(meshToFacetedBrep, bool, false, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(FacetedBrepServiceSettingsImpl, ZEL_FACETED_BREP_SERVICE_SETTINGS_FIELDS);

}  // namespace Zel
