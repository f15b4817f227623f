// PolygonIndexSet: a growable list of mesh polygon indices, the form in which
// a face segment lists the polygons that make up its face.
//
//   PolygonIndexSet face;
//   face.Add(1);
//   face.Add(2);
//   PolygonIndexSet more;
//   more.Add(3);
//   face.Append(more);      // {1, 2, 3}
//   face.At(3);             // throws std::out_of_range("invalid vector subscript")
//
// Both At and operator[] test the index; Delete past the end is ignored.
// Copies are deep; a move copies.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"

namespace Zel {

class ZEL_API PolygonIndexSet {
 public:
  PolygonIndexSet();
  PolygonIndexSet(const PolygonIndexSet& other);
  PolygonIndexSet& operator=(const PolygonIndexSet& other);
  ~PolygonIndexSet();

  void Add(uint32_t index);
  // Adds every index of other, in order; appending a set to itself doubles it.
  void Append(const PolygonIndexSet& other);
  const uint32_t& At(size_t index) const;
  const uint32_t& operator[](size_t index) const;
  // An index at or past the end changes nothing.
  void Delete(size_t index);
  void Clear();
  size_t Size() const;
  bool IsEmpty() const;

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
