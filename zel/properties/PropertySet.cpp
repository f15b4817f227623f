/*
 * Implements a property that groups others by id, and a derived form that adds a usage name and a
 * type id. The base record owns the member set and the common fields; the derived class keeps its
 * two extra values in a second record and reads the base's data through public accessors.
 * Constructors pass the member set down to the shortest base constructor, the one place that
 * adopts it. Both text forms share one helper for the members.
 */
#include "zel/properties/PropertySet.h"

#include <memory>
#include <utility>

#include "zel/properties/internal/PropertyFields.h"
#include "zel/properties/ValueSets.h"
#include "zel/properties/internal/ValueSupport.h"

namespace Zel {
namespace {

// ":{" the member ids "}"; nothing between the braces without a set.
void AppendMembers(UTF8String& text, const ValueIdSet* members)
{
    // Only the braces and ids are written here. Each caller writes its own colon, because the
    // complex form puts the usage name between two of them.
    text += "{";
    if (members != nullptr) {
        text += members->ToString();
    }
    text += "}";
}

}  // namespace

struct PropertySet::Record {
    internal::PropertyFields fields;
    std::unique_ptr<const ValueIdSet> members;
};

PropertySet::PropertySet(UTF8String id, UTF16String name, const ValueIdSet* members)
{
    // The set is owned from here on; one ValueIdSet must not be given to two properties. The ids
    // in it are only names, so the properties they refer to are not owned.
    m_d->members.reset(members);
    m_d->fields.id = std::move(id);
    m_d->fields.name = std::move(name);
}

PropertySet::PropertySet(UTF8String id, UTF16String name, UTF8String sourceType, const ValueIdSet* members)
    : PropertySet(std::move(id), std::move(name), members)
{
    m_d->fields.sourceType = std::move(sourceType);
}

PropertySet::PropertySet(UTF8String id, UTF16String name, UTF16String description, const ValueIdSet* members)
    : PropertySet(std::move(id), std::move(name), members)
{
    m_d->fields.description = std::move(description);
}

PropertySet::PropertySet(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                         const ValueIdSet* members)
    : PropertySet(std::move(id), std::move(name), std::move(description), members)
{
    m_d->fields.sourceType = std::move(sourceType);
}

PropertySet::PropertySet(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                         const ValueIdSet* members, bool visible)
    : PropertySet(std::move(id), std::move(name), std::move(description), std::move(sourceType), members)
{
    // This is the only constructor here that calls SetVisible; the shorter ones leave the
    // visibility at its initial state.
    m_d->fields.SetVisible(visible);
}

PropertySet::~PropertySet() = default;

UTF8String PropertySet::ToString() const
{
    // The false flag leaves the type id out of the head, where the complex form passes true.
    UTF8String text = internal::PropertyHead(*this, m_d->fields.name, false);
    text += ":";
    AppendMembers(text, m_d->members.get());
    return text;
}

void PropertySet::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

ZEL_DEFINE_PROPERTY_FIELD_ACCESS(PropertySet)

UTF16String PropertySet::Name() const { return m_d->fields.name; }
const ValueIdSet* PropertySet::PropertyValueIdSet() const { return m_d->members.get(); }

// ---- complex properties

struct PropertyComplex::Record {
    // These live apart from the base record, which is private to PropertySet. The base's own type
    // id is never set, so this one has to be returned by the TypeId override.
    UTF16String usageName;
    UTF8String typeId;
};

PropertyComplex::PropertyComplex(UTF8String id, UTF16String name, const ValueIdSet* members, UTF16String usageName)
    : PropertySet(std::move(id), std::move(name), members)
{
    // The base is complete by now and already owns the members; each constructor of this class
    // only has the usage name left to store.
    m_d->usageName = std::move(usageName);
}

PropertyComplex::PropertyComplex(UTF8String id, UTF16String name, UTF8String sourceType, const ValueIdSet* members,
                                 UTF16String usageName)
    : PropertySet(std::move(id), std::move(name), std::move(sourceType), members)
{
    m_d->usageName = std::move(usageName);
}

PropertyComplex::PropertyComplex(UTF8String id, UTF16String name, UTF16String description,
                                 const ValueIdSet* members, UTF16String usageName)
    : PropertySet(std::move(id), std::move(name), std::move(description), members)
{
    m_d->usageName = std::move(usageName);
}

PropertyComplex::PropertyComplex(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                                 const ValueIdSet* members, UTF16String usageName)
    : PropertySet(std::move(id), std::move(name), std::move(description), std::move(sourceType), members)
{
    m_d->usageName = std::move(usageName);
}

PropertyComplex::PropertyComplex(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                                 const ValueIdSet* members, UTF16String usageName, bool visible)
    : PropertySet(std::move(id), std::move(name), std::move(description), std::move(sourceType), members, visible)
{
    m_d->usageName = std::move(usageName);
}

PropertyComplex::~PropertyComplex() = default;

UTF8String PropertyComplex::ToString() const
{
    // The head picks up the type id through the TypeId override. For id "s1", name "N", type id
    // "T" and source type "S" it is "s1,N,T,S"; usage name "U" and members a and b then give
    // "s1,N,T,S:U:{a;b;}". An empty usage name still leaves both colons: "s1,N,T,S::{a;b;}".
    UTF8String text = internal::PropertyHead(*this, Name(), true);
    text += ":";
    text += UTF8String(m_d->usageName);
    text += ":";
    AppendMembers(text, PropertyValueIdSet());
    return text;
}

// This override is needed although the body matches the base's: here "this" is a PropertyComplex,
// while the inherited version would present the object to the visitor as a plain PropertySet.
void PropertyComplex::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
const UTF8String& PropertyComplex::TypeId() const& { return m_d->typeId; }
UTF16String PropertyComplex::UsageName() const { return m_d->usageName; }
void PropertyComplex::SetTypeId(UTF8String typeId) { m_d->typeId = std::move(typeId); }

}  // namespace Zel
