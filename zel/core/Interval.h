// One-dimensional parameter ranges: the parameter range of a curve, each
// range of a surface's parameter box, any other range a plug-in reports.
//
// An Interval is bounded, bounded on one side only, or unbounded, and a
// bounded one may be empty (low > high). Containment is tolerant and union
// works in place:
//
//   Interval range(0.0, 1.0);
//   range.Contains(Interval(0.5, 1.0000001), 1e-6);   // true: within the slack
//   range |= Interval(2.0, 3.0);                       // [0, 3]
//   Interval().IsEmpty();                              // true: [1, 0]
//
// The ends of an unbounded side are kept but have no meaning. Copies are
// deep; a moved-from Interval may only be destroyed or assigned to.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"

namespace Zel {

class ZEL_API Interval {
public:
    // The library never makes 0; an interval of type 0 is unbounded and of no
    // other kind.
    enum IntervalTypeEnum : int32_t {
        kIntervalType_Bounded = 1,      // finite at both ends
        kIntervalType_FiniteBelow = 2,  // finite lower end, unbounded above
        kIntervalType_FiniteAbove = 3,  // unbounded below, finite upper end
        kIntervalType_Infinite = 4,     // unbounded at both ends
    };

    // Bounded and empty: low 1, high 0.
    Interval();
    // The scalar interval [value, value].
    explicit Interval(double value);
    // [a, b], the ends swapped when a > b: never empty.
    Interval(double a, double b);
    // The given type with low 1 and high 0.
    explicit Interval(IntervalTypeEnum type);
    // The given type with the ends a and b, swapped when a > b.
    Interval(IntervalTypeEnum type, const double& a, const double& b);
    // The given type with both ends at value.
    Interval(IntervalTypeEnum type, double value);
    Interval(const Interval& other);
    Interval(Interval&& other) noexcept;
    ~Interval();

    Interval& operator=(const Interval& other);
    Interval& operator=(Interval&& other) noexcept;

    bool IsBounded() const;         // type 1
    bool IsFinite() const;          // type 1
    bool IsBoundedBelow() const;    // type 1 or 2
    bool IsBoundedAbove() const;    // type 1 or 3
    bool IsFiniteBelow() const;     // type 2
    bool IsFiniteAbove() const;     // type 3
    bool IsInfinite() const;        // type 4
    bool IsUnbounded() const;       // any type but 1
    bool IsUnboundedBelow() const;  // type 3 or 4
    bool IsUnboundedAbove() const;  // type 2 or 4
    bool IsEmpty() const;           // type 1 and low > high
    bool IsScalar() const;          // type 1 and low == high
    IntervalTypeEnum Type() const;

    // The lower end, when the interval is not empty and has a finite one;
    // otherwise 0, with out left as it was.
    IsValueSpecifiedEnum StartPt(double& out) const;
    // The upper end, likewise.
    IsValueSpecifiedEnum EndPt(double& out) const;

    // Whether other lies inside this interval, with tolBelow of slack at the
    // lower end and tolAbove at the upper end. Every interval contains an
    // empty one; an empty interval contains no other.
    bool Contains(const Interval& other, double tolBelow, double tolAbove) const;
    bool Contains(const Interval& other, double tol) const;

    // The smallest interval that holds both: an end is unbounded when it is
    // unbounded in either.
    Interval& operator|=(const Interval& other);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
