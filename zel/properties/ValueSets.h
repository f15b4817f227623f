// Values that hold other values: enumerations, ids, id sets and ordered sets.
//
//   ValueEnum colours("ColourType");
//   colours.AddValue("red");
//   colours.AddValue("blue");
//   colours.ToString();                  // "red; blue; ColourType"
//
//   ValueIdSet members;
//   members.AddValue(new ValueId("a"));  // the set owns its members
//   members.AddValue(new ValueId("b"));
//   members.ToString();                  // "a;b;"
//
// The sets own what AddValue hands them (null is ignored) and destroy it
// with themselves; a member must not be destroyed by anybody else or added
// to a second container. Clone copies every member, so a set and its clone
// share nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IValue.h"

namespace Zel {

// The kind of a ValueId.
enum ValueIdTypeEnum : int32_t {
    kValueIdType_None = 0,
    // A plain reference, taken as its text (the id of an object).
    kValueIdType_Reference = 1,
    // The id of another property of the PropertyDatabase.
    kValueIdType_PropertyId = 2,
};

// Items of an enumeration with the id of the enumeration's schema type. The
// text is the items and then the schema type id, separated by "; ":
// "A; B; S"; without items the schema type id alone.
class ZEL_API ValueEnum : public IValue {
public:
    ValueEnum();
    explicit ValueEnum(const UTF8String& enumerationSchemaTypeId);
    ~ValueEnum() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueEnum* Clone() const override;

    const UTF8String& EnumerationSchemaTypeId() const;
    // Appends a copy; order and duplicates are kept.
    void AddValue(const UTF8String& item);
    size_t Size() const;
    // The item at index, or the empty text when index is not below Size().
    UTF8String ValueAt(size_t index) const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// An id with its kind; the text is the id alone.
class ZEL_API ValueId : public IValue {
public:
    explicit ValueId(UTF8String&& id);
    explicit ValueId(const UTF8String& id);
    ValueId(UTF8String&& id, ValueIdTypeEnum type);
    ValueId(const UTF8String& id, ValueIdTypeEnum type);
    ~ValueId() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueId* Clone() const override;

    UTF8String Value() const;
    ValueIdTypeEnum IdType() const;
    void SetIdType(ValueIdTypeEnum type);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// An ordered list of ids; the text writes ";" after every id.
class ZEL_API ValueIdSet : public IValue {
public:
    ValueIdSet();
    ~ValueIdSet() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueIdSet* Clone() const override;

    // Appends id and takes ownership of it; null is ignored. When the list
    // cannot grow (std::bad_alloc) the id stays with the caller.
    void AddValue(const ValueId* id);
    // Throws std::out_of_range("invalid vector subscript") past the end.
    const ValueId* At(size_t index) const;
    size_t Size() const;
    bool Empty() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// An ordered list of values of any kind; the text joins theirs with ",".
class ZEL_API ValueSet : public IValue {
public:
    ValueSet();
    ~ValueSet() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueSet* Clone() const override;

    // Appends value and takes ownership of it; null is ignored. When the
    // list cannot grow (std::bad_alloc) the value stays with the caller.
    void AddValue(IValue* value);
    // Throws std::out_of_range("invalid vector subscript") past the end.
    IValue* At(size_t index) const;
    size_t Size() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
