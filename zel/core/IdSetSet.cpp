/*
 * Keeps whole id sets in one vector behind an owned record. Reads view that vector through SetsOf,
 * additions reach it through Record or AppendCopies, and removals touch it only when a record
 * exists. Checked insertion searches from the front first, so filling a list with n distinct sets
 * costs about n*n/2 set comparisons.
 */
#include "zel/core/IdSetSet.h"

#include <span>
#include <vector>

#include "zel/core/internal/ListOps.h"

namespace Zel {

struct IdSetSet::Impl {
    std::vector<IdSet> sets;
};

namespace {

std::span<const IdSet> SetsOf(const internal::ImplPtr<IdSetSet::Impl>& impl)
{
    return internal::ElementsOf(impl, &IdSetSet::Impl::sets);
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
    return internal::RecordOf(_impl);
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
    internal::AppendCopies(_impl, other._impl, &Impl::sets);
}

const IdSet& IdSetSet::At(size_t index) const
{
    return internal::CheckedAt(SetsOf(_impl), index);
}

const IdSet& IdSetSet::operator[](size_t index) const
{
    // Goes straight to the record, without the view that At uses: the list must hold a record and
    // index must be below Size().
    return _impl->sets[index];
}

void IdSetSet::Clear()
{
    // Without a record the list is already empty, so none is made just to be cleared.
    if (_impl) {
        _impl->sets.clear();
    }
}

void IdSetSet::Delete(size_t index)
{
    if (_impl) {
        internal::DeleteAt(_impl->sets, index);
    }
}

bool IdSetSet::Query(const IdSet& set) const
{
    size_t unused = 0;
    return Query(set, unused);
}

bool IdSetSet::Query(const IdSet& set, size_t& index) const
{
    // A miss therefore yields 0, which is also the position of the first set: only the return
    // value tells the two apart.
    index = 0;
    return internal::FindPosition(SetsOf(_impl), set, index);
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
