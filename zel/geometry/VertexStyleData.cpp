// The style records of polygons and their factory.
#include "zel/geometry/internal/VertexStyleData.h"

#include <algorithm>

namespace Zel {

// Picks a style record by corner count and, for polygons of five or more corners, holds one style
// index per corner. PolygonBody creates the record on the first style call and then fills it
// through SetStyleIndices.
VertexStyleData::~VertexStyleData() = default;
VertexStyleDataPerTriangle::~VertexStyleDataPerTriangle() = default;
VertexStyleDataPerQuad::~VertexStyleDataPerQuad() = default;

std::unique_ptr<VertexStyleData> VertexStyleData::Create(uint32_t corners) {
  if (corners < 3) return nullptr;
  if (corners == 3) return std::make_unique<VertexStyleDataPerTriangle>();
  if (corners == 4) return std::make_unique<VertexStyleDataPerQuad>();
  // Five corners give a record of five zeros.
  return std::make_unique<VertexStyleDataPerPolygon>(corners);
}

VertexStyleDataPerPolygon::VertexStyleDataPerPolygon(uint32_t corners) : m_styles(corners, 0) {}

VertexStyleDataPerPolygon::~VertexStyleDataPerPolygon() = default;

std::unique_ptr<VertexStyleData> VertexStyleDataPerPolygon::Clone() const {
  return std::make_unique<VertexStyleDataPerPolygon>(*this);
}

const uint32_t* VertexStyleDataPerPolygon::StyleIndices() const { return m_styles.data(); }

void VertexStyleDataPerPolygon::SetStyleIndices(const uint32_t* indices) {
  if (indices == nullptr) return;
  // Reads as many entries as there are corners; no length is passed, so the caller must have
  // checked it.
  std::copy_n(indices, m_styles.size(), m_styles.begin());
}

}  // namespace Zel
