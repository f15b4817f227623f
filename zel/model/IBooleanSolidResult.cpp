/*
 * Answers null for both operand placements by default, so callers must check before dereferencing.
 */
#include "zel/model/IBooleanSolidResult.h"

namespace Zel {

const Matrix3d* IBooleanSolidResult::FirstOperandTransform() const
{
    return nullptr;
}

const Matrix3d* IBooleanSolidResult::SecondOperandTransformAt(uint64_t) const
{
    return nullptr;
}

IBooleanSolidResult::~IBooleanSolidResult() = default;

}  // namespace Zel
