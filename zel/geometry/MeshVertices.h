// The point-like values of polygon meshes: mesh vertices, vertex normals and
// texture coordinates in two and three dimensions.
//
// They are plain values with public components, compared within 1e-13:
//
//   PolygonVertex a(1, 2, 3);
//   a == PolygonVertex(1 + 1e-14, 2, 3);   // true: within the tolerance
//   a < PolygonVertex(1 + 1e-14, 2, 3);    // true: the order is exact
//
// Vertices and normals also order lexicographically by their exact components,
// so that they can key ordered containers; texture vertices have no order.
#pragma once

#include "zel/core/Export.h"
#include "zel/geometry/MathUtil.h"

namespace Zel {

namespace internal {

inline constexpr double kMeshVertexTolerance = 1e-13;

inline bool SameComponent(double mine, double other) {
  return MathUtil::IsEqual(other, mine, kMeshVertexTolerance);
}

}  // namespace internal

// A vertex of a polygon mesh.
class ZEL_API PolygonVertex {
 public:
  constexpr PolygonVertex() noexcept = default;
  constexpr PolygonVertex(double x_, double y_, double z_) noexcept : x(x_), y(y_), z(z_) {}

  bool operator==(const PolygonVertex& other) const {
    return internal::SameComponent(x, other.x) && internal::SameComponent(y, other.y) &&
           internal::SameComponent(z, other.z);
  }
  // Exact: values that are == within the tolerance still order apart.
  constexpr bool operator<(const PolygonVertex& other) const noexcept {
    if (x != other.x) return x < other.x;
    if (y != other.y) return y < other.y;
    return z < other.z;
  }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// A vertex normal of a polygon mesh; compared like PolygonVertex.
class ZEL_API Normal {
 public:
  constexpr Normal() noexcept = default;
  constexpr Normal(double x_, double y_, double z_) noexcept : x(x_), y(y_), z(z_) {}

  bool operator==(const Normal& other) const {
    return internal::SameComponent(x, other.x) && internal::SameComponent(y, other.y) &&
           internal::SameComponent(z, other.z);
  }
  constexpr bool operator<(const Normal& other) const noexcept {
    if (x != other.x) return x < other.x;
    if (y != other.y) return y < other.y;
    return z < other.z;
  }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// Texture coordinates (u, v) of a mesh corner.
class ZEL_API MeshTextureVertex2D {
 public:
  constexpr MeshTextureVertex2D() noexcept = default;
  constexpr MeshTextureVertex2D(double u_, double v_) noexcept : u(u_), v(v_) {}

  bool operator==(const MeshTextureVertex2D& other) const {
    return internal::SameComponent(u, other.u) && internal::SameComponent(v, other.v);
  }

  double u = 0.0;
  double v = 0.0;
};

// Texture coordinates (u, v, w) of a mesh corner.
class ZEL_API MeshTextureVertex3D {
 public:
  constexpr MeshTextureVertex3D() noexcept = default;
  constexpr MeshTextureVertex3D(double u_, double v_, double w_) noexcept : u(u_), v(v_), w(w_) {}

  bool operator==(const MeshTextureVertex3D& other) const {
    return internal::SameComponent(u, other.u) && internal::SameComponent(v, other.v) &&
           internal::SameComponent(w, other.w);
  }

  double u = 0.0;
  double v = 0.0;
  double w = 0.0;
};

}  // namespace Zel
