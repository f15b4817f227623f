// The parameter box of a surface: a u range and a v range.
//
//   ParameterBox box(Interval(0, 1), Interval(0, 2));
//   box.Contains(ParameterBox(ParameterPosition(0.5, 2.0)), 0.0);   // true
//   box |= ParameterBox(ParameterPosition(3.0, 0.0));          // u now [0, 3]
//
// The box is empty when either range is. Copies are deep; a moved-from
// ParameterBox may only be destroyed or assigned to.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/Interval.h"
#include "zel/geometry/ParameterPosition.h"

namespace Zel {

class ZEL_API ParameterBox {
 public:
  // Two empty ranges.
  ParameterBox();
  ParameterBox(const Interval& uRange, const Interval& vRange);
  // The scalar ranges [u, u] and [v, v].
  explicit ParameterBox(const ParameterPosition& p);
  ParameterBox(const ParameterBox& other);
  ParameterBox(ParameterBox&& other) noexcept;
  ~ParameterBox();

  ParameterBox& operator=(const ParameterBox& other);
  ParameterBox& operator=(ParameterBox&& other) noexcept;

  Interval URange() const;
  Interval VRange() const;
  bool IsEmpty() const;
  // Each range contains the other's, with tol of slack at every end.
  bool Contains(const ParameterBox& other, double tol) const;
  // The union of each range with the other's.
  ParameterBox& operator|=(const ParameterBox& other);

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
