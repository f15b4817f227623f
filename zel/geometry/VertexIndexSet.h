// VertexIndexSet: a growable list of mesh vertex indices, the form in which an
// edge segment lists its vertices and a plug-in hands an outline to the
// triangulation.
//
//   VertexIndexSet edge;
//   edge.Append(4);
//   edge.Append(9);
//   edge.Reverse();         // {9, 4}
//   edge.At(0);             // 9
//   edge.Size();            // 2, as 32 bits
//
// Counts and indices are unsigned 32-bit: Size (and Remove, which asks it)
// throws NumericConverterException once the list outgrows 32 bits. Both At
// and operator[] test the index. Copies are deep; a move copies.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"

namespace Zel {

class ZEL_API VertexIndexSet {
 public:
  VertexIndexSet();
  VertexIndexSet(const VertexIndexSet& other);
  VertexIndexSet& operator=(const VertexIndexSet& other);
  ~VertexIndexSet();

  void Append(uint32_t index);
  uint32_t At(uint32_t index) const;
  uint32_t operator[](uint32_t index) const;
  // An index at or past the end changes nothing.
  void Remove(uint32_t index);
  void Reverse();
  void Clear();
  bool IsEmpty() const;
  uint32_t Size() const;

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
