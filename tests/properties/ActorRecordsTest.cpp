// Actor records: empty texts read as not specified, the index rules, the
// equality of each record by its own field rules, and which records a record
// ends with itself.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/DomainDoubles.h"
#include "tests/support/TextHelpers.h"
#include "zel/core/internal/DestroyPtr.h"
#include "zel/core/Time.h"
#include "zel/properties/AddressData.h"
#include "zel/properties/ApplicationData.h"
#include "zel/properties/OrganizationData.h"
#include "zel/properties/OwnerHistoryData.h"
#include "zel/properties/PersonData.h"
#include "zel/properties/RoleData.h"

namespace Zel::test {
namespace {

using internal::DestroyPtr;

// Placed in an out argument before a getter runs. A getter that answers kIsValueSpecified_No must
// leave its argument alone, so finding this text afterwards shows that nothing was written, not
// even an empty text.
const UTF16String kUntouched(u"untouched");

// Pointer to a const getter, which answers whether the text is specified and hands the text itself
// back through the reference.
template <class Record>
using TextGetter = IsValueSpecifiedEnum (Record::*)(UTF16String&) const;
// Also fits the Add methods of the list texts, which share this signature. ChangeText relies on
// that.
template <class Twin>
using TextSetter = void (Twin::*)(const UTF16String&);

// Pairs a setter of the editable Twin with the getter of the Record that reads the same text. Both
// pointers are applied to one Twin object, so Twin must derive from Record.
template <class Twin, class Record>
struct TextField {
    // Shown in failure messages only. The tables pass string literals, so the raw pointer stays
    // valid for the whole run.
    const char* name;
    TextSetter<Twin> set;
    TextGetter<Record> get;
};

// Each single text answers 0 until set, 1 with the text once set (no other
// field changes), and 0 again once set to the empty text.
template <class Twin, class Record>
void ExpectSingleTexts(const std::vector<TextField<Twin, Record>>& fields, const std::function<Twin*()>& create)
{
    // Every field takes one turn as the field being set, and within that turn all getters are
    // read. A setter that writes to a neighbour's storage therefore fails under the name of both
    // fields.
    for (const auto& field : fields) {
        SCOPED_TRACE(field.name);
        // A fresh record for each turn keeps a text set in an earlier turn from showing up in this
        // one.
        DestroyPtr<Twin> record(create());
        (record.get()->*field.set)(u"Bath");
        // With three fields and the second one set, the expected answers are No, Yes, No, and the
        // texts are untouched, Bath, untouched.
        for (const auto& other : fields) {
            // Reset for each getter; otherwise the Bath read from one field would still be there
            // when the next getter rightly writes nothing.
            UTF16String text = kUntouched;
            // Both loops run over the same vector by reference, so equal addresses mean the same
            // entry. Copying the entries in either loop would make this false every time.
            const bool same = &other == &field;
            EXPECT_EQ((record.get()->*other.get)(text), same ? kIsValueSpecified_Yes : kIsValueSpecified_No)
                << other.name;
            EXPECT_EQ(text, same ? UTF16String(u"Bath") : kUntouched) << other.name;
        }
        (record.get()->*field.set)(UTF16String());
        // Starts from the marker again, to show that a cleared field neither returns Bath nor
        // overwrites the argument with an empty text.
        UTF16String text = kUntouched;
        EXPECT_EQ((record.get()->*field.get)(text), kIsValueSpecified_No);
        EXPECT_EQ(text, kUntouched);
    }
}

// One named edit of a record. ExpectEachFieldCompared applies it to two separate records, so it
// must give equal content each time it runs.
template <class Twin>
struct Change {
    // Becomes the trace line of the failing round, since the assertions themselves are the same
    // for all fields.
    const char* field;
    // A std::function rather than a plain function pointer, so that edits can capture the records
    // they point a field at.
    std::function<void(Twin&)> apply;
};

// The change that sets (or adds) the text "changed" through set.
template <class Twin>
std::function<void(Twin&)> ChangeText(TextSetter<Twin> set)
{
    // The member pointer is captured by value, so the returned function stays usable after
    // ChangeText has returned. For a list text the same call appends one entry instead of
    // replacing a value.
    return [set](Twin& record) { (record.*set)(u"changed"); };
}

// Two records built alike are equal; a change of any one compared field makes
// them differ, and making the same change to both makes them equal again.
template <class Twin, class Compare>
void ExpectEachFieldCompared(const std::function<Twin*()>& create, const std::vector<Change<Twin>>& changes,
                             Compare equal)
{
    // This pair is never changed. It shows that create yields equal records, without which the
    // inequalities below would prove nothing.
    DestroyPtr<Twin> a(create());
    DestroyPtr<Twin> b(create());
    EXPECT_TRUE(equal(*a, *b));
    for (const Change<Twin>& change : changes) {
        SCOPED_TRACE(change.field);
        // New records for each change, so the rounds do not build on each other and a difference
        // can come only from this one field.
        DestroyPtr<Twin> left(create());
        DestroyPtr<Twin> right(create());
        change.apply(*left);
        // Fails if equality skips the field, and also if the change had no effect, for example by
        // setting the value create already gave.
        EXPECT_FALSE(equal(*left, *right));
        // Asked both ways round, because an equality that looks at an optional value on one side
        // only could answer differently when the operands are swapped.
        EXPECT_FALSE(equal(*right, *left));
        // The change runs a second time here, so one that creates an address or a role gives this
        // record its own object. Equality must then compare contents, not pointers.
        change.apply(*right);
        EXPECT_TRUE(equal(*left, *right));
    }
}

// Takes both sides as the base type, so the comparison must find the kind of each record itself.
// It also lets a postal and a telecom address meet in one call.
bool SameAddress(const AddressData& a, const AddressData& b)
{
    return a == b;
}

// Covers the purpose by hand because it is an enum, then passes the texts to ExpectSingleTexts,
// which starts from new records of its own.
TEST(ActorRecords, NewPostalAddressHasNothingSpecified)
{
    DestroyPtr<EditablePostalAddressData> address(EditablePostalAddressData::Create());
    EXPECT_EQ(address->AddressType(), AddressData::kAddressType_Postal);
    // 7 serves as a marker, like kUntouched for texts: it must still be there after the getter
    // answers No.
    AddressData::AddressPurposeEnum purpose = AddressData::AddressPurposeEnum(7);
    EXPECT_EQ(address->Purpose(purpose), kIsValueSpecified_No);
    EXPECT_EQ(purpose, AddressData::AddressPurposeEnum(7));
    // Differs from the marker 7, so reading 3 back shows that the getter really wrote the stored
    // value.
    address->SetPurpose(AddressData::AddressPurposeEnum(3));
    EXPECT_EQ(address->Purpose(purpose), kIsValueSpecified_Yes);
    EXPECT_EQ(purpose, AddressData::AddressPurposeEnum(3));

    using Postal = EditablePostalAddressData;
    // The template arguments are spelled out because they cannot be deduced from a braced list or
    // from a function passed as a std::function.
    ExpectSingleTexts<Postal, PostalAddressData>(
        {
            {"Description", &Postal::SetDescription, &PostalAddressData::Description},
            {"UserDefinedPurpose", &Postal::SetUserDefinedPurpose, &PostalAddressData::UserDefinedPurpose},
            {"InternalLocation", &Postal::SetInternalLocation, &PostalAddressData::InternalLocation},
            {"PostalBox", &Postal::SetPostalBox, &PostalAddressData::PostalBox},
            {"Town", &Postal::SetTown, &PostalAddressData::Town},
            {"Region", &Postal::SetRegion, &PostalAddressData::Region},
            {"PostalCode", &Postal::SetPostalCode, &PostalAddressData::PostalCode},
            {"Country", &Postal::SetCountry, &PostalAddressData::Country},
        },
        &Postal::Create);
}

// Adding an empty text stores nothing, and reading at or beyond the count gives an empty text
// instead of failing. The same two rules are checked on postal, telecom and person records.
TEST(ActorRecords, ListTextsSkipEmptyTextsAndReadEmptyPastTheEnd)
{
    DestroyPtr<EditablePostalAddressData> postal(EditablePostalAddressData::Create());
    postal->AddAddressLine(u"1 Queen Square");
    postal->AddAddressLine(UTF16String());
    postal->AddAddressLine(u"Upper Floor");
    // Three adds, one of them empty, give a count of 2. The skipped text leaves no gap, so Upper
    // Floor is found at index 1, not 2.
    ASSERT_EQ(postal->AddressLineCount(), 2u);
    EXPECT_EQ(postal->AddressLineAt(1), UTF16String(u"Upper Floor"));
    // An index equal to the count is the first one past the end, the edge where an off-by-one
    // check would go wrong.
    EXPECT_TRUE(postal->AddressLineAt(postal->AddressLineCount()).IsEmpty());

    DestroyPtr<EditableTelecomAddressData> telecom(EditableTelecomAddressData::Create());
    EXPECT_EQ(telecom->AddressType(), AddressData::kAddressType_Telecom);
    telecom->AddTelephoneNumber(u"+44 1225 000000");
    telecom->AddTelephoneNumber(UTF16String());
    telecom->AddFacsimileNumber(UTF16String());
    telecom->AddElectronicMailAddress(u"site@example.org");
    telecom->AddMessagingID(u"m1");
    telecom->AddMessagingID(u"m2");
    EXPECT_EQ(telecom->TelephoneNumberCount(), 1u);
    // The only facsimile number added was empty, so the list is still empty and even index 0 is
    // past the end below.
    EXPECT_EQ(telecom->FacsimileNumberCount(), 0u);
    EXPECT_EQ(telecom->ElectronicMailAddressCount(), 1u);
    EXPECT_EQ(telecom->MessagingIDAt(1), UTF16String(u"m2"));
    EXPECT_TRUE(telecom->FacsimileNumberAt(0).IsEmpty());
    EXPECT_TRUE(telecom->MessagingIDAt(5).IsEmpty());
    // Every past-the-end text is the one shared empty text.
    EXPECT_EQ(&telecom->MessagingIDAt(5), &postal->AddressLineAt(9));

    using Telecom = EditableTelecomAddressData;
    // Holds only the texts with a single value. Telephone numbers and the other lists are added to
    // and counted, so set-and-clear does not apply to them.
    ExpectSingleTexts<Telecom, TelecomAddressData>(
        {
            {"Description", &Telecom::SetDescription, &TelecomAddressData::Description},
            {"UserDefinedPurpose", &Telecom::SetUserDefinedPurpose, &TelecomAddressData::UserDefinedPurpose},
            {"PagerNumber", &Telecom::SetPagerNumber, &TelecomAddressData::PagerNumber},
            {"WWWHomePageURL", &Telecom::SetWWWHomePageURL, &TelecomAddressData::WWWHomePageURL},
        },
        &Telecom::Create);

    // An empty middle name is dropped while the prefix title is kept. No suffix title was ever
    // added, so its index 0 reads as empty.
    DestroyPtr<EditablePersonData> person(EditablePersonData::Create());
    person->AddMiddleName(UTF16String());
    person->AddPrefixTitle(u"Dr");
    EXPECT_EQ(person->MiddleNameCount(), 0u);
    EXPECT_EQ(person->PrefixTitleAt(0), UTF16String(u"Dr"));
    EXPECT_TRUE(person->SuffixTitleAt(0).IsEmpty());
    // Names and identification can each be cleared again by setting the empty text, unlike the
    // lists checked just above.
    ExpectSingleTexts<EditablePersonData, PersonData>(
        {
            {"Identification", &EditablePersonData::SetIdentification, &PersonData::Identification},
            {"GivenName", &EditablePersonData::SetGivenName, &PersonData::GivenName},
            {"FamilyName", &EditablePersonData::SetFamilyName, &PersonData::FamilyName},
        },
        &EditablePersonData::Create);
}

TEST(ActorRecords, PostalAddressesCompareEveryField)
{
    using Postal = EditablePostalAddressData;
    // Purpose is changed to 0 on purpose to be compared with a record that has none: a specified 0
    // must not equal an unspecified value. The address lines go through the same helper by adding
    // one line.
    ExpectEachFieldCompared<Postal>(
        &Postal::Create,
        {
            {"purpose", [](Postal& a) { a.SetPurpose(AddressData::AddressPurposeEnum(0)); }},
            {"description", ChangeText(&Postal::SetDescription)},
            {"user-defined purpose", ChangeText(&Postal::SetUserDefinedPurpose)},
            {"internal location", ChangeText(&Postal::SetInternalLocation)},
            {"address lines", ChangeText(&Postal::AddAddressLine)},
            {"postal box", ChangeText(&Postal::SetPostalBox)},
            {"town", ChangeText(&Postal::SetTown)},
            {"region", ChangeText(&Postal::SetRegion)},
            {"postal code", ChangeText(&Postal::SetPostalCode)},
            {"country", ChangeText(&Postal::SetCountry)},
        },
        SameAddress);

    // Lines compare in order.
    DestroyPtr<Postal> ab(Postal::Create());
    // Holds the same two lines as ab in the opposite order. Their counts and contents match, so
    // only a comparison position by position tells the records apart.
    DestroyPtr<Postal> ba(Postal::Create());
    ab->AddAddressLine(u"a");
    ab->AddAddressLine(u"b");
    ba->AddAddressLine(u"b");
    ba->AddAddressLine(u"a");
    EXPECT_FALSE(SameAddress(*ab, *ba));
}

TEST(ActorRecords, TelecomAddressesCompareEveryField)
{
    using Telecom = EditableTelecomAddressData;
    // The three lists take part by going from no entries to one, the single texts by going from
    // not specified to a value.
    ExpectEachFieldCompared<Telecom>(
        &Telecom::Create,
        {
            {"purpose", [](Telecom& a) { a.SetPurpose(AddressData::AddressPurposeEnum(2)); }},
            {"description", ChangeText(&Telecom::SetDescription)},
            {"user-defined purpose", ChangeText(&Telecom::SetUserDefinedPurpose)},
            {"telephone numbers", ChangeText(&Telecom::AddTelephoneNumber)},
            {"facsimile numbers", ChangeText(&Telecom::AddFacsimileNumber)},
            {"pager number", ChangeText(&Telecom::SetPagerNumber)},
            {"electronic mail addresses", ChangeText(&Telecom::AddElectronicMailAddress)},
            {"WWW home page URL", ChangeText(&Telecom::SetWWWHomePageURL)},
            {"messaging ids", ChangeText(&Telecom::AddMessagingID)},
        },
        SameAddress);
}

// Purpose and description, which both kinds have, are set alike here, so the kind of address is
// the only difference left to find.
TEST(ActorRecords, AddressesOfTwoKindsAreNeverEqual)
{
    DestroyPtr<EditablePostalAddressData> postal(EditablePostalAddressData::Create());
    DestroyPtr<EditableTelecomAddressData> telecom(EditableTelecomAddressData::Create());
    postal->SetPurpose(AddressData::AddressPurposeEnum(1));
    telecom->SetPurpose(AddressData::AddressPurposeEnum(1));
    postal->SetDescription(u"Office");
    telecom->SetDescription(u"Office");
    // Both orders are tried, since either kind may be the left operand and each must notice that
    // the other is of a different kind.
    EXPECT_FALSE(SameAddress(*postal, *telecom));
    EXPECT_FALSE(SameAddress(*telecom, *postal));
    // Counterpart to the two checks above: the same comparison does answer true when the kinds
    // match.
    EXPECT_TRUE(SameAddress(*postal, *postal));
}

TEST(ActorRecords, RolesCompareTypeAndTexts)
{
    // A role has a type from its creation on, so the type change below goes from 4 to 5 rather
    // than from not specified to a value.
    auto create = [] { return EditableRoleData::Create(RoleData::RoleEnum(4)); };
    ExpectEachFieldCompared<EditableRoleData>(
        create,
        {
            {"type", [](EditableRoleData& r) { r.SetType(RoleData::RoleEnum(5)); }},
            {"user-defined role", ChangeText(&EditableRoleData::SetUserDefinedRole)},
            {"description", ChangeText(&EditableRoleData::SetDescription)},
        },
        [](const RoleData& a, const RoleData& b) { return a == b; });

    DestroyPtr<EditableRoleData> role(create());
    EXPECT_EQ(role->Type(), RoleData::RoleEnum(4));
    UTF16String text16 = kUntouched;
    // Leaves text16 at the marker, so the description read next must itself write Architect there.
    EXPECT_EQ(role->UserDefinedRole(text16), kIsValueSpecified_No);
    role->SetDescription(u"Architect");
    EXPECT_EQ(role->Description(text16), kIsValueSpecified_Yes);
    EXPECT_EQ(text16, UTF16String(u"Architect"));
}

// Organizations compare their texts only; persons compare their addresses
// and roles too, each by its own equality.
TEST(ActorRecords, OrganizationsIgnoreAddressesAndRolesPersonsDoNot)
{
    // Gives all three texts a value, so each change below replaces one text with another instead
    // of filling an empty one.
    auto organization = [] { return EditableOrganizationData::Create(u"ORG-1", u"Mason", u"Builders"); };
    ExpectEachFieldCompared<EditableOrganizationData>(
        organization,
        {
            {"identification", ChangeText(&EditableOrganizationData::SetIdentification)},
            {"name", ChangeText(&EditableOrganizationData::SetName)},
            {"description", ChangeText(&EditableOrganizationData::SetDescription)},
        },
        [](const OrganizationData& a, const OrganizationData& b) { return a == b; });

    DestroyPtr<EditableOrganizationData> plain(organization());
    DestroyPtr<EditableOrganizationData> addressed(organization());
    EditablePostalAddressData* office = EditablePostalAddressData::Create();
    office->SetTown(u"Bath");
    // Hands the address over: addressed now ends it, which is why office is a raw pointer and is
    // not destroyed here.
    addressed->AddAddress(office);
    addressed->AddRole(EditableRoleData::Create(RoleData::RoleEnum(1)));
    // One organization has an address and a role, the other has neither, and they still count as
    // equal.
    EXPECT_TRUE(*plain == *addressed);
    EXPECT_EQ(plain->Identification(), UTF16String(u"ORG-1"));
    // The record returns the very object it was given, not a copy of it.
    EXPECT_EQ(addressed->AddressAt(0), office);
    // With one address held, index 1 is past the end. Objects read as null there, where list texts
    // read as an empty text.
    EXPECT_EQ(addressed->AddressAt(1), nullptr);
    EXPECT_EQ(addressed->RoleAt(1), nullptr);

    using Person = EditablePersonData;
    // Makes a new address on each call and does not keep it. The caller must pass it to a record,
    // which then ends it.
    auto town = [](const char16_t* name) {
        EditablePostalAddressData* address = EditablePostalAddressData::Create();
        address->SetTown(name);
        return address;
    };
    // The address and role changes build a separate object for each person, so the final equality
    // of each round holds only if those objects are compared by value.
    ExpectEachFieldCompared<Person>(
        &Person::Create,
        {
            {"identification", ChangeText(&Person::SetIdentification)},
            {"given name", ChangeText(&Person::SetGivenName)},
            {"family name", ChangeText(&Person::SetFamilyName)},
            {"middle names", ChangeText(&Person::AddMiddleName)},
            {"prefix titles", ChangeText(&Person::AddPrefixTitle)},
            {"suffix titles", ChangeText(&Person::AddSuffixTitle)},
            {"addresses", [&](Person& p) { p.AddAddress(town(u"Bath")); }},
            {"roles", [](Person& p) { p.AddRole(EditableRoleData::Create(RoleData::RoleEnum(1))); }},
        },
        [](const PersonData& a, const PersonData& b) { return a == b; });

    // Distinct but equal addresses make equal persons; different ones do not.
    DestroyPtr<Person> inBath(Person::Create());
    // Gets an address of its own with the same town as inBath, so the pointers differ while the
    // contents agree.
    DestroyPtr<Person> alsoInBath(Person::Create());
    DestroyPtr<Person> inWells(Person::Create());
    inBath->AddAddress(town(u"Bath"));
    alsoInBath->AddAddress(town(u"Bath"));
    inWells->AddAddress(town(u"Wells"));
    EXPECT_TRUE(*inBath == *alsoInBath);
    // One address on each side, so a comparison of counts alone would wrongly call these two
    // equal.
    EXPECT_FALSE(*inBath == *inWells);
    EXPECT_EQ(inBath->AddressAt(1), nullptr);
    EXPECT_EQ(inBath->RoleAt(0), nullptr);
}

// An application refers to its developer without owning it. Equality must look through that
// pointer, and the pointer may be null.
TEST(ActorRecords, ApplicationsCompareTheirDeveloperByValue)
{
    DestroyPtr<EditableOrganizationData> maker(EditableOrganizationData::Create(u"M", u"Maker", u""));
    // Has the same texts as maker but is another object, which separates comparison by value from
    // comparison by pointer.
    DestroyPtr<EditableOrganizationData> twin(EditableOrganizationData::Create(u"M", u"Maker", u""));
    DestroyPtr<EditableOrganizationData> other(EditableOrganizationData::Create(u"O", u"Other", u""));
    // Wraps each application in a DestroyPtr, so the temporaries in the checks below are ended
    // once their comparison is done. The developers stay with the test.
    auto app = [](const OrganizationData* developer) {
        return DestroyPtr<EditableApplicationData>(
            EditableApplicationData::Create(developer, u"2.1", u"Site Planner", u"SP"));
    };

    EXPECT_TRUE(*app(maker.get()) == *app(twin.get()));
    // Two missing developers count as equal.
    EXPECT_TRUE(*app(nullptr) == *app(nullptr));
    EXPECT_FALSE(*app(maker.get()) == *app(other.get()));
    // One missing developer makes the applications differ. Both orders are tried because the null
    // pointer may be on either side.
    EXPECT_FALSE(*app(maker.get()) == *app(nullptr));
    EXPECT_FALSE(*app(nullptr) == *app(maker.get()));

    // Changes the developer to other, whose texts differ from those of maker. Changing it to twin
    // would leave the records equal and fail the round.
    ExpectEachFieldCompared<EditableApplicationData>(
        [&] { return EditableApplicationData::Create(maker.get(), u"2.1", u"Site Planner", u"SP"); },
        {
            {"developer", [&](EditableApplicationData& a) { a.SetApplicationDeveloper(other.get()); }},
            {"version", ChangeText(&EditableApplicationData::SetVersion)},
            {"full name", ChangeText(&EditableApplicationData::SetApplicationFullName)},
            {"identifier", ChangeText(&EditableApplicationData::SetApplicationIdentifier)},
        },
        [](const ApplicationData& a, const ApplicationData& b) { return a == b; });

    auto planner = app(maker.get());
    // Reads each value back after creation, so two swapped texts among the arguments would be
    // noticed.
    EXPECT_EQ(planner->ApplicationDeveloper(), maker.get());
    EXPECT_EQ(planner->Version(), UTF16String(u"2.1"));
    EXPECT_EQ(planner->ApplicationFullName(), UTF16String(u"Site Planner"));
    EXPECT_EQ(planner->ApplicationIdentifier(), UTF16String(u"SP"));
}

// Keeps the organizations, applications and person alive for the whole test, because a history
// only refers to them and does not end them.
class OwnerHistoryTest : public ::testing::Test {
protected:
    EditableOwnerHistoryData* Create() const
    {
        // The last-modified date follows the owning pair and the creation date comes last, so the
        // two dates are easy to swap by mistake.
        return EditableOwnerHistoryData::Create(owner.get(), ownerApp.get(), modified, modifier.get(),
                                                modifierApp.get(), created);
    }

