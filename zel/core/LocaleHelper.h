// LocaleHelper: a scope guard that makes a named locale the process's global
// locale (of the streams and of the C runtime) for its lifetime.
//
//   {
//       LocaleHelper utf8("C.UTF-8");   // every thread now sees C.UTF-8
//       ...
//   }                                   // the previous locale is back
//
// The global locale is process-wide: callers serialize guards themselves, and
// nested guards must end in reverse order of construction. The library's own
// text conversions do not use this guard; they change the calling thread's
// locale only (StringUtil::MultiByteStringToWString).
#pragma once

#include <memory>

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

namespace internal {
struct KeptGlobalLocale;
}

class ZEL_API LocaleHelper {
public:
    // Installs the classic locale.
    LocaleHelper();
    // Installs the locale named name (all categories), the classic locale for
    // an empty name. Throws std::runtime_error "bad locale name" for a name
    // the system does not know; the global locale is then unchanged.
    explicit LocaleHelper(const UTF8String& name);
    ~LocaleHelper();

    LocaleHelper(const LocaleHelper&) = delete;
    LocaleHelper& operator=(const LocaleHelper&) = delete;

private:
    std::unique_ptr<internal::KeptGlobalLocale> _kept;
};

}  // namespace Zel
