/*
 * Stores 32-bit ids in a vector inside a record that _impl may or may not hold. Methods that add
 * or reserve reach the vector through Record(), most reading methods take a view from IdsOf, and
 * Clear and Delete do nothing when there is no record.
 */
#include "zel/core/PersistentIdSet.h"

#include <span>
#include <vector>

#include "zel/core/internal/ListOps.h"
#include "zel/core/NumericConverter.h"

namespace Zel {

struct PersistentIdSet::Impl {
    std::vector<int32_t> ids;
};

namespace {

std::span<const int32_t> IdsOf(const internal::ImplPtr<PersistentIdSet::Impl>& impl)
{
    // The member pointer tells ElementsOf which vector to view. The span owns nothing, so it is
    // used at once and not kept across a change to the set.
    return internal::ElementsOf(impl, &PersistentIdSet::Impl::ids);
}

}  // namespace

PersistentIdSet::PersistentIdSet() = default;
PersistentIdSet::PersistentIdSet(const PersistentIdSet& other) = default;
PersistentIdSet::PersistentIdSet(PersistentIdSet&& other) noexcept = default;
PersistentIdSet::~PersistentIdSet() = default;
PersistentIdSet& PersistentIdSet::operator=(const PersistentIdSet& other) = default;
PersistentIdSet& PersistentIdSet::operator=(PersistentIdSet&& other) noexcept = default;

PersistentIdSet::Impl& PersistentIdSet::Record()
{
    return internal::RecordOf(_impl);
}

bool PersistentIdSet::operator==(const PersistentIdSet& other) const
{
    return internal::SameElements(IdsOf(_impl), IdsOf(other._impl));
}

bool PersistentIdSet::operator!=(const PersistentIdSet& other)
{
    return !(*this == other);
}

void PersistentIdSet::Add(int32_t id)
{
    // No search for an equal id comes first, so the same number can occur several times.
    Record().ids.push_back(id);
}

void PersistentIdSet::Append(const PersistentIdSet& other)
{
    auto& ids = Record().ids;
    // An other without a record has nothing to add. When other is this set itself, both arguments
    // below name the same vector.
    if (other._impl) {
        internal::AppendValues(ids, other._impl->ids);
    }
}

const int32_t& PersistentIdSet::At(size_t index) const
{
    // The reference points into the vector; a later Add, Append or Reserve may move the elements
    // and leave it dangling.
    return internal::CheckedAt(IdsOf(_impl), index);
}

const int32_t& PersistentIdSet::operator[](size_t index) const
{
    // The index must be below Size(): neither it nor _impl is tested here, whereas At goes through
    // CheckedAt.
    return _impl->ids[index];
}

void PersistentIdSet::Clear()
{
    if (_impl) {
        _impl->ids.clear();
    }
}

void PersistentIdSet::Delete(size_t index)
{
    if (_impl) {
        internal::DeleteAt(_impl->ids, index);
    }
}

int32_t PersistentIdSet::Index(int32_t id) const
{
    size_t position = 0;
    if (!internal::FindPosition(IdsOf(_impl), id, position)) {
        // No position is negative, so -1 is unmistakable.
        return -1;
    }
    // A position above 2147483647 throws here; wrapped to 32 bits, it could look like the -1 for a
    // missing id. In a set of 7 and 9, Index(9) gives 1.
    return NumericConverter::LLongToLong(static_cast<int64_t>(position));
}

bool PersistentIdSet::IsEmpty() const
{
    return IdsOf(_impl).empty();
}

void PersistentIdSet::Reserve(size_t n)
{
    internal::ReservePlaces(Record().ids, n);
}

size_t PersistentIdSet::Size() const
{
    return IdsOf(_impl).size();
}

bool operator<(const PersistentIdSet& left, const PersistentIdSet& right)
{
    return internal::Precedes(IdsOf(left._impl), IdsOf(right._impl));
}

}  // namespace Zel
