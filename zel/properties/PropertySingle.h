// A property with one value (or none).
//
//   PropertySingle width("p1", u"Width", new ValueDouble(2.5), "S");
//   width.ToString();              // "p1,Width,S,2.500000"
//   width.SetLabel(u"L");
//   width.ToString();              // "p1,Width,L,S,2.500000"
//   PropertySingle("p1", u"Width", nullptr).ToString();   // "p1,Width,,"
//
// The property owns its value and destroys it with itself.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IProperty.h"

namespace Zel {

class ZEL_API PropertySingle : public IProperty {
public:
    PropertySingle(UTF8String id, UTF16String name, IValue* value);
    PropertySingle(UTF8String id, UTF16String name, IValue* value, UTF8String sourceType);
    PropertySingle(UTF8String id, UTF16String name, IValue* value, UTF8String sourceType, bool visible);
    ~PropertySingle() override;

    // id "," name "," [label ","] [type id ","] [description ","] source
    // type "," and the value's text when there is a value.
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;

    UTF8String Id() const override;
    UTF8String SourceType() const override;
    IsValueSpecifiedEnum IsVisible(bool& visible) const override;
    const UTF16String& Label() const& override;
    const UTF8String& TypeId() const& override;
    const UTF16String& Description() const& override;

    UTF16String Name() const;
    // Null when the property was built without one.
    IValue* Value() const;

    void SetLabel(UTF16String label);
    void SetDescription(UTF16String description);
    void SetTypeId(UTF8String typeId);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
