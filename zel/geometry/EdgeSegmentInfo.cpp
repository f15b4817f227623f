// The record behind EdgeSegmentInfo.
#include "zel/geometry/EdgeSegmentInfo.h"

namespace Zel {

// Holds one edge's id and vertex set, and answers for each whether it was given. The id has no
// flag: non-empty text is what marks it as given. The vertices carry one, so a set that was stored
// empty still reads back as specified.
struct EdgeSegmentInfo::Record {
  VertexIndexSet vertices;
  IsValueSpecifiedEnum verticesSpecified = kIsValueSpecified_No;
  UTF8String id;
};

EdgeSegmentInfo::EdgeSegmentInfo() = default;
EdgeSegmentInfo::EdgeSegmentInfo(const EdgeSegmentInfo& other) = default;
EdgeSegmentInfo& EdgeSegmentInfo::operator=(const EdgeSegmentInfo& other) = default;
EdgeSegmentInfo::~EdgeSegmentInfo() = default;

void EdgeSegmentInfo::SetEdgeSegmentId(const UTF8String& id) { m_d->id = id; }

IsValueSpecifiedEnum EdgeSegmentInfo::EdgeSegmentId(UTF8String& id) const {
  if (m_d->id.IsEmpty()) return kIsValueSpecified_No;
  id = m_d->id;
  return kIsValueSpecified_Yes;
}

void EdgeSegmentInfo::SetVertexIndexSet(const VertexIndexSet& vertices) {
  m_d->vertices = vertices;
  m_d->verticesSpecified = kIsValueSpecified_Yes;
}

IsValueSpecifiedEnum EdgeSegmentInfo::EdgeVertexIndexSet(VertexIndexSet& vertices) {
  // On this path the caller's set is left as it was, so check the result before using it.
  if (m_d->verticesSpecified != kIsValueSpecified_Yes) return kIsValueSpecified_No;
  vertices = m_d->vertices;
  return kIsValueSpecified_Yes;
}

}  // namespace Zel
