// Custom properties: the user-defined document properties of a source file,
// each a name with a value of one of five kinds.
//
//   CustomProperty author(u"Author", UTF16String(u"Ann"));
//   CustomPropertyTypeEnum type;
//   author.PropertyType(type);              // kCustomPropertyType_Text
//   UTF16String name, value;
//   author.Property(name, value);           // u"Author", u"Ann"
//
// Read the type first, then call the Property overload of that kind: every
// overload answers the stored value of its kind whatever the stored type is.
// The text has a field of its own; the int, double, bool and date share one
// value slot, so storing one of them clears the others (they then read as
// zero, false or the zero date; the slot keeps only the last value stored).
//
// A default property is an int property with an empty name and the value 0.
// Copies are deep; there are no moving forms, so a move copies.
#pragma once

#include <cstdint>
#include <ctime>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

enum CustomPropertyTypeEnum : int32_t {
    kCustomPropertyType_Text = 0,
    kCustomPropertyType_Int = 1,
    kCustomPropertyType_Double = 2,
    kCustomPropertyType_Bool = 3,
    kCustomPropertyType_Date = 4,
};

class ZEL_API CustomProperty {
public:
    CustomProperty();
    CustomProperty(const UTF16String& name, const UTF16String& text);
    // A text literal is a text, not a bool (which a pointer would otherwise
    // convert to first).
    CustomProperty(const UTF16String& name, const char16_t* text);
    CustomProperty(const UTF16String& name, int32_t value);
    CustomProperty(const UTF16String& name, double value);
    CustomProperty(const UTF16String& name, bool value);
    CustomProperty(const UTF16String& name, const tm& value);
    CustomProperty(const CustomProperty& other);
    ~CustomProperty();

    CustomProperty& operator=(const CustomProperty& other);

    // Replace the name and the value of that kind, and set the type to it.
    void SetProperty(const UTF16String& name, const UTF16String& text);
    void SetProperty(const UTF16String& name, const char16_t* text);
    void SetProperty(const UTF16String& name, int32_t value);
    void SetProperty(const UTF16String& name, double value);
    void SetProperty(const UTF16String& name, bool value);
    void SetProperty(const UTF16String& name, const tm& value);

    void Property(UTF16String& name, UTF16String& text) const;
    void Property(UTF16String& name, int32_t& value) const;
    void Property(UTF16String& name, double& value) const;
    void Property(UTF16String& name, bool& value) const;
    void Property(UTF16String& name, tm& value) const;

    void PropertyType(CustomPropertyTypeEnum& type) const;

    struct Impl;

private:
    internal::ImplPtr<Impl> _impl;
};

}  // namespace Zel
