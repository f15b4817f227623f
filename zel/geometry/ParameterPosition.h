// A point (u, v) in the parameter space of a surface.
//
//   ParameterPosition p(0.25, 0.5);
//   ParameterBox box(p);          // the scalar ranges [0.25, 0.25] x [0.5, 0.5]
//
// Copies are deep; a moved-from ParameterPosition may only be destroyed or
// assigned to.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"

namespace Zel {

class ZEL_API ParameterPosition {
 public:
  // (0, 0).
  ParameterPosition();
  ParameterPosition(double u, double v);
  ParameterPosition(const ParameterPosition& other);
  ParameterPosition(ParameterPosition&& other) noexcept;
  ~ParameterPosition();

  ParameterPosition& operator=(const ParameterPosition& other);
  ParameterPosition& operator=(ParameterPosition&& other) noexcept;

  double U() const;
  double V() const;

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
