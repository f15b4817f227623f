// Fuzzes JSON values and schema properties with arbitrary text.
//
// Input: one byte choosing the schema kind (its value modulo 4, so kinds
// outside 0 to 2 are tried too), one byte choosing how the rest is read ('w':
// raw UTF-16 units, low byte first; anything else: UTF-8 converted to
// UTF-16), then the text. Checked: construction, SetValue and the schema
// agree on what they accept, and refuse only with GeneralException; an
// accepted text is kept whole, its UTF-8 form is valid JSON without a zero
// byte, and clones, schema texts and the database's schema lists follow.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz/FuzzCheck.h"
#include "zel/core/StringUtil.h"
#include "zel/core/UTFString.h"
#include "zel/events/GeneralException.h"
#include "zel/properties/PropertyDatabase.h"
#include "zel/properties/PropertySchema.h"
#include "zel/properties/ValueJSON.h"

namespace {

using fuzz::Check;
using fuzz::SameBytes;
using namespace Zel;

UTF16String TextOf(const uint8_t* data, size_t size, bool rawUnits)
{
    if (!rawUnits) {
        return UTF16String(UTF8String(reinterpret_cast<const char*>(data), size));
    }
    return fuzz::Utf16Units(data, size);
}

std::unique_ptr<ValueJSON> Built(const UTF16String& text)
{
    try {
        return std::make_unique<ValueJSON>(text);
    } catch (const GeneralException&) {
        return nullptr;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    const auto kind = static_cast<PropertySchemaTypeEnum>(data[0] % 4);
    const UTF16String text = TextOf(data + 2, size - 2, data[1] == 'w');

    const std::unique_ptr<ValueJSON> json = Built(text);
    const bool accepted = json != nullptr;

    ValueJSON changed(UTF16String(u"null"));
    Check(changed.SetValue(text) == accepted);
    Check(changed.Value() == (accepted ? text : UTF16String(u"null")));

    std::unique_ptr<PropertySchema> schema;
    try {
        schema = std::make_unique<PropertySchema>(UTF8String("schema"), text, kind);
        Check(accepted);
    } catch (const GeneralException&) {
        Check(!accepted);
    }
    if (!accepted) {
        return 0;
    }

    const UTF8String utf8 = json->ToString();
    Check(json->Value() == text);
    Check(std::strlen(utf8.Value()) == utf8.Length());
    Check(StringUtil::IsValidJSONString(utf8));
    const std::unique_ptr<ValueJSON> clone(json->Clone());
    Check(clone->Value() == text);

    Check(SameBytes(schema->ToString(), UTF8String(",") + utf8));
    PropertyDatabase db;
    db.AddProperty(schema.release());
    const size_t listed = kind <= kPropertySchemaType_2 ? 1 : 0;
    Check(db.PropertySchemaIds(kind).Size() == listed);
    Check(db.Size() == 1);
    return 0;
}
