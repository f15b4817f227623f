/*
 * Implements a property that links one object id to a set of object ids, both owned by a private
 * record. The longer constructors delegate to shorter ones, so the two pointers are adopted in one
 * place and each level adds one more field. Afterwards only the label, description and type id
 * have setters. ToString joins the common head with the two id parts, either of which may be
 * absent.
 */
#include "zel/properties/PropertyRelation.h"

#include <memory>
#include <utility>

#include "zel/properties/internal/PropertyFields.h"
#include "zel/properties/ValueSets.h"
#include "zel/properties/internal/ValueSupport.h"

namespace Zel {

struct PropertyRelation::Record {
    internal::PropertyFields fields;
    // Declared in this order so that the related set is destroyed first.
    std::unique_ptr<const ValueId> relating;
    std::unique_ptr<const ValueIdSet> related;
};

PropertyRelation::PropertyRelation(UTF8String id, UTF16String name, const ValueId* relating,
                                   const ValueIdSet* related)
{
    // Ownership of both pointers passes here, so the caller must not delete them or give them to
    // another property. Null is accepted for either.
    m_d->relating.reset(relating);
    m_d->related.reset(related);
    m_d->fields.id = std::move(id);
    m_d->fields.name = std::move(name);
}

// The next overload differs from this one only in its third argument: a UTF8String is taken as the
// source type, a UTF16String as the description.
PropertyRelation::PropertyRelation(UTF8String id, UTF16String name, UTF8String sourceType, const ValueId* relating,
                                   const ValueIdSet* related)
    : PropertyRelation(std::move(id), std::move(name), relating, related)
{
    m_d->fields.sourceType = std::move(sourceType);
}

PropertyRelation::PropertyRelation(UTF8String id, UTF16String name, UTF16String description,
                                   const ValueId* relating, const ValueIdSet* related)
    : PropertyRelation(std::move(id), std::move(name), relating, related)
{
    m_d->fields.description = std::move(description);
}

PropertyRelation::PropertyRelation(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                                   const ValueId* relating, const ValueIdSet* related)
    : PropertyRelation(std::move(id), std::move(name), std::move(description), relating, related)
{
    m_d->fields.sourceType = std::move(sourceType);
}

PropertyRelation::PropertyRelation(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                                   const ValueId* relating, const ValueIdSet* related, bool visible)
    : PropertyRelation(std::move(id), std::move(name), std::move(description), std::move(sourceType), relating,
                       related)
{
    m_d->fields.SetVisible(visible);
}

PropertyRelation::~PropertyRelation() = default;

UTF8String PropertyRelation::ToString() const
{
    UTF8String text = internal::PropertyHead(*this, m_d->fields.name, true);
    text += ":{";
    if (m_d->relating != nullptr) {
        text += m_d->relating->ToString();
    }
    // The separators are written even for absent parts, so both positions stay recognisable: with
    // two nulls, "r1,N,S" becomes "r1,N,S:{,{}}".
    text += ",{";
    if (m_d->related != nullptr) {
        text += m_d->related->ToString();
    }
    text += "}}";
    return text;
}

void PropertyRelation::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

ZEL_DEFINE_PROPERTY_FIELD_ACCESS(PropertyRelation)

UTF16String PropertyRelation::Name() const { return m_d->fields.name; }
// Both pointers are borrowed: they stay valid only as long as the relation lives, and are null
// where null was given.
const ValueId* PropertyRelation::RelatingObjectValueId() const { return m_d->relating.get(); }
const ValueIdSet* PropertyRelation::RelatedObjectValueIdSet() const { return m_d->related.get(); }
void PropertyRelation::SetTypeId(UTF8String typeId) { m_d->fields.typeId = std::move(typeId); }

}  // namespace Zel
