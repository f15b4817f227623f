// A property that carries a JSON schema and is filed by its kind in the
// PropertyDatabase.
//
//   PropertySchema schema("s", u"{}");   // kind 0
//   schema.Id();                         // "s": the type id is the identity
//   schema.ToString();                   // ",{}": source type (always empty) "," JSON
//   schema.SetLabel(u"L");
//   schema.ToString();                   // ",L,{}"
//
// A schema has no name and no source type. A text that is not valid JSON
// throws GeneralException("The given JSON string is invalid in
// ValueJSON::ValueJSON!") and no schema is made.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IProperty.h"

namespace Zel {

class ValueJSON;

// The kind of a schema; the database keeps one list of schema ids per kind.
enum PropertySchemaTypeEnum : int32_t {
    kPropertySchemaType_0 = 0,
    kPropertySchemaType_1 = 1,
    kPropertySchemaType_2 = 2,
};

class ZEL_API PropertySchema : public IProperty {
public:
    PropertySchema(UTF8String typeId, UTF16String jsonText);
    PropertySchema(UTF8String typeId, UTF16String jsonText, PropertySchemaTypeEnum type);
    PropertySchema(UTF8String typeId, UTF16String jsonText, PropertySchemaTypeEnum type, bool visible);
    ~PropertySchema() override;

    // source type "," [label ","] [description ","] and the JSON text.
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;

    // A copy of the type id.
    UTF8String Id() const override;
    // Always the empty text.
    UTF8String SourceType() const override;
    IsValueSpecifiedEnum IsVisible(bool& visible) const override;
    const UTF16String& Label() const& override;
    const UTF8String& TypeId() const& override;
    const UTF16String& Description() const& override;

    const ValueJSON* Value() const;
    PropertySchemaTypeEnum Type() const;

    void SetLabel(UTF16String label);
    void SetDescription(UTF16String description);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
