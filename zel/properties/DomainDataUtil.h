// Creating and cloning domain data. Every result belongs to the caller and is
// destroyed through its virtual destructor:
//
//   std::unique_ptr<IDomainData> copy(DomainDataUtil::Clone(object));
//   // null, or a copy whose OwnerObjectId() is object->Id()
//
// Only AEC object data and AEC type object data can be cloned; a clone keeps
// the type id, the source type and the type object or component ids, and
// leaves out the owner history and the subtype. Any other domain data, and a
// null source or object, clone to null.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"

namespace Zel {

class IAECObjectData;
class IAECTypeObjectData;
class IDomainData;
class IObject;

class ZEL_API DomainDataUtil {
public:
    DomainDataUtil() = delete;

    // A new AECObjectData with no type object attached.
    static IAECObjectData* CreateAECObjectData(const UTF8String& ownerObjectId, const UTF8String& typeId,
                                               const UTF8String& sourceType);
    // A new AECTypeObjectData with no component ids.
    static IAECTypeObjectData* CreateAECTypeObjectData(const UTF8String& ownerObjectId, const UTF8String& typeId,
                                                       const UTF8String& sourceType);
    // A copy of the source for the object ownerObjectId, or null.
    static IDomainData* Clone(const IDomainData* source, const UTF8String& ownerObjectId);
    // A copy of the object's domain data for the object itself (its Id), or
    // null.
    static IDomainData* Clone(const IObject* object);
};

}  // namespace Zel
