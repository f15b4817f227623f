// VertexSet: the growable list of mesh vertices that plug-ins fill and hand
// to the triangulation and to polygon meshes.
//
//   VertexSet outline;
//   outline.Append(PolygonVertex(0, 0, 0));
//   outline.Append(PolygonVertex(1, 0, 0));
//   outline.At(1).x;        // 1
//   outline.At(2);          // throws std::out_of_range("invalid vector subscript")
//
// The set owns its vertices alone and copies them deeply; it has no move
// operations (a move copies). Both At and operator[] test the index.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/geometry/MeshVertices.h"

namespace Zel {

class ZEL_API VertexSet {
 public:
  VertexSet();
  VertexSet(const VertexSet& other);
  VertexSet& operator=(const VertexSet& other);
  ~VertexSet();

  void Append(const PolygonVertex& vertex);
  const PolygonVertex& At(size_t index) const;
  const PolygonVertex& operator[](size_t index) const;
  // An index at or past the end changes nothing.
  void Remove(size_t index);
  void Clear();
  size_t Size() const;
  bool IsEmpty() const;

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
