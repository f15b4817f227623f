// The project-wide actor records of AEC data: owner histories, applications,
// organizations and persons, each list in the order added.
//
//   EditableAECProjectHistoryContext* history = EditableAECProjectHistoryContext::Create();
//   EditableOrganizationData* firm = EditableOrganizationData::Create(u"ORG-1", u"Mason & Sons", u"");
//   history->AddOrganization(firm);      // the context ends it
//   history->AddOwnerHistory(EditableOwnerHistoryData::Create(firm, ...));
//   ...
//   history->Destroy();                  // when the universe goes away
//
// The context owns every record added to it. Destroy() ends them through
// their own Destroy: first all owner histories, then all applications, then
// all organizations, then all persons, each list front to back, without
// regard to the references between them (references are not ownership). A
// record must therefore be added to one context only, once.
//
// Filling a context must not overlap with reading it; once filled, it may be
// read from several threads.
#pragma once

#include <cstddef>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"

namespace Zel {

class ApplicationData;
class OrganizationData;
class OwnerHistoryData;
class PersonData;

class ZEL_API AECProjectHistoryContext {
public:
    AECProjectHistoryContext(const AECProjectHistoryContext&) = delete;
    AECProjectHistoryContext& operator=(const AECProjectHistoryContext&) = delete;

    // Deletes the context and every record it holds.
    virtual void Destroy() const;

    // Each At answers null at or past the end of its list.
    size_t OwnerHistoryCount() const;
    const OwnerHistoryData* OwnerHistoryAt(size_t index) const;
    size_t ApplicationCount() const;
    const ApplicationData* ApplicationAt(size_t index) const;
    size_t OrganizationCount() const;
    const OrganizationData* OrganizationAt(size_t index) const;
    size_t PersonCount() const;
    const PersonData* PersonAt(size_t index) const;

protected:
    AECProjectHistoryContext();
    virtual ~AECProjectHistoryContext();

    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API EditableAECProjectHistoryContext : public AECProjectHistoryContext {
public:
    // An empty context; the caller ends it with Destroy().
    static EditableAECProjectHistoryContext* Create();

    // Append the record and take it over (if the list cannot grow, the
    // record is ended before the failure reaches the caller). Null is
    // ignored; duplicates are not detected.
    void AddOwnerHistory(const OwnerHistoryData* record);
    void AddApplication(const ApplicationData* record);
    void AddOrganization(const OrganizationData* record);
    void AddPerson(const PersonData* record);

protected:
    EditableAECProjectHistoryContext();
    ~EditableAECProjectHistoryContext() override;
};

}  // namespace Zel
