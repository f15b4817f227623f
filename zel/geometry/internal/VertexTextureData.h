// The texture-coordinate indices of an editable polygon's corners, kept in a
// record of their own so that a polygon without textures carries only a null
// pointer.
//
// For each of its texture-coordinate sets the record holds the set's index
// and one texture-vertex index per corner, in the order the caller gives them
// (the record does not interpret them). A polygon makes its record on the
// first successful SetVertexTextures, with one class per common shape (one to
// three sets on a triangle or a quad) and a general class for the others:
//
//   std::unique_ptr<VertexTextureData> t = VertexTextureData::Create(4, 2);
//   const uint32_t sets[2] = {0, 1};
//   const uint32_t uv[8] = {0, 1, 2, 3, 4, 5, 6, 7};
//   t->SetTextures(2, sets, uv);        // copies 2 and 8 indices
//   t->SetTextures(1, sets, uv);        // another set count: ignored
//
// The shape of a record never changes. The record trusts its caller for the
// length of the indices it copies; the polygon's setter checks the counts
// first. Internal to the library: hosts and plug-ins reach the indices
// through IPolygon::VertexTextures.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Zel {

class VertexTextureData {
 public:
  virtual ~VertexTextureData();
  virtual std::unique_ptr<VertexTextureData> Clone() const = 0;
  // The set count, the first set index and the first texture index.
  virtual void Textures(uint32_t& setCount, const uint32_t*& setIndices,
                        const uint32_t*& textureIndices) const = 0;
  // Copies the set indices and then the texture indices when setCount is the
  // record's own and both pointers are given; anything else changes nothing.
  virtual void SetTextures(uint32_t setCount, const uint32_t* setIndices,
                           const uint32_t* textureIndices) = 0;

  // Null below three corners or without sets; otherwise a record of zeros.
  static std::unique_ptr<VertexTextureData> Create(uint32_t corners, uint32_t setCount);

 protected:
  VertexTextureData() = default;
  VertexTextureData(const VertexTextureData&) = default;
  VertexTextureData& operator=(const VertexTextureData&) = default;
};

namespace internal {

// The six records of one to three sets on a triangle or a quad differ only in
// their two counts.
template <class Self, uint32_t Sets, uint32_t Corners>
class FixedVertexTextureData : public VertexTextureData {
 public:
  std::unique_ptr<VertexTextureData> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
  void Textures(uint32_t& setCount, const uint32_t*& setIndices,
                const uint32_t*& textureIndices) const override {
    setCount = Sets;
    setIndices = m_sets.data();
    textureIndices = m_textures.data();
  }
  void SetTextures(uint32_t setCount, const uint32_t* setIndices,
                   const uint32_t* textureIndices) override {
    if (setCount != Sets || setIndices == nullptr || textureIndices == nullptr) return;
    std::copy_n(setIndices, Sets, m_sets.begin());
    std::copy_n(textureIndices, Sets * Corners, m_textures.begin());
  }

 private:
  std::array<uint32_t, Sets> m_sets{};
  std::array<uint32_t, Sets * Corners> m_textures{};
};

}  // namespace internal

class SingleVertexTextureDataPerTriangle final
    : public internal::FixedVertexTextureData<SingleVertexTextureDataPerTriangle, 1, 3> {
 public:
  ~SingleVertexTextureDataPerTriangle() override;
};

class SingleVertexTextureDataPerQuad final
    : public internal::FixedVertexTextureData<SingleVertexTextureDataPerQuad, 1, 4> {
 public:
  ~SingleVertexTextureDataPerQuad() override;
};

class DoubleVertexTextureDataPerTriangle final
    : public internal::FixedVertexTextureData<DoubleVertexTextureDataPerTriangle, 2, 3> {
 public:
  ~DoubleVertexTextureDataPerTriangle() override;
};

class DoubleVertexTextureDataPerQuad final
    : public internal::FixedVertexTextureData<DoubleVertexTextureDataPerQuad, 2, 4> {
 public:
  ~DoubleVertexTextureDataPerQuad() override;
};

class TripleVertexTextureDataPerTriangle final
    : public internal::FixedVertexTextureData<TripleVertexTextureDataPerTriangle, 3, 3> {
 public:
  ~TripleVertexTextureDataPerTriangle() override;
};

class TripleVertexTextureDataPerQuad final
    : public internal::FixedVertexTextureData<TripleVertexTextureDataPerQuad, 3, 4> {
 public:
  ~TripleVertexTextureDataPerQuad() override;
};

// Any other shape: more than three sets, or more than four corners.
class MultipleVertexTextureData final : public VertexTextureData {
 public:
  MultipleVertexTextureData(uint32_t corners, uint32_t setCount);
  ~MultipleVertexTextureData() override;

  std::unique_ptr<VertexTextureData> Clone() const override;
  void Textures(uint32_t& setCount, const uint32_t*& setIndices,
                const uint32_t*& textureIndices) const override;
  void SetTextures(uint32_t setCount, const uint32_t* setIndices,
                   const uint32_t* textureIndices) override;

 private:
  std::vector<uint32_t> m_sets;
  std::vector<uint32_t> m_textures;
};

}  // namespace Zel
