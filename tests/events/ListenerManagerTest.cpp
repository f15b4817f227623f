/*
 * Checks how EventListenerManager passes events to registered listeners and what
 * EventHistoryListener keeps of them. The tests set up stub listeners through public fields (mask,
 * answer, exception), add them to a manager, fire events, and compare call counts or a Journal
 * that the listeners share, which shows the order of calls. A cancel is remembered by the manager
 * after the exception has been thrown, and later progress events then vanish without an error.
 * That is why several tests prove delivery by a count and not by the absence of an exception.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordingListener.h"
#include "zel/events/CancellationException.h"
#include "zel/events/EventHistoryListener.h"
#include "zel/events/EventListenerManager.h"
#include "zel/events/ExceptionEvent.h"
#include "zel/events/GeneralException.h"
#include "zel/events/GeneralWarningEvent.h"
#include "zel/events/TranslationCanceledEvent.h"
#include "zel/events/TranslationEndEvent.h"
#include "zel/events/TranslationProgressEvent.h"
#include "zel/events/TranslationStartEvent.h"
#include "zel/events/WorkdataEvent.h"

namespace Zel {
namespace {

using test::Journal;
using test::RecordingListener;
using Failure = RecordingListener::Failure;
using Listen = ITranslationEventListener::ListenTypeEnum;

Event::EventSeverityEnum Severity(int32_t value)
{
    return static_cast<Event::EventSeverityEnum>(value);
}

GeneralWarningEvent EventOfSeverity(int32_t severity)
{
    GeneralWarningEvent event;
    event.SetEventSeverity(Severity(severity));
    return event;
}

// An event whose severity cannot be told.
class FailingSeverityEvent : public ObjectProcessEvent {
public:
    // Throws std::runtime_error where a failing mask is expected to give GeneralException, so a
    // test can tell which of the two calls let its exception out.
    EventSeverityEnum EventSeverity() const override { throw std::runtime_error("no severity"); }
};

// ---- The severity filter

struct MaskCase {
    int32_t mask;
    uint32_t passed;   // bit n: severity n passes
};

TEST(SeverityPassesListenTypeTest, EachMaskPassesItsFixedSetOfSeverities)
{
    // 1, 2, 4, 8 and 16 pass one severity each, while 7, 15 and 31 pass everything from 0 up to 2,
    // 3 and 4; 32 passes the same five as 31. Read as bits, 3 would pass severities 0 and 1, yet
    // its row expects nothing.
    const MaskCase cases[] = {
        {1, 0b00001},  {2, 0b00010},  {4, 0b00100}, {8, 0b01000}, {16, 0b10000},
        {7, 0b00111},  {15, 0b01111}, {31, 0b11111}, {32, 0b11111},
        // Not bit fields: combinations outside the table pass nothing.
        {0, 0},        {3, 0},        {5, 0},        {6, 0},        {24, 0},
        {33, 0},       {63, 0},       {-1, 0},       {INT32_MIN, 0},
    };
    for (const MaskCase& c : cases) {
        for (int32_t severity = -1; severity <= 5; ++severity) {
            // The range test must come first: it keeps severity -1 out of the shift, where a
            // negative count is undefined. For mask 4, passed is 0b00100, so severity 2 gives 1
            // and severity 3 gives 0.
            const bool expected = severity >= 0 && severity <= 4 && ((c.passed >> severity) & 1u) != 0;
            EXPECT_EQ(SeverityPassesListenType(Severity(severity), static_cast<Listen>(c.mask)), expected)
                << "mask " << c.mask << ", severity " << severity;
        }
    }
}

TEST(ListenerManagerTest, DeliveryFollowsTheListenersMasks)
{
    EventListenerManager manager;
    RecordingListener none3, none24, all31, all32, byDefault;
    none3.mask = static_cast<Listen>(3);
    none24.mask = static_cast<Listen>(24);
    all31.mask = static_cast<Listen>(31);
    all32.mask = static_cast<Listen>(32);
    for (RecordingListener* l : {&none3, &none24, &all31, &all32, &byDefault}) {
        manager.AddTranslationEventListener(l);
    }
    for (int32_t severity = 0; severity <= 5; ++severity) {
        const GeneralWarningEvent event = EventOfSeverity(severity);
        manager.FireEvent(&event);
    }
    EXPECT_EQ(none3.Count(), 0);
    EXPECT_EQ(none24.Count(), 0);
    EXPECT_EQ(all31.Count(), 5);   // 0 to 4; severity 5 passes no mask
    EXPECT_EQ(all32.Count(), 5);
    EXPECT_EQ(byDefault.Count(), 4);   // 0 to 3, not 4
}

TEST(ListenerManagerTest, TheDefaultMaskIs15)
{
    // The qualified call goes past any override in RecordingListener to the interface's own
    // implementation, so the check reads the inherited default and not the stub's mask field.
    class Minimal : public RecordingListener {
    public:
        ListenTypeEnum ListenEventSeverity() const override { return ITranslationEventListener::ListenEventSeverity(); }
    } minimal;
    EXPECT_EQ(minimal.ListenEventSeverity(), 15);
    EXPECT_EQ(EventHistoryListener().ListenEventSeverity(), 15);
}

// ---- Delivery

TEST(ListenerManagerTest, AManagerWithoutListenersDeliversNothingAndDoesNotCancel)
{
    EventListenerManager manager;
    TranslationProgressEvent progress(10, "reading");
    TranslationStartEvent start;
    EXPECT_NO_THROW(manager.FireEvent(&progress));
    EXPECT_NO_THROW(manager.FireEvent(&start));
    // A bare nullptr would fit several FireEvent overloads, so the cast picks one. With no
    // listener present, a null event must simply return.
    manager.FireEvent(static_cast<const TranslationStartEvent*>(nullptr));
    manager.FireEvent(static_cast<const TranslationProgressEvent*>(nullptr));
}

TEST(ListenerManagerTest, EveryEventKindReachesItsOverload)
{
    EventListenerManager manager;
    Journal journal;
    RecordingListener listener("A", &journal);
    manager.AddTranslationEventListener(&listener);

    ProducerWorkdata workdata;
    TranslationEndEvent end;
    GeneralWarningEvent warning(kComponentRole_Unspecified, u"odd face");
    ExceptionEvent exception;
    TranslationCanceledEvent canceled;
    TranslationProgressEvent progress;
    TranslationStartEvent start;
    // The static type of the argument picks the FireEvent overload, so the events are separate
    // variables and not a list of base pointers. The warning is journalled as "object".
    manager.FireEvent(&workdata);
    manager.FireEvent(&end);
    manager.FireEvent(&warning);
    manager.FireEvent(&exception);
    manager.FireEvent(&canceled);
    manager.FireEvent(&progress);
    manager.FireEvent(&start);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"A:workdata", "A:end", "A:object", "A:exception",
                                                            "A:canceled", "A:progress", "A:start"}));
}

TEST(ListenerManagerTest, AListenerAddedTwiceHearsTwiceAndOneRemovalRemovesBoth)
{
    EventListenerManager manager;
    Journal journal;
    RecordingListener a("A", &journal), b("B", &journal), stranger("S", &journal);
    manager.AddTranslationEventListener(&a);
    manager.AddTranslationEventListener(&b);
    manager.AddTranslationEventListener(&a);
    manager.AddTranslationEventListener(nullptr);   // ignored
    TranslationStartEvent start;
    manager.FireEvent(&start);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"A:start", "B:start", "A:start"}));

    manager.RemoveTranslationEventListener(&stranger);   // never added: nothing changes
    manager.RemoveTranslationEventListener(nullptr);
    journal.Clear();
    manager.FireEvent(&start);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"A:start", "B:start", "A:start"}));

    // One call takes out both of A's entries and leaves B alone, so a caller need not know how
    // often it added a listener.
    manager.RemoveTranslationEventListener(&a);
    journal.Clear();
    manager.FireEvent(&start);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"B:start"}));

    // Removal keeps the order of the others, and the removed listener can come back.
    manager.AddTranslationEventListener(&a);
    journal.Clear();
    manager.FireEvent(&start);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"B:start", "A:start"}));
}

TEST(ListenerManagerTest, TheCancelingListenerStopsProgressForGoodButNotOtherEvents)
{
    EventListenerManager manager;
    Journal journal;
    RecordingListener a("A", &journal), b("B", &journal), c("C", &journal);
    b.response = TranslationProgressEvent::kProgressResponse_Cancel;
    manager.AddTranslationEventListener(&a);
    manager.AddTranslationEventListener(&b);
    manager.AddTranslationEventListener(&c);

    TranslationProgressEvent progress(50, "half");
    // B sits in the middle so that the journal shows both sides of the cancel: A was called before
    // it, and C was not called after it.
    EXPECT_THROW(manager.FireEvent(&progress), CancellationException);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"A:progress", "B:progress"}));

    journal.Clear();
    // B goes back to Continue so that the silence that follows can only come from the cancel the
    // manager remembers, not from B's answer.
    b.response = TranslationProgressEvent::kProgressResponse_Continue;
    EXPECT_NO_THROW(manager.FireEvent(&progress));   // dropped silently
    EXPECT_TRUE(journal.Entries().empty());

    TranslationStartEvent start;
    TranslationEndEvent end;
    manager.FireEvent(&start);
    manager.FireEvent(&end);
    EXPECT_EQ(journal.Entries(),
              (std::vector<std::string>{"A:start", "B:start", "C:start", "A:end", "B:end", "C:end"}));
}

TEST(ListenerManagerTest, OnlyResponseOneCancels)
{
    EventListenerManager manager;
    RecordingListener odd, after;
    // A manager that compared the answer with Continue, instead of with Cancel, would throw here.
    odd.response = static_cast<TranslationProgressEvent::ProgressResponseEnum>(2);
    manager.AddTranslationEventListener(&odd);
    manager.AddTranslationEventListener(&after);
    TranslationProgressEvent progress;
    EXPECT_NO_THROW(manager.FireEvent(&progress));
    // The second firing shows that no cancel was remembered: a cancelled manager would drop the
    // event and leave after at 1.
    EXPECT_NO_THROW(manager.FireEvent(&progress));
    EXPECT_EQ(after.Count(), 2);
}

TEST(ListenerManagerTest, CancellationThrownFromProgressCancelsLikeTheResponse)
{
    EventListenerManager manager;
    RecordingListener thrower, after;
    thrower.failure = Failure::kCancellation;
    manager.AddTranslationEventListener(&thrower);
    manager.AddTranslationEventListener(&after);
    TranslationProgressEvent progress;
    EXPECT_THROW(manager.FireEvent(&progress), CancellationException);
    EXPECT_NO_THROW(manager.FireEvent(&progress));
    // The stub counts a call before it throws, hence 1 and not 0. The second progress event
    // reached neither listener, or thrower would stand at 2.
    EXPECT_EQ(thrower.Count(), 1);
    EXPECT_EQ(after.Count(), 0);
}

TEST(ListenerManagerTest, ExceptionsFromOnEventAreDroppedAndDeliveryGoesOn)
{
    for (Failure failure : {Failure::kGeneralException, Failure::kStdException, Failure::kInt, Failure::kCancellation}) {
        EventListenerManager manager;
        RecordingListener failing, after;
        failing.failure = failure;
        manager.AddTranslationEventListener(&failing);
        manager.AddTranslationEventListener(&after);

        TranslationStartEvent start;
        TranslationEndEvent end;   // CancellationException from an end event cancels nothing
        EXPECT_NO_THROW(manager.FireEvent(&start));
        EXPECT_NO_THROW(manager.FireEvent(&end));
        EXPECT_EQ(after.Count(), 2);

        // A CancellationException thrown from a progress event would cancel the manager and spoil
        // the check below, so that kind skips this step.
        if (failure != Failure::kCancellation) {
            TranslationProgressEvent progress;
            EXPECT_NO_THROW(manager.FireEvent(&progress));
            EXPECT_EQ(after.Count(), 3);
        }
        failing.failure = Failure::kNone;
        TranslationProgressEvent progress;
        EXPECT_NO_THROW(manager.FireEvent(&progress));   // not cancelled
        // A cancelled manager would also pass the check above, since it drops progress without
        // throwing; this count is the proof. Start and end make 2, the failing progress event adds
        // 1 where it was fired, and the last one adds 1 more: 3 for cancellation, 4 otherwise.
        EXPECT_EQ(failing.Count(), failure == Failure::kCancellation ? 3 : 4);
    }
}

TEST(ListenerManagerTest, ExceptionsFromTheMaskOrTheSeverityReachTheCaller)
{
    EventListenerManager manager;
    RecordingListener first, failingMask, last;
    failingMask.failMask = true;
    manager.AddTranslationEventListener(&first);
    manager.AddTranslationEventListener(&failingMask);
    manager.AddTranslationEventListener(&last);

    TranslationStartEvent start;
    TranslationProgressEvent progress;
    EXPECT_THROW(manager.FireEvent(&start), GeneralException);
    EXPECT_THROW(manager.FireEvent(&progress), GeneralException);
    // Masks are asked as the walk reaches each listener, not all beforehand: first got both events
    // before failingMask threw, and last, behind it, got none.
    EXPECT_EQ(first.Count(), 2);
    EXPECT_EQ(last.Count(), 0);

    const FailingSeverityEvent unknown;
    EXPECT_THROW(manager.FireEvent(&unknown), std::runtime_error);
    // Still 2: the severity is read before the first listener is called, so a failure there
    // delivers to nobody.
    EXPECT_EQ(first.Count(), 2);

    // The lock was released on the way out: removal does not wait for ever.
    manager.RemoveTranslationEventListener(&failingMask);
    manager.FireEvent(&start);
    EXPECT_EQ(last.Count(), 1);
    EXPECT_NO_THROW(manager.FireEvent(&progress));   // a failure is not a cancel
}

TEST(ListenerManagerTest, FiringACanceledEventDoesNotCancel)
{
    EventListenerManager manager;
    RecordingListener listener;
    manager.AddTranslationEventListener(&listener);
    TranslationCanceledEvent canceled;
    TranslationProgressEvent progress;
    manager.FireEvent(&canceled);
    EXPECT_NO_THROW(manager.FireEvent(&progress));
    // The second call is the progress event. Without this count a manager that had cancelled
    // itself would pass, as it drops progress without throwing.
    EXPECT_EQ(listener.Count(), 2);
}

// A listener that reports into the manager that is delivering to it.
using EndRelay = test::RelayListener<TranslationStartEvent, TranslationEndEvent>;

TEST(ListenerManagerTest, AListenerMayFireIntoTheManagerDeliveringToIt)
{
    EventListenerManager manager;
    // The relay answers a start event by firing an end event into the same manager. A delivery
    // lock that its own thread could not take again would make this test hang instead of fail.
    EndRelay relay(manager);
    manager.AddTranslationEventListener(&relay);
    TranslationStartEvent start;
    manager.FireEvent(&start);
    EXPECT_EQ(relay.Count(), 2);
}

// Removes the given listeners (itself among them, perhaps) when it hears the
// trigger event, from within that delivery.
class Remover : public RecordingListener {
public:
    Remover(EventListenerManager& manager, std::string name, Journal* journal)
        : RecordingListener(std::move(name), journal), m_manager(manager)
    {
    }
    void OnEvent(const TranslationStartEvent* event) override
    {
        // Recorded before removing, so that the journal holds this call even when the listener
        // takes itself out.
        RecordingListener::OnEvent(event);
        if (onStart) {
            RemoveTargets();
        }
    }
    void OnEvent(const TranslationEndEvent* event) override
    {
        RecordingListener::OnEvent(event);
        if (!onStart) {
            RemoveTargets();
        }
    }
    using RecordingListener::OnEvent;

    // Picks the trigger: a start event when true, an end event when false. The other kind is
    // recorded but removes nothing.
    bool onStart = true;
    // Not owned. A target may already be gone from the manager, because removing an unknown
    // listener changes nothing.
    std::vector<ITranslationEventListener*> targets;

private:
    void RemoveTargets()
    {
        // Runs inside the manager's own walk. When this listener is itself a target, the loop can
        // still go on afterwards: the manager forgets the pointer but does not delete the object
        // that holds targets.
        for (ITranslationEventListener* target : targets) {
            m_manager.RemoveTranslationEventListener(target);
        }
    }
    EventListenerManager& m_manager;
};

TEST(ListenerManagerTest, ARemovalFromWithinADeliveryReturnsAndTakesEffectAtOnce)
{
    EventListenerManager manager;
    Journal journal;
    Remover r(manager, "R", &journal);
    RecordingListener a("A", &journal), v("V", &journal), b("B", &journal);
    r.targets = {&r, &v};
    // The element type is spelled out because Remover* and RecordingListener* differ, and a bare
    // braced list would give no common type to deduce. R is added twice so that its second entry
    // still lies ahead of the walk when it removes itself.
    for (ITranslationEventListener* l : std::initializer_list<ITranslationEventListener*>{&r, &a, &v, &r, &b}) {
        manager.AddTranslationEventListener(l);
    }
    TranslationStartEvent start;
    TranslationEndEvent end;
    // The rest of the walk skips what was removed: V and R's second entry.
    manager.FireEvent(&start);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"R:start", "A:start", "B:start"}));
    journal.Clear();
    manager.FireEvent(&end);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"A:end", "B:end"}));

    // An ordinary removal and later adds keep the order of the others.
    manager.RemoveTranslationEventListener(&a);
    manager.AddTranslationEventListener(&v);
    manager.AddTranslationEventListener(&r);
    journal.Clear();
    // An end event and not a start event: R still has onStart set and would remove itself and V
    // again on a start. The list is now B, V, R.
    manager.FireEvent(&end);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"B:end", "V:end", "R:end"}));
}

TEST(ListenerManagerTest, ARemovalFromWithinANestedDeliveryReachesTheOuterWalk)
{
    EventListenerManager manager;
    Journal journal;
    RecordingListener a("A", &journal);
    EndRelay relay(manager, "F", &journal);
    Remover r(manager, "R", &journal);
    // R acts on the end event, so its removal runs two deliveries deep: the start walk calls the
    // relay, the relay fires the end event, and R is reached in that inner walk.
    r.onStart = false;
    r.targets = {&a, &r};
    manager.AddTranslationEventListener(&a);
    manager.AddTranslationEventListener(&relay);
    manager.AddTranslationEventListener(&r);
    TranslationStartEvent start;
    manager.FireEvent(&start);
    // R removes A and itself while hearing the nested end event: the outer
    // start walk, which has passed A already, does not call R any more.
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"A:start", "F:start", "A:end", "F:end", "R:end"}));
    journal.Clear();
    manager.FireEvent(&start);
    EXPECT_EQ(journal.Entries(), (std::vector<std::string>{"F:start", "F:end"}));
}

TEST(ListenerManagerTest, TheManagerDeletesNoListener)
{
    // Owned here. If the manager deleted it too, the read after the inner block and the
    // unique_ptr's own delete would both touch freed memory.
    auto history = std::make_unique<EventHistoryListener>();
    {
        EventListenerManager manager;
        manager.AddTranslationEventListener(history.get());
        TranslationStartEvent start;
        manager.FireEvent(&start);
    }
    EXPECT_EQ(history->EventsCount(), 1u);   // still alive and readable
}

// ---- The event history

TEST(EventHistoryListenerTest, KeepsClonesThatOutliveTheFiredEvent)
{
    EventListenerManager manager;
    EventHistoryListener history;
    manager.AddTranslationEventListener(&history);
    {
        auto progress = std::make_unique<TranslationProgressEvent>(-5, "faces");
        manager.FireEvent(progress.get());
        // Compared while the fired event is still alive, so a reused address cannot blur the
        // result.
        EXPECT_NE(history.EventAt(0), progress.get());
    }
    ASSERT_EQ(history.EventsCount(), 1u);
    // The copy must keep its dynamic type; a sliced base object would make this cast null.
    const auto* kept = dynamic_cast<const TranslationProgressEvent*>(history.EventAt(0));
    ASSERT_NE(kept, nullptr);
    // -5 comes back unchanged: the percentage is not clamped to 0 to 100 on the way.
    EXPECT_EQ(kept->Percentage(), -5);
    EXPECT_EQ(kept->Description(), "faces");
    EXPECT_THROW(history.EventAt(1), std::out_of_range);
}

TEST(EventHistoryListenerTest, KeepsEveryKindInOrderOfArrivalAndAnswersGoOn)
{
    EventHistoryListener history;
    history.SetListenEventSeverity(ITranslationEventListener::kListenType_All);
    EXPECT_EQ(history.ListenEventSeverity(), 32);

    ProcessorWorkdata workdata;
    TranslationStartEvent start;
    TranslationProgressEvent progress;
    TranslationCanceledEvent canceled;
    GeneralWarningEvent warning(kComponentRole_Unspecified, u"gap");
    // Called directly, without a manager, so no mask filters here and the storing is tested by
    // itself.
    history.OnEvent(&workdata);
    history.OnEvent(&start);
    EXPECT_EQ(history.OnEvent(&progress), TranslationProgressEvent::kProgressResponse_Continue);
    history.OnEvent(&canceled);
    history.OnEvent(&warning);
    history.OnEvent(static_cast<const TranslationEndEvent*>(nullptr));   // nothing to keep

    // Six calls but five clones: the null event left no gap, so positions 0 to 4 follow the order
    // of the other calls.
    ASSERT_EQ(history.EventsCount(), 5u);
    EXPECT_NE(dynamic_cast<ProcessorWorkdata*>(history.EventAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<TranslationStartEvent*>(history.EventAt(1)), nullptr);
    EXPECT_NE(dynamic_cast<TranslationProgressEvent*>(history.EventAt(2)), nullptr);
    EXPECT_NE(dynamic_cast<TranslationCanceledEvent*>(history.EventAt(3)), nullptr);
    auto* keptWarning = dynamic_cast<GeneralWarningEvent*>(history.EventAt(4));
    ASSERT_NE(keptWarning, nullptr);
    EXPECT_EQ(keptWarning->Message(nullptr), u"gap");
}

TEST(EventHistoryListenerTest, ANewMaskTakesEffectWithTheNextDelivery)
{
    EventListenerManager manager;
    EventHistoryListener history;
    manager.AddTranslationEventListener(&history);
    const GeneralWarningEvent verbose = EventOfSeverity(4);
    manager.FireEvent(&verbose);
    EXPECT_EQ(history.EventsCount(), 0u);
    history.SetListenEventSeverity(ITranslationEventListener::kListenType_Severity4);
    manager.FireEvent(&verbose);
    // 1 and not 2: the event refused under the default mask, which leaves out severity 4, is not
    // made up for when the mask changes.
    EXPECT_EQ(history.EventsCount(), 1u);
}

}  // namespace
}  // namespace Zel
