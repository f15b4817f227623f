// The sequences that event-log records hold, as types of their own so that
// the archives number them among the classes of a log.
#pragma once

#include <cstdint>
#include <vector>

#include "zel/core/UTFString.h"
#include "zel/events/GeomProcessMessage.h"

namespace Zel::internal {

using MessageSequence = std::vector<GeomProcessMessage>;
using Text16Sequence = std::vector<UTF16String>;
using Text8Sequence = std::vector<UTF8String>;

// Its own type: the archives write no class attributes for it.
struct CountSequence {
    std::vector<uint64_t> items;
};

}  // namespace Zel::internal
