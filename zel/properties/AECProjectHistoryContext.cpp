/*
 * Keeps the actor records of a project in four separate owning lists. The base class offers only
 * counting and indexed reading, while the editable class appends to the same lists through the
 * inherited record pointer. Ending the context runs the record's destructor, which empties the
 * lists in a fixed order.
 */
#include "zel/properties/AECProjectHistoryContext.h"

#include "zel/properties/internal/ActorRecordLists.h"
#include "zel/properties/ApplicationData.h"
#include "zel/properties/OrganizationData.h"
#include "zel/properties/OwnerHistoryData.h"
#include "zel/properties/PersonData.h"

namespace Zel {

struct AECProjectHistoryContext::Record {
    internal::OwnedRecords<OwnerHistoryData> ownerHistories;
    internal::OwnedRecords<ApplicationData> applications;
    internal::OwnedRecords<OrganizationData> organizations;
    internal::OwnedRecords<PersonData> persons;

    // Members would go in reverse order; the lists end in the order above.
    ~Record()
    {
        ownerHistories.Clear();
        applications.Clear();
        organizations.Clear();
        persons.Clear();
    }
};

AECProjectHistoryContext::AECProjectHistoryContext() = default;

AECProjectHistoryContext::~AECProjectHistoryContext() = default;

// The destructor is protected, so outside code ends a context through this call. It suits only
// objects made with new, as Create does, and the pointer must not be used afterwards. Because the
// destructor is virtual, deleting through the base also ends an editable context completely.
void AECProjectHistoryContext::Destroy() const
{
    delete this;
}

size_t AECProjectHistoryContext::OwnerHistoryCount() const
{
    return m_d->ownerHistories.Count();
}

const OwnerHistoryData* AECProjectHistoryContext::OwnerHistoryAt(size_t index) const
{
    return m_d->ownerHistories.At(index);
}

size_t AECProjectHistoryContext::ApplicationCount() const
{
    return m_d->applications.Count();
}

const ApplicationData* AECProjectHistoryContext::ApplicationAt(size_t index) const
{
    return m_d->applications.At(index);
}

size_t AECProjectHistoryContext::OrganizationCount() const
{
    return m_d->organizations.Count();
}

const OrganizationData* AECProjectHistoryContext::OrganizationAt(size_t index) const
{
    return m_d->organizations.At(index);
}

size_t AECProjectHistoryContext::PersonCount() const
{
    return m_d->persons.Count();
}

const PersonData* AECProjectHistoryContext::PersonAt(size_t index) const
{
    return m_d->persons.At(index);
}

EditableAECProjectHistoryContext::EditableAECProjectHistoryContext() = default;

EditableAECProjectHistoryContext::~EditableAECProjectHistoryContext() = default;

EditableAECProjectHistoryContext* EditableAECProjectHistoryContext::Create()
{
    return new EditableAECProjectHistoryContext();
}

void EditableAECProjectHistoryContext::AddOwnerHistory(const OwnerHistoryData* record)
{
    // From here on the list owns the record, so the caller must not destroy it, not even when this
    // call throws.
    m_d->ownerHistories.Add(record);
}

void EditableAECProjectHistoryContext::AddApplication(const ApplicationData* record)
{
    m_d->applications.Add(record);
}

void EditableAECProjectHistoryContext::AddOrganization(const OrganizationData* record)
{
    m_d->organizations.Add(record);
}

void EditableAECProjectHistoryContext::AddPerson(const PersonData* record)
{
    m_d->persons.Add(record);
}

}  // namespace Zel
