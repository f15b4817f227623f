// The owner history of an AEC element: who owns it and who last changed it
// (organization, application, person), when it was created and last
// modified, and optionally its state and the last change action.
//
//   EditableOwnerHistoryData* history = EditableOwnerHistoryData::Create(
//       owner, ownerApp, modified, modifier, modifierApp, created);
//   history->SetOwningPerson(person);
//   history->LastModifiedDate();         // modified: the third argument
//
// An actor record (see RoleData.h). The organizations, applications and
// persons are references, never ended by the history: they must outlive it,
// as they do when all of them live in one project history context. Equality
// leaves the owning and last-modifying persons out.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"

namespace Zel {

class ApplicationData;
class OrganizationData;
class PersonData;
class Time;

class ZEL_API OwnerHistoryData {
public:
    // The producer's values, stored and compared unchanged.
    enum StateEnum : int32_t {};
    enum ChangeActionEnum : int32_t {};

    OwnerHistoryData(const OwnerHistoryData&) = delete;
    OwnerHistoryData& operator=(const OwnerHistoryData&) = delete;

    // Deletes the record; the records it refers to stay.
    virtual void Destroy() const;

    // Possibly null.
    const OrganizationData* OwningOrganization() const;
    const ApplicationData* OwningApplication() const;
    const PersonData* OwningPerson() const;
    const OrganizationData* LastModifyingOrganization() const;
    const ApplicationData* LastModifyingApplication() const;
    const PersonData* LastModifyingPerson() const;
    const Time& CreationDate() const;
    const Time& LastModifiedDate() const;
    // 1 and the value only while one is set.
    IsValueSpecifiedEnum State(StateEnum& state) const;
    IsValueSpecifiedEnum ChangeAction(ChangeActionEnum& action) const;

    // Owning organization and application, last-modified date,
    // last-modifying organization and application, creation date, state,
    // change action. References are equal when they are the same record or
    // both present and equal; the persons are not compared.
    bool operator==(const OwnerHistoryData& other) const;

protected:
    // The third argument is the last-modified date, the sixth the creation
    // date. No persons, no state, no change action.
    OwnerHistoryData(const OrganizationData* owningOrganization, const ApplicationData* owningApplication,
                     const Time& lastModifiedDate, const OrganizationData* lastModifyingOrganization,
                     const ApplicationData* lastModifyingApplication, const Time& creationDate);
    virtual ~OwnerHistoryData();

    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API EditableOwnerHistoryData : public OwnerHistoryData {
public:
    // The arguments of the OwnerHistoryData constructor, in its order.
    static EditableOwnerHistoryData* Create(const OrganizationData* owningOrganization,
                                            const ApplicationData* owningApplication, const Time& lastModifiedDate,
                                            const OrganizationData* lastModifyingOrganization,
                                            const ApplicationData* lastModifyingApplication,
                                            const Time& creationDate);

    // The reference setters store the pointer without taking the record over.
    void SetOwningOrganization(const OrganizationData* organization);
    void SetOwningApplication(const ApplicationData* application);
    void SetOwningPerson(const PersonData* person);
    void SetLastModifyingOrganization(const OrganizationData* organization);
    void SetLastModifyingApplication(const ApplicationData* application);
    void SetLastModifyingPerson(const PersonData* person);
    void SetCreationDate(const Time& date);
    void SetLastModifiedDate(const Time& date);
    void SetState(StateEnum state);
    void ClearState();
    void SetChangeAction(ChangeActionEnum action);
    void ClearChangeAction();

protected:
    EditableOwnerHistoryData(const OrganizationData* owningOrganization, const ApplicationData* owningApplication,
                             const Time& lastModifiedDate, const OrganizationData* lastModifyingOrganization,
                             const ApplicationData* lastModifyingApplication, const Time& creationDate);
    ~EditableOwnerHistoryData() override;
};

}  // namespace Zel
