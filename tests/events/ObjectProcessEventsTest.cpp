// The object-process events: their fields and times, the severities that
// some of them derive or keep apart from the base's, their own texts, and
// GeneralWarningEvent's member-by-member copies and moves.
#include <memory>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "tests/events/EventTestSupport.h"
#include "tests/support/RecordingMessageProvider.h"
#include "zel/events/internal/EventRecords.h"
#include "zel/events/Events.h"

namespace Zel::test {
namespace {

using internal::EventRecordAccess;

// Builds events, fills them, then clones, copies or moves them and compares what comes out with
// literal values. Fill and ExpectFilled work as a pair on the same four base values and leave the
// severity out, so a test that cares about severity sets and checks it itself. Where the public
// getters can't tell the base's stored value from a subclass's, or a moved-from event from a live
// one, EventRecordAccess looks at the records directly. The tests share no events, so their order
// doesn't matter. Properties of the types themselves are checked here at compile time.
static_assert(!std::is_default_constructible_v<ObjectProcessEvent>, "made only by subclasses");
// The trait asks from outside the class, so a protected copy constructor counts as absent just as
// a deleted one would.
static_assert(!std::is_copy_constructible_v<KirmConversionEvent>, "copied only through Clone");
static_assert(!std::is_copy_constructible_v<StitchEvent>, "copied only through Clone");
static_assert(std::is_copy_constructible_v<GeneralWarningEvent> && std::is_copy_assignable_v<GeneralWarningEvent>);
// noexcept moves matter to containers: a growing std::vector moves its elements only if that can't
// throw, and otherwise copies them.
static_assert(std::is_nothrow_move_constructible_v<GeneralWarningEvent>);
static_assert(std::is_nothrow_move_assignable_v<GeneralWarningEvent>);
// The operand of decltype is never evaluated, so no event is cloned or leaked here. The narrowed
// return type is what lets later tests put a clone straight into a unique_ptr of the subclass
// without a cast.
static_assert(std::is_same_v<decltype(FilterEvent().Clone()), FilterEvent*>);
static_assert(std::is_same_v<decltype(ConfigurationEvent().Clone()), ConfigurationEvent*>);

// Must differ from 0, the reporter of a default event, or a lost reporter would go unnoticed.
constexpr auto kRole = static_cast<ComponentRoleEnum>(0x7ffffff3);

// An object-process event of a plug-in that adds nothing: it inherits the
// base's Clone, which yields a plain ObjectProcessEvent.
class PlainProcessEvent : public ObjectProcessEvent {};

// Sets each base field except the severity, which some subclasses derive or keep themselves. The
// two times lie 42 seconds apart, so a copy that swapped or merged them would fail in
// ExpectFilled.
void Fill(ObjectProcessEvent& event)
{
    event.SetObjectId("part-17");
    event.SetReporter(kRole);
    event.SetStartTime(MakeTime(10, 0, 0));
    event.SetEndTime(MakeTime(10, 0, 42));
}

// The literals repeat those in Fill, and both must change together. Times are compared as text:
// MakeTime(10, 0, 42) has to print as 10:00:42 on the fixed date that MakeTime supplies.
void ExpectFilled(const ObjectProcessEvent& event)
{
    EXPECT_EQ(U8(event.ObjectId()), "part-17");
    EXPECT_EQ(event.Reporter(), kRole);
    EXPECT_EQ(U8(event.StartTime().ToString()), "2024-Mar-05 10:00:00");
    EXPECT_EQ(U8(event.EndTime().ToString()), "2024-Mar-05 10:00:42");
}

TEST(ObjectProcessEvent, DefaultsAndSetters)
{
    PlainProcessEvent event;
    EXPECT_EQ(event.Reporter(), 0);
    EXPECT_EQ(event.EventSeverity(), Event::kEventSeverity_Information);
    EXPECT_EQ(U8(event.ObjectId()), "");
    EXPECT_TRUE(event.StartTime() == Time());
    EXPECT_TRUE(event.EndTime() == Time());

    Fill(event);
    event.SetEventSeverity(Event::kEventSeverity_Verbose);
    ExpectFilled(event);
    EXPECT_EQ(event.EventSeverity(), Event::kEventSeverity_Verbose);

    // The times are copies: changing what was passed in changes nothing.
    Time start = MakeTime(1, 2, 3);
    event.SetStartTime(start);
    start = MakeTime(4, 5, 6);
    EXPECT_EQ(U8(event.StartTime().ToString()), "2024-Mar-05 01:02:03");

    RecordingMessageProvider provider;
    // The provider is passed only to show that it isn't asked: the empty text is the event's own
    // answer.
    EXPECT_EQ(U16(event.Message(&provider)), u"");
    EXPECT_TRUE(provider.Calls().empty());
}

TEST(ObjectProcessEvent, CloneOfTheBaseCarriesEveryBaseField)
{
    PlainProcessEvent event;
    Fill(event);
    event.SetEventSeverity(Event::kEventSeverity_Error);
    // Clone returns a new object that the caller must delete, hence the unique_ptr around each
    // clone.
    const std::unique_ptr<Event> clone(event.Clone());
    EXPECT_EQ(TypeOf(*clone), typeid(ObjectProcessEvent));
    // Casting to a reference throws std::bad_cast if the clone has another type, so the test fails
    // instead of reading the wrong object.
    const auto& cloned = dynamic_cast<const ObjectProcessEvent&>(*clone);
    ExpectFilled(cloned);
    EXPECT_EQ(cloned.EventSeverity(), Event::kEventSeverity_Error);

    NameValuePairSetW pairs;
    // A null provider still yields a pair: the name is built from the class, and the value is the
    // empty text.
    EXPECT_EQ(clone->EventLog(pairs, nullptr), kIsValueSpecified_Yes);
    EXPECT_EQ(PairAt(pairs, 0), (Pair{u"class Zel::ObjectProcessEvent", u""}));
}

TEST(ObjectProcessEvent, EverySubclassCloneCarriesTheBaseFields)
{
    KirmConversionEvent kirm;
    FilterEvent filter;
    StitchEvent stitch;
    GeneralWarningEvent warning(kComponentRole_Unspecified, u"w");
    ConfigurationEvent configuration;
    // The list type is spelled out because pointers to five different classes give the compiler no
    // common element type to deduce.
    for (ObjectProcessEvent* event : std::initializer_list<ObjectProcessEvent*>{&kirm, &filter, &stitch, &warning,
                                                                                &configuration}) {
        Fill(*event);
        const std::unique_ptr<Event> clone(event->Clone());
        // A subclass that forgot to override Clone would be caught here: its clone would be a
        // plain ObjectProcessEvent, as happens with PlainProcessEvent.
        EXPECT_EQ(TypeOf(*clone), TypeOf(*event));
        ExpectFilled(dynamic_cast<const ObjectProcessEvent&>(*clone));
    }
}

TEST(StitchEvent, SeverityFollowsTheResultAlone)
{
    // Result 4 maps to Warning and 5 to 7 map to Error. The other values tried, including -1, 8
    // and 9 at the edges, come out as Information.
    const struct {
        int result;
        Event::EventSeverityEnum severity;
    } cases[] = {
        {0, Event::kEventSeverity_Information}, {1, Event::kEventSeverity_Information},
        {2, Event::kEventSeverity_Information}, {3, Event::kEventSeverity_Information},
        {4, Event::kEventSeverity_Warning},     {5, Event::kEventSeverity_Error},
        {6, Event::kEventSeverity_Error},       {7, Event::kEventSeverity_Error},
        {8, Event::kEventSeverity_Information}, {9, Event::kEventSeverity_Information},
        {-1, Event::kEventSeverity_Information},
    };
    for (const auto& c : cases) {
        StitchEvent event;
        event.SetStitchResult(static_cast<StitchEvent::StitchResultEnum>(c.result));
        event.SetEventSeverity(Event::kEventSeverity_Exception);   // the base field, ignored
        EXPECT_EQ(event.StitchResult(), c.result);
        EXPECT_EQ(event.EventSeverity(), c.severity) << "result " << c.result;
        // The clone needs only the result to give the right severity, because the severity is
        // worked out from it again. Reading it through Event also shows that the getter is
        // virtual.
        const std::unique_ptr<Event> clone(event.Clone());
        EXPECT_EQ(dynamic_cast<const StitchEvent&>(*clone).StitchResult(), c.result);
        EXPECT_EQ(clone->EventSeverity(), c.severity) << "result " << c.result;
    }
    EXPECT_EQ(StitchEvent().StitchResult(), StitchEvent::kStitchResult_Unspecified);
}

TEST(StitchEvent, ProtectedEventLogIsReachedThroughEvent)
{
    RecordingMessageProvider provider;
    provider.SetAnswer("StitchEvent", u"partly stitched");
    StitchEvent event;
    event.SetStitchResult(StitchEvent::kStitchResult_Warning);
    // Access is checked against the static type, so the call compiles through Event although
    // StitchEvent's own override is protected. Virtual dispatch still runs that override.
    const Event& asEvent = event;
    NameValuePairSetW pairs;
    EXPECT_EQ(asEvent.EventLog(pairs, &provider), kIsValueSpecified_Yes);
    EXPECT_EQ(PairAt(pairs, 0), (Pair{u"class Zel::StitchEvent", u"partly stitched"}));
    // Fatal on purpose: with no recorded call, the index in the next line would be out of range.
    ASSERT_EQ(provider.Calls().size(), 1u);
    // The provider is handed the very event that was logged, not a copy of it.
    EXPECT_EQ(provider.Calls()[0].object, &event);
}

TEST(KirmConversionEvent, KeepsItsOwnSeverityApartFromTheBase)
{
    KirmConversionEvent event;
    EXPECT_EQ(event.EventSeverity(), Event::kEventSeverity_Information);
    // Called on the subclass, this sets the subclass's own severity. The value differs from the
    // one given to the base below, so each read shows which of the two it came from.
    event.SetEventSeverity(Event::kEventSeverity_Error);

    // The base's setter, through the base, changes only the base field.
    ObjectProcessEvent& base = event;
    base.SetEventSeverity(Event::kEventSeverity_Verbose);
    EXPECT_EQ(event.EventSeverity(), Event::kEventSeverity_Error);
    EXPECT_EQ(base.EventSeverity(), Event::kEventSeverity_Error);
    // Both getters above answer Error, because reading is virtual even though the base's setter
    // isn't. The Verbose in the base can therefore be seen only in its record.
    EXPECT_EQ(EventRecordAccess::Of<ObjectProcessEvent>(event).m_eventSeverity, Event::kEventSeverity_Verbose);

    // A clone must carry both severities: Error as its own and Verbose in the base record.
    const std::unique_ptr<Event> clone(event.Clone());
    EXPECT_EQ(clone->EventSeverity(), Event::kEventSeverity_Error);
    EXPECT_EQ(EventRecordAccess::Of<ObjectProcessEvent>(dynamic_cast<const KirmConversionEvent&>(*clone))
                  .m_eventSeverity,
              Event::kEventSeverity_Verbose);
}

TEST(KirmConversionEvent, OwnsACopyOfItsMessageList)
{
    GeomProcessMessageSet messages;
    messages.Add(GeomProcessMessage(GeomProcessMessage::kSeverity_Warning, GeomProcessMessage::kMessageType_General,
                                    "face-3"));
    KirmConversionEvent event;
    EXPECT_TRUE(event.KirmErrorList().IsEmpty());
    event.SetKirmErrorList(messages);
    // Emptying the caller's list would empty the event's too if the event only referred to it.
    messages.Clear();
    ASSERT_EQ(event.KirmErrorList().Size(), 1u);
    EXPECT_EQ(U8(event.KirmErrorList()[0].DataId()), "face-3");

    const std::unique_ptr<Event> clone(event.Clone());
    const auto& cloned = dynamic_cast<const KirmConversionEvent&>(*clone);
    ASSERT_EQ(cloned.KirmErrorList().Size(), 1u);
    // Different addresses show that the clone stores its own messages and doesn't share those of
    // the original.
    EXPECT_NE(&cloned.KirmErrorList()[0], &event.KirmErrorList()[0]);
    EXPECT_EQ(cloned.KirmErrorList()[0].ErrSeverity(), GeomProcessMessage::kSeverity_Warning);
}

TEST(FilterAndConfigurationEvents, WordTheirOwnTexts)
{
    RecordingMessageProvider provider;
    FilterEvent filter;
    EXPECT_FALSE(filter.InvisibleObjectsFilteredInProducer());
    EXPECT_EQ(U16(filter.Message(&provider)), u"Invisible objects are filtered in the producer: No.");
    filter.SetInvisibleObjectsFilteredInProducer(true);
    EXPECT_TRUE(filter.InvisibleObjectsFilteredInProducer());
    EXPECT_EQ(U16(filter.Message(nullptr)), u"Invisible objects are filtered in the producer: Yes.");
    EXPECT_TRUE(std::unique_ptr<FilterEvent>(filter.Clone())->InvisibleObjectsFilteredInProducer());

    ConfigurationEvent configuration;
    // Empty names are put in as they are, which leaves two spaces in a row where each name would
    // stand.
    EXPECT_EQ(U16(configuration.Message(nullptr)), u"Configuration  in file:  is out of date and needs update");
    configuration.SetConfigName(u"A");
    configuration.SetFileName(u"B");
    EXPECT_EQ(U16(configuration.ConfigName()), u"A");
    EXPECT_EQ(U16(configuration.FileName()), u"B");
    EXPECT_EQ(U16(configuration.Message(&provider)), u"Configuration A in file: B is out of date and needs update");
    const std::unique_ptr<ConfigurationEvent> clone(configuration.Clone());
    EXPECT_EQ(U16(clone->Message(nullptr)), u"Configuration A in file: B is out of date and needs update");

    // The provider was offered for both kinds of event and never asked, which is why a null one
    // gives the same wording.
    EXPECT_TRUE(provider.Calls().empty());
}

TEST(FilterAndConfigurationEvents, CopiesAndMoves)
{
    ConfigurationEvent source;
    Fill(source);
    source.SetConfigName(u"A");
    ConfigurationEvent copy(source);
    ExpectFilled(copy);
    EXPECT_EQ(U16(copy.ConfigName()), u"A");
    // Changing the copy must not reach the source, so the two can't share a record.
    copy.SetConfigName(u"changed");
    EXPECT_EQ(U16(source.ConfigName()), u"A");

    ConfigurationEvent moved(std::move(source));
    ExpectFilled(moved);
    // Each class level holds a record of its own, and a move has to take both. The source's
    // getters aren't called until the assignment below has given it records again.
    EXPECT_FALSE(EventRecordAccess::HasRecord<ConfigurationEvent>(source));
    EXPECT_FALSE(EventRecordAccess::HasRecord<ObjectProcessEvent>(source));
    source = moved;
    EXPECT_EQ(U16(source.ConfigName()), u"A");

    FilterEvent filter;
    filter.SetInvisibleObjectsFilteredInProducer(true);
    FilterEvent target;
    target = filter;
    EXPECT_TRUE(target.InvisibleObjectsFilteredInProducer());
    // Going through a reference keeps compilers from warning about a plain self-assignment. An
    // assignment that dropped the old record before copying would lose the flag here.
    FilterEvent& alias = target;
    target = alias;
    EXPECT_TRUE(target.InvisibleObjectsFilteredInProducer());
}

TEST(GeneralWarningEvent, TextConstructorMakesAWarningOfTheReporter)
{
    const GeneralWarningEvent byDefault;
    EXPECT_EQ(byDefault.EventSeverity(), Event::kEventSeverity_Information);
    EXPECT_EQ(byDefault.Reporter(), 0);
    EXPECT_EQ(U16(byDefault.Message(nullptr)), u"");

    RecordingMessageProvider provider;
    // The last character lies outside the 16-bit range and takes two UTF-16 units, so a text cut
    // or counted by characters would not compare equal.
    const GeneralWarningEvent warning(kRole, u"id not unique \U0001F600");
    EXPECT_EQ(warning.EventSeverity(), Event::kEventSeverity_Warning);
    EXPECT_EQ(warning.Reporter(), kRole);
    EXPECT_EQ(U16(warning.Message(&provider)), u"id not unique \U0001F600");
    EXPECT_TRUE(provider.Calls().empty());

    const std::unique_ptr<Event> clone(warning.Clone());
    EXPECT_EQ(TypeOf(*clone), typeid(GeneralWarningEvent));
    EXPECT_EQ(U16(clone->Message(nullptr)), u"id not unique \U0001F600");
    EXPECT_EQ(clone->EventSeverity(), Event::kEventSeverity_Warning);
}

// Member by member: every base field (role, severity, object id, times) and
// the text travel together; the source of a copy is untouched, the source
// of a move is left without its record.
TEST(GeneralWarningEvent, CopiesAndMovesGoMemberByMember)
{
    GeneralWarningEvent source(kRole, u"curve flattened");
    // Fill leaves the severity alone, so the Warning checked below is still the one the text
    // constructor set.
    Fill(source);
    const auto expectSame = [](const GeneralWarningEvent& e) {
        ExpectFilled(e);
        EXPECT_EQ(e.EventSeverity(), Event::kEventSeverity_Warning);
        EXPECT_EQ(U16(e.Message(nullptr)), u"curve flattened");
    };

    const GeneralWarningEvent copy(source);
    expectSame(copy);
    expectSame(source);

    GeneralWarningEvent assigned;
    assigned = source;
    expectSame(assigned);
    // Besides testing independence, the new id makes this event differ from source, so the
    // self-assignments below are checked against a value found nowhere else.
    assigned.SetObjectId("other");
    EXPECT_EQ(U8(source.ObjectId()), "part-17");

    GeneralWarningEvent& alias = assigned;
    assigned = alias;
    EXPECT_EQ(U8(assigned.ObjectId()), "other");
    // Self-move must keep every value. This is stricter than what standard library types promise,
    // which is only a valid state.
    assigned = std::move(alias);
    EXPECT_EQ(U8(assigned.ObjectId()), "other");
    EXPECT_EQ(U16(assigned.Message(nullptr)), u"curve flattened");

    GeneralWarningEvent moved(std::move(source));
    expectSame(moved);
    EXPECT_FALSE(EventRecordAccess::HasRecord<ObjectProcessEvent>(source));

    GeneralWarningEvent moveAssigned;
    moveAssigned = std::move(moved);
    expectSame(moveAssigned);
    EXPECT_FALSE(EventRecordAccess::HasRecord<ObjectProcessEvent>(moved));

    // Moved-from events may be assigned to again.
    source = moveAssigned;
    expectSame(source);
    // By now source has been emptied by a move, refilled by assignment and is emptied again, while
    // moved gets its record back the same way.
    moved = std::move(source);
    expectSame(moved);
}

}  // namespace
}  // namespace Zel::test
