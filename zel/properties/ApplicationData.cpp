/*
 * Describes an application by its developer, version, full name and identifier, held in one record
 * that the editable subclass changes in place. Create passes its four arguments through the
 * constructors into that record, and the readers return what it holds. The developer is a pointer
 * to an organization that this code neither copies nor destroys.
 */
#include "zel/properties/ApplicationData.h"

#include "zel/properties/internal/ActorRecordLists.h"
#include "zel/properties/OrganizationData.h"

namespace Zel {

struct ApplicationData::Record {
    // Borrowed: the organization must stay alive for as long as this record may be read or
    // compared. Null stands for no developer.
    const OrganizationData* developer = nullptr;
    UTF16String version;
    UTF16String fullName;
    UTF16String identifier;
};

ApplicationData::ApplicationData(const OrganizationData* developer, const UTF16String& version,
                                 const UTF16String& fullName, const UTF16String& identifier)
{
    m_d->developer = developer;
    m_d->version = version;
    m_d->fullName = fullName;
    m_d->identifier = identifier;
}

ApplicationData::~ApplicationData() = default;

void ApplicationData::Destroy() const
{
    delete this;
}

const OrganizationData* ApplicationData::ApplicationDeveloper() const
{
    return m_d->developer;
}

// An empty version comes back as an empty text, with no separate answer for "not specified" as the
// addresses give.
const UTF16String& ApplicationData::Version() const
{
    return m_d->version;
}

const UTF16String& ApplicationData::ApplicationFullName() const
{
    return m_d->fullName;
}

const UTF16String& ApplicationData::ApplicationIdentifier() const
{
    return m_d->identifier;
}

bool ApplicationData::operator==(const ApplicationData& other) const
{
    const Record& a = *m_d;
    const Record& b = *other.m_d;
    // Developers go through SameOrEqual because == on the pointers would only compare their
    // addresses. Either may be null, so neither is dereferenced here. The texts are compared only
    // once the developers match.
    return internal::SameOrEqual(a.developer, b.developer) && a.version == b.version && a.fullName == b.fullName &&
           a.identifier == b.identifier;
}

EditableApplicationData::EditableApplicationData(const OrganizationData* developer, const UTF16String& version,
                                                 const UTF16String& fullName, const UTF16String& identifier)
    : ApplicationData(developer, version, fullName, identifier)
{
}

EditableApplicationData::~EditableApplicationData() = default;

EditableApplicationData* EditableApplicationData::Create(const OrganizationData* developer,
                                                         const UTF16String& version, const UTF16String& fullName,
                                                         const UTF16String& identifier)
{
    return new EditableApplicationData(developer, version, fullName, identifier);
}

void EditableApplicationData::SetApplicationDeveloper(const OrganizationData* developer)
{
    // Replaces only the pointer; the former organization is not destroyed and still has to be
    // ended by whoever owns it.
    m_d->developer = developer;
}

void EditableApplicationData::SetVersion(const UTF16String& version)
{
    m_d->version = version;
}

void EditableApplicationData::SetApplicationFullName(const UTF16String& fullName)
{
    m_d->fullName = fullName;
}

void EditableApplicationData::SetApplicationIdentifier(const UTF16String& identifier)
{
    m_d->identifier = identifier;
}

}  // namespace Zel
