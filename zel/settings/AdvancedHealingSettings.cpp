/*
 * Defines a readable settings class and its editable derived class through the shared settings
 * macros, over one record type.
 */
#include "zel/settings/AdvancedHealingSettings.h"

#include "zel/settings/internal/AdvancedHealingSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(AdvancedHealingSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableAdvancedHealingSettings);

// Binds the class pair once; the getter belongs to the base, the setter to the editable class.
#define ZEL_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS(AdvancedHealingSettings, EditableAdvancedHealingSettings, Getter, Setter, member)

ZEL_ACCESSORS(FixSurfaceLoopOrientations, SetFixSurfaceLoopOrientations, fixSurfaceLoopOrientations)
ZEL_ACCESSORS(SeparateIntersectingLumps, SetSeparateIntersectingLumps, separateIntersectingLumps)

#undef ZEL_ACCESSORS

}  // namespace Zel
