// The loop lists behind FaceSegmentBoundaryInfo.
#include "zel/geometry/FaceSegmentBoundaryInfo.h"

#include <vector>

#include "zel/core/NumericConverter.h"

namespace Zel {

// Collects the boundary loops of a face as two parallel lists, one of loop types and one of vertex
// indices per loop. The lists grow through separate calls and nothing here compares their lengths,
// so a type and its vertices belong together only by sharing an index. Callers therefore add both
// in the same loop order.
struct FaceSegmentBoundaryInfo::Record {
  std::vector<FaceSegmentLoopTypeEnum> types;
  std::vector<std::vector<uint32_t>> loops;
};

FaceSegmentBoundaryInfo::FaceSegmentBoundaryInfo() = default;
FaceSegmentBoundaryInfo::FaceSegmentBoundaryInfo(const FaceSegmentBoundaryInfo& other) = default;
FaceSegmentBoundaryInfo::FaceSegmentBoundaryInfo(FaceSegmentBoundaryInfo&& other) noexcept = default;
FaceSegmentBoundaryInfo& FaceSegmentBoundaryInfo::operator=(const FaceSegmentBoundaryInfo& other) = default;
FaceSegmentBoundaryInfo& FaceSegmentBoundaryInfo::operator=(FaceSegmentBoundaryInfo&& other) noexcept =
    default;
FaceSegmentBoundaryInfo::~FaceSegmentBoundaryInfo() = default;

void FaceSegmentBoundaryInfo::AddLoopType(FaceSegmentLoopTypeEnum type) { m_d->types.push_back(type); }

void FaceSegmentBoundaryInfo::AddGlobalVertexIndex(uint32_t loopIndex, uint32_t vertexIndex) {
  auto& loops = m_d->loops;
  const uint32_t count = NumericConverter::SizeToULong(loops.size());
  if (loopIndex < count) {
    loops[loopIndex].push_back(vertexIndex);
    return;
  }
  // An index at or past the end opens one new loop at the next free place, whatever its value:
  // with 2 loops stored, both 2 and 5 create loop 2.
  loops.push_back({vertexIndex});
}

// Counts types, so a loop that has only vertices is not included.
uint32_t FaceSegmentBoundaryInfo::LoopCount() const { return NumericConverter::SizeToULong(m_d->types.size()); }

IsValueSpecifiedEnum FaceSegmentBoundaryInfo::LoopTypeAt(uint32_t index, FaceSegmentLoopTypeEnum& type) const {
  if (index >= m_d->types.size()) return kIsValueSpecified_No;
  type = m_d->types[index];
  return kIsValueSpecified_Yes;
}

uint32_t FaceSegmentBoundaryInfo::VertexCountAt(uint32_t loopIndex) const {
  // A loop with a type but no vertices yet also gives 0 here.
  if (loopIndex >= m_d->loops.size()) return 0;
  return NumericConverter::SizeToULong(m_d->loops[loopIndex].size());
}

IsValueSpecifiedEnum FaceSegmentBoundaryInfo::GlobalVertexIndexAt(uint32_t loopIndex, uint32_t position,
                                                                  uint32_t& vertexIndex) const {
  const auto& loops = m_d->loops;
  // The loop test must come first, since it keeps the second test from indexing past the end.
  if (loopIndex >= loops.size() || position >= loops[loopIndex].size()) return kIsValueSpecified_No;
  vertexIndex = loops[loopIndex][position];
  return kIsValueSpecified_Yes;
}

}  // namespace Zel
