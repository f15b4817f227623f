// An organization in AEC data: identification, name and description, and the
// addresses and roles it owns.
//
//   EditableOrganizationData* firm = EditableOrganizationData::Create(u"ORG-1", u"Mason & Sons", u"");
//   firm->AddAddress(EditablePostalAddressData::Create());   // the firm ends it
//   firm->Destroy();                     // ends its addresses and roles too
//
// An actor record (see RoleData.h). Equality looks at the identification,
// name and description only: two organizations that differ only in their
// addresses or roles are equal.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class AddressData;
class RoleData;

class ZEL_API OrganizationData {
public:
    OrganizationData(const OrganizationData&) = delete;
    OrganizationData& operator=(const OrganizationData&) = delete;

    // Deletes the record with its addresses and roles.
    virtual void Destroy() const;

    // Possibly empty texts.
    const UTF16String& Identification() const;
    const UTF16String& Name() const;
    const UTF16String& Description() const;
    size_t AddressCount() const;
    // Null past the end.
    const AddressData* AddressAt(size_t index) const;
    size_t RoleCount() const;
    const RoleData* RoleAt(size_t index) const;

    // Name, identification and description; addresses and roles are not
    // compared.
    bool operator==(const OrganizationData& other) const;

protected:
    OrganizationData(const UTF16String& identification, const UTF16String& name, const UTF16String& description);
    virtual ~OrganizationData();

    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API EditableOrganizationData : public OrganizationData {
public:
    // No addresses, no roles.
    static EditableOrganizationData* Create(const UTF16String& identification, const UTF16String& name,
                                            const UTF16String& description);

    void SetIdentification(const UTF16String& identification);
    void SetName(const UTF16String& name);
    void SetDescription(const UTF16String& description);
    // Append the record and take it over; null is ignored.
    void AddAddress(const AddressData* address);
    void AddRole(const RoleData* role);

protected:
    EditableOrganizationData(const UTF16String& identification, const UTF16String& name,
                             const UTF16String& description);
    ~EditableOrganizationData() override;
};

}  // namespace Zel
