// The shared empty values and locks: function-local statics, made on first
// use; the settings mutex is also constant-initialised.
//
// The protocol-buffer runtime is deliberately not shut down at unload: it is
// a shared library that the host and other plug-ins use too, and shutting it
// down from here would pull it from under them.
#include "zel/core/SharedObjects.h"

namespace Zel::internal {

std::recursive_mutex& ObjectPropertiesMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

IdSet& ObjectPropertiesIdSet()
{
    static IdSet ids;
    return ids;
}

const UTF16String& EmptyPropertyLabel()
{
    static const UTF16String empty;
    return empty;
}

const UTF8String& EmptyPropertyTypeId()
{
    static const UTF8String empty;
    return empty;
}

const UTF16String& EmptyAddressText()
{
    static const UTF16String empty;
    return empty;
}

std::recursive_mutex& DefaultBRepSettingsMutex()
{
    // Its state is fixed at compile time; only the registration of its
    // destructor waits for the first call, which keeps the reverse order of
    // creation at unload.
    static constinit std::recursive_mutex mutex;
    return mutex;
}

}  // namespace Zel::internal
