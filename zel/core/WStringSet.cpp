/*
 * Keeps an ordered list of texts in a vector inside a record that a move can leave absent. Reads
 * other than operator[] go through a span that is empty without a record, while adding and
 * reserving go through the record maker, which supplies a missing one. Uniqueness is no invariant
 * of the list: a checked add tests it once by a linear search, so adding four distinct texts to an
 * empty list costs 0 + 1 + 2 + 3 = 6 comparisons.
 */
#include "zel/core/WStringSet.h"

#include <span>
#include <utility>
#include <vector>

#include "zel/core/internal/ListOps.h"

namespace Zel {

struct WStringSet::Impl {
    std::vector<UTF16String> texts;
};

namespace {

// The span points into the vector, so it must not be held across a change of the list.
std::span<const UTF16String> TextsOf(const internal::ImplPtr<WStringSet::Impl>& impl)
{
    return internal::ElementsOf(impl, &WStringSet::Impl::texts);
}

}  // namespace

WStringSet::WStringSet() = default;

WStringSet::WStringSet(const WStringSet& other) = default;

WStringSet::WStringSet(WStringSet&& other) noexcept = default;

WStringSet::~WStringSet() = default;

WStringSet& WStringSet::operator=(const WStringSet& other) = default;

WStringSet& WStringSet::operator=(WStringSet&& other) noexcept = default;

WStringSet::Impl& WStringSet::Record()
{
    return internal::RecordOf(_impl);
}

bool WStringSet::operator==(const WStringSet& other) const
{
    return internal::SameElements(TextsOf(_impl), TextsOf(other._impl));
}

bool WStringSet::operator!=(const WStringSet& other)
{
    return !(*this == other);
}

bool operator<(const WStringSet& left, const WStringSet& right)
{
    const size_t leftSize = left.Size();
    const size_t rightSize = right.Size();
    // Staying below both sizes keeps the unchecked operator[] in range and away from an absent
    // record.
    for (size_t i = 0; i < leftSize && i < rightSize; ++i) {
        if (left[i] == right[i]) {
            continue;
        }
        return left[i] < right[i];
    }
    return leftSize < rightSize;
}

void WStringSet::AddWithUniquenessCheck(const UTF16String& text)
{
    // The search runs before Record(), so a duplicate changes nothing.
    if (!Find(text)) {
        Record().texts.push_back(text);
    }
}

void WStringSet::AddWithUniquenessCheck(UTF16String&& text)
{
    if (!Find(text)) {
        Record().texts.push_back(std::move(text));
    }
}

void WStringSet::AddWithoutUniquenessCheck(const UTF16String& text)
{
    Record().texts.push_back(text);
}

void WStringSet::AddWithoutUniquenessCheck(UTF16String&& text)
{
    Record().texts.push_back(std::move(text));
}

void WStringSet::Append(const WStringSet& other)
{
    internal::AppendCopies(_impl, other._impl, &Impl::texts);
}

// Writing through this reference can create a duplicate, as no uniqueness check follows.
UTF16String& WStringSet::At(size_t index)
{
    return internal::CheckedAt(internal::ElementsOf(_impl, &Impl::texts), index);
}

const UTF16String& WStringSet::At(size_t index) const
{
    return internal::CheckedAt(TextsOf(_impl), index);
}

const UTF16String& WStringSet::operator[](size_t index) const
{
    return _impl->texts[index];
}

void WStringSet::Clear()
{
    if (_impl) {
        _impl->texts.clear();
    }
}

// Later texts move down one place, so positions obtained earlier from Find go stale: deleting 0
// from {a, b, c} puts b at 0.
void WStringSet::Delete(size_t index)
{
    if (_impl) {
        internal::DeleteAt(_impl->texts, index);
    }
}

bool WStringSet::Find(const UTF16String& text) const
{
    size_t unused = 0;
    return Find(text, unused);
}

bool WStringSet::Find(const UTF16String& text, size_t& index) const
{
    return internal::FindPosition(TextsOf(_impl), text, index);
}

IsValueSpecifiedEnum WStringSet::Index(const UTF16String& text, size_t& index) const
{
    return Find(text, index) ? kIsValueSpecified_Yes : kIsValueSpecified_No;
}

bool WStringSet::IsEmpty() const
{
    return TextsOf(_impl).empty();
}

size_t WStringSet::Size() const
{
    return TextsOf(_impl).size();
}

void WStringSet::Reserve(size_t n)
{
    // Record() runs before the size check, so a moved-from list gains a record even when the
    // request is refused.
    internal::ReservePlaces(Record().texts, n);
}

}  // namespace Zel
