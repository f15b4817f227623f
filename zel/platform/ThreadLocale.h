// A locale for the calling thread only: text conversions of the library run
// under a named locale without touching the process-wide one, so number
// formatting and conversions on other threads are not disturbed.
//
//   {
//       platform::ScopedThreadLocale utf8("C.UTF-8");   // this thread only
//       mbrtowc(...);                                    // decodes UTF-8
//   }                                                    // previous locale back
#pragma once

#include <locale.h>

namespace Zel::platform {

// True for the names of the classic locale: "", "C" and "POSIX".
bool IsClassicLocaleName(const char* name) noexcept;

// Makes the locale named name (all categories) the calling thread's locale
// until destruction, then reinstalls the thread's previous locale. Throws
// std::runtime_error "bad locale name" for a name the system does not know.
class ScopedThreadLocale {
public:
    explicit ScopedThreadLocale(const char* name);
    ~ScopedThreadLocale();

    ScopedThreadLocale(const ScopedThreadLocale&) = delete;
    ScopedThreadLocale& operator=(const ScopedThreadLocale&) = delete;

    locale_t Handle() const noexcept { return _locale; }

private:
    locale_t _locale;
    locale_t _previous;
};

}  // namespace Zel::platform
