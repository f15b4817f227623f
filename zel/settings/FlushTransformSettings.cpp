/*
 * Defines eight independent switches, each a getter on the read-only class and a setter on the
 * editable twin; setting one changes no other here.
 */
#include "zel/settings/FlushTransformSettings.h"

#include "zel/settings/internal/FlushTransformSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(FlushTransformSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableFlushTransformSettings);

// Fixes the two class names so that each line below gives only what differs. It is undefined after
// the last use, which keeps the short name free for other definitions.
#define ZEL_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS(FlushTransformSettings, EditableFlushTransformSettings, Getter, Setter, member)

// Getter, setter and field on a line must belong together: naming another line's field could still
// compile and would tie two switches to one value.
ZEL_ACCESSORS(FlushInstanceScale, SetFlushInstanceScale, flushInstanceScale)
ZEL_ACCESSORS(FlushGeometryContainerTransform, SetFlushGeometryContainerTransform, flushGeometryContainerTransform)
ZEL_ACCESSORS(FlushLeafGeometryTransform, SetFlushLeafGeometryTransform, flushLeafGeometryTransform)
ZEL_ACCESSORS(FlushInstanceMirroredTransform, SetFlushInstanceMirroredTransform, flushInstanceMirroredTransform)
ZEL_ACCESSORS(FlushInstanceShearTransform, SetFlushInstanceShearTransform, flushInstanceShearTransform)
ZEL_ACCESSORS(FlushLeafGeometryMirrorTransform, SetFlushLeafGeometryMirrorTransform, flushLeafGeometryMirrorTransform)
ZEL_ACCESSORS(FlushLeafGeometryShearTransform, SetFlushLeafGeometryShearTransform, flushLeafGeometryShearTransform)
ZEL_ACCESSORS(FlushNonAffineTransformFromNonLeafInstance, SetFlushNonAffineTransformFromNonLeafInstance,
              flushNonAffineTransformFromNonLeafInstance)

#undef ZEL_ACCESSORS

}  // namespace Zel
