/*
 * Implements the domain data base classes: the stored owner id, the default answers and the
 * dispatch to visitors. IDomainData keeps the id, and the AEC classes pass it up through their
 * constructors. Each AEC level overrides AcceptVisitor, which is how a visitor learns the kind of
 * data it was given.
 */
#include "zel/properties/IDomainData.h"

#include "zel/model/internal/VisitorDispatch.h"
#include "zel/properties/DomainDataVisitor.h"

namespace Zel {

struct IDomainData::Record {
    UTF8String ownerObjectId;
};

IDomainData::IDomainData(const UTF8String& ownerObjectId)
{
    m_d->ownerObjectId = ownerObjectId;
}

// Copying and destruction are defaulted here, after Record is defined, because the header only
// declares it.
IDomainData::IDomainData(const IDomainData& other) = default;

IDomainData& IDomainData::operator=(const IDomainData& other) = default;

IDomainData::~IDomainData() = default;

const UTF8String& IDomainData::OwnerObjectId() const
{
    return m_d->ownerObjectId;
}

IAECDomainData::IAECDomainData(const UTF8String& ownerObjectId) : IDomainData(ownerObjectId) {}

IAECDomainData::~IAECDomainData() = default;

// The static type of this selects the Visit overload, so the same line has to be repeated in each
// derived kind. Without its own override, IAECObjectData would arrive as IAECDomainData, which
// DomainDataCopyVisitor ignores, and cloning it would give null.
void IAECDomainData::AcceptVisitor(DomainDataVisitor* visitor) const
{
    internal::DispatchTo(visitor, this);
}

UTF8String IAECDomainData::SourceType() const
{
    return UTF8String();
}

const OwnerHistoryData* IAECDomainData::OwnerHistory() const
{
    return nullptr;
}

IsValueSpecifiedEnum IAECDomainData::SubTypeId(UTF8String&) const
{
    return kIsValueSpecified_No;
}

IAECObjectData::IAECObjectData(const UTF8String& ownerObjectId) : IAECDomainData(ownerObjectId) {}

IAECObjectData::~IAECObjectData() = default;

void IAECObjectData::AcceptVisitor(DomainDataVisitor* visitor) const
{
    internal::DispatchTo(visitor, this);
}

IsValueSpecifiedEnum IAECObjectData::TypeObjectId(AECTypeObjectId&) const
{
    return kIsValueSpecified_No;
}

IAECTypeObjectData::IAECTypeObjectData(const UTF8String& ownerObjectId) : IAECDomainData(ownerObjectId) {}

IAECTypeObjectData::~IAECTypeObjectData() = default;

void IAECTypeObjectData::AcceptVisitor(DomainDataVisitor* visitor) const
{
    internal::DispatchTo(visitor, this);
}

}  // namespace Zel
