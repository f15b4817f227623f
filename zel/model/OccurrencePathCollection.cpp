/*
 * Stores occurrence paths compactly: each distinct id is kept once in a shared dictionary, and a
 * path is a list of positions in it. AddPath extends the dictionary as it translates ids to
 * positions, Exist translates without adding, and PathAt turns positions back into ids. Positions
 * stay valid because the dictionary only grows at its end.
 */
#include "zel/model/OccurrencePathCollection.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Zel {

struct OccurrencePathCollection::Record {
    // Every id of any stored path, once, in order of first appearance.
    IdSet dictionary;
    // Paths A, B, C and A, C give the dictionary A, B, C and the entries {0, 1, 2} and {0, 2}.
    std::vector<std::vector<uint64_t>> paths;

    std::optional<uint64_t> PositionOf(const UTF8String& id) const
    {
        size_t index = 0;
        if (dictionary.Find(id, index)) {
            return index;
        }
        return std::nullopt;
    }
};

OccurrencePathCollection::OccurrencePathCollection() = default;
OccurrencePathCollection::OccurrencePathCollection(const OccurrencePathCollection&) = default;
OccurrencePathCollection::OccurrencePathCollection(OccurrencePathCollection&&) noexcept = default;
OccurrencePathCollection& OccurrencePathCollection::operator=(const OccurrencePathCollection&) = default;
OccurrencePathCollection& OccurrencePathCollection::operator=(OccurrencePathCollection&&) noexcept = default;
OccurrencePathCollection::~OccurrencePathCollection() = default;

// Does not look for an equal stored path, so adding one twice counts twice in PathCount; callers
// wanting unique paths ask Exist first.
void OccurrencePathCollection::AddPath(const IdSet& path)
{
    std::vector<uint64_t> positions;
    positions.reserve(path.Size());
    for (size_t i = 0; i < path.Size(); ++i) {
        const UTF8String& id = path[i];
        if (const std::optional<uint64_t> known = m_d->PositionOf(id)) {
            positions.push_back(*known);
            continue;
        }
        m_d->dictionary.AddWithUniquenessCheck(id);
        // The id was just found to be absent, so it was appended and holds the last position.
        positions.push_back(m_d->dictionary.Size() - 1);
    }
    m_d->paths.push_back(std::move(positions));
}

bool OccurrencePathCollection::Exist(const IdSet& path) const
{
    std::vector<uint64_t> positions;
    positions.reserve(path.Size());
    for (size_t i = 0; i < path.Size(); ++i) {
        const std::optional<uint64_t> known = m_d->PositionOf(path[i]);
        if (!known) {
            // An id missing from the dictionary occurs in no stored path, so no comparison is
            // needed.
            return false;
        }
        positions.push_back(*known);
    }
    for (const std::vector<uint64_t>& stored : m_d->paths) {
        // Each id has one position, so equal lists mean equal ids in the same order; a mere prefix
        // does not match.
        if (stored == positions) {
            return true;
        }
    }
    return false;
}

uint64_t OccurrencePathCollection::PathCount() const
{
    return m_d->paths.size();
}

IdSet OccurrencePathCollection::PathAt(uint64_t index) const
{
    IdSet path;
    // An empty collection answers any index with an empty path; the range check below applies only
    // once something is stored.
    if (m_d->paths.empty()) {
        return path;
    }
    if (index >= m_d->paths.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    for (const uint64_t position : m_d->paths[index]) {
        path.AddWithUniquenessCheck(m_d->dictionary[position]);
    }
    return path;
}

}  // namespace Zel
