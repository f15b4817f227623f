// The addresses of organizations and persons in AEC data: a postal address
// or a telecom address, each with an optional purpose, a description and a
// user-defined purpose.
//
//   EditablePostalAddressData* office = EditablePostalAddressData::Create();
//   office->AddAddressLine(u"1 Queen Square");
//   office->SetTown(u"Bath");
//   UTF16String town;
//   office->Town(town);                  // 1, "Bath"
//   person->AddAddress(office);          // the person ends it
//
// Addresses are actor records (see RoleData.h): made by their editable twin's
// Create, ended by Destroy() or by their owner. A single text that is empty
// answers 0 (not specified); the adders of list texts ignore empty texts; a
// list index past the end reads an empty text. Two addresses are equal only
// when they are of the same kind and equal field by field.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API AddressData {
public:
    enum AddressTypeEnum : int32_t {
        kAddressType_Postal = 0,
        kAddressType_Telecom = 1,
    };
    // The producer's values, stored and compared unchanged.
    enum AddressPurposeEnum : int32_t {};

    AddressData(const AddressData&) = delete;
    AddressData& operator=(const AddressData&) = delete;

    virtual AddressTypeEnum AddressType() const = 0;
    // 1 and the purpose only once a purpose was set.
    virtual IsValueSpecifiedEnum Purpose(AddressPurposeEnum& purpose) const = 0;
    virtual IsValueSpecifiedEnum Description(UTF16String& description) const = 0;
    virtual IsValueSpecifiedEnum UserDefinedPurpose(UTF16String& purpose) const = 0;
    // False for an address of the other kind. Compare addresses through
    // AddressData references (as the owners hand them out).
    virtual bool operator==(const AddressData& other) const = 0;
    virtual void Destroy() const = 0;

protected:
    AddressData() = default;
    virtual ~AddressData();
};

class ZEL_API PostalAddressData : public AddressData {
public:
    AddressTypeEnum AddressType() const override;
    IsValueSpecifiedEnum Purpose(AddressPurposeEnum& purpose) const override;
    IsValueSpecifiedEnum Description(UTF16String& description) const override;
    IsValueSpecifiedEnum UserDefinedPurpose(UTF16String& purpose) const override;
    // Purpose (both unset, or set alike), description, user-defined purpose,
    // internal location, address lines, postal box, town, region, postal
    // code, country.
    bool operator==(const AddressData& other) const override;
    void Destroy() const override;

    IsValueSpecifiedEnum InternalLocation(UTF16String& location) const;
    size_t AddressLineCount() const;
    const UTF16String& AddressLineAt(size_t index) const;
    IsValueSpecifiedEnum PostalBox(UTF16String& box) const;
    IsValueSpecifiedEnum Town(UTF16String& town) const;
    IsValueSpecifiedEnum Region(UTF16String& region) const;
    IsValueSpecifiedEnum PostalCode(UTF16String& code) const;
    IsValueSpecifiedEnum Country(UTF16String& country) const;

protected:
    PostalAddressData();
    ~PostalAddressData() override;

    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API EditablePostalAddressData : public PostalAddressData {
public:
    // No purpose, empty texts, no lines.
    static EditablePostalAddressData* Create();

    void SetPurpose(AddressPurposeEnum purpose);
    void SetDescription(const UTF16String& description);
    void SetUserDefinedPurpose(const UTF16String& purpose);
    void SetInternalLocation(const UTF16String& location);
    void AddAddressLine(const UTF16String& line);
    void SetPostalBox(const UTF16String& box);
    void SetTown(const UTF16String& town);
    void SetRegion(const UTF16String& region);
    void SetPostalCode(const UTF16String& code);
    void SetCountry(const UTF16String& country);

protected:
    EditablePostalAddressData();
    ~EditablePostalAddressData() override;
};

class ZEL_API TelecomAddressData : public AddressData {
public:
    AddressTypeEnum AddressType() const override;
    IsValueSpecifiedEnum Purpose(AddressPurposeEnum& purpose) const override;
    IsValueSpecifiedEnum Description(UTF16String& description) const override;
    IsValueSpecifiedEnum UserDefinedPurpose(UTF16String& purpose) const override;
    // Purpose, description, user-defined purpose, telephone numbers,
    // facsimile numbers, pager number, electronic mail addresses, WWW home
    // page URL, messaging ids.
    bool operator==(const AddressData& other) const override;
    void Destroy() const override;

    size_t TelephoneNumberCount() const;
    const UTF16String& TelephoneNumberAt(size_t index) const;
    size_t FacsimileNumberCount() const;
    const UTF16String& FacsimileNumberAt(size_t index) const;
    IsValueSpecifiedEnum PagerNumber(UTF16String& number) const;
    size_t ElectronicMailAddressCount() const;
    const UTF16String& ElectronicMailAddressAt(size_t index) const;
    IsValueSpecifiedEnum WWWHomePageURL(UTF16String& url) const;
    size_t MessagingIDCount() const;
    const UTF16String& MessagingIDAt(size_t index) const;

protected:
    TelecomAddressData();
    ~TelecomAddressData() override;

    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API EditableTelecomAddressData : public TelecomAddressData {
public:
    // No purpose, empty texts, empty lists.
    static EditableTelecomAddressData* Create();

    void SetPurpose(AddressPurposeEnum purpose);
    void SetDescription(const UTF16String& description);
    void SetUserDefinedPurpose(const UTF16String& purpose);
    void AddTelephoneNumber(const UTF16String& number);
    void AddFacsimileNumber(const UTF16String& number);
    void SetPagerNumber(const UTF16String& number);
    void AddElectronicMailAddress(const UTF16String& address);
    void SetWWWHomePageURL(const UTF16String& url);
    void AddMessagingID(const UTF16String& id);

protected:
    EditableTelecomAddressData();
    ~EditableTelecomAddressData() override;
};

}  // namespace Zel
