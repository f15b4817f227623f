// The vertex list behind VertexSet.
#include "zel/geometry/VertexSet.h"

#include <vector>

#include "zel/core/internal/ListOps.h"

namespace Zel {

// Stores whole vertices by value in one vector behind m_d. Element access goes through the checked
// helper, and At hands out references rather than copies.
struct VertexSet::Record {
  std::vector<PolygonVertex> vertices;
};

VertexSet::VertexSet() = default;
VertexSet::VertexSet(const VertexSet& other) = default;
VertexSet& VertexSet::operator=(const VertexSet& other) = default;
VertexSet::~VertexSet() = default;

void VertexSet::Append(const PolygonVertex& vertex) { m_d->vertices.push_back(vertex); }

// The reference points into the vector: an Append that reallocates, a Remove at or before this
// index, or a Clear invalidates it.
const PolygonVertex& VertexSet::At(size_t index) const { return internal::CheckedAt(m_d->vertices, index); }

const PolygonVertex& VertexSet::operator[](size_t index) const { return At(index); }

void VertexSet::Remove(size_t index) { internal::DeleteAt(m_d->vertices, index); }

void VertexSet::Clear() { m_d->vertices.clear(); }

size_t VertexSet::Size() const { return m_d->vertices.size(); }

bool VertexSet::IsEmpty() const { return m_d->vertices.empty(); }

}  // namespace Zel
