// The parameter utilities: their defaults, the forwarders that find the
// description and group mix-ins by a run-time cross-cast (on classes of this
// program and of a separate shared object), and Destroy, which frees the
// object through its own destructor.
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/modules/ForeignParameterUtilities.h"
#include "tests/support/UntouchedStorage.h"
#include "zel/core/IdSet.h"
#include "zel/core/WStringSet.h"
#include "zel/events/EventListenerManager.h"
#include "zel/model/EditableParameterUtility.h"
#include "zel/model/IParameterUtility.h"
#include "zel/model/ParameterUtilityParameterGroupMixIn.h"
#include "zel/model/ParameterUtilityQueryDescriptionMixIn.h"

namespace Zel {
// A declaration is enough here: the range case names the type as a template argument and passes
// its address on, and builds no object of it.
class ValueBounded;
}

namespace Zel::test {
namespace {

// Frees a utility the only way its protected destructor allows.
struct DestroyDeleter {
    // unique_ptr calls its deleter only for a non-null pointer, so no null check is needed before
    // the call.
    void operator()(IParameterUtility* utility) const { utility->Destroy(); }
};
// One deleter serves both pointer types used below, because a pointer to EditableParameterUtility
// converts to IParameterUtility* when the deleter is called. A plain unique_ptr would not compile,
// since its delete expression needs an accessible destructor.
template <class Utility>
using UtilityPtr = std::unique_ptr<Utility, DestroyDeleter>;

// The sentinels are non-empty, so a default that cleared its out-parameter would be caught just
// like one that wrote some other text.
const UTF8String kSentinel8("sentinel");
const UTF16String kSentinel16(u"sentinel");

// Overrides just the reserved functions and the destructor, so any other call in these tests runs
// the inherited default. It has neither mix-in as a base, so the forwarders' cross-cast finds
// nothing on it.
class BareEditableUtility : public EditableParameterUtility {
public:
    // The flag is optional. When given, it must outlive the object, because the destructor writes
    // through the pointer.
    explicit BareEditableUtility(bool* destroyed = nullptr) : m_destroyed(destroyed) {}

    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}

protected:
    // Being protected, it rules out both a local variable of this class and a plain delete in a
    // test. Being virtual, it also runs, and sets the flag, when the object is deleted through a
    // base class.
    ~BareEditableUtility() override
    {
        if (m_destroyed != nullptr) {
            *m_destroyed = true;
        }
    }

private:
    // Not owned; null when the test does not watch the destruction.
    bool* m_destroyed;
};

// Records the arguments it was handed and answers what the test set.
class RecordingDescriptions : public BareEditableUtility, public ParameterUtilityQueryDescriptionMixIn {
public:
    // Writes to the description only when the answer is Yes. With No the caller's text stays as it
    // was, which lets the test see whether the forwarder itself changes it.
    IsValueSpecifiedEnum QueryDescription(const EventManager* events, const UTF8String& parameterId,
                                          UTF16String& description) const override
    {
        seenEvents = events;
        seenId = parameterId;
        // Keeps the address, not the text, so the test can tell the caller's own string from a
        // temporary that is copied back afterwards.
        seenText = &description;
        if (answer == kIsValueSpecified_Yes) {
            description = u"from the mix-in";
        }
        return answer;
    }

