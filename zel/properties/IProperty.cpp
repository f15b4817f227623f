/*
 * Implements the property defaults and the shared start of a property's text. PropertyHead joins
 * the fields with commas and leaves empty optional ones to AppendOptionalField, which drops them
 * together with their comma.
 */
#include "zel/properties/IProperty.h"

#include "zel/properties/internal/PropertyFields.h"
#include "zel/properties/internal/ValueSupport.h"

namespace Zel {

IProperty::~IProperty() = default;

void IProperty::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

IProperty* IProperty::Clone() const { return nullptr; }

namespace internal {

void AppendOptionalField(UTF8String& text, const UTF16String& field)
{
    if (!field.IsEmpty()) {
        text += UTF8String(field);
        text += ",";
    }
}

void AppendOptionalField(UTF8String& text, const UTF8String& field)
{
    if (!field.IsEmpty()) {
        text += field;
        text += ",";
    }
}

// Id, name and source type keep their places even when empty. With id "p1", name "Width", label
// "W", source type "S" and no description, the result is "p1,Width,W,S"; without the label it is
// "p1,Width,S".
UTF8String PropertyHead(const IProperty& property, const UTF16String& name, bool withTypeId)
{
    UTF8String text = property.Id();
    text += ",";
    text += UTF8String(name);
    text += ",";
    AppendOptionalField(text, property.Label());
    if (withTypeId) {
        AppendOptionalField(text, property.TypeId());
    }
    AppendOptionalField(text, property.Description());
    // No comma follows the source type, so text appended to the head must bring its own separator.
    text += property.SourceType();
    return text;
}

}  // namespace internal
}  // namespace Zel
