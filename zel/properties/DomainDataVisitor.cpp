/*
 * Gives each Visit overload an empty body and builds the copying visitor on top. That visitor
 * keeps the new owner's id and the latest copy in its record: a Visit overload fills the copy, and
 * TakeCopy empties it again.
 */
#include "zel/properties/DomainDataVisitor.h"

#include <memory>

#include "zel/properties/AECObjectData.h"

namespace Zel {

DomainDataVisitor::~DomainDataVisitor() = default;

void DomainDataVisitor::Visit(const IAECTypeObjectData*) {}

void DomainDataVisitor::Visit(const IAECObjectData*) {}

void DomainDataVisitor::Visit(const IAECDomainData*) {}

void DomainDataVisitor::Visit(const IDomainData*) {}

struct DomainDataCopyVisitor::Record {
    UTF8String ownerObjectId;
    std::unique_ptr<IDomainData> copy;
};

DomainDataCopyVisitor::DomainDataCopyVisitor(const UTF8String& ownerObjectId)
{
    m_d->ownerObjectId = ownerObjectId;
}

DomainDataCopyVisitor::~DomainDataCopyVisitor() = default;

void DomainDataCopyVisitor::Visit(const IAECTypeObjectData* data)
{
    if (data != nullptr) {
        // The new copy is complete before the assignment destroys an earlier one, so a constructor
        // that throws leaves the earlier copy in place.
        m_d->copy = std::make_unique<AECTypeObjectData>(data, m_d->ownerObjectId);
    }
}

void DomainDataCopyVisitor::Visit(const IAECObjectData* data)
{
    if (data != nullptr) {
        m_d->copy = std::make_unique<AECObjectData>(data, m_d->ownerObjectId);
    }
}

IDomainData* DomainDataCopyVisitor::TakeCopy()
{
    // release() also clears the pointer, so the destructor cannot delete what the caller now owns,
    // and a second call without a visit answers null.
    return m_d->copy.release();
}

}  // namespace Zel
