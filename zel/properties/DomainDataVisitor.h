// Dispatch over the kinds of domain data, and the visitor that copies AEC
// object and type object data for a new owner.
//
// IDomainData::AcceptVisitor calls the one Visit overload of the data's kind;
// every overload does nothing unless a visitor overrides it. A visitor is
// used by one thread at a time.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class IAECDomainData;
class IAECObjectData;
class IAECTypeObjectData;
class IDomainData;

class ZEL_API DomainDataVisitor {
public:
    DomainDataVisitor() = default;
    // A visitor of the library holds no state; copies copy nothing.
    DomainDataVisitor(const DomainDataVisitor&) = default;
    DomainDataVisitor& operator=(const DomainDataVisitor&) = default;
    virtual ~DomainDataVisitor();

    virtual void Visit(const IAECTypeObjectData* data);
    virtual void Visit(const IAECObjectData* data);
    virtual void Visit(const IAECDomainData* data);
    virtual void Visit(const IDomainData* data);
};

// Copies the AEC object or type object data it visits for the object
// ownerObjectId (as AECObjectData or AECTypeObjectData); other domain data,
// and a null pointer, give no copy. A later copy replaces an earlier one. The
// visitor owns its copy until TakeCopy hands it over:
//
//   DomainDataCopyVisitor copier("new-owner");
//   source->AcceptVisitor(&copier);
//   std::unique_ptr<IDomainData> copy(copier.TakeCopy());   // null if none
class ZEL_API DomainDataCopyVisitor : public DomainDataVisitor {
public:
    explicit DomainDataCopyVisitor(const UTF8String& ownerObjectId);
    DomainDataCopyVisitor(const DomainDataCopyVisitor&) = delete;
    DomainDataCopyVisitor& operator=(const DomainDataCopyVisitor&) = delete;
    // Destroys a copy not taken.
    ~DomainDataCopyVisitor() override;

    using DomainDataVisitor::Visit;
    void Visit(const IAECTypeObjectData* data) override;
    void Visit(const IAECObjectData* data) override;

    // The copy made (owned by the caller from now on), or null; the visitor
    // then holds none.
    IDomainData* TakeCopy();

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
