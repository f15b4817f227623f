// The style and texture records of the editable polygons, for the library's
// own code and its tests, which need to see which record a polygon made:
//
//   const VertexTextureData* t = internal::PolygonRecordAccess::Texture(*quad);
//   internal::RunTimeClassName(typeid(*t));   // "class Zel::DoubleVertexTextureDataPerQuad"
//
// Not for hosts or plug-ins: the records may change shape.
#pragma once

#include "zel/geometry/Polygon.h"

namespace Zel::internal {

struct PolygonRecordAccess {
  template <class Editable>
  static const VertexStyleData* Style(const Editable& polygon) {
    return polygon.m_records.style.get();
  }
  template <class Editable>
  static const VertexTextureData* Texture(const Editable& polygon) {
    return polygon.m_records.texture.get();
  }
};

}  // namespace Zel::internal
