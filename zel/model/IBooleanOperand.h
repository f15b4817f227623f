// The mark of an object that takes part in a boolean solid operation.
//
// IBooleanOperand is a mix-in: it does not derive from IObject, and an object
// kind that can be an operand adds it beside its kind's interface:
//
//   class OperandBody : public IBrep, public IBooleanOperand { ... };
//
// Code that holds an IObject* finds the mark with a cross-cast, which works
// across shared objects because the type information lives in the library:
//
//   if (auto* operand = dynamic_cast<const IBooleanOperand*>(object)) { ... }
//
// BooleanOperandId is built only from objects that carry the mark.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API IBooleanOperand {
public:
    IBooleanOperand() = default;
    IBooleanOperand(const IBooleanOperand&) = default;
    IBooleanOperand& operator=(const IBooleanOperand&) = default;

    // False unless the object says it is an operand.
    virtual bool IsBooleanOperand() const;
    virtual ~IBooleanOperand();
};

}  // namespace Zel
