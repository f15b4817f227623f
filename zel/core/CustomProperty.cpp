#include "zel/core/CustomProperty.h"

#include <cstring>

namespace Zel {

// The int, double, bool and date share the value slot, as bytes: a store
// clears the slot and writes the new value at its start, so a read of
// another kind sees the bytes of the last value and zeros, never
// uninitialised storage.
struct CustomProperty::Impl {
    CustomPropertyTypeEnum type = kCustomPropertyType_Int;
    UTF16String name;
    alignas(tm) unsigned char slot[sizeof(tm)] = {};
    UTF16String text;

    template <class T>
    void Store(const T& value)
    {
        static_assert(sizeof(T) <= sizeof(slot));
        std::memset(slot, 0, sizeof slot);
        std::memcpy(slot, &value, sizeof value);
    }

    template <class T>
    void Load(T& value) const
    {
        std::memcpy(&value, slot, sizeof value);
    }
};

CustomProperty::CustomProperty() = default;

CustomProperty::CustomProperty(const UTF16String& name, const UTF16String& text)
{
    SetProperty(name, text);
}

CustomProperty::CustomProperty(const UTF16String& name, const char16_t* text)
{
    SetProperty(name, UTF16String(text));
}

CustomProperty::CustomProperty(const UTF16String& name, int32_t value)
{
    SetProperty(name, value);
}

CustomProperty::CustomProperty(const UTF16String& name, double value)
{
    SetProperty(name, value);
}

CustomProperty::CustomProperty(const UTF16String& name, bool value)
{
    SetProperty(name, value);
}

CustomProperty::CustomProperty(const UTF16String& name, const tm& value)
{
    SetProperty(name, value);
}

CustomProperty::CustomProperty(const CustomProperty& other) = default;
CustomProperty::~CustomProperty() = default;
CustomProperty& CustomProperty::operator=(const CustomProperty& other) = default;

void CustomProperty::SetProperty(const UTF16String& name, const UTF16String& text)
{
    _impl->name = name;
    _impl->text = text;
    _impl->type = kCustomPropertyType_Text;
}

void CustomProperty::SetProperty(const UTF16String& name, const char16_t* text)
{
    SetProperty(name, UTF16String(text));
}

void CustomProperty::SetProperty(const UTF16String& name, int32_t value)
{
    _impl->name = name;
    _impl->Store(value);
    _impl->type = kCustomPropertyType_Int;
}

void CustomProperty::SetProperty(const UTF16String& name, double value)
{
    _impl->name = name;
    _impl->Store(value);
    _impl->type = kCustomPropertyType_Double;
}

void CustomProperty::SetProperty(const UTF16String& name, bool value)
{
    _impl->name = name;
    _impl->Store(static_cast<unsigned char>(value ? 1 : 0));
    _impl->type = kCustomPropertyType_Bool;
}

void CustomProperty::SetProperty(const UTF16String& name, const tm& value)
{
    _impl->name = name;
    _impl->Store(value);
    _impl->type = kCustomPropertyType_Date;
}

void CustomProperty::Property(UTF16String& name, UTF16String& text) const
{
    name = _impl->name;
    text = _impl->text;
}

void CustomProperty::Property(UTF16String& name, int32_t& value) const
{
    name = _impl->name;
    _impl->Load(value);
}

void CustomProperty::Property(UTF16String& name, double& value) const
{
    name = _impl->name;
    _impl->Load(value);
}

void CustomProperty::Property(UTF16String& name, bool& value) const
{
    name = _impl->name;
    // Any byte other than 0 reads as true, so that the bytes of another kind
    // never make an invalid bool.
    value = _impl->slot[0] != 0;
}

void CustomProperty::Property(UTF16String& name, tm& value) const
{
    name = _impl->name;
    _impl->Load(value);
}

void CustomProperty::PropertyType(CustomPropertyTypeEnum& type) const
{
    type = _impl->type;
}

}  // namespace Zel
