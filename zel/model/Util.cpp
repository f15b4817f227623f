#include "zel/model/Util.h"

#include <string>

namespace Zel {

void Util::ConvertPathToAString(const IdSet& path, UTF8String& text, const UTF8String& separator)
{
    // Built aside and assigned once: text may be the separator or an id of
    // the path, and ids may hold zero bytes.
    const size_t count = path.Size();
    size_t bytes = count > 0 ? (count - 1) * separator.Bytes() : 0;
    for (size_t i = 0; i < count; ++i) {
        bytes += path[i].Bytes();
    }
    std::string joined;
    joined.reserve(bytes);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) {
            joined.append(separator.Value(), separator.Bytes());
        }
        joined.append(path[i].Value(), path[i].Bytes());
    }
    text = UTF8String(joined.data(), joined.size());
}

}  // namespace Zel