    // The test changes this between calls through the raw pointer it keeps.
    IsValueSpecifiedEnum answer = kIsValueSpecified_Yes;
    // The records are mutable because QueryDescription is const. Each call overwrites them, so
    // they describe the latest call only.
    mutable const EventManager* seenEvents = nullptr;
    mutable UTF8String seenId;
    // For comparing addresses only. It is not to be dereferenced, as it may outlive the caller's
    // string.
    mutable const UTF16String* seenText = nullptr;
};

// One row of the table: holds makes the call and reports whether both the answer and the sentinels
// are right, and operation is the label printed when it does not.
struct Case {
    const char* operation;
    std::function<bool()> holds;
};

// The rows are closures that run only in the loop at the end. They capture by reference, so the
// utility, the manager and the ids must be declared before the table and live until the loop is
// done.
TEST(ParameterUtility, DefaultsAnswerNothingAndLeaveOutParametersUntouched)
{
    UtilityPtr<EditableParameterUtility> utility(new BareEditableUtility());
    // Does not own the object; utility frees it when the test ends.
    EditableParameterUtility* u = utility.get();
    const EventListenerManager manager;
    const EventManager* events = &manager;
    const IdSet ids;
    const std::vector<Case> cases = {
        {"QueryUnitTypeId",
         [&] {
             UTF8String unit = kSentinel8;
             return u->QueryUnitTypeId(events, ids, unit) == 0 && unit == kSentinel8;
         }},
        {"QueryParameterSchema",
         [&] {
             UTF8String schema = kSentinel8;
             // The two values differ from each other and from 0, so an exchange of the outputs
             // would fail the case as surely as a reset to zero.
             auto type = static_cast<IParameterUtility::ValueTypeEnum>(7);
             auto quantity = static_cast<IParameterUtility::MeasurableQuantityEnum>(9);
             // Passes null for the event manager, where most other rows pass a real one, so the
             // default must answer without it.
             return u->QueryParameterSchema(nullptr, ids, "p", schema, type, quantity) == 0 &&
                    schema == kSentinel8 && type == 7 && quantity == 9;
         }},
        {"GenerateParameterTypeId", [&] { return u->GenerateParameterTypeId(events, "a", "b", "c").Length() == 0; }},
        {"EnumerationIndex",
         [&] {
             // A negative start value other than -1 shows up a default that writes 0 or the
             // customary "not found" index.
             int64_t index = -3;
             return u->EnumerationIndex(events, "e", "x", index) == 0 && index == -3;
         }},
        {"EnumerationIdAt",
         [&] {
             UTF8String id = kSentinel8;
             return u->EnumerationIdAt(events, "e", 0, id) == 0 && id == kSentinel8;
         }},
        {"QueryEnumParameterConstant",
         [&] {
             UTF8String constant = kSentinel8;
             return u->QueryEnumParameterConstant(events, "a", "b", constant) == 0 && constant == kSentinel8;
         }},
        {"SchemaVersion",
         [&] {
             auto version = static_cast<IParameterUtility::ParameterSchemaVersion>(4);
             return u->SchemaVersion(version) == 0 && version == 4;
         }},
        {"QuerySpecId",
         [&] {
             UTF16String spec = kSentinel16;
             return u->QuerySpecId(events, "p", spec) == 0 && spec == kSentinel16;
         }},
        {"SourceParameterSchemaInfoCount", [&] { return u->SourceParameterSchemaInfoCount(events) == 0; }},
        {"SourceParameterSchemaInfoAt",
         [&] {
             auto type = static_cast<SourceParameterType>(5);
             WStringSet names;
             // The set starts with one entry, so both clearing it and adding to it would make it
             // differ from the copy.
             names.AddWithUniquenessCheck(kSentinel16);
             // The copy must be taken before the call, otherwise it would pick up whatever the
             // call changed.
             const WStringSet expected(names);
             return u->SourceParameterSchemaInfoAt(events, 0, type, names) == 0 && type == 5 && names == expected;
         }},
        {"QueryParameterWithRangeMeasurableSpec",
         [&] {
             UTF8String spec = kSentinel8;
             return u->QueryParameterWithRangeMeasurableSpec(events, "p", spec) == 0 && spec == kSentinel8;
         }},
        {"QueryParameterCustomizedSpec",
         [&] {
             UTF8String first = kSentinel8;
             UTF8String second = kSentinel8;
             // Both outputs start from the same text, so each is checked on its own.
             return u->QueryParameterCustomizedSpec(events, "p", first, second) == 0 && first == kSentinel8 &&
                    second == kSentinel8;
         }},
        {"CreateCustomParameterSchema",
         [&] {
             UTF8String schemaId = kSentinel8;
             return u->CreateCustomParameterSchema(events, "a", "b", "c", "d",
                                                   static_cast<IParameterUtility::ValueTypeEnum>(1),
                                                   static_cast<IParameterUtility::MeasurableQuantityEnum>(1), "e",
                                                   schemaId) == 0 &&
                    schemaId == kSentinel8;
         }},
        {"CreateCustomParameterSchemaWithRange",
         [&] {
             UTF8String schemaId = kSentinel8;
             UntouchedStorage<ValueBounded> range;
             // The range goes in by pointer, and the case also demands that nothing is written
             // through it. The answer 0 goes with an unchanged schema id, so a caller must check
             // the answer before using the id.
             return u->CreateCustomParameterSchemaWithRange(
                        events, "a", "b", "c", "d", &range.Ref(),
                        static_cast<IParameterUtility::MeasurableQuantityEnum>(1), "e", schemaId) == 0 &&
                    schemaId == kSentinel8 && range.Untouched();
         }},
        {"AddParameterInfo, AddSourceParameterSchemaInfo: ignored",
         [&] {
             // The two Add calls give nothing to check by themselves. What can be observed is that
             // they return and that the source schema count is still 0 afterwards.
             u->AddParameterInfo(events, "p", u"name", u"description");
             u->AddSourceParameterSchemaInfo(events, static_cast<SourceParameterType>(1), WStringSet());
             return u->SourceParameterSchemaInfoCount(events) == 0;
         }},
        {"QueryParameterDescription without the mix-in",
         [&] {
             // Without the mix-in the forwarder gives the same answer as an unspecified value: 0,
             // with the text left alone.
             UTF16String text = kSentinel16;
             return u->QueryParameterDescription(events, "p", text) == 0 && text == kSentinel16;
         }},
        {"QueryParameterGroup without the mix-in",
         [&] {
             UTF16String text = kSentinel16;
             return u->QueryParameterGroup(events, "p", text) == 0 && text == kSentinel16;
         }},
        {"AddParameterGroupInfo without the mix-in: no effect",
         [&] {
             // The add has no mix-in to hand the group to, so a later query for the same parameter
             // id must still find none.
             u->AddParameterGroupInfo(events, "p", u"group");
             UTF16String text = kSentinel16;
             return u->QueryParameterGroup(events, "p", text) == 0 && text == kSentinel16;
         }},
    };
    // EXPECT_TRUE rather than ASSERT_TRUE, so one failing row does not hide the rows after it.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.holds()) << c.operation;
    }
}

