// An application in AEC data: its developer, version, full name and
// identifier.
//
//   EditableApplicationData* app =
//       EditableApplicationData::Create(developer, u"2.1", u"Site Planner", u"SP");
//
// An actor record (see RoleData.h). The developer is a reference, never
// ended by the application: it must outlive it, as it does when both live in
// one project history context.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class OrganizationData;

class ZEL_API ApplicationData {
public:
    ApplicationData(const ApplicationData&) = delete;
    ApplicationData& operator=(const ApplicationData&) = delete;

    // Deletes the record; the developer stays.
    virtual void Destroy() const;

    // Possibly null.
    const OrganizationData* ApplicationDeveloper() const;
    // Possibly empty texts.
    const UTF16String& Version() const;
    const UTF16String& ApplicationFullName() const;
    const UTF16String& ApplicationIdentifier() const;

    // Developer (the same record, or both present and equal), version, full
    // name, identifier.
    bool operator==(const ApplicationData& other) const;

protected:
    ApplicationData(const OrganizationData* developer, const UTF16String& version, const UTF16String& fullName,
                    const UTF16String& identifier);
    virtual ~ApplicationData();

    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API EditableApplicationData : public ApplicationData {
public:
    static EditableApplicationData* Create(const OrganizationData* developer, const UTF16String& version,
                                           const UTF16String& fullName, const UTF16String& identifier);

    // Stores the reference; the application does not take the developer over.
    void SetApplicationDeveloper(const OrganizationData* developer);
    void SetVersion(const UTF16String& version);
    void SetApplicationFullName(const UTF16String& fullName);
    void SetApplicationIdentifier(const UTF16String& identifier);

protected:
    EditableApplicationData(const OrganizationData* developer, const UTF16String& version,
                            const UTF16String& fullName, const UTF16String& identifier);
    ~EditableApplicationData() override;
};

}  // namespace Zel
