// The addresses of the shared empty values and locks as a separate library
// sees them: once from its static initialiser, and on request.
#pragma once

namespace ZelTest {

struct SharedObjectAddresses {
    const void* propertiesMutex;
    const void* propertiesIds;
    const void* propertyLabel;
    const void* propertyTypeId;
    const void* addressText;
    const void* settingsMutex;
};

__attribute__((visibility("default"))) SharedObjectAddresses AddressesAtLoad();
__attribute__((visibility("default"))) SharedObjectAddresses AddressesNow();

}  // namespace ZelTest
