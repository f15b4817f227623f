// The state that the locale guards (LocaleHelper, LocaleUtil) keep and put
// back: the process's global locale and the C runtime's locale. Both are kept
// because installing an unnamed global locale leaves the C locale alone, and
// a guard must undo exactly what it found.
#pragma once

#include <locale>
#include <string>

namespace Zel::internal {

struct KeptGlobalLocale {
    std::locale global;
    std::string cLocale;

    static KeptGlobalLocale Current();
    void Reinstall() const;
};

// The locale of the given name with all categories; the classic locale for a
// null or empty name. Throws std::runtime_error "bad locale name" for a name
// the system does not know.
std::locale MakeNamedLocale(const char* name);

}  // namespace Zel::internal
