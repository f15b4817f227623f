/*
 * Defines the interface's destructor out of line, giving its vtable one home.
 */
#include "zel/core/IGlobalObjectId.h"

namespace Zel {

IGlobalObjectId::~IGlobalObjectId() = default;

}  // namespace Zel
