// The ready-made AEC domain data: AECObjectData for an element occurrence,
// AECTypeObjectData for a type object.
//
//   AECObjectData wall("wall-7", AECDomainDataTypeIds::kWall, "IfcWall");
//   wall.AttachTypeObject(AECTypeObjectId(wallType));
//
//   AECTypeObjectData type("type-3", AECDomainDataTypeIds::kWallType, "IfcWallType");
//   type.AddSharedGeometryComponentId(SharedGeometryComponentId(component));
//
// Both keep the defaults for the owner history (null) and the subtype (not
// specified). The constructors from a source copy it for a new owner: the
// type id, the source type and the attached type object or the component
// ids; the source's owner history and subtype are not copied, so a copy
// answers null and not specified for them. Nothing is shared between a
// source and its copy.
//
// AttachTypeObject and AddSharedGeometryComponentId must not run while the
// same object is read.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"
#include "zel/properties/IDomainData.h"

namespace Zel {

class ZEL_API AECObjectData : public IAECObjectData {
public:
    // No type object attached.
    AECObjectData(const UTF8String& ownerObjectId, const UTF8String& typeId, const UTF8String& sourceType);
    // A copy of the source for the object ownerObjectId; with a null source,
    // empty type id and source type and no type object.
    AECObjectData(const IAECObjectData* source, const UTF8String& ownerObjectId);
    AECObjectData(const AECObjectData&) = delete;
    AECObjectData& operator=(const AECObjectData&) = delete;
    ~AECObjectData() override;

    UTF8String TypeId() const override;
    UTF8String SourceType() const override;
    // 1 and the id once a type object is attached.
    IsValueSpecifiedEnum TypeObjectId(AECTypeObjectId& id) const override;

    // Replaces a type object attached before.
    void AttachTypeObject(const AECTypeObjectId& id);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API AECTypeObjectData : public IAECTypeObjectData {
public:
    // No component ids.
    AECTypeObjectData(const UTF8String& ownerObjectId, const UTF8String& typeId, const UTF8String& sourceType);
    // A copy of the source for the object ownerObjectId, its component ids in
    // order; with a null source, empty texts and no ids.
    AECTypeObjectData(const IAECTypeObjectData* source, const UTF8String& ownerObjectId);
    AECTypeObjectData(const AECTypeObjectData&) = delete;
    AECTypeObjectData& operator=(const AECTypeObjectData&) = delete;
    ~AECTypeObjectData() override;

    UTF8String TypeId() const override;
    UTF8String SourceType() const override;
    size_t SharedGeometryComponentIdCount() const override;
    // An index at or past the count throws GeneralException.
    const SharedGeometryComponentId& SharedGeometryComponentIdAt(size_t index) const override;

    // Appends the id; duplicates are kept.
    void AddSharedGeometryComponentId(const SharedGeometryComponentId& id);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
