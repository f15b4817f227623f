/*
 * Implements a property that wraps parsed JSON text together with a kind. Every constructor ends
 * in the one that takes a kind, which builds the JSON value and stores the type id as both
 * identity and type id. The kind and the JSON have no setters; only the label and description can
 * change later.
 */
#include "zel/properties/PropertySchema.h"

#include <memory>
#include <utility>

#include "zel/properties/internal/PropertyFields.h"
#include "zel/properties/ValueJSON.h"
#include "zel/properties/internal/ValueSupport.h"

namespace Zel {

struct PropertySchema::Record {
    internal::PropertyFields fields;  // the id is the type id; no name, no source type
    std::unique_ptr<ValueJSON> json;
    PropertySchemaTypeEnum type = kPropertySchemaType_0;
};

PropertySchema::PropertySchema(UTF8String typeId, UTF16String jsonText)
    : PropertySchema(std::move(typeId), std::move(jsonText), kPropertySchemaType_0)
{
}

PropertySchema::PropertySchema(UTF8String typeId, UTF16String jsonText, PropertySchemaTypeEnum type)
{
    // Parsing comes first: invalid text throws here and leaves no schema, so the JSON pointer is
    // never null in a finished object and ToString needs no check.
    m_d->json = std::make_unique<ValueJSON>(std::move(jsonText));
    m_d->type = type;
    // The id must be copied before the next line moves the string away; swapping the two would
    // read a moved-from string.
    m_d->fields.id = typeId;
    m_d->fields.typeId = std::move(typeId);
}

PropertySchema::PropertySchema(UTF8String typeId, UTF16String jsonText, PropertySchemaTypeEnum type, bool visible)
    : PropertySchema(std::move(typeId), std::move(jsonText), type)
{
    m_d->fields.SetVisible(visible);
}

PropertySchema::~PropertySchema() = default;

UTF8String PropertySchema::ToString() const
{
    UTF8String text = SourceType();
    text += ",";
    internal::AppendOptionalField(text, Label());
    internal::AppendOptionalField(text, Description());
    text += m_d->json->ToString();
    return text;
}

void PropertySchema::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

ZEL_DEFINE_PROPERTY_FIELD_ACCESS(PropertySchema)

const ValueJSON* PropertySchema::Value() const { return m_d->json.get(); }
PropertySchemaTypeEnum PropertySchema::Type() const { return m_d->type; }

}  // namespace Zel
