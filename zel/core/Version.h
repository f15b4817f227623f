// The library's version numbers, build identification and snapshot-format
// generation.
//
//   Zel::Version::BuildId();     // "14.30.0.0"
//   Zel::Version::BuildDate();   // "(dd/mm/yyyy) 26/12/2026 09:06:34 UTC"
//   Zel::Version::SnapshotVersionFromMajorVersion(9);   // kSnapshotVersion_4
//
// Every text is static, zero-terminated and lives as long as the library.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/SnapshotVersionEnum.h"

namespace Zel {

class ZEL_API Version {
public:
    static int32_t MajorVersion();
    static int32_t MinorVersion();
    static int32_t PointVersion();
    static int32_t BuildVersion();
    // The four numbers above joined by points.
    static const char* BuildId();
    // When the library was built: "(dd/mm/yyyy) " then day/month/year,
    // a space, hh:mm:ss and " UTC".
    static const char* BuildDate();
    static const char* CompanyName();
    static const char* ProductName();
    // The generation this build writes.
    static SnapshotVersionEnum SnapshotVersion();
    // The generation of a product major version; kSnapshotVersion_UnInitialized
    // for a major version outside 4 to 14.
    static SnapshotVersionEnum SnapshotVersionFromMajorVersion(int32_t majorVersion);
};

}  // namespace Zel
