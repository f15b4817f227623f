/*
 * Keeps a conversion option and a face-count threshold that may be absent; the threshold accessors
 * are written by hand because the getter must also report whether a value was given.
 */
#include "zel/settings/FacetedBrepConvertSettings.h"

#include "zel/settings/internal/FacetedBrepConvertSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(FacetedBrepConvertSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableFacetedBrepConvertSettings);

ZEL_DEFINE_SETTINGS_COPY_FROM_POINTER(FacetedBrepConvertSettings, EditableFacetedBrepConvertSettings)

ZEL_SETTINGS_ACCESSORS_NONCONST(FacetedBrepConvertSettings, EditableFacetedBrepConvertSettings,
                                SourceFacetedBrepConvertOption, SetSourceFacetedBrepConvertOption,
                                sourceFacetedBrepConvertOption)

IsValueSpecifiedEnum FacetedBrepConvertSettings::FacetedBrepFaceCountThreshold(uint64_t& threshold)
{
    // Presence is tested, not the number, so a stored 0 still answers Yes. When nothing was given,
    // the caller's variable keeps its old content.
    if (!m_d->faceCountThreshold) {
        return kIsValueSpecified_No;
    }
    threshold = *m_d->faceCountThreshold;
    return kIsValueSpecified_Yes;
}

void EditableFacetedBrepConvertSettings::SetFacetedBrepFaceCountThreshold(uint64_t threshold)
{
    m_d->faceCountThreshold = threshold;
}

}  // namespace Zel
