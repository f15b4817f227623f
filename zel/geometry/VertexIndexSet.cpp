// The index list behind VertexIndexSet.
#include "zel/geometry/VertexIndexSet.h"

#include <algorithm>
#include <vector>

#include "zel/core/internal/ListOps.h"
#include "zel/core/NumericConverter.h"

namespace Zel {

// Keeps vertex indices in one vector behind m_d, in the order they were appended. Element reads
// and removals go through the shared list helpers, while the other calls work on the vector
// directly.
struct VertexIndexSet::Record {
  std::vector<uint32_t> indices;
};

VertexIndexSet::VertexIndexSet() = default;
VertexIndexSet::VertexIndexSet(const VertexIndexSet& other) = default;
VertexIndexSet& VertexIndexSet::operator=(const VertexIndexSet& other) = default;
VertexIndexSet::~VertexIndexSet() = default;

void VertexIndexSet::Append(uint32_t index) { m_d->indices.push_back(index); }

uint32_t VertexIndexSet::At(uint32_t index) const { return internal::CheckedAt(m_d->indices, index); }

// Goes through At, so both forms of access share one index test.
uint32_t VertexIndexSet::operator[](uint32_t index) const { return At(index); }

void VertexIndexSet::Remove(uint32_t index) { internal::DeleteAt(m_d->indices, index); }

void VertexIndexSet::Reverse() { std::reverse(m_d->indices.begin(), m_d->indices.end()); }

void VertexIndexSet::Clear() { m_d->indices.clear(); }

bool VertexIndexSet::IsEmpty() const { return m_d->indices.empty(); }

// The vector counts in size_t, so the converter narrows the count and throws where a plain cast
// would wrap.
uint32_t VertexIndexSet::Size() const { return NumericConverter::SizeToULong(m_d->indices.size()); }

}  // namespace Zel
