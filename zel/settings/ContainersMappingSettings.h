// How layers, groups and geometric sets of the source are mapped onto each
// other in the target, and whether empty containers are left out. By
// default geometric sets become layers and empty containers are ignored.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

enum ContainersMappingEnum : int32_t {
    ContainersMappingType_Undefined = 0,
    ContainersMappingType_LayerToGeometricSet = 1,
    ContainersMappingType_GroupToGeometricSet = 2,
    ContainersMappingType_BothLayerAndGroupToGeometricSet = 3,
    ContainersMappingType_GeometricSetToLayer = 4,
    ContainersMappingType_GeometricSetToGroup = 5,
};

struct ContainersMappingSettingsImpl;

class ZEL_API ContainersMappingSettings {
public:
    virtual ~ContainersMappingSettings();

    ContainersMappingEnum ContainersMappingType();
    bool IgnoreEmptyContainers() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(ContainersMappingSettings);

private:
    ZEL_SETTINGS_RECORD_MEMBER(ContainersMappingSettingsImpl, EditableContainersMappingSettings);
};

class ZEL_API EditableContainersMappingSettings : public ContainersMappingSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableContainersMappingSettings);
    ~EditableContainersMappingSettings() override;

    void SetContainersMappingType(ContainersMappingEnum value);
    void SetIgnoreEmptyContainers(bool value);
};

}  // namespace Zel
