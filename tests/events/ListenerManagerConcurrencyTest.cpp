#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "RecordingListener.h"
#include "zel/events/EventHistoryListener.h"
#include "zel/events/EventListenerManager.h"
#include "zel/events/GeneralWarningEvent.h"
#include "zel/events/internal/ListenerListLock.h"
#include "zel/events/TranslationProgressEvent.h"
#include "zel/events/TranslationStartEvent.h"

namespace Zel {
namespace {

constexpr int kFiringThreads = 8;
constexpr int kEventsPerThread = 3000;

// A history that also counts the deliveries it was given.
class CountingHistory : public EventHistoryListener {
public:
    void OnEvent(const TranslationStartEvent* event) override
    {
        given.fetch_add(1);
        EventHistoryListener::OnEvent(event);
    }
    void OnEvent(const ObjectProcessEvent* event) override
    {
        given.fetch_add(1);
        EventHistoryListener::OnEvent(event);
    }
    using EventHistoryListener::OnEvent;

    std::atomic<uint64_t> given{0};
};

// A listener that must hear nothing while it is not registered.
class GuardedListener : public test::RecordingListener {
public:
    void OnEvent(const TranslationStartEvent* event) override
    {
        if (!registered.load()) {
            lateDeliveries.fetch_add(1);
        }
        RecordingListener::OnEvent(event);
    }
    void OnEvent(const ObjectProcessEvent* event) override
    {
        if (!registered.load()) {
            lateDeliveries.fetch_add(1);
        }
        RecordingListener::OnEvent(event);
    }
    using RecordingListener::OnEvent;

    std::atomic<bool> registered{false};
    std::atomic<int> lateDeliveries{0};
};

// kFiringThreads threads that fire kEventsPerThread events each, start events
// and general warnings (severity 2) in turn, and count `running` down at the
// end.
void StartFiringThreads(std::vector<std::thread>& threads, const EventListenerManager& manager,
                        std::atomic<int>& running)
{
    for (int t = 0; t < kFiringThreads; ++t) {
        threads.emplace_back([&manager, &running, t] {
            const TranslationStartEvent start;
            const GeneralWarningEvent warning(kComponentRole_Unspecified, u"gap");
            for (int i = 0; i < kEventsPerThread; ++i) {
                if ((i + t) % 2 == 0) {
                    manager.FireEvent(&start);
                } else {
                    manager.FireEvent(&warning);
                }
            }
            running.fetch_sub(1);
        });
    }
}

TEST(ListenerManagerConcurrencyTest, FiringWhileListenersComeAndGo)
{
    EventListenerManager manager;
    EventHistoryListener permanent;
    permanent.SetListenEventSeverity(ITranslationEventListener::kListenType_All);
    CountingHistory churned;     // added and removed over and over
    CountingHistory remasked;    // its mask changes under the deliveries
    manager.AddTranslationEventListener(&permanent);
    manager.AddTranslationEventListener(&remasked);

    std::atomic<bool> firing{true};
    std::atomic<int> running{kFiringThreads};
    std::vector<std::thread> threads;
    StartFiringThreads(threads, manager, running);

    std::vector<GuardedListener> guarded(4);
    threads.emplace_back([&] {
        while (running.load() > 0) {
            for (GuardedListener& listener : guarded) {
                listener.registered.store(true);
                manager.AddTranslationEventListener(&listener);
                manager.AddTranslationEventListener(&listener);
            }
            manager.AddTranslationEventListener(&churned);
            std::this_thread::yield();
            for (GuardedListener& listener : guarded) {
                manager.RemoveTranslationEventListener(&listener);
                listener.registered.store(false);   // from here on it must hear nothing
            }
            manager.RemoveTranslationEventListener(&churned);
        }
        firing.store(false);
    });
    threads.emplace_back([&] {
        const ITranslationEventListener::ListenTypeEnum masks[] = {
            ITranslationEventListener::kListenType_Severity2, ITranslationEventListener::kListenType_Severity3,
            ITranslationEventListener::kListenType_All, static_cast<ITranslationEventListener::ListenTypeEnum>(0)};
        for (size_t i = 0; firing.load(); ++i) {
            remasked.SetListenEventSeverity(masks[i % 4]);
            // Read the history while it grows: every counted entry is whole.
            const uint64_t count = permanent.EventsCount();
            if (count > 0) {
                const Event::EventSeverityEnum severity = permanent.EventAt(count - 1)->EventSeverity();
                EXPECT_TRUE(severity == Event::kEventSeverity_Warning ||
                            severity == Event::kEventSeverity_Information);
            }
            std::this_thread::yield();
        }
    });
    for (std::thread& thread : threads) {
        thread.join();
    }

    EXPECT_EQ(permanent.EventsCount(), uint64_t{kFiringThreads} * kEventsPerThread);
    EXPECT_EQ(churned.EventsCount(), churned.given.load());
    EXPECT_EQ(remasked.EventsCount(), remasked.given.load());
    for (const GuardedListener& listener : guarded) {
        EXPECT_EQ(listener.lateDeliveries.load(), 0);
    }
}

// Answers the cancel response to exactly one delivery, the n-th, and counts
// the deliveries of each firing thread (the event's percentage names it).
class CancelAtListener : public test::RecordingListener {
public:
    explicit CancelAtListener(int n) : m_n(n) {}
    TranslationProgressEvent::ProgressResponseEnum OnEvent(const TranslationProgressEvent* event) override
    {
        perThread[event->Percentage()].fetch_add(1);
        return m_calls.fetch_add(1) + 1 == m_n ? TranslationProgressEvent::kProgressResponse_Cancel
                                               : TranslationProgressEvent::kProgressResponse_Continue;
    }
    using RecordingListener::OnEvent;

