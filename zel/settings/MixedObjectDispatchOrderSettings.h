// In which order objects of mixed kinds are handed to the consumer at each
// level of the model: in files, components, instances and geometric
// containers. Bottom-up at every level by default.
//
//   EditableMixedObjectDispatchOrderSettings order;
//   order.SetAllLevelDispatchOrderType(ObjectDispatchOrderType_TopDown);
//   order.SetInstanceLeveleDispatchOrderType(ObjectDispatchOrderType_BottomUp);
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

enum ObjectDispatchOrderTypeEnum : int32_t {
    ObjectDispatchOrderType_BottomUp = 0,
    ObjectDispatchOrderType_ConsistentBottomUp = 1,
    ObjectDispatchOrderType_TopDown = 2,
    ObjectDispatchOrderType_ConsistentTopDown = 3,
};

struct MixedObjectDispatchOrderSettingsImpl;

class ZEL_API MixedObjectDispatchOrderSettings {
public:
    virtual ~MixedObjectDispatchOrderSettings();

    ObjectDispatchOrderTypeEnum FileLevelDispatchOrderType();
    ObjectDispatchOrderTypeEnum ComponentLevelDispatchOrderType();
    ObjectDispatchOrderTypeEnum InstanceLeveleDispatchOrderType();
    ObjectDispatchOrderTypeEnum GeometricContainerLevelDispatchOrderType();

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(MixedObjectDispatchOrderSettings);

private:
    ZEL_SETTINGS_RECORD_MEMBER(MixedObjectDispatchOrderSettingsImpl, EditableMixedObjectDispatchOrderSettings);
};

class ZEL_API EditableMixedObjectDispatchOrderSettings : public MixedObjectDispatchOrderSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableMixedObjectDispatchOrderSettings);
    ~EditableMixedObjectDispatchOrderSettings() override;

    void SetFileLevelDispatchOrderType(ObjectDispatchOrderTypeEnum value);
    void SetComponentLevelDispatchOrderType(ObjectDispatchOrderTypeEnum value);
    void SetInstanceLeveleDispatchOrderType(ObjectDispatchOrderTypeEnum value);
    void SetGeometricContainerLevelDispatchOrderType(ObjectDispatchOrderTypeEnum value);
    // The same order at all four levels.
    void SetAllLevelDispatchOrderType(ObjectDispatchOrderTypeEnum value);
};

}  // namespace Zel
