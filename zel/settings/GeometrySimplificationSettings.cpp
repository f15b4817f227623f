/*
 * Defines one on/off switch per target surface type, with the getter on the read-only class and
 * the setter on the editable twin.
 */
#include "zel/settings/GeometrySimplificationSettings.h"

#include "zel/settings/internal/GeometrySimplificationSettingsImpl.h"

namespace Zel {

ZEL_DEFINE_SETTINGS_VALUE(GeometrySimplificationSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableGeometrySimplificationSettings);

// Local shorthand that supplies both class names, undefined again below.
#define ZEL_ACCESSORS(Getter, Setter, member)                                                                  \
    ZEL_SETTINGS_ACCESSORS(GeometrySimplificationSettings, EditableGeometrySimplificationSettings, Getter, Setter, \
                           member)

// A new surface type needs a line here, a field in the record and both declarations in the header.
ZEL_ACCESSORS(SimplifyToPlane, SetSimplifyToPlane, simplifyToPlane)
ZEL_ACCESSORS(SimplifyToSphere, SetSimplifyToSphere, simplifyToSphere)
ZEL_ACCESSORS(SimplifyToCylinder, SetSimplifyToCylinder, simplifyToCylinder)
ZEL_ACCESSORS(SimplifyToCone, SetSimplifyToCone, simplifyToCone)
ZEL_ACCESSORS(SimplifyToTorus, SetSimplifyToTorus, simplifyToTorus)
ZEL_ACCESSORS(SimplifyToExtrudedSurface, SetSimplifyToExtrudedSurface, simplifyToExtrudedSurface)

#undef ZEL_ACCESSORS

}  // namespace Zel
