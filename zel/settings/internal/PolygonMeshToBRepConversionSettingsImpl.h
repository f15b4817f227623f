// The record of PolygonMeshToBRepConversionSettings: its fields in
// declaration order with their defaults (name, type, default, "was set"
// marker).
#pragma once

#include <cstdint>

#include "zel/settings/PolygonMeshToBRepConversionSettings.h"

// clang-format off
#define ZEL_POLYGON_MESH_TO_BREP_CONVERSION_SETTINGS_FIELDS(X)                         \
    X(polygonCountConversionThreshold, uint64_t, 5000, NoMarker)                       \
    X(brepType, PolygonMeshToBRepConversionSettings::MeshToBrepOptionEnum,             \
      PolygonMeshToBRepConversionSettings::kToBrep, NoMarker)
// clang-format on

namespace Zel {

ZEL_SETTINGS_RECORD(PolygonMeshToBRepConversionSettingsImpl, ZEL_POLYGON_MESH_TO_BREP_CONVERSION_SETTINGS_FIELDS);

}  // namespace Zel
