/*
 * Answers false by default, so carrying the interface alone does not make an object an operand.
 */
#include "zel/model/IBooleanOperand.h"

namespace Zel {

bool IBooleanOperand::IsBooleanOperand() const
{
    return false;
}

IBooleanOperand::~IBooleanOperand() = default;

}  // namespace Zel
