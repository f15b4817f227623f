// Mix-in of bodies and curves that style their faces or edges one by one.
// Objects only: never deleted through this interface.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class SubEntityToStylesMap;

class ZEL_API ISubEntityStyles {
public:
    ISubEntityStyles(const ISubEntityStyles&) = default;
    ISubEntityStyles& operator=(const ISubEntityStyles&) = default;

    // The styles per sub-entity, owned by the object; null when there are none.
    virtual SubEntityToStylesMap* StylesMap() const;

protected:
    ISubEntityStyles() = default;
    virtual ~ISubEntityStyles();
};

}  // namespace Zel
