// When and into what polygon meshes are turned into B-reps: meshes of at
// least the threshold's number of polygons (5000 by default) become B-reps
// or faceted B-reps.
//
//   EditablePolygonMeshToBRepConversionSettings conversion;
//   conversion.SetPolygonCountConversionThreshold(0);
//   uint64_t threshold = 42;
//   conversion.PolygonCountConversionThreshold(threshold);   // kIsValueSpecified_No, still 42
//
// A threshold of 0 means none is given.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

struct PolygonMeshToBRepConversionSettingsImpl;

class ZEL_API PolygonMeshToBRepConversionSettings {
public:
    // Nested: FacetedBrepConvertSettings uses the same value names with other
    // numbers.
    enum MeshToBrepOptionEnum : int32_t {
        kToBrep = 0,
        kToFacetedBrep = 1,
    };

    virtual ~PolygonMeshToBRepConversionSettings();

    IsValueSpecifiedEnum PolygonCountConversionThreshold(uint64_t& threshold);
    MeshToBrepOptionEnum BrepType();

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(PolygonMeshToBRepConversionSettings);
    // A copy of *other; throws GeneralException when other is null.
    explicit PolygonMeshToBRepConversionSettings(const PolygonMeshToBRepConversionSettings* other);

private:
    ZEL_SETTINGS_RECORD_MEMBER(PolygonMeshToBRepConversionSettingsImpl, EditablePolygonMeshToBRepConversionSettings);
};

class ZEL_API EditablePolygonMeshToBRepConversionSettings : public PolygonMeshToBRepConversionSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditablePolygonMeshToBRepConversionSettings);
    // A copy of *other; throws GeneralException when other is null.
    explicit EditablePolygonMeshToBRepConversionSettings(const PolygonMeshToBRepConversionSettings* other);
    ~EditablePolygonMeshToBRepConversionSettings() override;

    // Stores any count. Counts above 500000 are far beyond what a conversion
    // handles well; they are kept all the same.
    void SetPolygonCountConversionThreshold(uint64_t threshold);
    void SetBrepType(MeshToBrepOptionEnum value);
};

}  // namespace Zel
