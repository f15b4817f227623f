// PolygonFactory: where producers get the polygons they fill. The corner
// count chooses the class: a triangle or a quad with fixed arrays, a general
// polygon with growable ones.
//
//   EditablePolygon* p = PolygonFactory::Create(7);   // seven zero indices
//   PolygonFactory::Create(2);                        // null: no polygon
//   EditablePolygonWithInnerLoops* face = PolygonFactory::CreatePolygonWithInnerLoops(4);
//   face->AddInnerLoop(PolygonFactory::CreatePolygonLoop(3));
//
// The caller owns what it gets until it hands it to a mesh (or to a polygon,
// for a loop), and ends it only through Destroy. New polygons have no
// normals, styles or textures.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/geometry/Polygon.h"

namespace Zel {

class ZEL_API PolygonFactory {
 public:
  // Null below three corners.
  static EditablePolygon* Create(uint32_t n);
  // Null below three corners.
  static EditablePolygonLoop* CreatePolygonLoop(uint32_t n);
  // Any count, 0 included (a polygon without corners whose setters take
  // empty lists; below three corners it takes no styles or textures).
  static EditablePolygonWithInnerLoops* CreatePolygonWithInnerLoops(uint32_t n);
};

}  // namespace Zel
