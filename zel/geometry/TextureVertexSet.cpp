// The texture-set interface's defaults and the two texture sets, which share
// one record shape and one implementation over their vertex type.
#include "zel/geometry/TextureVertexSet.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "zel/core/internal/ListChecks.h"
#include "zel/core/NumericConverter.h"

namespace Zel {

// Stores texture vertices with optional material ids and an optional name, and answers queries
// with a status beside an out-parameter. Calls on the 2D and 3D classes go through m_d to a record
// built from one template. Asking for vertices of the other dimension, for materials when there
// are none or for an unset name answers No and leaves the out-parameter alone, while a bad index
// of the right dimension throws.
ITextureVertexSet::~ITextureVertexSet() = default;

IsValueSpecifiedEnum ITextureVertexSet::VertexAt(uint32_t, MeshTextureVertex3D&) const {
  return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextureVertexSet::VertexAt(uint32_t, MeshTextureVertex2D&) const {
  return kIsValueSpecified_No;
}

IsValueSpecifiedEnum ITextureVertexSet::Materials(IdSet&) const { return kIsValueSpecified_No; }

namespace internal {

template <class Vertex>
struct TextureSetRecord {
  // AddVertex is const by its interface and still appends.
  mutable std::vector<Vertex> vertices;
  // Emptiness doubles as the not-given state, so storing an empty set makes Materials answer No
  // again.
  IdSet materials;
  // Optional rather than a plain string, so that a name with no characters still counts as given.
  std::optional<UTF16String> name;

  uint32_t Count() const { return NumericConverter::SizeToULong(vertices.size()); }

  IsValueSpecifiedEnum VertexAt(uint32_t index, Vertex& vertex) const {
    // Throws before vertex is written: with 3 vertices, index 2 is the last valid one and 3
    // throws.
    CheckSubscript(index, vertices.size());
    vertex = vertices[index];
    return kIsValueSpecified_Yes;
  }

  IsValueSpecifiedEnum Materials(IdSet& out) const {
    if (materials.IsEmpty()) return kIsValueSpecified_No;
    out = materials;
    return kIsValueSpecified_Yes;
  }

  IsValueSpecifiedEnum Name(UTF16String& out) const {
    if (!name) return kIsValueSpecified_No;
    out = *name;
    return kIsValueSpecified_Yes;
  }

  IsValueSpecifiedEnum AddVertex(const Vertex& vertex, bool unique) const {
    // The search runs only when unique is true. A vertex that compares equal is dropped and the
    // earlier coordinates stay, so Yes means that the vertex is present, not that the count grew.
    if (unique && std::find(vertices.begin(), vertices.end(), vertex) != vertices.end()) {
      return kIsValueSpecified_Yes;
    }
    vertices.push_back(vertex);
    return kIsValueSpecified_Yes;
  }
};

}  // namespace internal

// A derived struct rather than an alias, because the header forward-declares Record as a nested
// struct and only a struct definition can complete it.
struct TextureVertexSet2D::Record : internal::TextureSetRecord<MeshTextureVertex2D> {};
struct TextureVertexSet3D::Record : internal::TextureSetRecord<MeshTextureVertex3D> {};

TextureVertexSet2D::TextureVertexSet2D() = default;
// Declaring the copy operations suppresses the implicit moves, so moving from a set copies it
// instead.
TextureVertexSet2D::TextureVertexSet2D(const TextureVertexSet2D& other) = default;
TextureVertexSet2D& TextureVertexSet2D::operator=(const TextureVertexSet2D& other) = default;
TextureVertexSet2D::~TextureVertexSet2D() = default;

uint32_t TextureVertexSet2D::VertexDimension() const { return 2; }
uint32_t TextureVertexSet2D::VertexCount() const { return m_d->Count(); }
IsValueSpecifiedEnum TextureVertexSet2D::VertexAt(uint32_t, MeshTextureVertex3D&) const {
  return kIsValueSpecified_No;
}
IsValueSpecifiedEnum TextureVertexSet2D::VertexAt(uint32_t index, MeshTextureVertex2D& vertex) const {
  return m_d->VertexAt(index, vertex);
}
IsValueSpecifiedEnum TextureVertexSet2D::Materials(IdSet& materials) const {
  return m_d->Materials(materials);
}
IsValueSpecifiedEnum TextureVertexSet2D::Name(UTF16String& name) const { return m_d->Name(name); }
IsValueSpecifiedEnum TextureVertexSet2D::AddMaterials(const IdSet& materials) {
  // Assignment, not a merge: giving {1, 2} and then {3} leaves {3}.
  m_d->materials = materials;
  return kIsValueSpecified_Yes;
}
IsValueSpecifiedEnum TextureVertexSet2D::AddVertex(const MeshTextureVertex2D& vertex, bool unique) const {
  return m_d->AddVertex(vertex, unique);
}
void TextureVertexSet2D::SetName(const UTF16String& name) { m_d->name = name; }

TextureVertexSet3D::TextureVertexSet3D() = default;
TextureVertexSet3D::TextureVertexSet3D(const TextureVertexSet3D& other) = default;
TextureVertexSet3D& TextureVertexSet3D::operator=(const TextureVertexSet3D& other) = default;
TextureVertexSet3D::~TextureVertexSet3D() = default;

uint32_t TextureVertexSet3D::VertexDimension() const { return 3; }
uint32_t TextureVertexSet3D::VertexCount() const { return m_d->Count(); }
IsValueSpecifiedEnum TextureVertexSet3D::VertexAt(uint32_t index, MeshTextureVertex3D& vertex) const {
  return m_d->VertexAt(index, vertex);
}
// Overridden although it acts like the default: declaring one VertexAt here hides both inherited
// overloads from calls on the concrete type.
IsValueSpecifiedEnum TextureVertexSet3D::VertexAt(uint32_t, MeshTextureVertex2D&) const {
  return kIsValueSpecified_No;
}
IsValueSpecifiedEnum TextureVertexSet3D::Materials(IdSet& materials) const {
  return m_d->Materials(materials);
}
IsValueSpecifiedEnum TextureVertexSet3D::Name(UTF16String& name) const { return m_d->Name(name); }
IsValueSpecifiedEnum TextureVertexSet3D::AddMaterials(const IdSet& materials) {
  m_d->materials = materials;
  return kIsValueSpecified_Yes;
}
IsValueSpecifiedEnum TextureVertexSet3D::AddVertex(const MeshTextureVertex3D& vertex, bool unique) const {
  return m_d->AddVertex(vertex, unique);
}
void TextureVertexSet3D::SetName(const UTF16String& name) { m_d->name = name; }

}  // namespace Zel