TEST(ParameterUtility, DescriptionForwarderHandsOverTheCallersArgumentsAndTheMixInsAnswer)
{
    // The raw pointer stays valid only as long as utility, which owns the object. It is kept to
    // read the records and to set the answer.
    auto* recording = new RecordingDescriptions();
    // Through this static type the mix-in is not visible, so the forwarder has to find it at run
    // time.
    UtilityPtr<IParameterUtility> utility(recording);
    const EventListenerManager manager;

    UTF16String text = kSentinel16;
    EXPECT_EQ(utility->QueryParameterDescription(&manager, "width", text), kIsValueSpecified_Yes);
    EXPECT_EQ(text, UTF16String(u"from the mix-in"));
    EXPECT_EQ(recording->seenEvents, &manager);
    EXPECT_EQ(recording->seenId, UTF8String("width"));
    EXPECT_EQ(recording->seenText, &text);

    // The mix-in's 0 comes back as it is, with the text as the mix-in left it.
    recording->answer = kIsValueSpecified_No;
    // The first call left the mix-in's text here, so the sentinel has to be put back before the No
    // answer can be judged.
    text = kSentinel16;
    // Null and "depth" differ from the first call's arguments, so a record left over from that
    // call would fail the checks below.
    EXPECT_EQ(utility->QueryParameterDescription(nullptr, "depth", text), kIsValueSpecified_No);
    EXPECT_EQ(text, kSentinel16);
    EXPECT_EQ(recording->seenEvents, nullptr);
    EXPECT_EQ(recording->seenId, UTF8String("depth"));

    // The other mix-in is not there.
    EXPECT_EQ(utility->QueryParameterGroup(nullptr, "width", text), kIsValueSpecified_No);
}

