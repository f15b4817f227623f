/*
 * Defines the virtual destructor, which lets values be deleted through IValue, and the fallback
 * body of ToString.
 */
#include "zel/properties/IValue.h"

namespace Zel {

IValue::~IValue() = default;

UTF8String IValue::ToString() const
{
    return UTF8String();
}

}  // namespace Zel
