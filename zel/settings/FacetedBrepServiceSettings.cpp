/*
 * Defines the service settings pair wholly through the shared macros, with one enum and one switch
 * as its fields.
 */
#include "zel/settings/FacetedBrepServiceSettings.h"

#include "zel/settings/internal/FacetedBrepServiceSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(FacetedBrepServiceSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableFacetedBrepServiceSettings);

// Both pointer constructors take the read-only type, so an editable object can be made from either
// class.
ZEL_DEFINE_SETTINGS_COPY_FROM_POINTER(FacetedBrepServiceSettings, EditableFacetedBrepServiceSettings)

ZEL_SETTINGS_ACCESSORS_NONCONST(FacetedBrepServiceSettings, EditableFacetedBrepServiceSettings,
                                SourceFacetedBrepConvertType, SetSourceFacetedBrepConvertType,
                                sourceFacetedBrepConvertType)
ZEL_SETTINGS_ACCESSORS(FacetedBrepServiceSettings, EditableFacetedBrepServiceSettings, MeshToFacetedBrep,
                       SetMeshToFacetedBrep, meshToFacetedBrep)

}  // namespace Zel
