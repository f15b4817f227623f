// The root of typed values and properties.
//
// A value gives a text form, copies itself with Clone (the only way to copy
// one: values cannot be copy-constructed or assigned) and dispatches itself
// to a ValueVisitor. Properties are values too, so one visitor walks both:
//
//   std::unique_ptr<IValue> copy(value->Clone());   // owned by the caller
//   copy->ToString();
//   copy->AcceptVisitor(&visitor);                  // Visit(ValueInt const*), ...
//
// Containers that receive a pointer to a value (AddValue, AddRow, the
// constructors of sets, measures and properties) take ownership of it.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ValueVisitor;

class ZEL_API IValue {
public:
    IValue() = default;
    IValue(const IValue&) = delete;
    IValue& operator=(const IValue&) = delete;
    virtual ~IValue();

    // Abstract; the body answers the empty text for derived classes that
    // call it explicitly.
    virtual UTF8String ToString() const = 0;
    // Calls the visitor's Visit overload for the object's own class; a null
    // visitor is ignored.
    virtual void AcceptVisitor(ValueVisitor* visitor) const = 0;
    // A new object of the same class with an equal value, owned by the
    // caller; every class narrows the result to itself.
    virtual IValue* Clone() const = 0;
};

}  // namespace Zel
