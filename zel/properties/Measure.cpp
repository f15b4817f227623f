/*
 * Wraps one numeric or time value, with or without a unit id. The Measure constructor takes the
 * value over and checks its class, so the other methods can use it without a null check.
 * MeasureWithUnit adds only the unit and reaches the value through Value(), since each class has
 * its own private record.
 */
#include "zel/properties/Measure.h"

#include <memory>

#include "zel/events/GeneralException.h"
#include "zel/properties/ScalarValues.h"
#include "zel/properties/internal/ValueSupport.h"

namespace Zel {
namespace {

// A dynamic_cast of null gives null, so a null value fails all five tests and is rejected like an
// unsupported class.
bool IsMeasurable(const IValue* value)
{
    return dynamic_cast<const ValueInt*>(value) != nullptr || dynamic_cast<const ValueUInt*>(value) != nullptr
        || dynamic_cast<const ValueDouble*>(value) != nullptr || dynamic_cast<const ValueLong*>(value) != nullptr
        || dynamic_cast<const ValueTime*>(value) != nullptr;
}

}  // namespace

struct Measure::Record {
    std::unique_ptr<const IValue> value;
};

Measure::Measure(const IValue* value)
{
    // Ownership is taken before the check so that the throw below destroys the rejected value
    // instead of leaking it.
    std::unique_ptr<const IValue> given(value);
    if (!IsMeasurable(value)) {
        throw GeneralException("Unsupported value type. Construction of Measure aborted!");
    }
    m_d->value = std::move(given);
}

Measure::~Measure() = default;
UTF8String Measure::ToString() const { return m_d->value->ToString(); }
void Measure::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }
// The copied value passes through the constructor, so the new measure owns it alone and the class
// check runs again.
Measure* Measure::Clone() const { return new Measure(m_d->value->Clone()); }
const IValue* Measure::Value() const { return m_d->value.get(); }

struct MeasureWithUnit::Record {
    UTF8String unitTypeId;
};

// The base constructor runs first, so an unsupported value throws before the unit is stored.
MeasureWithUnit::MeasureWithUnit(const IValue* value, const UTF8String& cloudServiceUnitTypeId) : Measure(value)
{
    m_d->unitTypeId = cloudServiceUnitTypeId;
}

MeasureWithUnit::~MeasureWithUnit() = default;

UTF8String MeasureWithUnit::ToString() const
{
    return Value()->ToString() + ", " + m_d->unitTypeId;
}

void MeasureWithUnit::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

MeasureWithUnit* MeasureWithUnit::Clone() const
{
    // This override keeps the unit: with the inherited Clone, a copy made through an IValue
    // pointer would be a plain Measure.
    return new MeasureWithUnit(Value()->Clone(), m_d->unitTypeId);
}

UTF8String MeasureWithUnit::CloudServiceUnitTypeId() const { return m_d->unitTypeId; }

}  // namespace Zel
