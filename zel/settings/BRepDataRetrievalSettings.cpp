/*
 * Defines the B-rep retrieval settings and their editable derived class, both working on one
 * record declared in the internal header.
 */
#include "zel/settings/BRepDataRetrievalSettings.h"

#include "zel/settings/internal/BRepDataRetrievalSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(BRepDataRetrievalSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableBRepDataRetrievalSettings);

#define ZEL_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS(BRepDataRetrievalSettings, EditableBRepDataRetrievalSettings, Getter, Setter, member)

// The arguments are getter, setter and record member; a new flag needs its declarations in both
// classes as well.
ZEL_ACCESSORS(WantShellTypeInfo, SetWantShellTypeInfo, wantShellTypeInfo)
ZEL_ACCESSORS(WantLoopTypeInfo, SetWantLoopTypeInfo, wantLoopTypeInfo)
ZEL_ACCESSORS(ConvertTorusWithPolesToRevolvedSurface, SetConvertTorusWithPolesToRevolvedSurface,
              convertTorusWithPolesToRevolvedSurface)

#undef ZEL_ACCESSORS

}  // namespace Zel
