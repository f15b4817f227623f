// A scoped step down an occurrence path: while a walk is inside a child, a
// DynamicPath made for it keeps the child's id at the end of the path, so the
// path always lists the ids from the top to the current element:
//
//   void Walk(IdSet& path, const Node& node)
//   {
//       DynamicPath step(path, node.Id());   // path now ends with node's id
//       for (const Node& child : node.Children()) {
//           Walk(path, child);
//       }
//   }                                        // and no longer does
//
// The DynamicPath objects of one path must end in the reverse order of their
// making, as locals of a recursive walk do. An id already on the path is not
// added again (the path holds each id once), and then the step removes
// nothing when it ends, so a model whose hierarchy repeats an id cannot make
// the walk lose an id of an outer step. A step belongs to the thread that
// walks; it does not copy.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API DynamicPath {
public:
    DynamicPath(IdSet& path, const UTF8String& id);
    DynamicPath(const DynamicPath&) = delete;
    DynamicPath& operator=(const DynamicPath&) = delete;
    // Removes the last id of the path when the constructor appended one.
    ~DynamicPath();

private:
    IdSet& m_path;
    bool m_added;
};

}  // namespace Zel
