// The style and texture records of the editable polygons, for the library's
// own code and its tests, which need to see which record a polygon made:
//
//   const VertexTextureData* t = internal::PolygonRecordAccess::Texture(*quad);
//   internal::PolygonRecordAccess::ClassName(t);   // "class Zel::DoubleVertexTextureDataPerQuad"
//
// The record classes are the library's own (their type information is not
// exported), so their names are read inside the library. Not for hosts or
// plug-ins: the records may change shape.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/Polygon.h"

namespace Zel::internal {

struct ZEL_API PolygonRecordAccess {
  template <class Editable>
  static const VertexStyleData* Style(const Editable& polygon) {
    return polygon.m_records.style.get();
  }
  template <class Editable>
  static const VertexTextureData* Texture(const Editable& polygon) {
    return polygon.m_records.texture.get();
  }
  // The run-time class name of a record; empty for null.
  static UTF8String ClassName(const VertexStyleData* record);
  static UTF8String ClassName(const VertexTextureData* record);
};

}  // namespace Zel::internal
