/*
 * Wraps one IdSet, m_ids, and passes each call on to it unchanged, so this class holds no state or
 * rules of its own. Where another ParameterTypeIdSet is involved, its m_ids is handed over in its
 * place. A change in how IdSet behaves therefore shows here at once.
 */
#include "zel/core/ParameterTypeIdSet.h"

#include <utility>

namespace Zel {

ParameterTypeIdSet::ParameterTypeIdSet() = default;
ParameterTypeIdSet::ParameterTypeIdSet(const ParameterTypeIdSet& other) = default;
// Being noexcept lets a std::vector of these lists move its elements when it grows; otherwise it
// would copy them.
ParameterTypeIdSet::ParameterTypeIdSet(ParameterTypeIdSet&& other) noexcept = default;
ParameterTypeIdSet::~ParameterTypeIdSet() = default;
ParameterTypeIdSet& ParameterTypeIdSet::operator=(const ParameterTypeIdSet& other) = default;
ParameterTypeIdSet& ParameterTypeIdSet::operator=(ParameterTypeIdSet&& other) noexcept = default;

bool ParameterTypeIdSet::operator==(const ParameterTypeIdSet& other) const
{
    return m_ids == other.m_ids;
}

bool ParameterTypeIdSet::operator!=(const ParameterTypeIdSet& other)
{
    return m_ids != other.m_ids;
}

void ParameterTypeIdSet::AddWithUniquenessCheck(const UTF8String& id)
{
    m_ids.AddWithUniquenessCheck(id);
}

void ParameterTypeIdSet::AddWithUniquenessCheck(UTF8String&& id)
{
    // A named rvalue reference is an lvalue, so without std::move this would pick the const
    // overload of IdSet and lose the caller's permission to move the text.
    m_ids.AddWithUniquenessCheck(std::move(id));
}

void ParameterTypeIdSet::AddWithoutUniquenessCheck(const UTF8String& id)
{
    m_ids.AddWithoutUniquenessCheck(id);
}

void ParameterTypeIdSet::AddWithoutUniquenessCheck(UTF8String&& id)
{
    m_ids.AddWithoutUniquenessCheck(std::move(id));
}

void ParameterTypeIdSet::AddAfter(const UTF8String& anchor, const UTF8String& id)
{
    m_ids.AddAfter(anchor, id);
}

void ParameterTypeIdSet::Append(const ParameterTypeIdSet& other)
{
    m_ids.Append(other.m_ids);
}

void ParameterTypeIdSet::AppendAfter(const UTF8String& anchor, const ParameterTypeIdSet& other)
{
    m_ids.AppendAfter(anchor, other.m_ids);
}

// Gives write access to the stored id, unlike the const overload below.
UTF8String& ParameterTypeIdSet::At(size_t index)
{
    return m_ids.At(index);
}

const UTF8String& ParameterTypeIdSet::At(size_t index) const
{
    return m_ids.At(index);
}

const UTF8String& ParameterTypeIdSet::operator[](size_t index) const
{
    return m_ids[index];
}

void ParameterTypeIdSet::Clear()
{
    m_ids.Clear();
}

void ParameterTypeIdSet::Delete(size_t index)
{
    m_ids.Delete(index);
}

bool ParameterTypeIdSet::Find(const UTF8String& id) const
{
    return m_ids.Find(id);
}

bool ParameterTypeIdSet::Find(const UTF8String& id, size_t& index) const
{
    return m_ids.Find(id, index);
}

// Not const, so it cannot be called on a const list; the Find overload with an index can.
IsValueSpecifiedEnum ParameterTypeIdSet::Index(const UTF8String& id, size_t& index)
{
    return m_ids.Index(id, index);
}

bool ParameterTypeIdSet::IsEmpty() const
{
    return m_ids.IsEmpty();
}

void ParameterTypeIdSet::Reserve(size_t n)
{
    m_ids.Reserve(n);
}

size_t ParameterTypeIdSet::Size() const
{
    return m_ids.Size();
}

bool operator<(const ParameterTypeIdSet& left, const ParameterTypeIdSet& right)
{
    // Reads the private m_ids of both lists, which the friend declaration in the class allows.
    return left.m_ids < right.m_ids;
}

}  // namespace Zel
