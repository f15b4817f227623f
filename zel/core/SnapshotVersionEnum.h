// The generations of the snapshot and change-key format. A generation belongs
// to a range of product major versions (Version::SnapshotVersionFromMajorVersion);
// settings that ask for change keys or incremental translation carry one.
#pragma once

#include <cstdint>

namespace Zel {

enum SnapshotVersionEnum : int32_t {
    kSnapshotVersion_UnInitialized = 0,  // no generation
    kSnapshotVersion_1 = 1,              // major version 4
    kSnapshotVersion_2 = 2,              // major version 5
    kSnapshotVersion_3 = 3,              // major version 6
    kSnapshotVersion_4 = 4,              // major versions 7 to 10
    kSnapshotVersion_5 = 5,              // major versions 11 to 14; the current one
};

}  // namespace Zel
