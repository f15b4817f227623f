// Delivery through the listener manager beside a plain walk of the same
// listeners.
//
// Each case fires an object-process event (a general warning) or a progress
// event to 1 or 4 listeners that do almost nothing, from 1 or 8 threads at
// once through one manager. The baseline calls the same listeners, with the
// same severity test, from a std::vector and takes no lock; its ratio to the
// manager is the cost of the lock and the concurrent list. With 8 threads the
// items-per-second figure is the total throughput of all threads.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "zel/events/EventListenerManager.h"
#include "zel/events/GeneralWarningEvent.h"
#include "zel/events/ITranslationEventListener.h"
#include "zel/events/TranslationProgressEvent.h"

namespace {

using namespace Zel;

// Reads the event and nothing else: no shared state is written.
class IdleListener : public ITranslationEventListener {
public:
    void OnEvent(const WorkdataEvent* e) override { benchmark::DoNotOptimize(e); }
    void OnEvent(const TranslationEndEvent* e) override { benchmark::DoNotOptimize(e); }
    void OnEvent(const ObjectProcessEvent* e) override { benchmark::DoNotOptimize(e); }
    void OnEvent(const ExceptionEvent* e) override { benchmark::DoNotOptimize(e); }
    void OnEvent(const TranslationCanceledEvent* e) override { benchmark::DoNotOptimize(e); }
    TranslationProgressEvent::ProgressResponseEnum OnEvent(const TranslationProgressEvent* e) override
    {
        benchmark::DoNotOptimize(e);
        return TranslationProgressEvent::kProgressResponse_Continue;
    }
    void OnEvent(const TranslationStartEvent* e) override { benchmark::DoNotOptimize(e); }
};

constexpr int kMaxListeners = 4;

// One manager and one set of listeners shared by every thread of a case.
struct Fixture {
    Fixture()
    {
        for (int i = 0; i < kMaxListeners; ++i) {
            listeners.push_back(std::make_unique<IdleListener>());
        }
    }
    std::vector<std::unique_ptr<IdleListener>> listeners;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

std::unique_ptr<EventListenerManager>& SharedManager()
{
    static std::unique_ptr<EventListenerManager> manager;
    return manager;
}

std::vector<ITranslationEventListener*>& SharedPlainList()
{
    static std::vector<ITranslationEventListener*> list;
    return list;
}

void SetUp(const benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    SharedManager() = std::make_unique<EventListenerManager>();
    SharedPlainList().clear();
    for (int i = 0; i < count; ++i) {
        SharedManager()->AddTranslationEventListener(Shared().listeners[i].get());
        SharedPlainList().push_back(Shared().listeners[i].get());
    }
}

void TearDown(const benchmark::State&)
{
    SharedManager().reset();
    SharedPlainList().clear();
}

template <class EventType>
void PlainWalk(const std::vector<ITranslationEventListener*>& list, const EventType* event)
{
    for (ITranslationEventListener* listener : list) {
        if (SeverityPassesListenType(event->EventSeverity(), listener->ListenEventSeverity())) {
            benchmark::DoNotOptimize(listener->OnEvent(event));
        }
    }
}

template <class EventType>
void PlainWalkVoid(const std::vector<ITranslationEventListener*>& list, const EventType* event)
{
    for (ITranslationEventListener* listener : list) {
        if (SeverityPassesListenType(event->EventSeverity(), listener->ListenEventSeverity())) {
            listener->OnEvent(event);
        }
    }
}

void BM_Baseline_ObjectEvent(benchmark::State& state)
{
    const GeneralWarningEvent event(kComponentRole_Unspecified, u"gap");
    const auto& list = SharedPlainList();
    for (auto _ : state) {
        PlainWalkVoid(list, static_cast<const ObjectProcessEvent*>(&event));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Manager_ObjectEvent(benchmark::State& state)
{
    const GeneralWarningEvent event(kComponentRole_Unspecified, u"gap");
    const EventListenerManager& manager = *SharedManager();
    for (auto _ : state) {
        manager.FireEvent(static_cast<const ObjectProcessEvent*>(&event));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Baseline_ProgressEvent(benchmark::State& state)
{
    const TranslationProgressEvent event(40, "faces");
    const auto& list = SharedPlainList();
    for (auto _ : state) {
        PlainWalk(list, &event);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Manager_ProgressEvent(benchmark::State& state)
{
    const TranslationProgressEvent event(40, "faces");
    const EventListenerManager& manager = *SharedManager();
    for (auto _ : state) {
        manager.FireEvent(&event);
    }
    state.SetItemsProcessed(state.iterations());
}

#define ZEL_LISTENER_CASES(bm) \
    BENCHMARK(bm)->Setup(SetUp)->Teardown(TearDown)->Arg(1)->Arg(4)->Threads(1)->Threads(8)->UseRealTime()

ZEL_LISTENER_CASES(BM_Baseline_ObjectEvent);
ZEL_LISTENER_CASES(BM_Manager_ObjectEvent);
ZEL_LISTENER_CASES(BM_Baseline_ProgressEvent);
ZEL_LISTENER_CASES(BM_Manager_ProgressEvent);

}  // namespace
