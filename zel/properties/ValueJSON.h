// A JSON text (RFC 8259, no comments), checked whenever it is set.
//
//   ValueJSON json(u"{\"a\": 1}");
//   json.SetValue(u"{a: 1}");     // false: the member name is not quoted
//   json.Value();                 // still {"a": 1}
//
// The whole text is checked: a text with a zero unit in it, or one whose
// last unit is an unpaired high surrogate, is refused rather than judged by
// the part before it. Construction from a refused text throws
// GeneralException("The given JSON string is invalid in ValueJSON::ValueJSON!").
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IValue.h"

namespace Zel {

class ZEL_API ValueJSON : public IValue {
public:
    explicit ValueJSON(UTF16String&& text);
    explicit ValueJSON(const UTF16String& text);
    ~ValueJSON() override;

    // The JSON text converted to UTF-8.
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueJSON* Clone() const override;

    UTF16String Value() const;
    // Replaces the text and answers true when text is valid JSON; otherwise
    // answers false and keeps the old text.
    bool SetValue(UTF16String&& text);
    bool SetValue(const UTF16String& text);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
