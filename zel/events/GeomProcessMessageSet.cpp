/*
 * Keeps kernel findings in a vector inside the record behind m_d, in the order they were added.
 * Add and Append copy messages in at the end, Delete and Clear take them out, and At and
 * operator[] return references into the vector, which such changes can leave dangling. IsEmpty and
 * Size also work on a moved-from set, whose m_d is null; the other accessors and the modifiers
 * need the record.
 */
#include "zel/events/GeomProcessMessageSet.h"

#include <cstddef>

#include "zel/core/internal/ListChecks.h"
#include "zel/events/internal/EventRecords.h"

namespace Zel {

GeomProcessMessageSet::GeomProcessMessageSet() = default;
GeomProcessMessageSet::GeomProcessMessageSet(const GeomProcessMessageSet& other) = default;
GeomProcessMessageSet::GeomProcessMessageSet(GeomProcessMessageSet&& other) noexcept = default;
GeomProcessMessageSet& GeomProcessMessageSet::operator=(const GeomProcessMessageSet& other) = default;
GeomProcessMessageSet& GeomProcessMessageSet::operator=(GeomProcessMessageSet&& other) noexcept = default;
GeomProcessMessageSet::~GeomProcessMessageSet() = default;

void GeomProcessMessageSet::Add(const GeomProcessMessage& message)
{
    m_d->m_messages.push_back(message);
}

// Reserving first keeps the source's elements in place when the source is
// this set, and a failed copy takes back what was appended.
void GeomProcessMessageSet::Append(const GeomProcessMessageSet& other)
{
    auto& messages = m_d->m_messages;
    const size_t oldSize = messages.size();
    // Fixed before the loop: when a set of 3 is appended to itself, this stays 3 and the result
    // has 6, whereas a size read anew each round would grow with every push_back.
    const size_t count = other.m_d->m_messages.size();
    // Outside the try, as a failed reserve has changed no message yet.
    messages.reserve(oldSize + count);
    try {
        for (size_t i = 0; i < count; ++i) {
            messages.push_back(other.m_d->m_messages[i]);
        }
    } catch (...) {
        messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(oldSize), messages.end());
        throw;
    }
}

const GeomProcessMessage& GeomProcessMessageSet::At(size_t index) const
{
    internal::CheckSubscript(index, m_d->m_messages.size());
    return m_d->m_messages[index];
}

const GeomProcessMessage& GeomProcessMessageSet::operator[](size_t index) const
{
    return m_d->m_messages[index];
}

void GeomProcessMessageSet::Clear()
{
    m_d->m_messages.clear();
}

void GeomProcessMessageSet::Delete(size_t index)
{
    auto& messages = m_d->m_messages;
    if (index >= messages.size()) {
        return;
    }
    messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(index));
}

bool GeomProcessMessageSet::IsEmpty() const
{
    return !m_d || m_d->m_messages.empty();
}

size_t GeomProcessMessageSet::Size() const
{
    return m_d ? m_d->m_messages.size() : 0;
}

}  // namespace Zel
