/*
 * Answers an empty user id for hosts that override nothing.
 */
#include "zel/model/ITokenHelper.h"

namespace Zel {

// The destructor is pure but still needs this body, because the destructors of derived classes
// call it.
ITokenHelper::~ITokenHelper() {}

UTF16String ITokenHelper::UserId() const
{
    return UTF16String();
}

}  // namespace Zel
