// UniqueName: display names made unique without regard to letter case.
//
// Each name handed out is remembered; asking again for a name already taken
// (in any letter case) gives the name followed by the delimiter and a
// counter, the first free one:
//
//   UniqueName names;
//   names.SetDelimiter(u"_");
//   names.MakeUniqueName(u"Wall");   // "Wall"
//   names.MakeUniqueName(u"wall");   // "wall_1"
//   names.MakeUniqueName(u"WALL");   // "WALL_2"
//   names.DuplicateCount(u"Wall");   // 3
//
// Not thread-safe: one object serves one thread at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API UniqueName {
public:
    UniqueName();
    ~UniqueName();

    UniqueName(const UniqueName&) = delete;
    UniqueName& operator=(const UniqueName&) = delete;

    // The name itself when it is free, else the first free candidate
    // name + delimiter + counter; the empty name is returned unchanged and
    // not recorded. The candidate keeps the caller's letter case.
    UTF16String MakeUniqueName(const UTF16String& name);
    // How many names were tried for `name` (any letter case): 1 after it was
    // first handed out, one more for each candidate since; 0 when never asked.
    uint32_t DuplicateCount(const UTF16String& name) const;
    // Forgets every name handed out; the delimiter stays.
    void Refresh();
    // Placed between a name and its counter from the next request on; empty
    // after construction.
    void SetDelimiter(const UTF16String& delimiter);

private:
    struct Record;
    std::unique_ptr<Record> _record;
};

}  // namespace Zel
