// EdgeSegmentInfo: which vertices of a mesh lie along one edge of the
// boundary-representation body the mesh was made from.
//
//   EdgeSegmentInfo edge;
//   edge.SetEdgeSegmentId("edge-3");
//   VertexIndexSet along;
//   along.Append(7);
//   edge.SetVertexIndexSet(along);
//   VertexIndexSet out;
//   edge.EdgeVertexIndexSet(out);        // 1: out is {7}
//
// Each part answers 1 once it was set and 0 before; an id set to the empty
// text reads as not set. Copies are deep; there are no move operations (a
// move copies).
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/VertexIndexSet.h"

namespace Zel {

class ZEL_API EdgeSegmentInfo {
 public:
  EdgeSegmentInfo();
  EdgeSegmentInfo(const EdgeSegmentInfo& other);
  EdgeSegmentInfo& operator=(const EdgeSegmentInfo& other);
  virtual ~EdgeSegmentInfo();

  void SetEdgeSegmentId(const UTF8String& id);
  IsValueSpecifiedEnum EdgeSegmentId(UTF8String& id) const;
  void SetVertexIndexSet(const VertexIndexSet& vertices);
  IsValueSpecifiedEnum EdgeVertexIndexSet(VertexIndexSet& vertices);

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
