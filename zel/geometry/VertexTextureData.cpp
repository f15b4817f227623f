// The texture records of polygons and their factory.
#include "zel/geometry/internal/VertexTextureData.h"

#include "zel/core/NumericConverter.h"

namespace Zel {

// Chooses a texture record by corner count and number of texture sets, and implements the general
// record for combinations without a class of their own. That record keeps one index per set and
// one texture index per corner and set, both zero at first. Its sizes are fixed at construction,
// so later calls only overwrite values.
VertexTextureData::~VertexTextureData() = default;
SingleVertexTextureDataPerTriangle::~SingleVertexTextureDataPerTriangle() = default;
SingleVertexTextureDataPerQuad::~SingleVertexTextureDataPerQuad() = default;
DoubleVertexTextureDataPerTriangle::~DoubleVertexTextureDataPerTriangle() = default;
DoubleVertexTextureDataPerQuad::~DoubleVertexTextureDataPerQuad() = default;
TripleVertexTextureDataPerTriangle::~TripleVertexTextureDataPerTriangle() = default;
TripleVertexTextureDataPerQuad::~TripleVertexTextureDataPerQuad() = default;

std::unique_ptr<VertexTextureData> VertexTextureData::Create(uint32_t corners, uint32_t setCount) {
  // Null tells PolygonBody that no record can exist, which it turns into an exception.
  if (corners < 3 || setCount == 0) return nullptr;
  if (corners == 3) {
    switch (setCount) {
      case 1: return std::make_unique<SingleVertexTextureDataPerTriangle>();
      case 2: return std::make_unique<DoubleVertexTextureDataPerTriangle>();
      case 3: return std::make_unique<TripleVertexTextureDataPerTriangle>();
      // Leaves the switch for the general record below: three corners with four sets get 4 set
      // indices and 12 texture indices.
      default: break;
    }
  } else if (corners == 4) {
    switch (setCount) {
      case 1: return std::make_unique<SingleVertexTextureDataPerQuad>();
      case 2: return std::make_unique<DoubleVertexTextureDataPerQuad>();
      case 3: return std::make_unique<TripleVertexTextureDataPerQuad>();
      default: break;
    }
  }
  return std::make_unique<MultipleVertexTextureData>(corners, setCount);
}

// Both counts are 32-bit, so their product fits a 64-bit size.
MultipleVertexTextureData::MultipleVertexTextureData(uint32_t corners, uint32_t setCount)
    : m_sets(setCount, 0), m_textures(size_t{corners} * setCount, 0) {}

MultipleVertexTextureData::~MultipleVertexTextureData() = default;

std::unique_ptr<VertexTextureData> MultipleVertexTextureData::Clone() const {
  return std::make_unique<MultipleVertexTextureData>(*this);
}

// The pointers lead into this record's own vectors and stay valid while it lives, since
// SetTextures overwrites the elements in place.
void MultipleVertexTextureData::Textures(uint32_t& setCount, const uint32_t*& setIndices,
                                         const uint32_t*& textureIndices) const {
  setCount = NumericConverter::SizeToULong(m_sets.size());
  setIndices = m_sets.data();
  textureIndices = m_textures.data();
}

void MultipleVertexTextureData::SetTextures(uint32_t setCount, const uint32_t* setIndices,
                                            const uint32_t* textureIndices) {
  // A mismatch leaves the old values untouched and reports nothing; PolygonBody throws for these
  // cases before calling.
  if (setCount != m_sets.size() || setIndices == nullptr || textureIndices == nullptr) return;
  std::copy_n(setIndices, m_sets.size(), m_sets.begin());
  // The length comes from the record: five corners and two sets read ten entries from the caller's
  // buffer.
  std::copy_n(textureIndices, m_textures.size(), m_textures.begin());
}

}  // namespace Zel
