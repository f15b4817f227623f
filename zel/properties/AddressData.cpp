/*
 * Holds two kinds of address, postal and telecom, as records behind read-only classes whose
 * editable subclasses write to the same m_d. Create makes an address on the heap with an empty
 * record, the setters and adders fill it, and the readers answer from it through shared helpers:
 * Answer for the optional purpose, AnswerText for single texts, TextList for repeated ones. The
 * base class holds no data, so each kind keeps its own AddressHead and answers for it separately.
 * Nothing here locks, so filling an address while another thread reads it needs outside
 * synchronization.
 */
#include "zel/properties/AddressData.h"

#include <optional>

#include "zel/core/internal/OptionalAnswer.h"
#include "zel/properties/internal/ActorRecordLists.h"

namespace Zel {

using internal::Answer;
using internal::AnswerText;
using internal::TextList;

namespace {

// The fields that both address kinds begin with.
struct AddressHead {
    // Optional because the enumeration names no values and so has none to mark an unset purpose: a
    // purpose set to 0 is specified and differs from one never set.
    std::optional<AddressData::AddressPurposeEnum> purpose;
    UTF16String description;
    UTF16String userDefinedPurpose;

    // The defaulted comparisons of both Records rely on this one; without it they would be deleted
    // and the address comparisons would not compile.
    bool operator==(const AddressHead& other) const = default;
};

}  // namespace

// Protected, so code outside the classes cannot delete an address directly, and virtual, so the
// delete in a Destroy of the read-only class also runs the editable subclass's destructor.
AddressData::~AddressData() = default;

// ---------------------------------------------------------------------------
// Postal addresses

struct PostalAddressData::Record {
    AddressHead head;
    UTF16String internalLocation;
    TextList addressLines;
    UTF16String postalBox;
    UTF16String town;
    UTF16String region;
    UTF16String postalCode;
    UTF16String country;

    // Compares member by member in declaration order and stops at the first difference. A field
    // added to the record joins the comparison by itself, provided its type has an ==.
    bool operator==(const Record& other) const = default;
};

// Defined below Record because the header only declares that type.
PostalAddressData::PostalAddressData() = default;

PostalAddressData::~PostalAddressData() = default;

void PostalAddressData::Destroy() const
{
    // Valid only for an object made with new, as Create does. The pointer dangles afterwards, so a
    // second Destroy, or one on an address that an owner will end, would delete twice.
    delete this;
}

AddressData::AddressTypeEnum PostalAddressData::AddressType() const
{
    return kAddressType_Postal;
}

IsValueSpecifiedEnum PostalAddressData::Purpose(AddressPurposeEnum& purpose) const
{
    return Answer(m_d->head.purpose, purpose);
}

// Texts carry no separate flag, so a description set to an empty text reads as if it had never
// been set.
IsValueSpecifiedEnum PostalAddressData::Description(UTF16String& description) const
{
    return AnswerText(m_d->head.description, description);
}

IsValueSpecifiedEnum PostalAddressData::UserDefinedPurpose(UTF16String& purpose) const
{
    return AnswerText(m_d->head.userDefinedPurpose, purpose);
}

bool PostalAddressData::operator==(const AddressData& other) const
{
    // The cast gives null for a telecom address, which ends the test before m_d is read. It aims
    // at the read-only class, so an address made by the editable one passes too. The identity test
    // spares comparing a record with itself.
    const auto* postal = dynamic_cast<const PostalAddressData*>(&other);
    return postal != nullptr && (postal == this || *m_d == *postal->m_d);
}

IsValueSpecifiedEnum PostalAddressData::InternalLocation(UTF16String& location) const
{
    return AnswerText(m_d->internalLocation, location);
}

size_t PostalAddressData::AddressLineCount() const
{
    return m_d->addressLines.Count();
}

const UTF16String& PostalAddressData::AddressLineAt(size_t index) const
{
    return m_d->addressLines.At(index);
}

IsValueSpecifiedEnum PostalAddressData::PostalBox(UTF16String& box) const
{
    return AnswerText(m_d->postalBox, box);
}

IsValueSpecifiedEnum PostalAddressData::Town(UTF16String& town) const
{
    return AnswerText(m_d->town, town);
}

IsValueSpecifiedEnum PostalAddressData::Region(UTF16String& region) const
{
    return AnswerText(m_d->region, region);
}

IsValueSpecifiedEnum PostalAddressData::PostalCode(UTF16String& code) const
{
    return AnswerText(m_d->postalCode, code);
}

IsValueSpecifiedEnum PostalAddressData::Country(UTF16String& country) const
{
    return AnswerText(m_d->country, country);
}

EditablePostalAddressData::EditablePostalAddressData() = default;

EditablePostalAddressData::~EditablePostalAddressData() = default;

EditablePostalAddressData* EditablePostalAddressData::Create()
{
    return new EditablePostalAddressData();
}

void EditablePostalAddressData::SetPurpose(AddressPurposeEnum purpose)
{
    // From here on the purpose counts as specified, whatever its value; no setter takes it back to
    // unset.
    m_d->head.purpose = purpose;
}

void EditablePostalAddressData::SetDescription(const UTF16String& description)
{
    m_d->head.description = description;
}

// Leaves the purpose alone: the two are stored, answered and compared independently, so a caller
// that needs both must set both.
void EditablePostalAddressData::SetUserDefinedPurpose(const UTF16String& purpose)
{
    m_d->head.userDefinedPurpose = purpose;
}

void EditablePostalAddressData::SetInternalLocation(const UTF16String& location)
{
    m_d->internalLocation = location;
}

// Lines can only be appended. After adding "A", an empty text and "B", AddressLineCount gives 2
// and AddressLineAt(1) gives "B".
void EditablePostalAddressData::AddAddressLine(const UTF16String& line)
{
    m_d->addressLines.Add(line);
}

void EditablePostalAddressData::SetPostalBox(const UTF16String& box)
{
    m_d->postalBox = box;
}

// Replaces the former town; an empty text withdraws it, and Town answers 0 again.
void EditablePostalAddressData::SetTown(const UTF16String& town)
{
    m_d->town = town;
}

void EditablePostalAddressData::SetRegion(const UTF16String& region)
{
    m_d->region = region;
}

void EditablePostalAddressData::SetPostalCode(const UTF16String& code)
{
    m_d->postalCode = code;
}

void EditablePostalAddressData::SetCountry(const UTF16String& country)
{
    m_d->country = country;
}

// ---------------------------------------------------------------------------
// Telecom addresses

struct TelecomAddressData::Record {
    AddressHead head;
    TextList telephoneNumbers;
    TextList facsimileNumbers;
    UTF16String pagerNumber;
    TextList electronicMailAddresses;
    UTF16String wwwHomePageURL;
    TextList messagingIDs;

