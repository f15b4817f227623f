// Cryptographic random bytes from the kernel, for ids that must be unique
// beyond one process (ObjectUuid).
//
//   unsigned char bytes[16];
//   if (!Zel::platform::FillRandomBytes(bytes, sizeof bytes)) {
//       // no id can be made
//   }
//
// The bytes come from getrandom(2) on the kernel's urandom pool; the call
// blocks only until the pool is first initialised after boot. Nothing is
// opened or kept between calls, so any number of threads may draw at once.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"

namespace Zel::platform {

// Fills size bytes; false when the kernel refuses (the buffer's content is
// then unspecified). Never throws.
ZEL_API bool FillRandomBytes(unsigned char* buffer, size_t size);

// The kernel's bytes without the test seam below: 0, or the errno of the
// failure. Internal to the library (PrivateFolder's names use it too).
int ReadKernelRandom(unsigned char* buffer, size_t size);

// Test seam for the failure path of the random source: the source fills the
// buffer and answers whether it could. Passing null restores the kernel's
// source. Meant for tests only.
using RandomSource = bool (*)(unsigned char* buffer, size_t size);
ZEL_API void SetRandomSource(RandomSource source);

}  // namespace Zel::platform
