/*
 * Keeps the null-source throw out of line, so SettingsValue.h needs no exception header.
 */
#include "zel/settings/SettingsValue.h"

#include "zel/events/GeneralException.h"

namespace Zel::internal {

void ThrowNullSettingsSource()
{
    throw GeneralException("Settings cannot be copied from a null pointer.");
}

}  // namespace Zel::internal
