/*
 * Holds up to three owned values and prints them as an interval, followed by the current value if
 * there is one. The bounds and the current value are stored as given and are not compared with
 * each other. The typed classes add no state: they narrow what the constructor accepts, and
 * CloneBounded relies on that narrowing when it casts the parts back to their class.
 */
#include "zel/properties/ValueBounded.h"

#include <memory>

#include "zel/properties/Measure.h"
#include "zel/properties/ScalarValues.h"
#include "zel/properties/internal/ValueSupport.h"

namespace Zel {

struct ValueBounded::Record {
    std::unique_ptr<const IValue> lower;
    std::unique_ptr<const IValue> upper;
    std::unique_ptr<const IValue> current;
};

ValueBounded::ValueBounded(const IValue* lower, const IValue* upper, const IValue* current)
{
    // Each part gets its own owner, so the three arguments must be separate heap objects; one
    // object passed twice would be deleted twice.
    m_d->lower.reset(lower);
    m_d->upper.reset(upper);
    m_d->current.reset(current);
}

ValueBounded::~ValueBounded() = default;

UTF8String ValueBounded::ToString() const
{
    UTF8String text("[");
    if (m_d->lower != nullptr) {
        text += m_d->lower->ToString();
    }
    // Written whether or not the bounds exist, so a lone lower bound 1 gives "[1, ]" and a lone
    // current value 5 gives "[, ], 5".
    text += ", ";
    if (m_d->upper != nullptr) {
        text += m_d->upper->ToString();
    }
    text += "]";
    if (m_d->current != nullptr) {
        text += ", ";
        text += m_d->current->ToString();
    }
    return text;
}

void ValueBounded::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

// The part stays owned by this object, so the caller must not delete it; null means that it was
// not given.
const IValue* ValueBounded::LowerBoundValue() const { return m_d->lower.get(); }
const IValue* ValueBounded::UpperBoundValue() const { return m_d->upper.get(); }
const IValue* ValueBounded::CurrentSetValue() const { return m_d->current.get(); }

namespace {

// A new bounded value of class Bounded holding a clone of each part that
// source has. Part is the class the parts of Bounded were given as.
template <class Bounded, class Part>
Bounded* CloneBounded(const ValueBounded& source)
{
    const auto cloneOf = [](const IValue* part) {
        // The cast is valid because the constructor of Bounded took its parts as Part. It is
        // needed because Clone called through IValue would not return a Part pointer.
        return std::unique_ptr<const Part>(part != nullptr ? static_cast<const Part*>(part)->Clone() : nullptr);
    };
    // The clones are held by smart pointers until the copy exists, so an exception from a later
    // Clone or from new frees those already made.
    auto lower = cloneOf(source.LowerBoundValue());
    auto upper = cloneOf(source.UpperBoundValue());
    auto current = cloneOf(source.CurrentSetValue());
    auto* copy = new Bounded(lower.get(), upper.get(), current.get());
    // The copy owns the parts from here on; without the releases they would be deleted at the end
    // of this function as well.
    lower.release();
    upper.release();
    current.release();
    return copy;
}

}  // namespace

ValueBounded* ValueBounded::Clone() const { return CloneBounded<ValueBounded, IValue>(*this); }

ValueBoundedWithMeasure::ValueBoundedWithMeasure(const Measure* lower, const Measure* upper, const Measure* current)
    : ValueBounded(lower, upper, current)
{
}

ValueBoundedWithMeasure::~ValueBoundedWithMeasure() = default;
void ValueBoundedWithMeasure::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

ValueBoundedWithMeasure* ValueBoundedWithMeasure::Clone() const
{
    return CloneBounded<ValueBoundedWithMeasure, Measure>(*this);
}

ValueBoundedWithString::ValueBoundedWithString(const ValueAString* lower, const ValueAString* upper,
                                               const ValueAString* current)
    : ValueBounded(lower, upper, current)
{
}

ValueBoundedWithString::~ValueBoundedWithString() = default;
void ValueBoundedWithString::AcceptVisitor(ValueVisitor* visitor) const { internal::DispatchTo(visitor, this); }

ValueBoundedWithString* ValueBoundedWithString::Clone() const
{
    // The parts are cloned as ValueAString again, so the copy can itself be cloned the same way.
    return CloneBounded<ValueBoundedWithString, ValueAString>(*this);
}

}  // namespace Zel
