/*
 * Generates both stitch settings classes from macros; getters and setters share the one record
 * held by the base class, which the twin reaches as a friend. The record's header must precede the
 * accessors, because they take their types from its members.
 */
#include "zel/settings/StitchSettings.h"

#include "zel/settings/internal/StitchSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(StitchSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableStitchSettings);

// Fixes the class names, leaving getter, setter and field per row.
#define ZEL_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS(StitchSettings, EditableStitchSettings, Getter, Setter, member)

ZEL_ACCESSORS(Tolerance, SetTolerance, tolerance)
ZEL_ACCESSORS(SeparateSurfacesByStyle, SetSeparateSurfacesByStyle, separateSurfacesByStyle)
ZEL_ACCESSORS(SeparateSurfacesByLayer, SetSeparateSurfacesByLayer, separateSurfacesByLayer)
ZEL_ACCESSORS(SeparateSurfacesByGroup, SetSeparateSurfacesByGroup, separateSurfacesByGroup)
ZEL_ACCESSORS(SeparateSurfacesByGeometricSet, SetSeparateSurfacesByGeometricSet, separateSurfacesByGeometricSet)
ZEL_ACCESSORS(RetainOriginalBrepsAfterStitch, SetRetainOriginalBrepsAfterStitch, retainOriginalBrepsAfterStitch)

#undef ZEL_ACCESSORS

}  // namespace Zel
