// The result of a boolean solid operation, with the placement of its
// operands. Producers of building models implement it beside the object that
// holds the result; the library calls none of its operations.
//
//   if (auto* result = dynamic_cast<const IBooleanSolidResult*>(object)) {
//       const Matrix3d* placement = result->FirstOperandTransform();   // null: none
//   }
#pragma once

#include <cstdint>

#include "zel/core/Export.h"

namespace Zel {

class Matrix3d;

class ZEL_API IBooleanSolidResult {
public:
    IBooleanSolidResult() = default;
    IBooleanSolidResult(const IBooleanSolidResult&) = default;
    IBooleanSolidResult& operator=(const IBooleanSolidResult&) = default;

    // The producer's own operations (see zel/model/IObject.h on reserved slots).
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    // The placement of the first operand; null when it has none.
    virtual const Matrix3d* FirstOperandTransform() const;
    // The placement of the second operand at the index; null when none.
    virtual const Matrix3d* SecondOperandTransformAt(uint64_t index) const;
    virtual ~IBooleanSolidResult();
};

}  // namespace Zel
