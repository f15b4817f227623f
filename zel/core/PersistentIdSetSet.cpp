/*
 * Keeps a vector of id lists behind a pointer that may be null after a move, and hides that state
 * from callers. Comparison, lookup and size read through ListsOf, which gives a span over the
 * vector, while Add, Reserve and the moving Append get a writable record from Record. Clear and
 * Delete test the pointer themselves, since without a record there is nothing to remove.
 */
#include "zel/core/PersistentIdSetSet.h"

#include <iterator>
#include <span>
#include <vector>

#include "zel/core/internal/ListOps.h"

namespace Zel {

struct PersistentIdSetSet::Impl {
    std::vector<PersistentIdSet> lists;
};

namespace {

std::span<const PersistentIdSet> ListsOf(const internal::ImplPtr<PersistentIdSetSet::Impl>& impl)
{
    return internal::ElementsOf(impl, &PersistentIdSetSet::Impl::lists);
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
    return internal::RecordOf(_impl);
}

bool PersistentIdSetSet::operator==(const PersistentIdSetSet& other) const
{
    return internal::SameElements(ListsOf(_impl), ListsOf(other._impl));
}

bool PersistentIdSetSet::operator<(const PersistentIdSetSet& other) const
{
    return internal::Precedes(ListsOf(_impl), ListsOf(other._impl));
}

void PersistentIdSetSet::Add(const PersistentIdSet& ids)
{
    Record().lists.push_back(ids);
}

void PersistentIdSetSet::Append(const PersistentIdSetSet& other)
{
    internal::AppendCopies(_impl, other._impl, &Impl::lists);
}

void PersistentIdSetSet::Append(PersistentIdSetSet&& other)
{
    // A vector must not insert a range of its own elements, so a self-append takes the copying
    // overload: two lists become four. A null record in other goes the same way, because the code
    // below dereferences it.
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
    return internal::CheckedAt(ListsOf(_impl), index);
}

const PersistentIdSet& PersistentIdSetSet::operator[](size_t index) const
{
    // index must be below Size(), which also implies that there is a record to dereference.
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
    if (_impl) {
        internal::DeleteAt(_impl->lists, index);
    }
}

bool PersistentIdSetSet::Query(const PersistentIdSet& ids) const
{
    size_t unused = 0;
    return Query(ids, unused);
}

bool PersistentIdSetSet::Query(const PersistentIdSet& ids, size_t& index) const
{
    // A miss leaves 0 here, the same value as a hit at the front, so only the returned bool tells
    // the two apart.
    index = 0;
    return internal::FindPosition(ListsOf(_impl), ids, index);
}

bool PersistentIdSetSet::IsEmpty() const
{
    return ListsOf(_impl).empty();
}

void PersistentIdSetSet::Reserve(size_t n)
{
    internal::ReservePlaces(Record().lists, n);
}

size_t PersistentIdSetSet::Size() const
{
    return ListsOf(_impl).size();
}

}  // namespace Zel
