/*
 * Stores one owner history as references, dates and optional enum values in a hidden Record, then
 * reads, compares and changes them. The base class holds the getters and equality; the editable
 * subclass adds setters that write into the same Record through the inherited m_d, so a base
 * pointer sees each change at once. Create starts the life of an editable history and Destroy ends
 * it. The organization, application and person pointers are borrowed throughout: setters overwrite
 * them and the destructor drops them without ending what they point to.
 */
#include "zel/properties/OwnerHistoryData.h"

#include <optional>

#include "zel/core/internal/OptionalAnswer.h"
#include "zel/core/Time.h"
#include "zel/properties/internal/ActorRecordLists.h"
#include "zel/properties/ApplicationData.h"
#include "zel/properties/OrganizationData.h"

namespace Zel {

using internal::SameOrEqual;

// The constructor sets only six of these fields: both persons stay null and both optionals stay
// empty until a setter runs.
struct OwnerHistoryData::Record {
    const OrganizationData* owningOrganization = nullptr;
    const ApplicationData* owningApplication = nullptr;
    Time lastModifiedDate;
    const OrganizationData* lastModifyingOrganization = nullptr;
    const ApplicationData* lastModifyingApplication = nullptr;
    Time creationDate;
    const PersonData* owningPerson = nullptr;
    const PersonData* lastModifyingPerson = nullptr;
    std::optional<StateEnum> state;
    std::optional<ChangeActionEnum> changeAction;
};

// Both dates share a type, as do both organizations and both applications, so swapped arguments
// still compile; the last-modified date comes before the creation date.
OwnerHistoryData::OwnerHistoryData(const OrganizationData* owningOrganization,
                                   const ApplicationData* owningApplication, const Time& lastModifiedDate,
                                   const OrganizationData* lastModifyingOrganization,
                                   const ApplicationData* lastModifyingApplication, const Time& creationDate)
{
    Record& d = *m_d;
    d.owningOrganization = owningOrganization;
    d.owningApplication = owningApplication;
    d.lastModifiedDate = lastModifiedDate;
    d.lastModifyingOrganization = lastModifyingOrganization;
    d.lastModifyingApplication = lastModifyingApplication;
    d.creationDate = creationDate;
}

OwnerHistoryData::~OwnerHistoryData() = default;

void OwnerHistoryData::Destroy() const
{
    // The destructor is virtual, so deleting through a base pointer also runs the subclass part.
    // This works only for objects made with new, and the pointer is dead afterwards.
    delete this;
}

const OrganizationData* OwnerHistoryData::OwningOrganization() const
{
    return m_d->owningOrganization;
}

const ApplicationData* OwnerHistoryData::OwningApplication() const
{
    return m_d->owningApplication;
}

const PersonData* OwnerHistoryData::OwningPerson() const
{
    return m_d->owningPerson;
}

const OrganizationData* OwnerHistoryData::LastModifyingOrganization() const
{
    return m_d->lastModifyingOrganization;
}

const ApplicationData* OwnerHistoryData::LastModifyingApplication() const
{
    return m_d->lastModifyingApplication;
}

const PersonData* OwnerHistoryData::LastModifyingPerson() const
{
    return m_d->lastModifyingPerson;
}

const Time& OwnerHistoryData::CreationDate() const
{
    // The reference points into the Record: a later SetCreationDate shows through it, and it
    // dangles after Destroy. Copy the date to keep it.
    return m_d->creationDate;
}

const Time& OwnerHistoryData::LastModifiedDate() const
{
    return m_d->lastModifiedDate;
}

IsValueSpecifiedEnum OwnerHistoryData::State(StateEnum& state) const
{
    return internal::Answer(m_d->state, state);
}

IsValueSpecifiedEnum OwnerHistoryData::ChangeAction(ChangeActionEnum& action) const
{
    return internal::Answer(m_d->changeAction, action);
}

bool OwnerHistoryData::operator==(const OwnerHistoryData& other) const
{
    const Record& a = *m_d;
    const Record& b = *other.m_d;
    // The chain stops at the first difference. Two empty optionals are equal, while an empty state
    // and a stored 0 differ. The comparison may read the referenced records, so they must still be
    // alive here. A field added to Record takes no part until it is added to this chain.
    return SameOrEqual(a.owningOrganization, b.owningOrganization) &&
           SameOrEqual(a.owningApplication, b.owningApplication) && a.lastModifiedDate == b.lastModifiedDate &&
           SameOrEqual(a.lastModifyingOrganization, b.lastModifyingOrganization) &&
           SameOrEqual(a.lastModifyingApplication, b.lastModifyingApplication) && a.creationDate == b.creationDate &&
           a.state == b.state && a.changeAction == b.changeAction;
}

EditableOwnerHistoryData::EditableOwnerHistoryData(const OrganizationData* owningOrganization,
                                                   const ApplicationData* owningApplication,
                                                   const Time& lastModifiedDate,
                                                   const OrganizationData* lastModifyingOrganization,
                                                   const ApplicationData* lastModifyingApplication,
                                                   const Time& creationDate)
    : OwnerHistoryData(owningOrganization, owningApplication, lastModifiedDate, lastModifyingOrganization,
                       lastModifyingApplication, creationDate)
{
}

EditableOwnerHistoryData::~EditableOwnerHistoryData() = default;

EditableOwnerHistoryData* EditableOwnerHistoryData::Create(const OrganizationData* owningOrganization,
                                                           const ApplicationData* owningApplication,
                                                           const Time& lastModifiedDate,
                                                           const OrganizationData* lastModifyingOrganization,
                                                           const ApplicationData* lastModifyingApplication,
                                                           const Time& creationDate)
{
    // The caller owns the result and ends it with Destroy, since the protected destructor rules
    // out a plain delete.
    return new EditableOwnerHistoryData(owningOrganization, owningApplication, lastModifiedDate,
                                        lastModifyingOrganization, lastModifyingApplication, creationDate);
}

void EditableOwnerHistoryData::SetOwningOrganization(const OrganizationData* organization)
{
    // The former organization is dropped, not deleted; null leaves the history without one.
    m_d->owningOrganization = organization;
}

void EditableOwnerHistoryData::SetOwningApplication(const ApplicationData* application)
{
    m_d->owningApplication = application;
}

void EditableOwnerHistoryData::SetOwningPerson(const PersonData* person)
{
    m_d->owningPerson = person;
}

void EditableOwnerHistoryData::SetLastModifyingOrganization(const OrganizationData* organization)
{
    m_d->lastModifyingOrganization = organization;
}

void EditableOwnerHistoryData::SetLastModifyingApplication(const ApplicationData* application)
{
    m_d->lastModifyingApplication = application;
}

void EditableOwnerHistoryData::SetLastModifyingPerson(const PersonData* person)
{
    // Nothing else moves with it: the last-modified date, organization and application stay as
    // they were until their own setters run.
    m_d->lastModifyingPerson = person;
}

void EditableOwnerHistoryData::SetCreationDate(const Time& date)
{
    m_d->creationDate = date;
}

void EditableOwnerHistoryData::SetLastModifiedDate(const Time& date)
{
    m_d->lastModifiedDate = date;
}

void EditableOwnerHistoryData::SetState(StateEnum state)
{
    // From here on the state counts as specified, even when the value is 0; ClearState is the way
    // back to none.
    m_d->state = state;
}

void EditableOwnerHistoryData::ClearState()
{
    m_d->state.reset();
}

void EditableOwnerHistoryData::SetChangeAction(ChangeActionEnum action)
{
    m_d->changeAction = action;
}

void EditableOwnerHistoryData::ClearChangeAction()
{
    m_d->changeAction.reset();
}

}  // namespace Zel
