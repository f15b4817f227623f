// The property interface: an identified, named value with a label, a type
// id, a description, the type of the source data it came from and an
// optional visibility.
//
// Properties are values (they have a text form and are visited like
// values) but are never copied: Clone answers null. Whoever creates a
// property owns it until it is handed to PropertyDatabase::AddProperty.
//
//   PropertySingle width("p1", u"Width", new ValueDouble(2.5), "S");
//   width.ToString();                 // "p1,Width,S,2.500000"
//   bool visible = true;
//   width.IsVisible(visible);         // 0: no visibility given; visible untouched
//
// Label, TypeId and Description hand out references to the stored fields,
// valid while the property lives and until the field is set again; they
// cannot be called on temporaries.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IValue.h"

namespace Zel {

class ZEL_API IProperty : public IValue {
public:
    IProperty() = default;
    ~IProperty() override;

    UTF8String ToString() const override = 0;
    // Calls Visit(const IProperty*); every concrete property overrides it.
    void AcceptVisitor(ValueVisitor* visitor) const override;

    virtual UTF8String Id() const = 0;
    // Empty when not given.
    virtual UTF8String SourceType() const = 0;
    // 1 and the flag when a visibility was given; otherwise 0 and visible
    // is left as it was.
    virtual IsValueSpecifiedEnum IsVisible(bool& visible) const = 0;
    virtual const UTF16String& Label() const& = 0;
    virtual const UTF8String& TypeId() const& = 0;
    virtual const UTF16String& Description() const& = 0;

private:
    // Properties are not cloned: null, also when called through IValue.
    IProperty* Clone() const override;
};

}  // namespace Zel
