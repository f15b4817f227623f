// The concrete polygon classes behind PolygonFactory: triangles and quads
// with fixed arrays, general polygons with growable ones, each over
// EditablePolygon or EditablePolygonLoop, and the polygon with inner loops.
//
// Internal to the library: hosts and plug-ins see these classes only through
// the interfaces of Polygon.h, and make them only through PolygonFactory and
// Clone. All of them share one implementation of the read operations and the
// setters (internal::PolygonBody) over their index storage.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "zel/core/NumericConverter.h"
#include "zel/events/GeneralException.h"
#include "zel/geometry/Polygon.h"
#include "zel/geometry/internal/VertexStyleData.h"
#include "zel/geometry/internal/VertexTextureData.h"

namespace Zel {

namespace internal {

// A first normal index equal to this marks a polygon without normals.
inline constexpr uint32_t kNoNormals = std::numeric_limits<uint32_t>::max();

// The indices of a polygon with a fixed corner count. Vertex indices start as
// zeros, like those of the general polygons.
template <uint32_t N>
struct FixedCorners {
  std::array<uint32_t, N> vertices{};
  std::array<uint32_t, N> normals{kNoNormals};

  uint32_t Count() const { return N; }
  const uint32_t* Vertices() const { return vertices.data(); }
  uint32_t* Vertices() { return vertices.data(); }
  const uint32_t* Normals() const { return normals.data(); }
  bool HasNormals() const { return normals[0] != kNoNormals; }
  void SetNormals(uint32_t, const uint32_t* indices) { std::copy_n(indices, N, normals.begin()); }
};

// The indices of a polygon whose corner count is chosen when it is made.
struct GrowableCorners {
  // n zeros and the no-normals marker; nothing at all for n = 0.
  explicit GrowableCorners(uint32_t n) : vertices(n, 0) {
    if (n != 0) normals.push_back(kNoNormals);
  }

  std::vector<uint32_t> vertices;
  std::vector<uint32_t> normals;

  uint32_t Count() const { return NumericConverter::SizeToULong(vertices.size()); }
  const uint32_t* Vertices() const { return vertices.data(); }
  uint32_t* Vertices() { return vertices.data(); }
  const uint32_t* Normals() const { return normals.data(); }
  bool HasNormals() const { return !normals.empty() && normals[0] != kNoNormals; }
  void SetNormals(uint32_t count, const uint32_t* indices) { normals.assign(indices, indices + count); }
};

[[noreturn]] void ThrowInvalidInput(const char* text);

// The read operations and setters of every concrete polygon. Base is one of
// the editable classes, whose records the setters create and fill; Corners
// holds the vertex and normal indices.
template <class Base, class Corners>
class PolygonBody : public Base {
 public:
  uint32_t VertexCount() const override { return m_corners.Count(); }

  const uint32_t* VertexIndices() const override { return m_corners.Vertices(); }

  const uint32_t* VertexNormalIndices() const override {
    return m_corners.HasNormals() ? m_corners.Normals() : nullptr;
  }

  const uint32_t* VertexStyleIndices() const override {
    return this->m_records.style ? this->m_records.style->StyleIndices() : nullptr;
  }

  void VertexTextures(uint32_t& setCount, const uint32_t*& setIndices,
                      const uint32_t*& textureIndices) const override {
    setCount = 0;
    setIndices = nullptr;
    textureIndices = nullptr;
    if (this->m_records.texture) this->m_records.texture->Textures(setCount, setIndices, textureIndices);
  }

  void SetVertexIndices(uint32_t count, const uint32_t* indices) override {
    if (indices == nullptr || count != VertexCount()) ThrowInvalidInput("Invalid input for SetVertexIndices.");
    std::copy_n(indices, count, m_corners.Vertices());
  }

  void SetVertexNormalIndices(uint32_t count, const uint32_t* indices) override {
    if (indices == nullptr || count != VertexCount()) {
      ThrowInvalidInput("Invalid input for SetVertexNormalIndices.");
    }
    m_corners.SetNormals(count, indices);
  }

  void SetVertexStyleIndices(uint32_t count, const uint32_t* indices) override {
    constexpr const char* kInvalid = "Invalid input for SetVertexStyleIndices.";
    if (indices == nullptr || count != VertexCount()) ThrowInvalidInput(kInvalid);
    auto& style = this->m_records.style;
    if (!style) {
      // No record below three corners: such a polygon cannot carry styles.
      auto made = VertexStyleData::Create(count);
      if (!made) ThrowInvalidInput(kInvalid);
      style = std::move(made);
    }
    style->SetStyleIndices(indices);
  }

