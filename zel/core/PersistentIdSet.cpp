#include "zel/core/PersistentIdSet.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "zel/core/ListChecks.h"
#include "zel/core/NumericConverter.h"

namespace Zel {

struct PersistentIdSet::Impl {
    std::vector<int32_t> ids;
};

namespace {

// A list that was moved from reads as an empty one.
std::span<const int32_t> IdsOf(const internal::ImplPtr<PersistentIdSet::Impl>& impl)
{
    return impl ? std::span<const int32_t>(impl->ids) : std::span<const int32_t>();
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
    if (!_impl) {
        _impl = internal::ImplPtr<Impl>();
    }
    return *_impl;
}

bool PersistentIdSet::operator==(const PersistentIdSet& other) const
{
    const auto mine = IdsOf(_impl);
    const auto theirs = IdsOf(other._impl);
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end());
}

bool PersistentIdSet::operator!=(const PersistentIdSet& other)
{
    return !(*this == other);
}

void PersistentIdSet::Add(int32_t id)
{
    Record().ids.push_back(id);
}

void PersistentIdSet::Append(const PersistentIdSet& other)
{
    auto& ids = Record().ids;
    if (&other == this) {
        const size_t size = ids.size();
        ids.reserve(2 * size);
        std::copy_n(ids.begin(), size, std::back_inserter(ids));
        return;
    }
    const auto theirs = IdsOf(other._impl);
    ids.insert(ids.end(), theirs.begin(), theirs.end());
}

const int32_t& PersistentIdSet::At(size_t index) const
{
    internal::CheckSubscript(index, Size());
    return _impl->ids[index];
}

const int32_t& PersistentIdSet::operator[](size_t index) const
{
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
    if (index < Size()) {
        _impl->ids.erase(_impl->ids.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

int32_t PersistentIdSet::Index(int32_t id) const
{
    const auto ids = IdsOf(_impl);
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) {
        return -1;
    }
    return NumericConverter::LLongToLong(static_cast<int64_t>(found - ids.begin()));
}

bool PersistentIdSet::IsEmpty() const
{
    return IdsOf(_impl).empty();
}

void PersistentIdSet::Reserve(size_t n)
{
    auto& ids = Record().ids;
    internal::CheckReservation(ids, n);
    ids.reserve(n);
}

size_t PersistentIdSet::Size() const
{
    return IdsOf(_impl).size();
}

bool operator<(const PersistentIdSet& left, const PersistentIdSet& right)
{
    const auto a = IdsOf(left._impl);
    const auto b = IdsOf(right._impl);
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace Zel
