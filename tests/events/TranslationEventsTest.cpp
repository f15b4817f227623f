// The events that describe a translation as a whole: their data, the clock
// reading of start and end events, the exception clone that an exception
// event owns, and copies and moves of each.
#include <memory>
#include <ctime>
#include <mutex>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "tests/events/EventTestSupport.h"
#include "tests/support/RecordingMessageProvider.h"
#include "zel/events/internal/EventRecords.h"
#include "zel/events/Events.h"
#include "zel/events/Exceptions.h"

namespace Zel::test {
namespace {

using internal::EventRecordAccess;

// Checked at compile time: an event is destroyed through an Event pointer, as the clones below
// are, so the base needs a virtual destructor. The moves must be noexcept because std::vector,
// when it grows, copies copyable elements whose move may throw.
static_assert(std::is_abstract_v<Event>);
static_assert(std::has_virtual_destructor_v<Event>);
static_assert(std::is_nothrow_move_constructible_v<TranslationStartEvent>);
static_assert(std::is_nothrow_move_assignable_v<ExceptionEvent>);
static_assert(std::is_nothrow_move_assignable_v<TranslationProgressEvent>);

// Turns a Time into whole seconds so that two readings can be compared with ordinary operators.
// mktime reads the fields as local time, in line with CurrentLocalTime.
std::time_t Seconds(const Time& time)
{
    // mktime takes a non-const pointer and normalizes the fields it is given, so it works on a
    // local copy.
    std::tm fields = time.Value();
    return std::mktime(&fields);
}

TEST(TranslationStartAndEndEvents, StampTheMomentOfMaking)
{
    // The two outer readings bracket both constructions. The bounds are inclusive because all four
    // readings may fall in the same second.
    const std::time_t before = Seconds(Time::CurrentLocalTime());
    const TranslationStartEvent start;
    const TranslationEndEvent end;
    const std::time_t after = Seconds(Time::CurrentLocalTime());

    // Whole seconds: each stamp is one of the readings around it.
    EXPECT_GE(Seconds(start.TimeStamp()), before);
    EXPECT_LE(Seconds(start.TimeStamp()), after);
    EXPECT_GE(Seconds(end.TimeStamp()), before);
    EXPECT_LE(Seconds(end.TimeStamp()), after);
}

TEST(TranslationStartAndEndEvents, CopiesAndClonesKeepTheStampAndReadNoClock)
{
    // A stamp far from now: a copy that read the clock would differ.
    TranslationStartEvent start;
    // Writes the stamp straight into the record, since the constructor has already filled it from
    // the clock.
    EventRecordAccess::Of(start).m_timeStamp = MakeTime(7, 8, 9);
    TranslationEndEvent end;
    EventRecordAccess::Of(end).m_timeStamp = MakeTime(10, 11, 12);

    // Clone hands back an object that the caller must delete, hence the unique_ptr. The
    // dynamic_cast to a reference throws std::bad_cast if the clone has lost its concrete type,
    // which fails the test.
    const std::unique_ptr<Event> clone(start.Clone());
    EXPECT_EQ(U8(dynamic_cast<const TranslationStartEvent&>(*clone).TimeStamp().ToString()), "2024-Mar-05 07:08:09");
    EXPECT_EQ(U8(TranslationStartEvent(start).TimeStamp().ToString()), "2024-Mar-05 07:08:09");

    const std::unique_ptr<Event> endClone(end.Clone());
    EXPECT_EQ(U8(dynamic_cast<const TranslationEndEvent&>(*endClone).TimeStamp().ToString()), "2024-Mar-05 10:11:12");
    // This event gets a current stamp when it is made, so the check after the assignment shows
    // that the old stamp was replaced, not kept.
    TranslationEndEvent assigned;
    assigned = end;
    EXPECT_EQ(U8(assigned.TimeStamp().ToString()), "2024-Mar-05 10:11:12");
    TranslationEndEvent moved(std::move(assigned));
    EXPECT_EQ(U8(moved.TimeStamp().ToString()), "2024-Mar-05 10:11:12");
    // A move takes the record away and leaves the source with none. Here the source is only asked
    // whether it has a record; its stamp is not read.
    EXPECT_FALSE(EventRecordAccess::HasRecord(assigned));
}

TEST(TranslationProgressEvent, StoresWhatItIsGivenUnchanged)
{
    const TranslationProgressEvent byDefault;
    EXPECT_EQ(byDefault.Percentage(), 0);
    EXPECT_EQ(U8(byDefault.Description()), "");

    // The percentage is neither clamped to 0..100 nor rejected: -5 and, below, 1000 come back as
    // given.
    const TranslationProgressEvent negative(-5, "");
    EXPECT_EQ(negative.Percentage(), -5);
    EXPECT_EQ(U8(negative.Description()), "");

    // The escapes are the two UTF-8 bytes of one accented letter, so this also shows that
    // non-ASCII text passes through unchanged.
    const TranslationProgressEvent over(1000, "caf\xC3\xA9");
    EXPECT_EQ(over.Percentage(), 1000);
    EXPECT_EQ(U8(over.Description()), "caf\xC3\xA9");

    const std::unique_ptr<Event> clone(over.Clone());
    const auto& cloned = dynamic_cast<const TranslationProgressEvent&>(*clone);
    EXPECT_EQ(cloned.Percentage(), 1000);
    EXPECT_EQ(U8(cloned.Description()), "caf\xC3\xA9");
}

TEST(TranslationProgressEvent, CopiesMovesAndSelfAssignment)
{
    TranslationProgressEvent source(40, "faces");
    TranslationProgressEvent copy(source);
    EXPECT_EQ(copy.Percentage(), 40);

    TranslationProgressEvent target(1, "x");
    target = source;
    EXPECT_EQ(target.Percentage(), 40);
    EXPECT_EQ(U8(target.Description()), "faces");

    // Going through a reference makes the self-assignment less obvious to the compiler, which may
    // warn about a plain one.
    auto& alias = target;
    target = alias;
    EXPECT_EQ(target.Percentage(), 40);
    // A self-move must keep the contents. An assignment that dropped its own record before taking
    // the source's would lose the description here.
    target = std::move(alias);
    EXPECT_EQ(U8(target.Description()), "faces");

    TranslationProgressEvent moved(std::move(source));
    EXPECT_EQ(moved.Percentage(), 40);
    EXPECT_FALSE(EventRecordAccess::HasRecord(source));
    // A moved-from event may be assigned to again.
    source = copy;
    EXPECT_EQ(U8(source.Description()), "faces");
}

TEST(TranslationProgressEvent, EventLogAppendsOnePairAfterThoseThere)
{
    RecordingMessageProvider provider;
    provider.SetAnswer("TranslationProgressEvent", u"40 % done");
    const TranslationProgressEvent progress(40, "faces");

    NameValuePairSetW pairs;
    // The set starts with an unrelated pair and one that already has the event's own pair name.
    // EventLog must append a third pair, so names may repeat and the earlier value stays as it
    // was.
    pairs.Add(u"a", u"1");
    pairs.Add(u"class Zel::TranslationProgressEvent", u"earlier");
    EXPECT_EQ(progress.EventLog(pairs, &provider), kIsValueSpecified_Yes);
    ASSERT_EQ(pairs.Size(), 3u);
    EXPECT_EQ(PairAt(pairs, 1), (Pair{u"class Zel::TranslationProgressEvent", u"earlier"}));
    EXPECT_EQ(PairAt(pairs, 2), (Pair{u"class Zel::TranslationProgressEvent", u"40 % done"}));

    // Without a provider there is no text to store, yet the pair is still added with an empty
    // value and the call still reports success.
    NameValuePairSetW withoutProvider;
    EXPECT_EQ(progress.EventLog(withoutProvider, nullptr), kIsValueSpecified_Yes);
    EXPECT_EQ(PairAt(withoutProvider, 0), (Pair{u"class Zel::TranslationProgressEvent", u""}));
}

TEST(TranslationCanceledEvent, HasNoTextEvenWithAProvider)
{
    // The empty call list shows more than the empty text does: the event does not ask the provider
    // at all.
    RecordingMessageProvider provider;
    const TranslationCanceledEvent canceled;
    EXPECT_EQ(U16(canceled.Message(&provider)), u"");
    EXPECT_TRUE(provider.Calls().empty());
    EXPECT_EQ(canceled.EventSeverity(), Event::kEventSeverity_Information);
}

TEST(ExceptionEvent, HoldsAnOwnedCloneOfTheException)
{
    // The reporter is set besides the text so that the test can tell a full clone from one rebuilt
    // from the message alone.
    GeneralException error("wall 7 has no profile");
    error.SetReporter(static_cast<ComponentRoleEnum>(12));
    const ExceptionEvent event(ExceptionEvent::kEventType_FileError, error);

    const Exception* held = event.ExceptionObject();
    ASSERT_NE(held, nullptr);
    // A different address proves that the event holds its own object, so the caller's exception
    // may go out of scope first.
    EXPECT_NE(held, &error);
    const auto* general = dynamic_cast<const GeneralException*>(held);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(U8(general->ErrorStringDump()), "wall 7 has no profile");
    EXPECT_EQ(general->Reporter(), 12);
    EXPECT_EQ(event.EventSeverity(), Event::kEventSeverity_Exception);
    EXPECT_EQ(EventRecordAccess::Of(event).m_eventType, ExceptionEvent::kEventType_FileError);

    // The class of the exception survives: a FileException stays one.
    FileException fileError;
    fileError.SetErrorCode(FileException::kFileError_FileNotFound);
    const ExceptionEvent fileEvent(ExceptionEvent::kEventType_FileError, fileError);
    // Comparing type ids asks for the exact class, while a dynamic_cast would also accept a class
    // derived from it.
    EXPECT_EQ(TypeOf(*fileEvent.ExceptionObject()), typeid(FileException));

    // Types other than the library's own are stored as given.
    const ExceptionEvent hostType(static_cast<ExceptionEvent::EventTypeEnum>(9), error);
    EXPECT_EQ(EventRecordAccess::Of(hostType).m_eventType, 9);
}

TEST(ExceptionEvent, CopiesCloneTheExceptionAndMovesHandItOver)
{
    // A default-made event holds no exception, so ExceptionObject may return null and copying has
    // to cope with that.
    const ExceptionEvent empty;
    EXPECT_EQ(empty.ExceptionObject(), nullptr);
    const ExceptionEvent emptyCopy(empty);
    EXPECT_EQ(emptyCopy.ExceptionObject(), nullptr);

    // The temporary exception dies at the end of this statement. The later reads work because the
    // event cloned it.
    ExceptionEvent source(ExceptionEvent::kEventType_FileError, GeneralException("a"));
    const ExceptionEvent copy(source);
    ASSERT_NE(copy.ExceptionObject(), nullptr);
    EXPECT_NE(copy.ExceptionObject(), source.ExceptionObject());
    EXPECT_EQ(U8(dynamic_cast<const GeneralException&>(*copy.ExceptionObject()).ErrorStringDump()), "a");

    const std::unique_ptr<Event> clone(source.Clone());
    const auto& cloned = dynamic_cast<const ExceptionEvent&>(*clone);
    EXPECT_NE(cloned.ExceptionObject(), source.ExceptionObject());
    EXPECT_EQ(TypeOf(*cloned.ExceptionObject()), typeid(GeneralException));

    // Assigning replaces the held exception; an empty source leaves none.
    ExceptionEvent target(ExceptionEvent::kEventType_FileError, ObjectException());
    target = source;
    EXPECT_EQ(TypeOf(*target.ExceptionObject()), typeid(GeneralException));
    target = empty;
    EXPECT_EQ(target.ExceptionObject(), nullptr);

    // The address is kept to follow one exception through the rest of the test. It must survive
    // both self-assignments, so neither may re-clone or free what the event holds.
    const Exception* held = source.ExceptionObject();
    auto& alias = source;
    source = alias;
    EXPECT_EQ(source.ExceptionObject(), held);
    source = std::move(alias);
    EXPECT_EQ(source.ExceptionObject(), held);

    // The same address turns up first in moved and then in target, so a move hands the clone over
    // and makes no new one.
    ExceptionEvent moved(std::move(source));
    EXPECT_EQ(moved.ExceptionObject(), held);
    EXPECT_FALSE(EventRecordAccess::HasRecord(source));
    target = std::move(moved);
    EXPECT_EQ(target.ExceptionObject(), held);
}

TEST(ExceptionEvent, MessageGoesToTheProviderOverloadForTheEvent)
{
    RecordingMessageProvider provider;
    provider.SetAnswer("ExceptionEvent", u"file missing");
    const ExceptionEvent event(ExceptionEvent::kEventType_FileError, FileException());
    EXPECT_EQ(U16(event.Message(&provider)), u"file missing");
    ASSERT_EQ(provider.Calls().size(), 1u);
    // The recorded address is that of the event, not of the exception inside it, so the provider
    // can look at the whole event.
    EXPECT_EQ(provider.Calls()[0].object, &event);
    EXPECT_EQ(U16(event.Message(nullptr)), u"");
}

TEST(ExceptionEvent, CopiedRecordsHaveDataLocksOfTheirOwn)
{
    const ExceptionEvent source(ExceptionEvent::kEventType_FileError, GeneralException("a"));
    // boost::mutex is not recursive, so a copy that tried to take the source's lock on this thread
    // would hang here instead of failing a check.
    std::lock_guard<boost::mutex> held(EventRecordAccess::Of(source).mutex);
    // The source's lock is held; a copy made meanwhile gets a free one.
    const ExceptionEvent copy(source);
    EXPECT_TRUE(EventRecordAccess::Of(copy).mutex.try_lock());
    // Given back before the copy goes out of scope, as a mutex must not be destroyed while locked.
    EventRecordAccess::Of(copy).mutex.unlock();
}

}  // namespace
}  // namespace Zel::test
