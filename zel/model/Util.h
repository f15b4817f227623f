// Small static helpers that producers and consumers share around the object
// model. None keeps state; each works only on its arguments.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API Util {
public:
    Util() = delete;

    // Replaces text by the ids of path in their order, separator between
    // neighbours (none before the first or after the last); an empty path
    // gives the empty text:
    //
    //   Util::ConvertPathToAString(path, text, "/");   // [a, b, c] -> "a/b/c"
    static void ConvertPathToAString(const IdSet& path, UTF8String& text, const UTF8String& separator);
};

}  // namespace Zel
