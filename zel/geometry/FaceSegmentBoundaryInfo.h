// FaceSegmentBoundaryInfo: the boundary loops of one face segment of a mesh,
// each with a loop type and the mesh-global indices of its vertices.
//
// Loops are filled in order: the first vertex of loop k is added with loop
// index k, the current number of loops, and later vertices with the same
// index join it:
//
//   FaceSegmentBoundaryInfo boundary;
//   boundary.AddLoopType(kFaceSegmentLoopType_Outer);
//   boundary.AddGlobalVertexIndex(0, 7);
//   boundary.AddGlobalVertexIndex(0, 8);     // loop 0: {7, 8}
//   boundary.AddGlobalVertexIndex(1, 9);     // loop 1: {9}
//   boundary.AddGlobalVertexIndex(5, 4);     // no loop 5 yet: starts loop 2
//
// An index past the last loop leaves no gap: it starts the next loop. The loop
// types and the vertex loops are kept apart and need not be as many;
// LoopCount counts the types. Queries out of range answer 0 and write
// nothing. Copies are deep; a moved-from info holds no record and may only be
// destroyed or assigned to.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"

namespace Zel {

// The role of a boundary loop; stored and passed on as given.
enum FaceSegmentLoopTypeEnum : int32_t {
  kFaceSegmentLoopType_Unknown = 0,
  kFaceSegmentLoopType_Outer = 1,
  kFaceSegmentLoopType_Inner = 2,
};

class ZEL_API FaceSegmentBoundaryInfo {
 public:
  FaceSegmentBoundaryInfo();
  FaceSegmentBoundaryInfo(const FaceSegmentBoundaryInfo& other);
  FaceSegmentBoundaryInfo(FaceSegmentBoundaryInfo&& other) noexcept;
  FaceSegmentBoundaryInfo& operator=(const FaceSegmentBoundaryInfo& other);
  FaceSegmentBoundaryInfo& operator=(FaceSegmentBoundaryInfo&& other) noexcept;
  ~FaceSegmentBoundaryInfo();

  void AddLoopType(FaceSegmentLoopTypeEnum type);
  void AddGlobalVertexIndex(uint32_t loopIndex, uint32_t vertexIndex);

  uint32_t LoopCount() const;
  IsValueSpecifiedEnum LoopTypeAt(uint32_t index, FaceSegmentLoopTypeEnum& type) const;
  // 0 for a loop that does not exist.
  uint32_t VertexCountAt(uint32_t loopIndex) const;
  IsValueSpecifiedEnum GlobalVertexIndexAt(uint32_t loopIndex, uint32_t position, uint32_t& vertexIndex) const;

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
