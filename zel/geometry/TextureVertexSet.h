// Texture-coordinate sets of polygon meshes: the interface ITextureVertexSet
// through which consumers read them, and the two sets that producers fill,
// TextureVertexSet2D (u, v) and TextureVertexSet3D (u, v, w).
//
// A producer fills a set and hands it to a mesh, which owns it from then on
// and deletes it through the virtual destructor:
//
//   auto* uv = new TextureVertexSet2D;
//   uv->SetName(u"uv0");
//   uv->AddVertex(MeshTextureVertex2D(0.5, 0.5), true);
//   uv->AddVertex(MeshTextureVertex2D(0.5, 0.5), true);   // already there
//   uv->VertexCount();                                    // 1
//
// A consumer asks VertexDimension and reads each vertex with the VertexAt of
// that dimension; the other overload answers 0. Polygons refer to the
// vertices by their position in the set.
//
// No locks: a set may be read from several threads at once; every change,
// AddVertex included although it is const, needs exclusive access.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/geometry/MeshVertices.h"

namespace Zel {

class ZEL_API ITextureVertexSet {
 public:
  virtual ~ITextureVertexSet();
  // 2 or 3: which VertexAt overload reads the vertices.
  virtual uint32_t VertexDimension() const = 0;
  virtual uint32_t VertexCount() const = 0;
  // The defaults answer 0 and leave the out-parameter untouched.
  virtual IsValueSpecifiedEnum VertexAt(uint32_t index, MeshTextureVertex3D& vertex) const;
  virtual IsValueSpecifiedEnum VertexAt(uint32_t index, MeshTextureVertex2D& vertex) const;
  virtual IsValueSpecifiedEnum Materials(IdSet& materials) const;
  virtual IsValueSpecifiedEnum Name(UTF16String& name) const = 0;

  ITextureVertexSet() = default;
  ITextureVertexSet(const ITextureVertexSet&) = default;
  ITextureVertexSet& operator=(const ITextureVertexSet&) = default;
};

// Texture coordinates (u, v), with the ids of the materials they belong to and
// an optional name.
class ZEL_API TextureVertexSet2D : public ITextureVertexSet {
 public:
  TextureVertexSet2D();
  TextureVertexSet2D(const TextureVertexSet2D& other);
  TextureVertexSet2D& operator=(const TextureVertexSet2D& other);
  ~TextureVertexSet2D() override;

  uint32_t VertexDimension() const override;
  uint32_t VertexCount() const override;
  // Answers 0: the set holds two-dimensional vertices.
  IsValueSpecifiedEnum VertexAt(uint32_t index, MeshTextureVertex3D& vertex) const override;
  // An index at or past the end throws std::out_of_range("invalid vector subscript").
  IsValueSpecifiedEnum VertexAt(uint32_t index, MeshTextureVertex2D& vertex) const override;
  // 0 while no material was given.
  IsValueSpecifiedEnum Materials(IdSet& materials) const override;
  // 0 until SetName.
  IsValueSpecifiedEnum Name(UTF16String& name) const override;

  // Replaces the materials with a copy of the given set; answers 1.
  IsValueSpecifiedEnum AddMaterials(const IdSet& materials);
  // Appends a copy of the vertex unless unique is true and an equal vertex
  // (within 1e-13) is already there; answers 1 either way. The search is
  // linear, so adding n vertices with the check costs n² comparisons.
  IsValueSpecifiedEnum AddVertex(const MeshTextureVertex2D& vertex, bool unique) const;
  void SetName(const UTF16String& name);

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

// Texture coordinates (u, v, w); otherwise as TextureVertexSet2D.
class ZEL_API TextureVertexSet3D : public ITextureVertexSet {
 public:
  TextureVertexSet3D();
  TextureVertexSet3D(const TextureVertexSet3D& other);
  TextureVertexSet3D& operator=(const TextureVertexSet3D& other);
  ~TextureVertexSet3D() override;

  uint32_t VertexDimension() const override;
  uint32_t VertexCount() const override;
  // An index at or past the end throws std::out_of_range("invalid vector subscript").
  IsValueSpecifiedEnum VertexAt(uint32_t index, MeshTextureVertex3D& vertex) const override;
  // Answers 0: the set holds three-dimensional vertices.
  IsValueSpecifiedEnum VertexAt(uint32_t index, MeshTextureVertex2D& vertex) const override;
  IsValueSpecifiedEnum Materials(IdSet& materials) const override;
  IsValueSpecifiedEnum Name(UTF16String& name) const override;

  IsValueSpecifiedEnum AddMaterials(const IdSet& materials);
  IsValueSpecifiedEnum AddVertex(const MeshTextureVertex3D& vertex, bool unique) const;
  void SetName(const UTF16String& name);

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
