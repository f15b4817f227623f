// Domain data: the classification of an object in an application domain,
// handed out by IObject::DomainData and owned by the object.
//
// The one domain of the library is AEC. An element occurrence carries an
// IAECObjectData (its AEC type id, source type, optional subtype, owner
// history and the type object it is an instance of); a type object carries an
// IAECTypeObjectData (its AEC type id, source type and the ids of its shared
// geometry components). Type ids are the constants of AECDomainDataTypeIds,
// subtypes those of AECDomainDataSubTypeIds. Code that holds an IDomainData
// reaches its kind through AcceptVisitor:
//
//   struct WallFinder : DomainDataVisitor {
//       void Visit(const IAECObjectData* data) override { walls += data->TypeId() == AECDomainDataTypeIds::kWall; }
//       int walls = 0;
//   };
//   object->DomainData()->AcceptVisitor(&finder);
//
// Every domain data object knows the id of the object that carries it (a
// reference by id only). Queries answer empty, null or 0 (not specified) and
// leave their out-parameters untouched unless overridden. AECObjectData and
// AECTypeObjectData (AECObjectData.h) are ready-made implementations.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class AECTypeObjectId;
class DomainDataVisitor;
class OwnerHistoryData;
class SharedGeometryComponentId;

class ZEL_API IDomainData {
public:
    explicit IDomainData(const UTF8String& ownerObjectId);
    IDomainData(const IDomainData& other);
    IDomainData& operator=(const IDomainData& other);
    virtual ~IDomainData();

    // Calls the visitor's Visit overload of this data's kind; a null visitor
    // is ignored.
    virtual void AcceptVisitor(DomainDataVisitor* visitor) const = 0;
    virtual UTF8String TypeId() const = 0;

    // The id of the object that carries this data.
    const UTF8String& OwnerObjectId() const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API IAECDomainData : public IDomainData {
public:
    explicit IAECDomainData(const UTF8String& ownerObjectId);
    ~IAECDomainData() override;

    // Visit(const IAECDomainData*).
    void AcceptVisitor(DomainDataVisitor* visitor) const override;
    // One of the AECDomainDataTypeIds constants.
    UTF8String TypeId() const override = 0;
    // Empty by default.
    virtual UTF8String SourceType() const;
    // Owned by this data; null by default.
    virtual const OwnerHistoryData* OwnerHistory() const;
    // One of the AECDomainDataSubTypeIds constants.
    virtual IsValueSpecifiedEnum SubTypeId(UTF8String& subTypeId) const;
};

class ZEL_API IAECObjectData : public IAECDomainData {
public:
    explicit IAECObjectData(const UTF8String& ownerObjectId);
    ~IAECObjectData() override;

    // Visit(const IAECObjectData*).
    void AcceptVisitor(DomainDataVisitor* visitor) const override;
    // The type object this element is an instance of.
    virtual IsValueSpecifiedEnum TypeObjectId(AECTypeObjectId& id) const;
};

class ZEL_API IAECTypeObjectData : public IAECDomainData {
public:
    explicit IAECTypeObjectData(const UTF8String& ownerObjectId);
    ~IAECTypeObjectData() override;

    // Visit(const IAECTypeObjectData*).
    void AcceptVisitor(DomainDataVisitor* visitor) const override;
    virtual size_t SharedGeometryComponentIdCount() const = 0;
    virtual const SharedGeometryComponentId& SharedGeometryComponentIdAt(size_t index) const = 0;
};

}  // namespace Zel
