// The invalid-parameter handler: what the bounds-checked string functions and
// SafeString call when they are given a parameter they refuse.
//
// One handler is installed for the whole process. The default one returns, so
// the refusing function goes on to return its error code; nothing ends the
// process. Tests install a handler of their own to observe the calls:
//
//   platform::ScopedInvalidParameterHandler observe(&CountCall);
//   SafeString::memcpy_sf(dest, 4, src, 8);   // CountCall("memcpy_sf"), 34
#pragma once

#include "zel/core/Export.h"

namespace Zel::platform {

// Called with the name of the refusing function. May be called from any
// thread; it must not throw.
using InvalidParameterHandler = void (*)(const char* function);

// Installs handler (the default one for null) and answers the handler that
// was installed before.
ZEL_API InvalidParameterHandler SetInvalidParameterHandler(InvalidParameterHandler handler) noexcept;
ZEL_API InvalidParameterHandler GetInvalidParameterHandler() noexcept;

// Calls the installed handler.
ZEL_API void InvokeInvalidParameterHandler(const char* function) noexcept;

// Installs a handler for its lifetime and puts the previous one back.
class ScopedInvalidParameterHandler {
public:
    explicit ScopedInvalidParameterHandler(InvalidParameterHandler handler) noexcept
        : _previous(SetInvalidParameterHandler(handler))
    {
    }
    ~ScopedInvalidParameterHandler() { SetInvalidParameterHandler(_previous); }

    ScopedInvalidParameterHandler(const ScopedInvalidParameterHandler&) = delete;
    ScopedInvalidParameterHandler& operator=(const ScopedInvalidParameterHandler&) = delete;

private:
    InvalidParameterHandler _previous;
};

}  // namespace Zel::platform
