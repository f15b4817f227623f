// Both pair sets share one list implementation over their string class.
#include "zel/core/NameValuePairSet.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace Zel {
namespace internal {

// An ordered list of pairs, with no lookup by name: position is the only key. S needs copying,
// moving and operator!=.
template <class S>
struct PairList {
    std::vector<std::pair<S, S>> pairs;

    void At(size_t index, S& name, S& value) const
    {
        // The bound is tested before either output is touched, so a bad index leaves both strings
        // as they were.
        if (index >= pairs.size())
            throw std::out_of_range("invalid vector subscript");
        // Copy first, so that a failing copy leaves the caller's strings alone.
        S nameCopy(pairs[index].first);
        S valueCopy(pairs[index].second);
        // When the caller passes one string for both outputs, it ends up holding the pair's value,
        // since that is assigned last.
        name = std::move(nameCopy);
        value = std::move(valueCopy);
    }

    void Delete(size_t index)
    {
        // Unlike At, an index past the end is ignored; the test is needed because erasing at end()
        // is undefined. Later pairs move down by one: after deleting index 1 of three, the former
        // pair 2 is at 1, so a loop that deletes should run backwards or not advance.
        if (index < pairs.size())
            pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // Counts first, then pair by pair, name before value.
    bool Equals(const PairList& other) const
    {
        // Equal counts also make it valid to index both lists with the same i below.
        if (pairs.size() != other.pairs.size())
            return false;
        for (size_t i = 0; i < pairs.size(); ++i) {
            // Order counts: (a, 1), (b, 2) is not equal to (b, 2), (a, 1).
            if (pairs[i].first != other.pairs[i].first || pairs[i].second != other.pairs[i].second)
                return false;
        }
        return true;
    }
};

}  // namespace internal

// Derived structs and not aliases, because a nested struct that the class has declared can be
// completed only by a struct definition.
struct NameValuePairSet::Record : internal::PairList<UTF8String> {};
struct NameValuePairSetW::Record : internal::PairList<UTF16String> {};

// The two classes differ only in their string class and forward every
// operation to the shared list.

NameValuePairSet::NameValuePairSet() = default;
NameValuePairSet::NameValuePairSet(const NameValuePairSet& other) = default;
NameValuePairSet::~NameValuePairSet() = default;
NameValuePairSet& NameValuePairSet::operator=(const NameValuePairSet& other) = default;

void NameValuePairSet::Add(const UTF8String& name, const UTF8String& value)
{
    // No search for an equal name is made: adding the same name twice gives two pairs, in the
    // order added.
    m_d->pairs.emplace_back(name, value);
}

void NameValuePairSet::At(size_t index, UTF8String& name, UTF8String& value) const
{
    m_d->At(index, name, value);
}

void NameValuePairSet::Delete(size_t index)
{
    m_d->Delete(index);
}

void NameValuePairSet::Clear()
{
    // Destroys the pairs but keeps the vector's capacity, so refilling to the same size needs no
    // new array.
    m_d->pairs.clear();
}

bool NameValuePairSet::IsEmpty() const
{
    return m_d->pairs.empty();
}

size_t NameValuePairSet::Size() const
{
    return m_d->pairs.size();
}

bool NameValuePairSet::operator==(const NameValuePairSet& other) const
{
    return m_d->Equals(*other.m_d);
}

bool NameValuePairSet::operator!=(const NameValuePairSet& other)
{
    // Negates the same comparison that operator== uses, so the two cannot disagree.
    return !m_d->Equals(*other.m_d);
}

NameValuePairSetW::NameValuePairSetW() = default;
NameValuePairSetW::NameValuePairSetW(const NameValuePairSetW& other) = default;
NameValuePairSetW::~NameValuePairSetW() = default;
NameValuePairSetW& NameValuePairSetW::operator=(const NameValuePairSetW& other) = default;

void NameValuePairSetW::Add(const UTF16String& name, const UTF16String& value)
{
    // Repeated names are kept here too; a rule added to one class's Add has to be added to the
    // other's, as this step is not in the shared list.
    m_d->pairs.emplace_back(name, value);
}

void NameValuePairSetW::At(size_t index, UTF16String& name, UTF16String& value) const
{
    // The bounds check and the copy-before-assign order come from the shared list, so both classes
    // fail in the same way.
    m_d->At(index, name, value);
}

void NameValuePairSetW::Delete(size_t index)
{
    m_d->Delete(index);
}

void NameValuePairSetW::Clear()
{
    m_d->pairs.clear();
}

bool NameValuePairSetW::IsEmpty() const
{
    return m_d->pairs.empty();
}

size_t NameValuePairSetW::Size() const
{
    // Valid positions for At run from 0 to one less than this, and they shift after a Delete.
    return m_d->pairs.size();
}

bool NameValuePairSetW::operator==(const NameValuePairSetW& other) const
{
    return m_d->Equals(*other.m_d);
}

bool NameValuePairSetW::operator!=(const NameValuePairSetW& other)
{
    return !m_d->Equals(*other.m_d);
}

}  // namespace Zel
