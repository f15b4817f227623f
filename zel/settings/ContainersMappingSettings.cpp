/*
 * Builds a read-only settings class and its editable twin from the shared settings macros, each
 * accessor line tying a getter and a setter to one field.
 */
#include "zel/settings/ContainersMappingSettings.h"

#include "zel/settings/internal/ContainersMappingSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(ContainersMappingSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableContainersMappingSettings);

// ContainersMappingType is declared without const, so its definition needs the NONCONST variant to
// match.
ZEL_SETTINGS_ACCESSORS_NONCONST(ContainersMappingSettings, EditableContainersMappingSettings, ContainersMappingType,
                                SetContainersMappingType, mappingType)
ZEL_SETTINGS_ACCESSORS(ContainersMappingSettings, EditableContainersMappingSettings, IgnoreEmptyContainers,
                       SetIgnoreEmptyContainers, ignoreEmptyContainers)

}  // namespace Zel
