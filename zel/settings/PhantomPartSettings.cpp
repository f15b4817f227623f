/*
 * Builds a group of on/off switches and its editable twin from the shared settings macros, where
 * one row ties a getter and a setter to the record member behind both.
 */
#include "zel/settings/PhantomPartSettings.h"

#include "zel/settings/internal/PhantomPartSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(PhantomPartSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditablePhantomPartSettings);

// A null other is refused by SettingsSource before its m_d is read.
PhantomPartSettings::PhantomPartSettings(const PhantomPartSettings* other)
    : m_d(internal::SettingsSource(other).m_d)
{
}

#define ZEL_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS(PhantomPartSettings, EditablePhantomPartSettings, Getter, Setter, member)

// A row with the wrong member would still compile and switch another kind of object.
ZEL_ACCESSORS(ExcludeWorkFeatures, SetExcludeWorkFeatures, excludeWorkFeatures)
ZEL_ACCESSORS(ExcludeCurves, SetExcludeCurves, excludeCurves)
ZEL_ACCESSORS(ExcludePoints, SetExcludePoints, excludePoints)
ZEL_ACCESSORS(ExcludePolygonMeshes, SetExcludePolygonMeshes, excludePolygonMeshes)
ZEL_ACCESSORS(ExcludeSketches, SetExcludeSketches, excludeSketches)
ZEL_ACCESSORS(ExcludeSolidBodies, SetExcludeSolidBodies, excludeSolidBodies)
ZEL_ACCESSORS(ExcludeSheetBodies, SetExcludeSheetBodies, excludeSheetBodies)
ZEL_ACCESSORS(ExcludeWireBodies, SetExcludeWireBodies, excludeWireBodies)

#undef ZEL_ACCESSORS

}  // namespace Zel
