// A library that uses the shared empty values and locks from its own static
// initialiser and destructor, as a plug-in's global tables would.
#include "SharedObjectUser.h"

#include <cstdlib>
#include <mutex>

#include "zel/core/SharedObjects.h"

namespace ZelTest {

namespace {

SharedObjectAddresses Current()
{
    using namespace Zel::internal;
    return {&ObjectPropertiesMutex(), &ObjectPropertiesIdSet(), &EmptyPropertyLabel(),
        &EmptyPropertyTypeId(), &EmptyAddressText(), &DefaultBRepSettingsMutex()};
}

// Made while this library is loaded, before the test program's main: the
// first use of the shared objects in the process. Its destructor runs at
// exit, before the shared objects' own (they were completed first), and uses
// them once more.
struct EarlyUser {
    SharedObjectAddresses seen = Current();

    ~EarlyUser()
    {
        using namespace Zel::internal;
        std::lock_guard<std::recursive_mutex> outer(ObjectPropertiesMutex());
        std::lock_guard<std::recursive_mutex> inner(ObjectPropertiesMutex());
        std::lock_guard<std::recursive_mutex> settings(DefaultBRepSettingsMutex());
        ObjectPropertiesIdSet().AddWithoutUniquenessCheck("at-exit");
        if (ObjectPropertiesIdSet().Size() == 0 || !EmptyPropertyLabel().IsEmpty() ||
            !EmptyPropertyTypeId().IsEmpty() || !EmptyAddressText().IsEmpty()) {
            std::_Exit(3);
        }
        ObjectPropertiesIdSet().Clear();
    }
};

EarlyUser gEarlyUser;

}  // namespace

SharedObjectAddresses AddressesAtLoad()
{
    return gEarlyUser.seen;
}

SharedObjectAddresses AddressesNow()
{
    return Current();
}

}  // namespace ZelTest
