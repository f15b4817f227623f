// Bounded values: a lower bound, an upper bound and the value currently set
// within them, each optional.
//
//   ValueBounded range(new ValueInt(1), new ValueInt(9), nullptr);   // "[1, 9]"
//   ValueBounded set(new ValueInt(1), new ValueInt(9), new ValueInt(5));   // "[1, 9], 5"
//   ValueBounded none(nullptr, nullptr, nullptr);                    // "[, ]"
//
// The constructors take ownership of every non-null part. The typed
// variants accept only measures or only UTF-8 texts as parts; they share
// the text form and differ in their visitor overload and in the class of
// their clone. A clone holds clones of the parts and shares none.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IValue.h"

namespace Zel {

class Measure;
class ValueAString;

class ZEL_API ValueBounded : public IValue {
public:
    ValueBounded(const IValue* lower, const IValue* upper, const IValue* current);
    ~ValueBounded() override;

    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueBounded* Clone() const override;

    const IValue* LowerBoundValue() const;
    const IValue* UpperBoundValue() const;
    const IValue* CurrentSetValue() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API ValueBoundedWithMeasure : public ValueBounded {
public:
    ValueBoundedWithMeasure(const Measure* lower, const Measure* upper, const Measure* current);
    ~ValueBoundedWithMeasure() override;

    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueBoundedWithMeasure* Clone() const override;
};

class ZEL_API ValueBoundedWithString : public ValueBounded {
public:
    ValueBoundedWithString(const ValueAString* lower, const ValueAString* upper, const ValueAString* current);
    ~ValueBoundedWithString() override;

    void AcceptVisitor(ValueVisitor* visitor) const override;
    ValueBoundedWithString* Clone() const override;
};

}  // namespace Zel
