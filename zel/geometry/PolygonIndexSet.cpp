// The index list behind PolygonIndexSet.
#include "zel/geometry/PolygonIndexSet.h"

#include <vector>

#include "zel/core/internal/ListOps.h"

namespace Zel {

struct PolygonIndexSet::Record {
  std::vector<uint32_t> indices;
};

// These four are defaulted here and not in the header, because Record is complete only in this
// file.
PolygonIndexSet::PolygonIndexSet() = default;
PolygonIndexSet::PolygonIndexSet(const PolygonIndexSet& other) = default;
PolygonIndexSet& PolygonIndexSet::operator=(const PolygonIndexSet& other) = default;
PolygonIndexSet::~PolygonIndexSet() = default;

void PolygonIndexSet::Add(uint32_t index) { m_d->indices.push_back(index); }

// other may be this very set, so source and target can be one vector: {1, 2} appended to itself
// gives {1, 2, 1, 2}.
void PolygonIndexSet::Append(const PolygonIndexSet& other) { internal::AppendValues(m_d->indices, other.m_d->indices); }

// The reference points into the vector, so a later Add that reallocates leaves it dangling.
const uint32_t& PolygonIndexSet::At(size_t index) const { return internal::CheckedAt(m_d->indices, index); }

const uint32_t& PolygonIndexSet::operator[](size_t index) const { return At(index); }

void PolygonIndexSet::Delete(size_t index) { internal::DeleteAt(m_d->indices, index); }

void PolygonIndexSet::Clear() { m_d->indices.clear(); }

size_t PolygonIndexSet::Size() const { return m_d->indices.size(); }

bool PolygonIndexSet::IsEmpty() const { return m_d->indices.empty(); }

}  // namespace Zel
