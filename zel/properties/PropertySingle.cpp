/*
 * Implements a property that owns at most one value. The constructors form a chain in which the
 * shortest adopts the value and the others add the source type and then the visibility. ToString
 * writes the common head followed by the value's own text.
 */
#include "zel/properties/PropertySingle.h"

#include <memory>
#include <utility>

#include "zel/properties/internal/PropertyFields.h"
#include "zel/properties/internal/ValueSupport.h"

namespace Zel {

struct PropertySingle::Record {
    internal::PropertyFields fields;
    std::unique_ptr<IValue> value;
};

PropertySingle::PropertySingle(UTF8String id, UTF16String name, IValue* value)
{
    m_d->value.reset(value);
    m_d->fields.id = std::move(id);
    m_d->fields.name = std::move(name);
}

PropertySingle::PropertySingle(UTF8String id, UTF16String name, IValue* value, UTF8String sourceType)
    : PropertySingle(std::move(id), std::move(name), value)
{
    m_d->fields.sourceType = std::move(sourceType);
}

PropertySingle::PropertySingle(UTF8String id, UTF16String name, IValue* value, UTF8String sourceType, bool visible)
    : PropertySingle(std::move(id), std::move(name), value, std::move(sourceType))
{
    m_d->fields.SetVisible(visible);
}

PropertySingle::~PropertySingle() = default;

UTF8String PropertySingle::ToString() const
{
    UTF8String text = internal::PropertyHead(*this, m_d->fields.name, true);
    // This comma is written even without a value. With an empty source type the head is
    // "p1,Width,", so a null value gives "p1,Width,,".
    text += ",";
    if (m_d->value != nullptr) {
        text += m_d->value->ToString();
    }
    return text;
}

void PropertySingle::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

ZEL_DEFINE_PROPERTY_FIELD_ACCESS(PropertySingle)

UTF16String PropertySingle::Name() const { return m_d->fields.name; }
// The pointer is not const even though the method is, so a caller can change the value of a const
// property through it. Ownership stays with the property.
IValue* PropertySingle::Value() const { return m_d->value.get(); }
void PropertySingle::SetTypeId(UTF8String typeId) { m_d->fields.typeId = std::move(typeId); }

}  // namespace Zel
