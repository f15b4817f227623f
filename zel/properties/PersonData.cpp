/*
 * Holds one person's texts, text lists and owned address and role records in a hidden Record, with
 * read access in the base class and changes in the editable subclass. A new person is empty and is
 * filled through setters, which replace a text, and Add calls, which extend a list. Records handed
 * to AddAddress and AddRole belong to the person from then on and end with it, when Destroy leads
 * to the Record's destructor.
 */
#include "zel/properties/PersonData.h"

#include "zel/core/internal/OptionalAnswer.h"
#include "zel/properties/internal/ActorRecordLists.h"
#include "zel/properties/AddressData.h"
#include "zel/properties/RoleData.h"

namespace Zel {

using internal::AnswerText;

struct PersonData::Record {
    UTF16String identification;
    UTF16String givenName;
    UTF16String familyName;
    internal::TextList middleNames;
    internal::TextList prefixTitles;
    internal::TextList suffixTitles;
    internal::OwnedRecords<AddressData> addresses;
    internal::OwnedRecords<RoleData> roles;

    // Members would go in reverse order; the lists end in the order above.
    ~Record()
    {
        // This body runs before the members are destroyed, so both lists are still whole here.
        addresses.Clear();
        roles.Clear();
    }
};

PersonData::PersonData() = default;

PersonData::~PersonData() = default;

void PersonData::Destroy() const
{
    delete this;
}

IsValueSpecifiedEnum PersonData::Identification(UTF16String& identification) const
{
    // No flag records whether the text was ever set, so the answer rests on the text alone.
    return AnswerText(m_d->identification, identification);
}

IsValueSpecifiedEnum PersonData::GivenName(UTF16String& name) const
{
    return AnswerText(m_d->givenName, name);
}

IsValueSpecifiedEnum PersonData::FamilyName(UTF16String& name) const
{
    return AnswerText(m_d->familyName, name);
}

size_t PersonData::MiddleNameCount() const
{
    return m_d->middleNames.Count();
}

const UTF16String& PersonData::MiddleNameAt(size_t index) const
{
    // A stored empty name looks the same as an index past the end; MiddleNameCount tells them
    // apart.
    return m_d->middleNames.At(index);
}

size_t PersonData::PrefixTitleCount() const
{
    return m_d->prefixTitles.Count();
}

const UTF16String& PersonData::PrefixTitleAt(size_t index) const
{
    return m_d->prefixTitles.At(index);
}

size_t PersonData::SuffixTitleCount() const
{
    return m_d->suffixTitles.Count();
}

const UTF16String& PersonData::SuffixTitleAt(size_t index) const
{
    return m_d->suffixTitles.At(index);
}

size_t PersonData::AddressCount() const
{
    return m_d->addresses.Count();
}

const AddressData* PersonData::AddressAt(size_t index) const
{
    // The person keeps ownership: callers must not Destroy the record, and the pointer dies with
    // the person.
    return m_d->addresses.At(index);
}

size_t PersonData::RoleCount() const
{
    return m_d->roles.Count();
}

const RoleData* PersonData::RoleAt(size_t index) const
{
    return m_d->roles.At(index);
}

bool PersonData::operator==(const PersonData& other) const
{
    const Record& a = *m_d;
    const Record& b = *other.m_d;
    // A shared identification is not enough: two persons with the same one but different given
    // names are unequal. The owned records come last, so they are compared only when the texts
    // match.
    return a.identification == b.identification && a.givenName == b.givenName && a.familyName == b.familyName &&
           a.middleNames == b.middleNames && a.prefixTitles == b.prefixTitles && a.suffixTitles == b.suffixTitles &&
           a.addresses.SameOrEqualRecords(b.addresses) && a.roles.SameOrEqualRecords(b.roles);
}

EditablePersonData::EditablePersonData() = default;

EditablePersonData::~EditablePersonData() = default;

EditablePersonData* EditablePersonData::Create()
{
    return new EditablePersonData();
}

void EditablePersonData::SetIdentification(const UTF16String& identification)
{
    m_d->identification = identification;
}

void EditablePersonData::SetGivenName(const UTF16String& name)
{
    m_d->givenName = name;
}

void EditablePersonData::SetFamilyName(const UTF16String& name)
{
    m_d->familyName = name;
}

void EditablePersonData::AddMiddleName(const UTF16String& name)
{
    m_d->middleNames.Add(name);
}

void EditablePersonData::AddPrefixTitle(const UTF16String& title)
{
    m_d->prefixTitles.Add(title);
}

void EditablePersonData::AddSuffixTitle(const UTF16String& title)
{
    m_d->suffixTitles.Add(title);
}

void EditablePersonData::AddAddress(const AddressData* address)
{
    // The address must have no other owner, or it would be ended twice.
    m_d->addresses.Add(address);
}

void EditablePersonData::AddRole(const RoleData* role)
{
    m_d->roles.Add(role);
}

}  // namespace Zel
