#include "zel/core/WStringSet.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "zel/core/ListChecks.h"

namespace Zel {

struct WStringSet::Impl {
    std::vector<UTF16String> texts;
};

namespace {

// A list that was moved from reads as an empty one.
std::span<const UTF16String> TextsOf(const internal::ImplPtr<WStringSet::Impl>& impl)
{
    return impl ? std::span<const UTF16String>(impl->texts) : std::span<const UTF16String>();
}

std::vector<UTF16String> CopyOf(const internal::ImplPtr<WStringSet::Impl>& impl)
{
    const auto texts = TextsOf(impl);
    return {texts.begin(), texts.end()};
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
    if (!_impl) {
        _impl = internal::ImplPtr<Impl>();
    }
    return *_impl;
}

bool WStringSet::operator==(const WStringSet& other) const
{
    const auto mine = TextsOf(_impl);
    const auto theirs = TextsOf(other._impl);
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end());
}

bool WStringSet::operator!=(const WStringSet& other)
{
    return !(*this == other);
}

bool operator<(const WStringSet& left, const WStringSet& right)
{
    const size_t leftSize = left.Size();
    const size_t rightSize = right.Size();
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
    // Copy first: other may be this list, and a failed copy must leave the
    // list as it was. Moving the copies in then only allocates.
    std::vector<UTF16String> copies = CopyOf(other._impl);
    auto& texts = Record().texts;
    texts.insert(texts.end(), std::make_move_iterator(copies.begin()), std::make_move_iterator(copies.end()));
}

UTF16String& WStringSet::At(size_t index)
{
    internal::CheckSubscript(index, Size());
    return _impl->texts[index];
}

const UTF16String& WStringSet::At(size_t index) const
{
    internal::CheckSubscript(index, Size());
    return _impl->texts[index];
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

void WStringSet::Delete(size_t index)
{
    if (index < Size()) {
        _impl->texts.erase(_impl->texts.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

bool WStringSet::Find(const UTF16String& text) const
{
    size_t unused = 0;
    return Find(text, unused);
}

bool WStringSet::Find(const UTF16String& text, size_t& index) const
{
    const auto& texts = TextsOf(_impl);
    const auto found = std::find(texts.begin(), texts.end(), text);
    if (found == texts.end()) {
        return false;
    }
    index = static_cast<size_t>(found - texts.begin());
    return true;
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
    auto& texts = Record().texts;
    internal::CheckReservation(texts, n);
    texts.reserve(n);
}

}  // namespace Zel
