/*
 * Creates AEC data on the heap and clones domain data by double dispatch. The id-based Clone sends
 * a copying visitor through the source's AcceptVisitor, so the source's own kind decides which
 * class is built, and the object-based Clone feeds it the object's data and id.
 */
#include "zel/properties/DomainDataUtil.h"

#include "zel/model/IObject.h"
#include "zel/properties/AECObjectData.h"
#include "zel/properties/DomainDataVisitor.h"

namespace Zel {

IAECObjectData* DomainDataUtil::CreateAECObjectData(const UTF8String& ownerObjectId, const UTF8String& typeId,
                                                    const UTF8String& sourceType)
{
    return new AECObjectData(ownerObjectId, typeId, sourceType);
}

IAECTypeObjectData* DomainDataUtil::CreateAECTypeObjectData(const UTF8String& ownerObjectId,
                                                            const UTF8String& typeId, const UTF8String& sourceType)
{
    return new AECTypeObjectData(ownerObjectId, typeId, sourceType);
}

IDomainData* DomainDataUtil::Clone(const IDomainData* source, const UTF8String& ownerObjectId)
{
    DomainDataCopyVisitor copier(ownerObjectId);
    // A null source skips the visit, so the copier still holds nothing and TakeCopy answers null,
    // just as it does for a kind the copier does not handle.
    if (source != nullptr) {
        source->AcceptVisitor(&copier);
    }
    return copier.TakeCopy();
}

IDomainData* DomainDataUtil::Clone(const IObject* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    return Clone(object->DomainData(), object->Id());
}

}  // namespace Zel
