// Whole transfers on a descriptor, going on after short transfers and
// interrupted calls: for the library's file copies, staged files, in-memory
// module images and the files it reads at an offset.
//
//   if (const int code = Zel::platform::WriteAll(fd, data, size); code != 0)
//       ...   // errno of the failed write; the file holds a prefix
//
// Internal to the library. Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Zel::platform {

// 0 once all `size` bytes are written; otherwise the errno of the write that
// failed (EIO for a write that moved nothing), with what came before it
// written.
int WriteAll(int descriptor, const void* data, size_t size);

// 0 once `size` bytes from `offset` on are in `buffer` (the descriptor's
// own offset is left alone); otherwise the errno of the read that failed,
// EIO when the file ends before. The buffer's content is then unspecified.
int ReadAllAt(int descriptor, void* buffer, size_t size, uint64_t offset);

}  // namespace Zel::platform
