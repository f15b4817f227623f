// Opening a file that the library did not write (an event log, a resource
// file, a journal, a location or configuration file) for reading.
//
//   Zel::platform::InputFile file = Zel::platform::OpenInputFile(path, 16u << 20);
//   if (file.error != 0)
//       ...   // ENOENT, EACCES, EISDIR, ENODEV for a FIFO, device or socket,
//             // EFBIG for a file larger than the bound
//
// A path may name a FIFO that nobody writes to, a device that never ends or
// a file far larger than its format allows. Opening never blocks (the
// descriptor is opened non-blocking and made blocking again only once it is
// known to be a regular file), anything but a regular file is refused before
// a byte is read, and a file whose size passes the caller's bound is refused
// from its size alone. A link to a regular file is followed, as any path is.
//
// Internal to the library. Nothing here throws but a failed allocation.
#pragma once

#include "zel/platform/DescriptorIO.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Zel::platform {

struct InputFile {
    Descriptor descriptor;  // open for reading, blocking, at offset 0
    uint64_t size = 0;      // the size fstat gave when it was opened
    int error = 0;          // 0, or why there is no descriptor
};

inline constexpr uint64_t kNoSizeBound = std::numeric_limits<uint64_t>::max();

// Opens `path` for reading as described above; `maxBytes` bounds its size.
InputFile OpenInputFile(const char* path, uint64_t maxBytes = kNoSizeBound);

// Reads the whole of a file opened by OpenInputFile into `text`, never more
// than `maxBytes` (a file that grew past the bound since it was opened fails
// with EFBIG). 0, or the errno of what failed; `text` is then unspecified.
int ReadInputFile(InputFile& file, std::string& text, uint64_t maxBytes = kNoSizeBound);

}  // namespace Zel::platform
