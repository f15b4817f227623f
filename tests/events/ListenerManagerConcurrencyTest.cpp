#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "RecordingListener.h"
#include "zel/events/EventHistoryListener.h"
#include "zel/events/EventListenerManager.h"
#include "zel/events/GeneralWarningEvent.h"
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
    for (int t = 0; t < kFiringThreads; ++t) {
        threads.emplace_back([&manager, &running, t] {
            TranslationStartEvent start;
            GeneralWarningEvent warning(kComponentRole_Unspecified, u"gap");   // severity 2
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

}  // namespace
}  // namespace Zel
