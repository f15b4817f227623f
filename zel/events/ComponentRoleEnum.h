// The component that reports an exception or an event.
//
// The library only stores, copies and passes the value on; hosts and
// plug-ins give their components values of their own. Any 32-bit value may
// be stored.
#pragma once

#include <cstdint>

namespace Zel {

enum ComponentRoleEnum : int32_t {
    kComponentRole_Unspecified = 0,
};

}  // namespace Zel