    // The lists are compared field against field: the same number stored as telephone in one
    // address and as facsimile in the other makes the two unequal.
    bool operator==(const Record& other) const = default;
};

TelecomAddressData::TelecomAddressData() = default;

TelecomAddressData::~TelecomAddressData() = default;

void TelecomAddressData::Destroy() const
{
    // Reached virtually through AddressData, so an owner can end either kind without knowing which
    // it holds.
    delete this;
}

AddressData::AddressTypeEnum TelecomAddressData::AddressType() const
{
    return kAddressType_Telecom;
}

IsValueSpecifiedEnum TelecomAddressData::Purpose(AddressPurposeEnum& purpose) const
{
    return Answer(m_d->head.purpose, purpose);
}

IsValueSpecifiedEnum TelecomAddressData::Description(UTF16String& description) const
{
    return AnswerText(m_d->head.description, description);
}

IsValueSpecifiedEnum TelecomAddressData::UserDefinedPurpose(UTF16String& purpose) const
{
    return AnswerText(m_d->head.userDefinedPurpose, purpose);
}

bool TelecomAddressData::operator==(const AddressData& other) const
{
    // A postal argument gives null and so false; the two kinds are unequal from either side, even
    // while both are still empty.
    const auto* telecom = dynamic_cast<const TelecomAddressData*>(&other);
    return telecom != nullptr && (telecom == this || *m_d == *telecom->m_d);
}

// Each list has its own count. With two telephone numbers and one facsimile number, index 1 is
// valid for TelephoneNumberAt but past the end for FacsimileNumberAt.
size_t TelecomAddressData::TelephoneNumberCount() const
{
    return m_d->telephoneNumbers.Count();
}

const UTF16String& TelecomAddressData::TelephoneNumberAt(size_t index) const
{
    return m_d->telephoneNumbers.At(index);
}

size_t TelecomAddressData::FacsimileNumberCount() const
{
    return m_d->facsimileNumbers.Count();
}

const UTF16String& TelecomAddressData::FacsimileNumberAt(size_t index) const
{
    return m_d->facsimileNumbers.At(index);
}

IsValueSpecifiedEnum TelecomAddressData::PagerNumber(UTF16String& number) const
{
    return AnswerText(m_d->pagerNumber, number);
}

size_t TelecomAddressData::ElectronicMailAddressCount() const
{
    return m_d->electronicMailAddresses.Count();
}

const UTF16String& TelecomAddressData::ElectronicMailAddressAt(size_t index) const
{
    return m_d->electronicMailAddresses.At(index);
}

IsValueSpecifiedEnum TelecomAddressData::WWWHomePageURL(UTF16String& url) const
{
    return AnswerText(m_d->wwwHomePageURL, url);
}

size_t TelecomAddressData::MessagingIDCount() const
{
    return m_d->messagingIDs.Count();
}

const UTF16String& TelecomAddressData::MessagingIDAt(size_t index) const
{
    return m_d->messagingIDs.At(index);
}

EditableTelecomAddressData::EditableTelecomAddressData() = default;

EditableTelecomAddressData::~EditableTelecomAddressData() = default;

EditableTelecomAddressData* EditableTelecomAddressData::Create()
{
    return new EditableTelecomAddressData();
}

void EditableTelecomAddressData::SetPurpose(AddressPurposeEnum purpose)
{
    m_d->head.purpose = purpose;
}

void EditableTelecomAddressData::SetDescription(const UTF16String& description)
{
    m_d->head.description = description;
}

void EditableTelecomAddressData::SetUserDefinedPurpose(const UTF16String& purpose)
{
    m_d->head.userDefinedPurpose = purpose;
}

void EditableTelecomAddressData::AddTelephoneNumber(const UTF16String& number)
{
    m_d->telephoneNumbers.Add(number);
}

void EditableTelecomAddressData::AddFacsimileNumber(const UTF16String& number)
{
    m_d->facsimileNumbers.Add(number);
}

void EditableTelecomAddressData::SetPagerNumber(const UTF16String& number)
{
    m_d->pagerNumber = number;
}

void EditableTelecomAddressData::AddElectronicMailAddress(const UTF16String& address)
{
    m_d->electronicMailAddresses.Add(address);
}

// Stores the text as given, without checking that it is a URL.
void EditableTelecomAddressData::SetWWWHomePageURL(const UTF16String& url)
{
    m_d->wwwHomePageURL = url;
}

void EditableTelecomAddressData::AddMessagingID(const UTF16String& id)
{
    m_d->messagingIDs.Add(id);
}

}  // namespace Zel
