/*
 * Implements a target type and a polygon count over one record. A stored count of 0 stands for
 * none given, so getter and setter need no separate flag for it.
 */
#include "zel/settings/PolygonMeshToBRepConversionSettings.h"

#include "zel/settings/internal/PolygonMeshToBRepConversionSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(PolygonMeshToBRepConversionSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditablePolygonMeshToBRepConversionSettings);

ZEL_DEFINE_SETTINGS_COPY_FROM_POINTER(PolygonMeshToBRepConversionSettings, EditablePolygonMeshToBRepConversionSettings)

ZEL_SETTINGS_ACCESSORS_NONCONST(PolygonMeshToBRepConversionSettings, EditablePolygonMeshToBRepConversionSettings,
                                BrepType, SetBrepType, brepType)

IsValueSpecifiedEnum PolygonMeshToBRepConversionSettings::PolygonCountConversionThreshold(uint64_t& threshold)
{
    // Leaves the caller's variable alone, so it may hold a fallback beforehand.
    if (m_d->polygonCountConversionThreshold == 0) {
        return kIsValueSpecified_No;
    }
    threshold = m_d->polygonCountConversionThreshold;
    return kIsValueSpecified_Yes;
}

void EditablePolygonMeshToBRepConversionSettings::SetPolygonCountConversionThreshold(uint64_t threshold)
{
    // Storing 0 takes the count away again.
    m_d->polygonCountConversionThreshold = threshold;
}

}  // namespace Zel
