// What the library's own text builders need of UTF8String beyond its public
// operations: room made ahead for a text whose size is known, and an append
// that hands a temporary's buffer over instead of copying it.
//
//   UTF8String key;
//   internal::StringAccess::Reserve(key, expectedBytes);   // one block, grown once
//   internal::StringAccess::AppendTaking(key, UTF8String(wide));
#pragma once

#include <cstddef>

#include "zel/core/UTFString.h"

namespace Zel::internal {

struct StringAccess {
    // Room for `bytes` bytes in total (text included) without a further
    // allocation; the text stays as it is. A smaller request does nothing.
    static void Reserve(UTF8String& text, size_t bytes);

    // Appends source to target; an empty target takes source's buffer, and
    // source is then left moved from.
    static void AppendTaking(UTF8String& target, UTF8String&& source);
};

}  // namespace Zel::internal
