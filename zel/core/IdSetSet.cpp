#include "zel/core/IdSetSet.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "zel/core/ListChecks.h"

namespace Zel {

struct IdSetSet::Impl {
    std::vector<IdSet> sets;
};

namespace {

// A list that was moved from reads as an empty one.
std::span<const IdSet> SetsOf(const internal::ImplPtr<IdSetSet::Impl>& impl)
{
    return impl ? std::span<const IdSet>(impl->sets) : std::span<const IdSet>();
}

}  // namespace

IdSetSet::IdSetSet() = default;

IdSetSet::IdSetSet(const IdSetSet& other) = default;

IdSetSet::IdSetSet(IdSetSet&& other) noexcept = default;

IdSetSet::~IdSetSet() = default;

IdSetSet& IdSetSet::operator=(const IdSetSet& other) = default;

IdSetSet& IdSetSet::operator=(IdSetSet&& other) noexcept = default;

IdSetSet::Impl& IdSetSet::Record()
{
    if (!_impl) {
        _impl = internal::ImplPtr<Impl>();
    }
    return *_impl;
}

void IdSetSet::AddWithUniquenessCheck(const IdSet& set)
{
    if (!Query(set)) {
        Record().sets.push_back(set);
    }
}

void IdSetSet::AddWithoutUniquenessCheck(const IdSet& set)
{
    Record().sets.push_back(set);
}

void IdSetSet::Append(const IdSetSet& other)
{
    // Copy first: other may be this list, and a failed copy must leave the
    // list as it was.
    const auto theirs = SetsOf(other._impl);
    std::vector<IdSet> copies(theirs.begin(), theirs.end());
    auto& sets = Record().sets;
    sets.insert(sets.end(), std::make_move_iterator(copies.begin()), std::make_move_iterator(copies.end()));
}

const IdSet& IdSetSet::At(size_t index) const
{
    internal::CheckSubscript(index, Size());
    return _impl->sets[index];
}

const IdSet& IdSetSet::operator[](size_t index) const
{
    return _impl->sets[index];
}

void IdSetSet::Clear()
{
    if (_impl) {
        _impl->sets.clear();
    }
}

void IdSetSet::Delete(size_t index)
{
    if (index < Size()) {
        _impl->sets.erase(_impl->sets.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool IdSetSet::Query(const IdSet& set) const
{
    size_t unused = 0;
    return Query(set, unused);
}

bool IdSetSet::Query(const IdSet& set, size_t& index) const
{
    index = 0;
    const auto sets = SetsOf(_impl);
    const auto found = std::find(sets.begin(), sets.end(), set);
    if (found == sets.end()) {
        return false;
    }
    index = static_cast<size_t>(found - sets.begin());
    return true;
}

bool IdSetSet::IsEmpty() const
{
    return SetsOf(_impl).empty();
}

size_t IdSetSet::Size() const
{
    return SetsOf(_impl).size();
}

}  // namespace Zel
