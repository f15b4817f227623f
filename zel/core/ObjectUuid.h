// Random UUIDs as global ids: each GlobalId is a new version-4 UUID of
// RFC 4122 in its 36-character text form,
//
//   ObjectUuid uuids;
//   uuids.GlobalId();   // "3f2b8c1e-9d4a-4e7b-a1c2-5f6e7d8c9b0a"
//
// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, the
// version digit 4 first in the third group and one of 8, 9, a, b first in
// the fourth. The 122 random bits come from the kernel's cryptographic
// source at every call. When that source fails, GlobalId answers the empty
// text and reports nothing.
//
// ObjectUuid keeps no state: any number of threads may call GlobalId, on one
// object or on several, at once.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IGlobalObjectId.h"

namespace Zel {

class ZEL_API ObjectUuid : public IGlobalObjectId {
public:
    ObjectUuid() = default;
    ObjectUuid(const ObjectUuid&) = default;
    ObjectUuid& operator=(const ObjectUuid&) = default;
    ~ObjectUuid() override;

    UTF8String GlobalId() override;
};

}  // namespace Zel
