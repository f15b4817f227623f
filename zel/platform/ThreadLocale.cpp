// Thread locales on top of the POSIX newlocale/uselocale pair.
#include "zel/platform/ThreadLocale.h"

#include <cstring>
#include <stdexcept>

namespace Zel::platform {

bool IsClassicLocaleName(const char* name) noexcept
{
    return !name || name[0] == '\0' || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

ScopedThreadLocale::ScopedThreadLocale(const char* name)
    : _locale(newlocale(LC_ALL_MASK, IsClassicLocaleName(name) ? "C" : name, static_cast<locale_t>(0)))
    , _previous(static_cast<locale_t>(0))
{
    // Checked before uselocale: a throwing constructor runs no destructor, and at this point the
    // thread's locale is unchanged and nothing needs freeing.
    if (_locale == static_cast<locale_t>(0)) {
        throw std::runtime_error("bad locale name");
    }
    _previous = uselocale(_locale);
}

ScopedThreadLocale::~ScopedThreadLocale()
{
    // The previous locale goes back first, because freeing a locale that is still the thread's
    // current one is undefined.
    uselocale(_previous);
    freelocale(_locale);
}

}  // namespace Zel::platform
