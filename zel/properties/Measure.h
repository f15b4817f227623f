// Measures: a number or a time that stands for a quantity, optionally with
// the identifier of its unit in the cloud service's unit scheme.
//
//   Measure length(new ValueDouble(2.5));                   // "2.500000"
//   MeasureWithUnit mass(new ValueInt(5), "kilogram");       // "5, kilogram"
//   Measure(new ValueAString("x"));   // throws GeneralException; the text was destroyed
//
// A measure owns its value. Only ValueInt, ValueUInt, ValueDouble, ValueLong
// and ValueTime (and classes derived from them) are accepted; any other
// value, or null, is destroyed and the constructor throws
// GeneralException("Unsupported value type. Construction of Measure aborted!").
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IValue.h"

namespace Zel {

class ZEL_API Measure : public IValue {
public:
    explicit Measure(const IValue* value);
    ~Measure() override;

    // The measured value's text.
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    Measure* Clone() const override;

    const IValue* Value() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API MeasureWithUnit : public Measure {
public:
    // The unit identifier is stored unchanged and not interpreted.
    MeasureWithUnit(const IValue* value, const UTF8String& cloudServiceUnitTypeId);
    ~MeasureWithUnit() override;

    // The measured value's text, ", " and the unit identifier.
    UTF8String ToString() const override;
    void AcceptVisitor(ValueVisitor* visitor) const override;
    MeasureWithUnit* Clone() const override;

    UTF8String CloudServiceUnitTypeId() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