TEST(ParameterUtility, ForwardersFindMixInsOnClassesOfAnotherSharedObject)
{
    // The flags stand outside the inner block because the destructors write to them when the
    // pointers go out of scope at its end.
    bool describingDestroyed = false;
    bool groupingDestroyed = false;
    bool plainDestroyed = false;
    {
        UtilityPtr<IParameterUtility> describing(ZelTestModule::MakeDescribingUtilityInModule(&describingDestroyed));
        UTF16String text = kSentinel16;
        EXPECT_EQ(describing->QueryParameterDescription(nullptr, "width", text), kIsValueSpecified_Yes);
        EXPECT_EQ(text, UTF16String(u"module: width"));
        text = kSentinel16;
        EXPECT_EQ(describing->QueryParameterGroup(nullptr, "width", text), kIsValueSpecified_No);
        EXPECT_EQ(text, kSentinel16);

        UtilityPtr<EditableParameterUtility> grouping(ZelTestModule::MakeGroupingUtilityInModule(&groupingDestroyed));
        // Asked before anything is added: the mix-in is present but knows no group yet. The Yes
        // after the add therefore comes from the stored entry and not from the mix-in's mere
        // presence.
        EXPECT_EQ(grouping->QueryParameterGroup(nullptr, "width", text), kIsValueSpecified_No);
        grouping->AddParameterGroupInfo(nullptr, "width", u"Dimensions");
        EXPECT_EQ(grouping->QueryParameterGroup(nullptr, "width", text), kIsValueSpecified_Yes);
        EXPECT_EQ(text, UTF16String(u"Dimensions"));
        text = kSentinel16;
        EXPECT_EQ(grouping->QueryParameterDescription(nullptr, "width", text), kIsValueSpecified_No);
        EXPECT_EQ(text, kSentinel16);

        UtilityPtr<EditableParameterUtility> plain(ZelTestModule::MakePlainUtilityInModule(&plainDestroyed));
        // This class has neither mix-in, so the group is dropped and the query below answers No.
        // The text still holds the sentinel restored for the description query above.
        plain->AddParameterGroupInfo(nullptr, "width", u"Dimensions");
        EXPECT_EQ(plain->QueryParameterGroup(nullptr, "width", text), kIsValueSpecified_No);
        EXPECT_EQ(text, kSentinel16);
    }
    // Destroy ran each module class's own destructor (LeakSanitizer checks
    // that the memory went too).
    EXPECT_TRUE(describingDestroyed);
    EXPECT_TRUE(groupingDestroyed);
    EXPECT_TRUE(plainDestroyed);
}

// Uses raw pointers, since Destroy is called by hand here and a UtilityPtr would free the object a
// second time.
TEST(ParameterUtility, DestroyFreesThroughTheDerivedDestructor)
{
    bool destroyed = false;
    IParameterUtility* utility = new BareEditableUtility(&destroyed);
    utility->Destroy();   // through the base: EditableParameterUtility's override
    EXPECT_TRUE(destroyed);

    // Must be reset, or the true left by the first object would satisfy the second check without
    // any destructor running.
    destroyed = false;
    EditableParameterUtility* editable = new BareEditableUtility(&destroyed);
    // The qualified name switches off virtual dispatch, so the base's own body runs instead of the
    // override. The derived destructor is still reached because the destructor is virtual.
    editable->IParameterUtility::Destroy();   // the base's own Destroy frees the same way
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace Zel::test
