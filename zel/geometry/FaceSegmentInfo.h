// FaceSegmentInfo: which polygons of a mesh make up one face of the
// boundary-representation body the mesh was made from, and whether that face
// is visible.
//
// A producer fills one per face and adds a copy to the mesh; a consumer reads
// copies back. Each part answers 1 once it was set and 0 before:
//
//   FaceSegmentInfo face;
//   face.SetFaceSegmentId("face-12");
//   PolygonIndexSet polygons;
//   polygons.Add(4);
//   face.AppendPolygonIndexSet(polygons);
//   bool visible = false;
//   face.IsVisible(visible);             // 0: never set, visible untouched
//
// An id set to the empty text reads as not set. Copies are deep; a moved-from
// info holds no record and may only be destroyed or assigned to.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/PolygonIndexSet.h"

namespace Zel {

class ZEL_API FaceSegmentInfo {
 public:
  FaceSegmentInfo();
  FaceSegmentInfo(const FaceSegmentInfo& other);
  FaceSegmentInfo(FaceSegmentInfo&& other) noexcept;
  FaceSegmentInfo& operator=(const FaceSegmentInfo& other);
  FaceSegmentInfo& operator=(FaceSegmentInfo&& other) noexcept;
  virtual ~FaceSegmentInfo();

  void SetFaceSegmentId(const UTF8String& id);
  IsValueSpecifiedEnum FaceSegmentId(UTF8String& id) const;
  void SetPolygonIndexSet(const PolygonIndexSet& polygons);
  // Adds the indices after those already held; even an empty set marks the
  // polygons as set.
  void AppendPolygonIndexSet(const PolygonIndexSet& polygons);
  IsValueSpecifiedEnum FacePolygonIndexSet(PolygonIndexSet& polygons);
  void SetVisible(bool visible);
  IsValueSpecifiedEnum IsVisible(bool& visible);

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
