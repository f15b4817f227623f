// A property that relates one object to a set of objects.
//
//   auto* related = new ValueIdSet();
//   related->AddValue(new ValueId("o2"));
//   related->AddValue(new ValueId("o3"));
//   PropertyRelation relation("r1", u"N", "S", new ValueId("o1"), related);
//   relation.ToString();            // "r1,N,S:{o1,{o2;o3;}}"
//
// The relation owns the relating id and the related set. A part that was
// given as null is written as nothing.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IProperty.h"

namespace Zel {

class ValueId;
class ValueIdSet;

class ZEL_API PropertyRelation : public IProperty {
public:
    PropertyRelation(UTF8String id, UTF16String name, const ValueId* relating, const ValueIdSet* related);
    PropertyRelation(UTF8String id, UTF16String name, UTF8String sourceType, const ValueId* relating,
                     const ValueIdSet* related);
    PropertyRelation(UTF8String id, UTF16String name, UTF16String description, const ValueId* relating,
                     const ValueIdSet* related);
    PropertyRelation(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                     const ValueId* relating, const ValueIdSet* related);
    PropertyRelation(UTF8String id, UTF16String name, UTF16String description, UTF8String sourceType,
                     const ValueId* relating, const ValueIdSet* related, bool visible);
    ~PropertyRelation() override;

    // id "," name "," [label ","] [type id ","] [description ","] source
    // type ":{" relating id ",{" related ids "}}".
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;

    UTF8String Id() const override;
    UTF8String SourceType() const override;
    IsValueSpecifiedEnum IsVisible(bool& visible) const override;
    const UTF16String& Label() const& override;
    const UTF8String& TypeId() const& override;
    const UTF16String& Description() const& override;

    UTF16String Name() const;
    const ValueId* RelatingObjectValueId() const;
    const ValueIdSet* RelatedObjectValueIdSet() const;

    void SetLabel(UTF16String label);
    void SetDescription(UTF16String description);
    void SetTypeId(UTF8String typeId);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
