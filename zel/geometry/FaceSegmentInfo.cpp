// The record behind FaceSegmentInfo.
#include "zel/geometry/FaceSegmentInfo.h"

namespace Zel {

// The two flags exist because any bool, and an empty polygon set, can be a deliberate value, so
// the value alone cannot show whether a setter ran. The id has no flag: its emptiness plays that
// part. The initial true of visible cannot be read out before SetVisible.
struct FaceSegmentInfo::Record {
  bool visible = true;
  IsValueSpecifiedEnum visibleSpecified = kIsValueSpecified_No;
  PolygonIndexSet polygons;
  IsValueSpecifiedEnum polygonsSpecified = kIsValueSpecified_No;
  UTF8String id;
};

// These members are defaulted here rather than in the header, which only declares Record; at this
// point the type is complete.
FaceSegmentInfo::FaceSegmentInfo() = default;
FaceSegmentInfo::FaceSegmentInfo(const FaceSegmentInfo& other) = default;
FaceSegmentInfo::FaceSegmentInfo(FaceSegmentInfo&& other) noexcept = default;
FaceSegmentInfo& FaceSegmentInfo::operator=(const FaceSegmentInfo& other) = default;
FaceSegmentInfo& FaceSegmentInfo::operator=(FaceSegmentInfo&& other) noexcept = default;
FaceSegmentInfo::~FaceSegmentInfo() = default;

void FaceSegmentInfo::SetFaceSegmentId(const UTF8String& id) { m_d->id = id; }

IsValueSpecifiedEnum FaceSegmentInfo::FaceSegmentId(UTF8String& id) const {
  if (m_d->id.IsEmpty()) return kIsValueSpecified_No;
  id = m_d->id;
  return kIsValueSpecified_Yes;
}

void FaceSegmentInfo::SetPolygonIndexSet(const PolygonIndexSet& polygons) {
  m_d->polygons = polygons;
  m_d->polygonsSpecified = kIsValueSpecified_Yes;
}

void FaceSegmentInfo::AppendPolygonIndexSet(const PolygonIndexSet& polygons) {
  // Without an earlier SetPolygonIndexSet this extends the default-constructed set, so a segment
  // can be built by appending alone.
  m_d->polygons.Append(polygons);
  m_d->polygonsSpecified = kIsValueSpecified_Yes;
}

IsValueSpecifiedEnum FaceSegmentInfo::FacePolygonIndexSet(PolygonIndexSet& polygons) {
  // The flag decides, not the size of the set, so a segment given an empty set still answers yes
  // and overwrites the caller's polygons.
  if (m_d->polygonsSpecified != kIsValueSpecified_Yes) return kIsValueSpecified_No;
  polygons = m_d->polygons;
  return kIsValueSpecified_Yes;
}

void FaceSegmentInfo::SetVisible(bool visible) {
  m_d->visible = visible;
  m_d->visibleSpecified = kIsValueSpecified_Yes;
}

IsValueSpecifiedEnum FaceSegmentInfo::IsVisible(bool& visible) {
  if (m_d->visibleSpecified != kIsValueSpecified_Yes) return kIsValueSpecified_No;
  visible = m_d->visible;
  return kIsValueSpecified_Yes;
}

}  // namespace Zel
