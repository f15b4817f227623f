/*
 * Holds two independent switches, handled by the accessor macros, and a flatten flag that is set
 * and read together with the kind of flattening.
 */
#include "zel/settings/FlattenSettings.h"

#include "zel/settings/internal/FlattenSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(FlattenSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableFlattenSettings);

ZEL_DEFINE_SETTINGS_COPY_FROM_POINTER(FlattenSettings, EditableFlattenSettings)

#define ZEL_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS(FlattenSettings, EditableFlattenSettings, Getter, Setter, member)

ZEL_ACCESSORS(FlattenGeometryContainer, SetFlattenGeometryContainer, flattenGeometryContainer)
ZEL_ACCESSORS(AttachOccurrenceInfoToBody, SetAttachOccurrenceInfoToBody, attachOccurrenceInfoToBody)

#undef ZEL_ACCESSORS

bool FlattenSettings::FlattenAssembly(AssemblyFlattenEnum& flattenType) const
{
    flattenType = m_d->assemblyFlattenType;
    return m_d->flattenAssembly;
}

// Both values are replaced on each call. After SetFlattenAssembly(false, AssemblyFlatten_OneFile),
// FlattenAssembly returns false yet still writes OneFile.
void EditableFlattenSettings::SetFlattenAssembly(bool flatten, AssemblyFlattenEnum flattenType)
{
    m_d->flattenAssembly = flatten;
    m_d->assemblyFlattenType = flattenType;
}

}  // namespace Zel
