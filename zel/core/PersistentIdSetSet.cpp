#include "zel/core/PersistentIdSetSet.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "zel/core/ListChecks.h"

namespace Zel {

struct PersistentIdSetSet::Impl {
    std::vector<PersistentIdSet> lists;
};

namespace {

// A value that was moved from reads as an empty one.
std::span<const PersistentIdSet> ListsOf(const internal::ImplPtr<PersistentIdSetSet::Impl>& impl)
{
    return impl ? std::span<const PersistentIdSet>(impl->lists) : std::span<const PersistentIdSet>();
}

}  // namespace

PersistentIdSetSet::PersistentIdSetSet() = default;
PersistentIdSetSet::PersistentIdSetSet(const PersistentIdSetSet& other) = default;
PersistentIdSetSet::PersistentIdSetSet(PersistentIdSetSet&& other) noexcept = default;
PersistentIdSetSet::~PersistentIdSetSet() = default;
PersistentIdSetSet& PersistentIdSetSet::operator=(const PersistentIdSetSet& other) = default;
PersistentIdSetSet& PersistentIdSetSet::operator=(PersistentIdSetSet&& other) noexcept = default;

PersistentIdSetSet::Impl& PersistentIdSetSet::Record()
{
    if (!_impl) {
        _impl = internal::ImplPtr<Impl>();
    }
    return *_impl;
}

bool PersistentIdSetSet::operator==(const PersistentIdSetSet& other) const
{
    const auto mine = ListsOf(_impl);
    const auto theirs = ListsOf(other._impl);
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end());
}

bool PersistentIdSetSet::operator<(const PersistentIdSetSet& other) const
{
    const auto mine = ListsOf(_impl);
    const auto theirs = ListsOf(other._impl);
    return std::lexicographical_compare(mine.begin(), mine.end(), theirs.begin(), theirs.end());
}

void PersistentIdSetSet::Add(const PersistentIdSet& ids)
{
    Record().lists.push_back(ids);
}

void PersistentIdSetSet::Append(const PersistentIdSetSet& other)
{
    // Copy first: other may be this value, and a failed copy must leave the
    // value as it was.
    const auto theirs = ListsOf(other._impl);
    std::vector<PersistentIdSet> copies(theirs.begin(), theirs.end());
    auto& lists = Record().lists;
    lists.insert(lists.end(), std::make_move_iterator(copies.begin()), std::make_move_iterator(copies.end()));
}

void PersistentIdSetSet::Append(PersistentIdSetSet&& other)
{
    if (&other == this || !other._impl) {
        Append(static_cast<const PersistentIdSetSet&>(other));
        return;
    }
    auto& lists = Record().lists;
    auto& theirs = other._impl->lists;
    lists.insert(lists.end(), std::make_move_iterator(theirs.begin()), std::make_move_iterator(theirs.end()));
}

const PersistentIdSet& PersistentIdSetSet::At(size_t index) const
{
    internal::CheckSubscript(index, Size());
    return _impl->lists[index];
}

const PersistentIdSet& PersistentIdSetSet::operator[](size_t index) const
{
    return _impl->lists[index];
}

void PersistentIdSetSet::Clear()
{
    if (_impl) {
        _impl->lists.clear();
    }
}

void PersistentIdSetSet::Delete(size_t index)
{
    if (index < Size()) {
        _impl->lists.erase(_impl->lists.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool PersistentIdSetSet::Query(const PersistentIdSet& ids) const
{
    size_t unused = 0;
    return Query(ids, unused);
}

bool PersistentIdSetSet::Query(const PersistentIdSet& ids, size_t& index) const
{
    index = 0;
    const auto lists = ListsOf(_impl);
    const auto found = std::find(lists.begin(), lists.end(), ids);
    if (found == lists.end()) {
        return false;
    }
    index = static_cast<size_t>(found - lists.begin());
    return true;
}

bool PersistentIdSetSet::IsEmpty() const
{
    return ListsOf(_impl).empty();
}

void PersistentIdSetSet::Reserve(size_t n)
{
    auto& lists = Record().lists;
    internal::CheckReservation(lists, n);
    lists.reserve(n);
}

size_t PersistentIdSetSet::Size() const
{
    return ListsOf(_impl).size();
}

}  // namespace Zel
