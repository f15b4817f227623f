// Parameter ranges.
#include "zel/core/Interval.h"

#include <algorithm>
#include <utility>

namespace Zel {

// Emptiness has no flag of its own: it is low > high in a bounded record, which these defaults
// satisfy.
struct Interval::Record {
    double low = 1.0;
    double high = 0.0;
    IntervalTypeEnum type = kIntervalType_Bounded;
};

Interval::Interval() = default;

Interval::Interval(double value)
{
    m_d->low = value;
    m_d->high = value;
}

Interval::Interval(double a, double b) : Interval(kIntervalType_Bounded, a, b) {}

// The ends stay at 1 and 0, so the bounded type gives an empty interval, kIntervalType_FiniteBelow
// one that starts at 1, and kIntervalType_FiniteAbove one that ends at 0.
Interval::Interval(IntervalTypeEnum type)
{
    m_d->type = type;
}

Interval::Interval(IntervalTypeEnum type, const double& a, const double& b)
{
    m_d->type = type;
    m_d->low = a;
    m_d->high = b;
    // With a NaN among the ends the comparison is false and they stay in the order given.
    if (a > b)
        std::swap(m_d->low, m_d->high);
}

Interval::Interval(IntervalTypeEnum type, double value)
{
    m_d->type = type;
    m_d->low = value;
    m_d->high = value;
}

Interval::Interval(const Interval& other) = default;
Interval::Interval(Interval&& other) noexcept = default;
Interval::~Interval() = default;
Interval& Interval::operator=(const Interval& other) = default;
Interval& Interval::operator=(Interval&& other) noexcept = default;

bool Interval::IsBounded() const { return m_d->type == kIntervalType_Bounded; }
bool Interval::IsFinite() const { return m_d->type == kIntervalType_Bounded; }
bool Interval::IsBoundedBelow() const
{
    return m_d->type == kIntervalType_Bounded || m_d->type == kIntervalType_FiniteBelow;
}
bool Interval::IsBoundedAbove() const
{
    return m_d->type == kIntervalType_Bounded || m_d->type == kIntervalType_FiniteAbove;
}
bool Interval::IsFiniteBelow() const { return m_d->type == kIntervalType_FiniteBelow; }
bool Interval::IsFiniteAbove() const { return m_d->type == kIntervalType_FiniteAbove; }
bool Interval::IsInfinite() const { return m_d->type == kIntervalType_Infinite; }
bool Interval::IsUnbounded() const { return m_d->type != kIntervalType_Bounded; }
bool Interval::IsUnboundedBelow() const
{
    return m_d->type == kIntervalType_FiniteAbove || m_d->type == kIntervalType_Infinite;
}
bool Interval::IsUnboundedAbove() const
{
    return m_d->type == kIntervalType_FiniteBelow || m_d->type == kIntervalType_Infinite;
}
// The type test matters: on a half-bounded interval one of the two ends has no meaning, so low >
// high says nothing there.
bool Interval::IsEmpty() const { return m_d->type == kIntervalType_Bounded && m_d->low > m_d->high; }
bool Interval::IsScalar() const { return m_d->type == kIntervalType_Bounded && m_d->low == m_d->high; }
Interval::IntervalTypeEnum Interval::Type() const { return m_d->type; }

IsValueSpecifiedEnum Interval::StartPt(double& out) const
{
    // An empty interval still counts as bounded below, so without the first test a default one
    // would report 1 as its start.
    if (IsEmpty() || !IsBoundedBelow())
        return kIsValueSpecified_No;
    out = m_d->low;
    return kIsValueSpecified_Yes;
}

IsValueSpecifiedEnum Interval::EndPt(double& out) const
{
    if (IsEmpty() || !IsBoundedAbove())
        return kIsValueSpecified_No;
    out = m_d->high;
    return kIsValueSpecified_Yes;
}

// Settles the empty cases first, since the stored ends of an empty interval must not enter the
// comparisons. For [0, 1] against [0.5, 1.0000001] with slack 1e-6, the lower test compares
// -0.000001 with 0.5 and the upper one 1.0000001 with 1.000001, so the answer is true.
bool Interval::Contains(const Interval& other, double tolBelow, double tolAbove) const
{
    if (other.IsEmpty())
        return true;
    if (IsEmpty())
        return false;
    const Record& o = *other.m_d;
    if (IsBoundedBelow()) {
        if (other.IsUnboundedBelow() || m_d->low - tolBelow > o.low)
            return false;
        // The test above has already turned away an other that is unbounded below, so
        // kIntervalType_FiniteBelow is the one remaining type with an open upper end; its stored
        // high must not be compared.
        if (IsBounded())
            return o.type != kIntervalType_FiniteBelow && o.high <= m_d->high + tolAbove;
        return true;  // finite below: nothing limits the upper end
    }
    // Nothing limits the lower end here, so tolBelow plays no part.
    if (IsFiniteAbove())
        return !other.IsUnboundedAbove() && o.high <= m_d->high + tolAbove;
    return true;
}

bool Interval::Contains(const Interval& other, double tol) const
{
    return Contains(other, tol, tol);
}

// Widens this interval in place. [0, 1] joined with a finite-below interval starting at 5 has a
// finite lower end in both operands but an upper one in only one, so the result is finite below,
// starting at 0.
Interval& Interval::operator|=(const Interval& other)
{
    if (IsEmpty()) {
        // An empty left side takes over the other's type as well as its ends; merging with the
        // default ends 1 and 0 would stretch the result towards them.
        if (&other != this)
            *m_d = *other.m_d;
        return *this;
    }
    if (other.IsEmpty())
        return *this;
    // Both flags are taken from the old type, before it is overwritten below.
    const bool below = IsBoundedBelow() && other.IsBoundedBelow();
    const bool above = IsBoundedAbove() && other.IsBoundedAbove();
    // Meaningless ends may be mixed in here, but only on a side that the new type marks as
    // unbounded, where they are not read.
    m_d->low = std::min(m_d->low, other.m_d->low);
    m_d->high = std::max(m_d->high, other.m_d->high);
    if (below)
        m_d->type = above ? kIntervalType_Bounded : kIntervalType_FiniteBelow;
    else
        m_d->type = above ? kIntervalType_FiniteAbove : kIntervalType_Infinite;
    return *this;
}

}  // namespace Zel
