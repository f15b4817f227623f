/*
 * Keeps one dispatch order per model level in a record that the read-only class queries and the
 * editable subclass changes, either level by level or for all levels at once.
 */
#include "zel/settings/MixedObjectDispatchOrderSettings.h"

#include "zel/settings/internal/MixedObjectDispatchOrderSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(MixedObjectDispatchOrderSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableMixedObjectDispatchOrderSettings);

// The header declares these getters without const, hence the non-const variant; calling them takes
// a non-const object.
#define ZEL_ACCESSORS(Getter, Setter, member)                                                          \
    ZEL_SETTINGS_ACCESSORS_NONCONST(MixedObjectDispatchOrderSettings, EditableMixedObjectDispatchOrderSettings, \
                                    Getter, Setter, member)

ZEL_ACCESSORS(FileLevelDispatchOrderType, SetFileLevelDispatchOrderType, fileLevel)
ZEL_ACCESSORS(ComponentLevelDispatchOrderType, SetComponentLevelDispatchOrderType, componentLevel)
ZEL_ACCESSORS(InstanceLeveleDispatchOrderType, SetInstanceLeveleDispatchOrderType, instanceLevel)
ZEL_ACCESSORS(GeometricContainerLevelDispatchOrderType, SetGeometricContainerLevelDispatchOrderType,
              geometricContainerLevel)

#undef ZEL_ACCESSORS

void EditableMixedObjectDispatchOrderSettings::SetAllLevelDispatchOrderType(ObjectDispatchOrderTypeEnum value)
{
    // Overwrites orders set for single levels, so exceptions have to be set after this call.
    m_d->fileLevel = m_d->componentLevel = m_d->instanceLevel = m_d->geometricContainerLevel = value;
}

}  // namespace Zel
