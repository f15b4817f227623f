// The library's event manager: it delivers every fired event to the listeners
// that the host has registered, in the order in which they were added.
//
//   EventListenerManager events;
//   events.AddTranslationEventListener(&log);
//   producer.Read(&events);                        // fires into it
//   events.RemoveTranslationEventListener(&log);   // before `log` dies
//
// Delivery is synchronous, on the firing thread. Each listener is asked for
// its severity mask and the event for its severity; where the mask passes the
// severity, the listener's OnEvent overload for the event's class is called.
// An exception from OnEvent is dropped and the next listener still gets the
// event; an exception from ListenEventSeverity or EventSeverity leaves
// FireEvent at once.
//
// Progress events can cancel: a listener that answers the cancel response or
// throws CancellationException makes FireEvent throw CancellationException to
// the reporter, and from then on the manager delivers no progress event (every
// other event still goes out).
//
// Several threads may fire and add at once; neither waits for the other, and
// one listener may be called from several threads at the same time. A removal
// waits for running deliveries and adds, holds off new ones, and once it
// returns no delivery calls the removed listener. The manager never deletes a
// listener.
//
// A listener may fire into the manager that is delivering to it, and may
// remove listeners from it (itself included); it must not add listeners to
// it. Such a removal waits for the deliveries and adds of the other threads
// only, not for those of its own thread, and the promise above holds for
// every delivery, the one under way on the calling thread included: its walk
// skips the removed listener's remaining entries. Removals from within
// deliveries on several threads at once take turns. The places such a
// removal empties stay in the list, skipped by every delivery, until the
// next removal made outside a delivery.
//
// A listener of one manager may fire into another manager, while removals run
// on both: a delivery of the first waits at the second for a removal there,
// which waits for nothing of the first. Listeners that forward both ways (one
// of A fires into B, one of B into A) may hang while removals run on both
// managers at once: a delivery of A waits at B for B's removal, which waits
// for a delivery of B that waits at A for A's removal, which waits for the
// first delivery.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/events/EventManager.h"

namespace Zel {

class ITranslationEventListener;
class TranslationCanceledEvent;
class TranslationProgressEvent;

class ZEL_API EventListenerManager : public EventManager {
public:
    // No listeners, not cancelled.
    EventListenerManager();
    EventListenerManager(const EventListenerManager&) = delete;
    EventListenerManager& operator=(const EventListenerManager&) = delete;
    ~EventListenerManager() override;

    void FireEvent(const WorkdataEvent* event) const override;
    void FireEvent(const TranslationEndEvent* event) const override;
    void FireEvent(const ObjectProcessEvent* event) const override;
    void FireEvent(const ExceptionEvent* event) const override;
    void FireEvent(const TranslationStartEvent* event) const override;
    // An ordinary delivery: it does not cancel the manager.
    void FireEvent(const TranslationCanceledEvent* event) const;
    // Delivers nothing once the manager is cancelled. Throws
    // CancellationException when a listener cancels; the listeners after it
    // do not receive the event.
    void FireEvent(const TranslationProgressEvent* event) const;

    // Appends `listener` (again, if it is already there); null is ignored.
    void AddTranslationEventListener(ITranslationEventListener* const listener);
    // Removes every entry of `listener`, keeping the order of the others;
    // from within a delivery as well (see above).
    void RemoveTranslationEventListener(ITranslationEventListener* const listener);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
