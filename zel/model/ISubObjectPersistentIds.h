// Mix-in of bodies that give persistent ids to their faces and edges.
// Objects only: it is made, copied and deleted through the object's kind.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class DataIdToPersistentIdMap;

class ZEL_API ISubObjectPersistentIds {
public:
    // The persistent ids per sub-object data id, owned by the object; null
    // when there are none.
    virtual DataIdToPersistentIdMap* PersistentIDsMap() const;

protected:
    ISubObjectPersistentIds() = default;
    ISubObjectPersistentIds(const ISubObjectPersistentIds&) = default;
    ISubObjectPersistentIds(ISubObjectPersistentIds&&) = default;
    ISubObjectPersistentIds& operator=(const ISubObjectPersistentIds&) = default;
    ISubObjectPersistentIds& operator=(ISubObjectPersistentIds&&) = default;
    virtual ~ISubObjectPersistentIds();
};

}  // namespace Zel
