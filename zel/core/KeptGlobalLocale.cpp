// Keeping and reinstalling the process's locale for the locale guards.
#include "zel/core/internal/KeptGlobalLocale.h"

#include <clocale>
#include <stdexcept>

namespace Zel::internal {

KeptGlobalLocale KeptGlobalLocale::Current()
{
    const char* const cName = std::setlocale(LC_ALL, nullptr);
    return KeptGlobalLocale{std::locale(), cName ? cName : "C"};
}

void KeptGlobalLocale::Reinstall() const
{
    std::locale::global(global);
    std::setlocale(LC_ALL, cLocale.c_str());
}

std::locale MakeNamedLocale(const char* name)
{
    if (!name || name[0] == '\0') {
        return std::locale::classic();
    }
    try {
        return std::locale(name);
    } catch (const std::runtime_error&) {
        // The standard library's own message names its internals; callers
        // and stored logs know this one.
        throw std::runtime_error("bad locale name");
    }
}

}  // namespace Zel::internal