  void SetVertexTextures(uint32_t setCount, uint32_t setIndexCount, const uint32_t* setIndices,
                         uint32_t textureIndexCount, const uint32_t* textureIndices) override {
    constexpr const char* kInvalid = "Invalid input for SetVertexTextures.";
    if (setCount == 0) return;
    const uint32_t corners = VertexCount();
    // In 64 bits, so that a product past 32 bits cannot wrap onto a short
    // buffer's length.
    const uint64_t expected = uint64_t{corners} * setCount;
    if (setIndices == nullptr || textureIndices == nullptr || setIndexCount != setCount ||
        textureIndexCount != expected) {
      ThrowInvalidInput(kInvalid);
    }
    auto& texture = this->m_records.texture;
    if (texture) {
      // The first call fixed the record's set count.
      uint32_t heldSets = 0;
      const uint32_t* heldSetIndices = nullptr;
      const uint32_t* heldTextureIndices = nullptr;
      texture->Textures(heldSets, heldSetIndices, heldTextureIndices);
      if (heldSets != setCount) ThrowInvalidInput(kInvalid);
    } else {
      auto made = VertexTextureData::Create(corners, setCount);
      if (!made) ThrowInvalidInput(kInvalid);
      texture = std::move(made);
    }
    texture->SetTextures(setCount, setIndices, textureIndices);
  }

 protected:
  PolygonBody() = default;
  explicit PolygonBody(uint32_t n) : m_corners(n) {}
  PolygonBody(const PolygonBody&) = default;
  ~PolygonBody() override = default;

  Corners m_corners;
};

}  // namespace internal

// A polygon of three corners; E is EditablePolygon or EditablePolygonLoop.
template <class E>
class TriangleT final : public internal::PolygonBody<E, internal::FixedCorners<3>> {
 public:
  TriangleT() = default;
  TriangleT* Clone() const override { return new TriangleT(*this); }
  void Destroy() override { delete this; }

 private:
  TriangleT(const TriangleT&) = default;
  ~TriangleT() override = default;
};

// A polygon of four corners.
template <class E>
class QuadT final : public internal::PolygonBody<E, internal::FixedCorners<4>> {
 public:
  QuadT() = default;
  QuadT* Clone() const override { return new QuadT(*this); }
  void Destroy() override { delete this; }

 private:
  QuadT(const QuadT&) = default;
  ~QuadT() override = default;
};

// A polygon of five or more corners.
template <class E>
class GeneralPolygonT final : public internal::PolygonBody<E, internal::GrowableCorners> {
 public:
  explicit GeneralPolygonT(uint32_t n) : internal::PolygonBody<E, internal::GrowableCorners>(n) {}
  GeneralPolygonT* Clone() const override { return new GeneralPolygonT(*this); }
  void Destroy() override { delete this; }

 private:
  GeneralPolygonT(const GeneralPolygonT&) = default;
  ~GeneralPolygonT() override = default;
};

// A polygon with holes, of any corner count. It owns its inner loops: they
// are ended, in order, when it is.
class GeneralPolygonWithInnerLoops final
    : public internal::PolygonBody<EditablePolygonWithInnerLoops, internal::GrowableCorners> {
 public:
  explicit GeneralPolygonWithInnerLoops(uint32_t n);

  // A copy with copies of the inner loops; null when a loop cannot be copied,
  // rather than a copy that has lost a hole.
  GeneralPolygonWithInnerLoops* Clone() const override;
  void Destroy() override;
  uint32_t InnerLoopCount() const override;
  IPolygonLoop* InnerLoopAt(uint32_t index) const override;
  // A null loop, or one the polygon already holds, throws GeneralException.
  void AddInnerLoop(IPolygonLoop* loop) override;

  // Copies go through Clone, which copies the loops too.
  GeneralPolygonWithInnerLoops(const GeneralPolygonWithInnerLoops&) = delete;
  GeneralPolygonWithInnerLoops& operator=(const GeneralPolygonWithInnerLoops&) = delete;

 private:
  GeneralPolygonWithInnerLoops(const GeneralPolygonWithInnerLoops& source,
                               std::vector<internal::PolygonLoopPtr> loops);
  ~GeneralPolygonWithInnerLoops() override;

  std::vector<internal::PolygonLoopPtr> m_loops;
};

}  // namespace Zel
