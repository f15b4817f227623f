/*
 * Stores an organization's texts together with the address and role records it owns. The base
 * class reads from the record, and the editable class changes that same record through the
 * protected m_d, adding no state of its own. Create allocates an organization and Destroy deletes
 * it; deleting it runs the record's destructor, which ends the owned lists.
 */
#include "zel/properties/OrganizationData.h"

#include "zel/properties/internal/ActorRecordLists.h"
#include "zel/properties/AddressData.h"
#include "zel/properties/RoleData.h"

namespace Zel {

struct OrganizationData::Record {
    UTF16String identification;
    UTF16String name;
    UTF16String description;
    internal::OwnedRecords<AddressData> addresses;
    internal::OwnedRecords<RoleData> roles;

    // Members would go in reverse order; the lists end in the order above.
    ~Record()
    {
        addresses.Clear();
        roles.Clear();
    }
};

OrganizationData::OrganizationData(const UTF16String& identification, const UTF16String& name,
                                   const UTF16String& description)
{
    m_d->identification = identification;
    m_d->name = name;
    m_d->description = description;
}

OrganizationData::~OrganizationData() = default;

void OrganizationData::Destroy() const
{
    // Valid only for an object allocated with new, as Create does. The virtual destructor lets
    // this base method delete an editable organization whole, and no pointer or reference into it
    // may be used afterwards.
    delete this;
}

const UTF16String& OrganizationData::Identification() const
{
    // The reference points into the record, so it lasts only as long as the organization, and a
    // later SetIdentification changes the text it shows.
    return m_d->identification;
}

const UTF16String& OrganizationData::Name() const
{
    return m_d->name;
}

const UTF16String& OrganizationData::Description() const
{
    return m_d->description;
}

size_t OrganizationData::AddressCount() const
{
    return m_d->addresses.Count();
}

const AddressData* OrganizationData::AddressAt(size_t index) const
{
    return m_d->addresses.At(index);
}

size_t OrganizationData::RoleCount() const
{
    return m_d->roles.Count();
}

const RoleData* OrganizationData::RoleAt(size_t index) const
{
    return m_d->roles.At(index);
}

bool OrganizationData::operator==(const OrganizationData& other) const
{
    const Record& a = *m_d;
    const Record& b = *other.m_d;
    // The tests stop at the first difference. Since the setters change these texts, two
    // organizations that were equal can become unequal later, while AddAddress and AddRole never
    // affect the result.
    return a.name == b.name && a.identification == b.identification && a.description == b.description;
}

EditableOrganizationData::EditableOrganizationData(const UTF16String& identification, const UTF16String& name,
                                                   const UTF16String& description)
    : OrganizationData(identification, name, description)
{
}

EditableOrganizationData::~EditableOrganizationData() = default;

EditableOrganizationData* EditableOrganizationData::Create(const UTF16String& identification,
                                                           const UTF16String& name,
                                                           const UTF16String& description)
{
    // The constructors and destructor are protected, so outside code obtains an organization here
    // and must end it with Destroy rather than delete.
    return new EditableOrganizationData(identification, name, description);
}

void EditableOrganizationData::SetIdentification(const UTF16String& identification)
{
    m_d->identification = identification;
}

void EditableOrganizationData::SetName(const UTF16String& name)
{
    m_d->name = name;
}

void EditableOrganizationData::SetDescription(const UTF16String& description)
{
    m_d->description = description;
}

void EditableOrganizationData::AddAddress(const AddressData* address)
{
    // From here on the caller must not destroy the address, because the record's destructor ends
    // it. For the same reason one address must not be added to two organizations: both would end
    // it.
    m_d->addresses.Add(address);
}

void EditableOrganizationData::AddRole(const RoleData* role)
{
    // Roles follow the same ownership rule as addresses, but are ended after them when the
    // organization goes.
    m_d->roles.Add(role);
}

}  // namespace Zel
