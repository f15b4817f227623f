// LocaleUtil: a scope guard that takes selected categories of a named locale
// into the process's global locale for its lifetime.
//
//   {
//       LocaleUtil numbers(8, "C.UTF-8");   // numeric formatting only
//       ...
//   }                                       // the previous locale is back
//
// Category bits: 1 collation, 2 character classification and conversion,
// 4 monetary, 8 numeric, 16 time, 32 messages (63 all). An empty or unknown
// name, category 0 or a category above 63 leave the global locale as it is;
// the guard still reinstalls, at its end, the locale it found.
//
// The global locale is process-wide: callers serialize guards themselves, and
// nested guards must end in reverse order of construction.
#pragma once

#include <memory>

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

namespace internal {
struct KeptGlobalLocale;
}

class ZEL_API LocaleUtil {
public:
    LocaleUtil(unsigned int category, const UTF8String& name);
    ~LocaleUtil();

    LocaleUtil(const LocaleUtil&) = delete;
    // Takes a copy of other's kept locale: each guard owns its own record, and
    // this guard will reinstall, at its end, the locale that other found. The
    // locale that this guard kept before is dropped; the global locale does
    // not change.
    LocaleUtil& operator=(const LocaleUtil& other);

private:
    std::unique_ptr<internal::KeptGlobalLocale> _kept;
};

}  // namespace Zel
