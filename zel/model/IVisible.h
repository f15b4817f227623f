// Mix-in of the objects that can be shown or hidden. An object is never
// deleted through this interface; delete it through its kind or IObject.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class ZEL_API IVisible {
public:
    IVisible() = default;
    IVisible(const IVisible&) = default;
    IVisible& operator=(const IVisible&) = default;

    // The object's own visibility, before its owners are taken into account.
    virtual bool IsVisible() const = 0;

protected:
    virtual ~IVisible();
};

}  // namespace Zel
