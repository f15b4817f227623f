// The operations that the library's list classes (IdSet, IdSetSet,
// WStringSet, PersistentIdSet, PersistentIdSetSet and the geometry index and
// vertex lists) share, written once so that every list answers alike: a
// moved-from list reads as empty, At is checked, Delete past the end is
// ignored, lookups report a miss instead of throwing. Each list keeps its
// elements in a std::vector member of its record; the templates take that
// member by pointer. Internal to the library; not exported.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

#include "zel/core/ImplPtr.h"
#include "zel/core/internal/ListChecks.h"

namespace Zel::internal {

// The elements of a list; one that was moved from has no record and reads
// as empty.
template <class Impl, class Element>
std::span<const Element> ElementsOf(const ImplPtr<Impl>& impl, std::vector<Element> Impl::*member)
{
    return impl ? std::span<const Element>((*impl).*member) : std::span<const Element>();
}

template <class Impl, class Element>
std::span<Element> ElementsOf(ImplPtr<Impl>& impl, std::vector<Element> Impl::*member)
{
    return impl ? std::span<Element>((*impl).*member) : std::span<Element>();
}

// The record of a list, made on the first change after a move left it
// without one.
template <class Impl>
Impl& RecordOf(ImplPtr<Impl>& impl)
{
    if (!impl) {
        impl = ImplPtr<Impl>();
    }
    return *impl;
}

template <class Element>
bool SameElements(std::span<const Element> left, std::span<const Element> right)
{
    return std::equal(left.begin(), left.end(), right.begin(), right.end());
}

// The lexicographic order of two lists. Lists often share their first
// elements (paths under one root): one equality test per shared element, and
// the order asked only where they part.
template <class Element>
bool Precedes(std::span<const Element> left, std::span<const Element> right)
{
    const size_t common = std::min(left.size(), right.size());
    for (size_t i = 0; i < common; ++i) {
        if (left[i] == right[i]) {
            continue;
        }
        return left[i] < right[i];
    }
    return left.size() < right.size();
}

// The element at index, or "invalid vector subscript".
template <class Elements>
auto& CheckedAt(Elements&& elements, size_t index)
{
    CheckSubscript(index, std::size(elements));
    return elements[index];
}

// Removes the element at index; an index past the end is ignored.
template <class Element>
void DeleteAt(std::vector<Element>& elements, size_t index)
{
    if (index < elements.size()) {
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// Writes the position of the first element equal to value to index and
// answers true; on a miss answers false and leaves index as it was.
template <class Element, class Value>
bool FindPosition(std::span<const Element> elements, const Value& value, size_t& index)
{
    const auto found = std::find(elements.begin(), elements.end(), value);
    if (found == elements.end()) {
        return false;
    }
    index = static_cast<size_t>(found - elements.begin());
    return true;
}

// Appends copies of other's elements, other possibly being the same list.
// The copies are made first, before the list gets a record or changes, so a
// failed copy leaves it as it was; moving them in then only allocates.
template <class Impl, class Element>
void AppendCopies(ImplPtr<Impl>& impl, const ImplPtr<Impl>& other, std::vector<Element> Impl::*member)
{
    const auto theirs = ElementsOf(other, member);
    std::vector<Element> copies(theirs.begin(), theirs.end());
    auto& elements = RecordOf(impl).*member;
    elements.insert(elements.end(), std::make_move_iterator(copies.begin()), std::make_move_iterator(copies.end()));
}

// Appends other's elements of a plain type without a temporary copy. A list
// appended to itself (inserting a vector's own range is undefined) makes
// room first and is read by position, so no iterator into it is held.
template <class Element>
void AppendValues(std::vector<Element>& elements, const std::vector<Element>& other)
{
    if (&other != &elements) {
        elements.insert(elements.end(), other.begin(), other.end());
        return;
    }
    const size_t count = other.size();
    elements.reserve(elements.size() + count);
    for (size_t i = 0; i < count; ++i) {
        elements.push_back(other[i]);
    }
}

// Reserves places for a list, with the length and allocation errors of
// CheckReservation.
template <class Element>
void ReservePlaces(std::vector<Element>& elements, size_t places)
{
    CheckReservation(elements, places);
    elements.reserve(places);
}

}  // namespace Zel::internal
