// The fields every property record holds, their text, and the definitions
// of the IProperty getters that read them. Internal to the library; not
// exported.
#pragma once

#include <utility>

#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class IProperty;

namespace internal {

struct PropertyFields {
    UTF8String id;
    UTF16String name;
    UTF16String label;
    UTF8String typeId;
    UTF16String description;
    UTF8String sourceType;
    bool visible = false;
    bool visibilityGiven = false;

    void SetVisible(bool flag)
    {
        visible = flag;
        visibilityGiven = true;
    }

    IsValueSpecifiedEnum IsVisible(bool& flag) const
    {
        if (!visibilityGiven) {
            return kIsValueSpecified_No;
        }
        flag = visible;
        return kIsValueSpecified_Yes;
    }
};

// Appends field and "," when field is not empty.
void AppendOptionalField(UTF8String& text, const UTF16String& field);
void AppendOptionalField(UTF8String& text, const UTF8String& field);

// id "," name "," [label ","] [type id ","] [description ","] source type,
// the common fields read through property's virtual getters; the type id
// only when withTypeId.
UTF8String PropertyHead(const IProperty& property, const UTF16String& name, bool withTypeId);

}  // namespace internal
}  // namespace Zel

// Defines the common getters and setters of a property class whose record
// (m_d) holds a PropertyFields named fields.
#define ZEL_DEFINE_PROPERTY_FIELD_ACCESS(Class)                                                         \
    UTF8String Class::Id() const { return m_d->fields.id; }                                              \
    UTF8String Class::SourceType() const { return m_d->fields.sourceType; }                              \
    IsValueSpecifiedEnum Class::IsVisible(bool& visible) const { return m_d->fields.IsVisible(visible); } \
    const UTF16String& Class::Label() const& { return m_d->fields.label; }                               \
    const UTF8String& Class::TypeId() const& { return m_d->fields.typeId; }                              \
    const UTF16String& Class::Description() const& { return m_d->fields.description; }                  \
    void Class::SetLabel(UTF16String label) { m_d->fields.label = std::move(label); }                    \
    void Class::SetDescription(UTF16String description) { m_d->fields.description = std::move(description); }
