// A person in AEC data: identification, given and family names, middle names,
// prefix and suffix titles, and the addresses and roles the person owns.
//
//   EditablePersonData* person = EditablePersonData::Create();
//   person->SetGivenName(u"Ada");
//   person->AddRole(EditableRoleData::Create(type));   // the person ends it
//
// An actor record (see RoleData.h). Equality compares every field, the
// addresses and roles included (each by its own operator==).
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class AddressData;
class RoleData;

class ZEL_API PersonData {
public:
    PersonData(const PersonData&) = delete;
    PersonData& operator=(const PersonData&) = delete;

    // Deletes the record with its addresses and roles.
    virtual void Destroy() const;

    IsValueSpecifiedEnum Identification(UTF16String& identification) const;
    IsValueSpecifiedEnum GivenName(UTF16String& name) const;
    IsValueSpecifiedEnum FamilyName(UTF16String& name) const;
    // Past the end: an empty text.
    size_t MiddleNameCount() const;
    const UTF16String& MiddleNameAt(size_t index) const;
    size_t PrefixTitleCount() const;
    const UTF16String& PrefixTitleAt(size_t index) const;
    size_t SuffixTitleCount() const;
    const UTF16String& SuffixTitleAt(size_t index) const;
    // Past the end: null.
    size_t AddressCount() const;
    const AddressData* AddressAt(size_t index) const;
    size_t RoleCount() const;
    const RoleData* RoleAt(size_t index) const;

    // Identification, given name, family name, middle names, prefix titles,
    // suffix titles, addresses, roles.
    bool operator==(const PersonData& other) const;

protected:
    PersonData();
    virtual ~PersonData();

    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API EditablePersonData : public PersonData {
public:
    // Empty texts and lists.
    static EditablePersonData* Create();

    void SetIdentification(const UTF16String& identification);
    void SetGivenName(const UTF16String& name);
    void SetFamilyName(const UTF16String& name);
    void AddMiddleName(const UTF16String& name);
    void AddPrefixTitle(const UTF16String& title);
    void AddSuffixTitle(const UTF16String& title);
    // Append the record and take it over; null is ignored.
    void AddAddress(const AddressData* address);
    void AddRole(const RoleData* role);

protected:
    EditablePersonData();
    ~EditablePersonData() override;
};

}  // namespace Zel