    std::array<std::atomic<int>, kFiringThreads> perThread{};

private:
    const int m_n;
    std::atomic<int> m_calls{0};
};

TEST(ListenerManagerConcurrencyTest, ACancelOnOneThreadStopsProgressOnAll)
{
    EventListenerManager manager;
    CancelAtListener canceller(1000);
    manager.AddTranslationEventListener(&canceller);
    std::atomic<int> cancellations{0};
    std::atomic<int> deliveredAfterCancel{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kFiringThreads; ++t) {
        threads.emplace_back([&, t] {
            TranslationProgressEvent progress(t, "step");
            for (int i = 0; i < 500; ++i) {
                // Once the cancel has reached its reporter, no progress event
                // that starts afterwards is delivered, on any thread.
                const bool cancelled = cancellations.load() > 0;
                const int before = canceller.perThread[t].load();
                try {
                    manager.FireEvent(&progress);
                } catch (const CancellationException&) {
                    cancellations.fetch_add(1);
                }
                if (cancelled && canceller.perThread[t].load() != before) {
                    deliveredAfterCancel.fetch_add(1);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(cancellations.load(), 1);
    EXPECT_EQ(deliveredAfterCancel.load(), 0);
}

// Listeners that fire into the delivering manager take its lock a second
// time; a removal waiting meanwhile must neither deadlock nor be passed.
TEST(ListenerManagerConcurrencyTest, NestedFiringBesideRemovals)
{
    class Relay : public test::RecordingListener {
    public:
        explicit Relay(const EventListenerManager& manager) : m_manager(manager) {}
        void OnEvent(const TranslationStartEvent* event) override
        {
            RecordingListener::OnEvent(event);
            const GeneralWarningEvent nested(kComponentRole_Unspecified, u"nested");
            m_manager.FireEvent(&nested);
        }
        using RecordingListener::OnEvent;

    private:
        const EventListenerManager& m_manager;
    };
    EventListenerManager manager;
    Relay relay(manager);
    EventHistoryListener history;
    manager.AddTranslationEventListener(&relay);
    manager.AddTranslationEventListener(&history);

    std::atomic<int> running{4};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            TranslationStartEvent start;
            for (int i = 0; i < 2000; ++i) {
                manager.FireEvent(&start);
            }
            running.fetch_sub(1);
        });
    }
    threads.emplace_back([&] {
        test::RecordingListener passing;
        while (running.load() > 0) {
            manager.AddTranslationEventListener(&passing);
            manager.RemoveTranslationEventListener(&passing);
        }
    });
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(relay.Count(), 4 * 2000 * 2);   // each start and each nested warning
    EXPECT_EQ(history.EventsCount(), uint64_t{4} * 2000 * 2);
}

// Removes itself from within the first delivery it hears while registered,
// and counts deliveries that reach it after such a removal has returned. It
// is out (0), in (1) or being removed (2); only the churning thread brings it
// back in.
class SelfRemover : public test::RecordingListener {
public:
    explicit SelfRemover(EventListenerManager& manager) : m_manager(manager) {}
    void OnEvent(const TranslationStartEvent* event) override
    {
        RecordingListener::OnEvent(event);
        Hear();
    }
    void OnEvent(const ObjectProcessEvent* event) override
    {
        RecordingListener::OnEvent(event);
        Hear();
    }
    using RecordingListener::OnEvent;

    std::atomic<int> state{0};
    std::atomic<int> removals{0};
    std::atomic<int> lateDeliveries{0};

private:
    void Hear()
    {
        int in = 1;
        if (state.compare_exchange_strong(in, 2)) {
            m_manager.RemoveTranslationEventListener(this);
            removals.fetch_add(1);
            state.store(0);
        } else if (in == 0) {
            lateDeliveries.fetch_add(1);
        }
    }
    EventListenerManager& m_manager;
};

// Fires a start event into its manager on every object event it hears, so
// that some removals run two deliveries deep.
using StartRelay = test::RelayListener<ObjectProcessEvent, TranslationStartEvent>;

// Listeners removing themselves on several firing threads at once, beside
// ordinary removals: nothing hangs, and once a removal has returned no
// delivery on any thread reaches the removed listener.
void RemoveFromWithinDeliveriesBesideOtherThreads()
{
    EventListenerManager manager;
    StartRelay relay(manager);
    EventHistoryListener permanent;
    manager.AddTranslationEventListener(&relay);
    manager.AddTranslationEventListener(&permanent);
    std::vector<std::unique_ptr<SelfRemover>> removers;
    for (int i = 0; i < 4; ++i) {
        removers.push_back(std::make_unique<SelfRemover>(manager));
    }

    std::atomic<int> running{kFiringThreads};
    std::vector<std::thread> threads;
    StartFiringThreads(threads, manager, running);
    threads.emplace_back([&] {   // brings the removed ones back
        while (running.load() > 0) {
            for (const std::unique_ptr<SelfRemover>& remover : removers) {
                if (remover->state.load() == 0) {
                    remover->state.store(1);
                    manager.AddTranslationEventListener(remover.get());
                }
            }
            std::this_thread::yield();
        }
    });
    GuardedListener guarded;
    threads.emplace_back([&] {   // ordinary removals meanwhile
        while (running.load() > 0) {
            guarded.registered.store(true);
            manager.AddTranslationEventListener(&guarded);
            std::this_thread::yield();
            manager.RemoveTranslationEventListener(&guarded);
            guarded.registered.store(false);
        }
    });
    for (std::thread& thread : threads) {
        thread.join();
    }

    // Each warning adds the relay's nested start.
    EXPECT_EQ(permanent.EventsCount(), uint64_t{kFiringThreads} * kEventsPerThread * 3 / 2);
    int removals = 0;
    for (const std::unique_ptr<SelfRemover>& remover : removers) {
        EXPECT_EQ(remover->lateDeliveries.load(), 0);
        removals += remover->removals.load();
    }
    EXPECT_GT(removals, 0);
    EXPECT_EQ(guarded.lateDeliveries.load(), 0);
}

TEST(ListenerManagerConcurrencyTest, RemovalsFromWithinDeliveriesBesideOtherThreads)
{
    RemoveFromWithinDeliveriesBesideOtherThreads();
}

// With every thread's own counter taken, the firing threads count on the
// shared one, where the holds of removing threads and running ones mix.
TEST(ListenerManagerConcurrencyTest, RemovalsFromWithinDeliveriesOnTheSharedCounter)
{
    EventListenerManager occupied;
    std::latch claimed(internal::ListenerListLock::kOwnCounters);
    std::latch done(1);
    std::vector<std::thread> occupiers;
    for (uint32_t i = 0; i < internal::ListenerListLock::kOwnCounters; ++i) {
        occupiers.emplace_back([&] {
            const TranslationStartEvent start;
            occupied.FireEvent(&start);   // claims a counter for the thread's life
            claimed.count_down();
            done.wait();
        });
    }
    claimed.wait();
    RemoveFromWithinDeliveriesBesideOtherThreads();
    done.count_down();
    for (std::thread& thread : occupiers) {
        thread.join();
    }
}

// A listener of one manager forwards every start event into a second one
// while listeners come and go on both.
TEST(ListenerManagerConcurrencyTest, ForwardingOneWayBesideRemovalsOnBothManagers)
{
    EventListenerManager first, second;
    test::RelayListener<TranslationStartEvent, TranslationStartEvent> forwarder(second);
    EventHistoryListener history;
    first.AddTranslationEventListener(&forwarder);
    second.AddTranslationEventListener(&history);

    constexpr int kIntoFirst = 4;
    constexpr int kIntoSecond = 2;
    std::atomic<int> running{kIntoFirst + kIntoSecond};
    std::vector<std::thread> threads;
    for (int t = 0; t < kIntoFirst + kIntoSecond; ++t) {
        threads.emplace_back([&, t] {
            const EventListenerManager& into = t < kIntoFirst ? first : second;
            TranslationStartEvent start;
            for (int i = 0; i < kEventsPerThread; ++i) {
                into.FireEvent(&start);
            }
            running.fetch_sub(1);
        });
    }
    for (EventListenerManager* manager : {&first, &second}) {
        threads.emplace_back([manager, &running] {
            test::RecordingListener passing;
            while (running.load() > 0) {
                manager->AddTranslationEventListener(&passing);
                manager->RemoveTranslationEventListener(&passing);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(forwarder.Count(), kIntoFirst * kEventsPerThread);
    EXPECT_EQ(history.EventsCount(), uint64_t{kIntoFirst + kIntoSecond} * kEventsPerThread);
}

}  // namespace
}  // namespace Zel
