#include "zel/settings/FacetedBrepServiceSettings.h"

#include "zel/settings/FacetedBrepServiceSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(FacetedBrepServiceSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableFacetedBrepServiceSettings);

FacetedBrepServiceSettings::FacetedBrepServiceSettings(const FacetedBrepServiceSettings* other)
    : m_d(internal::SettingsSource(other).m_d)
{
}

EditableFacetedBrepServiceSettings::EditableFacetedBrepServiceSettings(const FacetedBrepServiceSettings* other)
    : FacetedBrepServiceSettings(other)
{
}

ZEL_SETTINGS_ACCESSORS_NONCONST(FacetedBrepServiceSettings, EditableFacetedBrepServiceSettings,
                                SourceFacetedBrepConvertType, SetSourceFacetedBrepConvertType,
                                sourceFacetedBrepConvertType)
ZEL_SETTINGS_ACCESSORS(FacetedBrepServiceSettings, EditableFacetedBrepServiceSettings, MeshToFacetedBrep,
                       SetMeshToFacetedBrep, meshToFacetedBrep)

}  // namespace Zel
