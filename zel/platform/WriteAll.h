// Writes a whole buffer to a descriptor, going on after short writes and
// interrupted calls, for the library's file copies, staged files and
// in-memory module images.
//
//   if (const int code = Zel::platform::WriteAll(fd, data, size); code != 0)
//       ...   // errno of the failed write; the file holds a prefix
//
// Internal to the library. Nothing here throws.
#pragma once

#include <cstddef>

namespace Zel::platform {

// 0 once all `size` bytes are written; otherwise the errno of the write that
// failed (EIO for a write that moved nothing), with what came before it
// written.
int WriteAll(int descriptor, const void* data, size_t size);

}  // namespace Zel::platform
