// Parameter positions and parameter boxes.
#include "zel/geometry/ParameterBox.h"

namespace Zel {

// Holds a (u, v) position and a box of two intervals, each in a private record that its public
// class reaches through m_d. A position converts to a box whose ranges are single values, so the
// same containment and union code serves points and boxes alike. The box works on u and v
// independently and leaves the range arithmetic to Interval.
struct ParameterPosition::Record {
  double u = 0.0;
  double v = 0.0;
};

ParameterPosition::ParameterPosition() = default;

ParameterPosition::ParameterPosition(double u, double v) {
  m_d->u = u;
  m_d->v = v;
}

ParameterPosition::ParameterPosition(const ParameterPosition& other) = default;
ParameterPosition::ParameterPosition(ParameterPosition&& other) noexcept = default;
ParameterPosition::~ParameterPosition() = default;
ParameterPosition& ParameterPosition::operator=(const ParameterPosition& other) = default;
ParameterPosition& ParameterPosition::operator=(ParameterPosition&& other) noexcept = default;

double ParameterPosition::U() const { return m_d->u; }
double ParameterPosition::V() const { return m_d->v; }

struct ParameterBox::Record {
  Interval u;
  Interval v;
};

ParameterBox::ParameterBox() = default;

ParameterBox::ParameterBox(const Interval& uRange, const Interval& vRange) {
  m_d->u = uRange;
  m_d->v = vRange;
}

ParameterBox::ParameterBox(const ParameterPosition& p) {
  m_d->u = Interval(p.U());
  m_d->v = Interval(p.V());
}

ParameterBox::ParameterBox(const ParameterBox& other) = default;
ParameterBox::ParameterBox(ParameterBox&& other) noexcept = default;
ParameterBox::~ParameterBox() = default;
ParameterBox& ParameterBox::operator=(const ParameterBox& other) = default;
ParameterBox& ParameterBox::operator=(ParameterBox&& other) noexcept = default;

Interval ParameterBox::URange() const { return m_d->u; }
Interval ParameterBox::VRange() const { return m_d->v; }
// One empty range is enough: with u [0, 1] and an empty v the box is empty, although URange()
// still returns [0, 1].
bool ParameterBox::IsEmpty() const { return m_d->u.IsEmpty() || m_d->v.IsEmpty(); }

// tol goes to both ends of both ranges, so with tol 0.1 a u range of [0, 1] accepts [-0.05, 1.05].
bool ParameterBox::Contains(const ParameterBox& other, double tol) const {
  return m_d->u.Contains(other.m_d->u, tol, tol) && m_d->v.Contains(other.m_d->v, tol, tol);
}

ParameterBox& ParameterBox::operator|=(const ParameterBox& other) {
  // Interval::operator|= copes with other being this box's own range.
  m_d->u |= other.m_d->u;
  // Joining [0, 1] x [0, 2] with the position (3, 0) gives [0, 3] x [0, 2].
  m_d->v |= other.m_d->v;
  return *this;
}

}  // namespace Zel
