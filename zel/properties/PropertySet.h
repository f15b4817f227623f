// Properties that group other properties by their ids.
//
//   auto* members = new ValueIdSet();
//   members->AddValue(new ValueId("a"));
//   members->AddValue(new ValueId("b"));
//   PropertySet set("s1", u"N", "S", members);
//   set.ToString();                     // "s1,N,S:{a;b;}"
//
// A PropertyComplex is a set with a usage name and a type id of its own:
//
//   PropertyComplex complex("s1", u"N", "S", members2, u"U");
//   complex.SetTypeId("T");
//   complex.ToString();                 // "s1,N,T,S:U:{a;b;}"
//
// Both own their member set. A set built with a null member set writes
// nothing between the braces.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IProperty.h"

namespace Zel {

class ValueIdSet;

class ZEL_API PropertySet : public IProperty {
public:
    PropertySet(UTF8String id, UTF16String name, const ValueIdSet* members);
    PropertySet(UTF8String id, UTF16String name, UTF8String sourceType, const ValueIdSet* members);
    PropertySet(UTF8String id, UTF16String name, UTF16String description, const ValueIdSet* members);
    PropertySet(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                const ValueIdSet* members);
    PropertySet(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                const ValueIdSet* members, bool visible);
    ~PropertySet() override;

    // id "," name "," [label ","] [description ","] source type ":{" the
    // member ids "}"; the type id is not written.
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;

    UTF8String Id() const override;
    UTF8String SourceType() const override;
    IsValueSpecifiedEnum IsVisible(bool& visible) const override;
    const UTF16String& Label() const& override;
    // Always the empty text: a set has no type id.
    const UTF8String& TypeId() const& override;
    const UTF16String& Description() const& override;

    UTF16String Name() const;
    const ValueIdSet* PropertyValueIdSet() const;

    void SetLabel(UTF16String label);
    void SetDescription(UTF16String description);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API PropertyComplex : public PropertySet {
public:
    PropertyComplex(UTF8String id, UTF16String name, const ValueIdSet* members, UTF16String usageName);
    PropertyComplex(UTF8String id, UTF16String name, UTF8String sourceType, const ValueIdSet* members,
                    UTF16String usageName);
    PropertyComplex(UTF8String id, UTF16String name, UTF16String description, const ValueIdSet* members,
                    UTF16String usageName);
    PropertyComplex(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                    const ValueIdSet* members, UTF16String usageName);
    PropertyComplex(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                    const ValueIdSet* members, UTF16String usageName, bool visible);
    ~PropertyComplex() override;

    // id "," name "," [label ","] [type id ","] [description ","] source
    // type ":" usage name ":{" the member ids "}".
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;

    // The complex property's own type id, empty until SetTypeId.
    const UTF8String& TypeId() const& override;

    UTF16String UsageName() const;
    void SetTypeId(UTF8String typeId);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
