/*
 * Implements values made of several texts, of an id with its kind, or of other values, each
 * keeping its data in a private Record reached through m_d. The two owning sets share their
 * mechanics: AddValue passes a raw pointer to AppendOwned, At reads it back through OwnedAt while
 * the set stays the owner, and Clone runs CloneMembers, which fills a new set through that same
 * AddValue. Each ToString that joins several parts has its own separator rule.
 */
#include "zel/properties/ValueSets.h"

#include <memory>
#include <utility>
#include <vector>

#include "zel/properties/internal/ValueSupport.h"

namespace Zel {

// ---- enumerations

struct ValueEnum::Record {
    UTF8String schemaTypeId;
    std::vector<UTF8String> items;
};

ValueEnum::ValueEnum() = default;
ValueEnum::ValueEnum(const UTF8String& enumerationSchemaTypeId) { m_d->schemaTypeId = enumerationSchemaTypeId; }
ValueEnum::~ValueEnum() = default;

UTF8String ValueEnum::ToString() const
{
    // An empty item adds nothing while the text is still empty, so no
    // separator stands before the first item that has a text.
    UTF8String text;
    for (const UTF8String& item : m_d->items) {
        // Only leading empty items vanish; a later one still gets its separator, so the items "A"
        // and "" with the schema type id "S" give "A; ; S".
        if (!text.IsEmpty()) {
            text += "; ";
        }
        text += item;
    }
    if (!text.IsEmpty()) {
        text += "; ";
    }
    text += m_d->schemaTypeId;
    return text;
}

void ValueEnum::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

ValueEnum* ValueEnum::Clone() const
{
    // Held by a unique_ptr until the items are copied, so that a failed copy frees the half-made
    // clone.
    std::unique_ptr<ValueEnum> copy(new ValueEnum(m_d->schemaTypeId));
    copy->m_d->items = m_d->items;
    return copy.release();
}

const UTF8String& ValueEnum::EnumerationSchemaTypeId() const { return m_d->schemaTypeId; }
void ValueEnum::AddValue(const UTF8String& item) { m_d->items.push_back(item); }
size_t ValueEnum::Size() const { return m_d->items.size(); }

UTF8String ValueEnum::ValueAt(size_t index) const
{
    return index < m_d->items.size() ? m_d->items[index] : UTF8String();
}

// ---- ids

struct ValueId::Record {
    UTF8String id;
    ValueIdTypeEnum type = kValueIdType_None;
};

ValueId::ValueId(UTF8String&& id) : ValueId(std::move(id), kValueIdType_None) {}
ValueId::ValueId(const UTF8String& id) : ValueId(id, kValueIdType_None) {}

ValueId::ValueId(UTF8String&& id, ValueIdTypeEnum type)
{
    // A named rvalue reference is an lvalue, so without std::move this line would copy the text.
    m_d->id = std::move(id);
    m_d->type = type;
}

ValueId::ValueId(const UTF8String& id, ValueIdTypeEnum type)
{
    m_d->id = id;
    m_d->type = type;
}

ValueId::~ValueId() = default;
// The kind is left out, so ids that differ only in kind give the same text.
UTF8String ValueId::ToString() const { return m_d->id; }
void ValueId::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueId* ValueId::Clone() const { return new ValueId(m_d->id, m_d->type); }
UTF8String ValueId::Value() const { return m_d->id; }
ValueIdTypeEnum ValueId::IdType() const { return m_d->type; }
void ValueId::SetIdType(ValueIdTypeEnum type) { m_d->type = type; }

namespace {

// A new set holding a clone of each member of source, in order.
template <class Set, class Member>
Set* CloneMembers(const internal::OwnedList<Member>& source)
{
    std::unique_ptr<Set> copy(new Set());
    for (const auto& member : source) {
        // When AddValue throws, the set has not taken the clone and the unique_ptr frees it. Once
        // AddValue returns, release must follow at once, or the set and this pointer would both
        // delete the clone.
        std::unique_ptr<Member> clone(member->Clone());
        copy->AddValue(clone.get());
        clone.release();
    }
    return copy.release();
}

}  // namespace

// ---- id sets

struct ValueIdSet::Record {
    internal::OwnedList<const ValueId> ids;
};

ValueIdSet::ValueIdSet() = default;
ValueIdSet::~ValueIdSet() = default;

UTF8String ValueIdSet::ToString() const
{
    UTF8String text;
    for (const auto& id : m_d->ids) {
        text += id->ToString();
        text += ";";
    }
    return text;
}

void ValueIdSet::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueIdSet* ValueIdSet::Clone() const { return CloneMembers<ValueIdSet>(m_d->ids); }
void ValueIdSet::AddValue(const ValueId* id) { internal::AppendOwned(m_d->ids, id); }
const ValueId* ValueIdSet::At(size_t index) const { return internal::OwnedAt(m_d->ids, index); }
size_t ValueIdSet::Size() const { return m_d->ids.size(); }
bool ValueIdSet::Empty() const { return m_d->ids.empty(); }

// ---- value sets

struct ValueSet::Record {
    internal::OwnedList<IValue> values;
};

ValueSet::ValueSet() = default;
ValueSet::~ValueSet() = default;

UTF8String ValueSet::ToString() const
{
    UTF8String text;
    const auto& values = m_d->values;
    for (size_t i = 0; i < values.size(); ++i) {
        // The comma depends on the position, not on the text, so a member with an empty text keeps
        // its place: "a", "" and "b" give "a,,b".
        if (i > 0) {
            text += ",";
        }
        text += values[i]->ToString();
    }
    return text;
}

void ValueSet::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
ValueSet* ValueSet::Clone() const { return CloneMembers<ValueSet>(m_d->values); }
void ValueSet::AddValue(IValue* value) { internal::AppendOwned(m_d->values, value); }
// The set is const here but its member is not: a change made through the pointer shows in the set.
IValue* ValueSet::At(size_t index) const { return internal::OwnedAt(m_d->values, index); }
size_t ValueSet::Size() const { return m_d->values.size(); }

}  // namespace Zel
