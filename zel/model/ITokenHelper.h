// The token helper through which a plug-in learns who runs the translation.
//
// A host implements it; the library supplies only the default of UserId (the
// empty text: no user known). The destructor is pure, so ITokenHelper is
// always the base of a host's own class.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API ITokenHelper {
public:
    ITokenHelper() = default;
    ITokenHelper(const ITokenHelper&) = default;
    ITokenHelper(ITokenHelper&&) = default;
    ITokenHelper& operator=(const ITokenHelper&) = default;
    ITokenHelper& operator=(ITokenHelper&&) = default;

    virtual ~ITokenHelper() = 0;
    virtual void Reserved1() = 0;
    virtual UTF16String UserId() const;
};

}  // namespace Zel