    // Owner and modifier have different texts, as do the two applications below, so swapped
    // arguments show up in value comparisons as well as in pointer checks.
    DestroyPtr<EditableOrganizationData> owner{EditableOrganizationData::Create(u"O", u"Owner", u"")};
    DestroyPtr<EditableOrganizationData> modifier{EditableOrganizationData::Create(u"M", u"Modifier", u"")};
    // Created without a developer, so the two applications differ by their own texts alone.
    DestroyPtr<EditableApplicationData> ownerApp{EditableApplicationData::Create(nullptr, u"1", u"A", u"A")};
    DestroyPtr<EditableApplicationData> modifierApp{EditableApplicationData::Create(nullptr, u"2", u"B", u"B")};
    DestroyPtr<EditablePersonData> person{EditablePersonData::Create()};
    // Must differ from created, as the equality test changes each date by setting it to the other
    // one.
    Time modified{CalendarFields(2024, 3, 1, 12)};
    Time created{CalendarFields(2020, 1, 6)};
};

TEST_F(OwnerHistoryTest, ArgumentsLandInTheirFields)
{
    DestroyPtr<EditableOwnerHistoryData> history(Create());
    EXPECT_EQ(history->OwningOrganization(), owner.get());
    EXPECT_EQ(history->OwningApplication(), ownerApp.get());
    EXPECT_EQ(history->LastModifyingOrganization(), modifier.get());
    EXPECT_EQ(history->LastModifyingApplication(), modifierApp.get());
    EXPECT_TRUE(history->LastModifiedDate() == modified);
    EXPECT_TRUE(history->CreationDate() == created);
    // Create takes no persons, so both start as null and are set separately.
    EXPECT_EQ(history->OwningPerson(), nullptr);
    EXPECT_EQ(history->LastModifyingPerson(), nullptr);

    OwnerHistoryData::StateEnum state = OwnerHistoryData::StateEnum(9);
    EXPECT_EQ(history->State(state), kIsValueSpecified_No);
    history->SetState(OwnerHistoryData::StateEnum(2));
    EXPECT_EQ(history->State(state), kIsValueSpecified_Yes);
    EXPECT_EQ(state, OwnerHistoryData::StateEnum(2));
    // Clearing makes the state unspecified again, which is not the same as setting it to 0.
    history->ClearState();
    // The variable still holds the 2 read above. Putting the marker back is what lets the next
    // check see whether the getter writes.
    state = OwnerHistoryData::StateEnum(9);
    EXPECT_EQ(history->State(state), kIsValueSpecified_No);
    EXPECT_EQ(state, OwnerHistoryData::StateEnum(9));

    OwnerHistoryData::ChangeActionEnum action = OwnerHistoryData::ChangeActionEnum(9);
    // 0 is a real value: once set it must be reported as specified, not taken for a missing one.
    history->SetChangeAction(OwnerHistoryData::ChangeActionEnum(0));
    EXPECT_EQ(history->ChangeAction(action), kIsValueSpecified_Yes);
    EXPECT_EQ(action, OwnerHistoryData::ChangeActionEnum(0));
    history->ClearChangeAction();
    EXPECT_EQ(history->ChangeAction(action), kIsValueSpecified_No);
}

TEST_F(OwnerHistoryTest, EqualityLeavesThePersonsOut)
{
    using History = EditableOwnerHistoryData;
    // Has the same texts as owner but is a separate object, for the comparison by value at the
    // end.
    DestroyPtr<EditableOrganizationData> owner2(EditableOrganizationData::Create(u"O", u"Owner", u""));
    // Each reference is switched to another fixture record with different content, or to null, and
    // each date to the other date. State and change action go from unspecified to 0, which must
    // count as a difference.
    ExpectEachFieldCompared<History>(
        [this] { return Create(); },
        {
            {"owning organization", [&](History& h) { h.SetOwningOrganization(modifier.get()); }},
            {"owning application", [&](History& h) { h.SetOwningApplication(modifierApp.get()); }},
            {"last-modified date", [&](History& h) { h.SetLastModifiedDate(created); }},
            {"last-modifying organization", [&](History& h) { h.SetLastModifyingOrganization(nullptr); }},
            {"last-modifying application", [&](History& h) { h.SetLastModifyingApplication(ownerApp.get()); }},
            {"creation date", [&](History& h) { h.SetCreationDate(modified); }},
            {"state", [](History& h) { h.SetState(OwnerHistoryData::StateEnum(0)); }},
            {"change action", [](History& h) { h.SetChangeAction(OwnerHistoryData::ChangeActionEnum(0)); }},
        },
        [](const OwnerHistoryData& a, const OwnerHistoryData& b) { return a == b; });

    DestroyPtr<History> a(Create());
    DestroyPtr<History> b(Create());
    // Each history gets a person in a different field, so both person fields differ between the
    // two and equality must skip both.
    a->SetOwningPerson(person.get());
    b->SetLastModifyingPerson(person.get());
    // An equal organization that is another record still counts as equal.
    b->SetOwningOrganization(owner2.get());
    EXPECT_TRUE(*a == *b);
}

// A record ends what it owns (addresses, roles) and none of what it refers to.
TEST(ActorRecords, RecordsEndWhatTheyOwnOnly)
{
    // The logged records write their names here as they end, so the log shows both which records
    // ended and in what order.
    EndLog ends;
    auto* firm = EditableOrganizationData::Create(u"F", u"Firm", u"");
    firm->AddAddress(Logged<EditablePostalAddressData>::Create(ends, "office"));
    // A null address is ignored: with the office before it and the phone after it, the count is 2.
    firm->AddAddress(nullptr);
    firm->AddRole(Logged<EditableRoleData>::Create(ends, "role", RoleData::RoleEnum(1)));
    firm->AddAddress(Logged<EditableTelecomAddressData>::Create(ends, "phone"));
    EXPECT_EQ(firm->AddressCount(), 2u);
    EXPECT_EQ(firm->RoleCount(), 1u);
    // Called directly instead of through a DestroyPtr, so that the log can be read afterwards in
    // the same test.
    firm->Destroy();
    // The role was added before the phone but ends after it: all addresses end first, in the order
    // they were added, and then the roles.
    EXPECT_EQ(ends, (EndLog{"office", "phone", "role"}));

    ends.clear();
    auto* person = EditablePersonData::Create();
    // Added before the address this time, yet the log still shows home first, so the order does
    // not depend on which was added first.
    person->AddRole(Logged<EditableRoleData>::Create(ends, "role", RoleData::RoleEnum(1)));
    person->AddAddress(Logged<EditablePostalAddressData>::Create(ends, "home"));
    person->AddRole(nullptr);
    person->Destroy();
    EXPECT_EQ(ends, (EndLog{"home", "role"}));

    ends.clear();
    auto* owner = Logged<EditableOrganizationData>::Create(ends, "owner", u"O", u"Owner", u"");
    auto* app = Logged<EditableApplicationData>::Create(ends, "app", owner, u"1", u"A", u"A");
    auto* who = Logged<EditablePersonData>::Create(ends, "person");
    // Uses the same owner and app in both positions. If the history ended what it refers to, their
    // names would appear in the log, perhaps twice.
    auto* history = EditableOwnerHistoryData::Create(owner, app, Time(), owner, app, Time());
    history->SetOwningPerson(who);
    history->SetLastModifyingPerson(who);
    history->Destroy();
    app->Destroy();
    // Both the history and the application are gone by now, and app is the only entry. Neither the
    // owner nor the person ended with the records that referred to them.
    EXPECT_EQ(ends, (EndLog{"app"}));
    EXPECT_EQ(owner->Name(), UTF16String(u"Owner"));
    // The test created these two and nothing else owns them, so it must end them itself.
    owner->Destroy();
    who->Destroy();
    EXPECT_EQ(ends, (EndLog{"app", "owner", "person"}));
}

}  // namespace
}  // namespace Zel::test
