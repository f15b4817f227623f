// The index list behind PolygonIndexSet.
#include "zel/geometry/PolygonIndexSet.h"

#include <vector>

#include "zel/core/ListChecks.h"

namespace Zel {

struct PolygonIndexSet::Record {
  std::vector<uint32_t> indices;
};

PolygonIndexSet::PolygonIndexSet() = default;
PolygonIndexSet::PolygonIndexSet(const PolygonIndexSet& other) = default;
PolygonIndexSet& PolygonIndexSet::operator=(const PolygonIndexSet& other) = default;
PolygonIndexSet::~PolygonIndexSet() = default;

void PolygonIndexSet::Add(uint32_t index) { m_d->indices.push_back(index); }

void PolygonIndexSet::Append(const PolygonIndexSet& other) {
  auto& mine = m_d->indices;
  const auto& theirs = other.m_d->indices;
  // Inserting a vector's own range into it is undefined: read by position
  // after making room, so that no iterator into the list is held.
  const size_t count = theirs.size();
  mine.reserve(mine.size() + count);
  for (size_t i = 0; i < count; ++i) mine.push_back(theirs[i]);
}

const uint32_t& PolygonIndexSet::At(size_t index) const {
  internal::CheckSubscript(index, m_d->indices.size());
  return m_d->indices[index];
}

const uint32_t& PolygonIndexSet::operator[](size_t index) const { return At(index); }

void PolygonIndexSet::Delete(size_t index) {
  auto& indices = m_d->indices;
  if (index < indices.size()) indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(index));
}

void PolygonIndexSet::Clear() { m_d->indices.clear(); }

size_t PolygonIndexSet::Size() const { return m_d->indices.size(); }

bool PolygonIndexSet::IsEmpty() const { return m_d->indices.empty(); }

}  // namespace Zel
