#include "zel/events/EventListenerManager.h"

#include <atomic>
#include <cxxabi.h>

#include "zel/events/CancellationException.h"
#include "zel/events/ITranslationEventListener.h"
#include "zel/events/internal/ListenerListLock.h"
#include "zel/events/ObjectProcessEvent.h"
#include "zel/events/internal/PublishedVector.h"
#include "zel/events/internal/SeverityFilter.h"
#include "zel/events/ExceptionEvent.h"
#include "zel/events/TranslationCanceledEvent.h"
#include "zel/events/TranslationEndEvent.h"
#include "zel/events/TranslationProgressEvent.h"
#include "zel/events/TranslationStartEvent.h"
#include "zel/events/WorkdataEvent.h"

namespace Zel {

struct EventListenerManager::Record {
    internal::PublishedVector<ITranslationEventListener*> listeners;
    // Taken by the const deliveries.
    mutable internal::ListenerListLock lock;
    // Set from within the const progress delivery, on any firing thread.
    mutable std::atomic<bool> canceled{false};
};

namespace {

// Calls `deliver(listener)` for every listener whose mask passes the event's
// severity, on the entries that were completely stored when the walk began.
// Mask and severity are asked in that order, per listener; their exceptions
// leave the walk.
template <class EventType, class Deliver>
void WalkListeners(const internal::PublishedVector<ITranslationEventListener*>& listeners,
                   const EventType* event, Deliver&& deliver)
{
    const size_t count = listeners.Size();
    for (size_t i = 0; i < count; ++i) {
        ITranslationEventListener* const listener = listeners[i];
        if (listener == nullptr) {
            continue;   // the place of a listener removed from within a delivery
        }
        const ITranslationEventListener::ListenTypeEnum mask = listener->ListenEventSeverity();
        if (internal::Passes(event->EventSeverity(), mask)) {
            deliver(listener);
        }
    }
}

template <class EventType>
void Deliver(internal::ListenerListLock& lock,
             const internal::PublishedVector<ITranslationEventListener*>& listeners,
             const EventType* event)
{
    if (event == nullptr) {
        return;
    }
    internal::ListenerListLock::SharedHold hold(lock);
    WalkListeners(listeners, event, [event](ITranslationEventListener* listener) {
        try {
            listener->OnEvent(event);
        } catch (const abi::__forced_unwind&) {
            throw;   // thread cancellation must unwind
        } catch (...) {
            // A listener's failure is its own; the others still get the event.
        }
    });
}

}  // namespace

EventListenerManager::EventListenerManager() = default;

EventListenerManager::~EventListenerManager() = default;

void EventListenerManager::FireEvent(const WorkdataEvent* event) const
{
    Deliver(m_d->lock, m_d->listeners, event);
}

void EventListenerManager::FireEvent(const TranslationEndEvent* event) const
{
    Deliver(m_d->lock, m_d->listeners, event);
}

void EventListenerManager::FireEvent(const ObjectProcessEvent* event) const
{
    Deliver(m_d->lock, m_d->listeners, event);
}

void EventListenerManager::FireEvent(const ExceptionEvent* event) const
{
    Deliver(m_d->lock, m_d->listeners, event);
}

void EventListenerManager::FireEvent(const TranslationStartEvent* event) const
{
    Deliver(m_d->lock, m_d->listeners, event);
}

void EventListenerManager::FireEvent(const TranslationCanceledEvent* event) const
{
    Deliver(m_d->lock, m_d->listeners, event);
}

void EventListenerManager::FireEvent(const TranslationProgressEvent* event) const
{
    if (event == nullptr) {
        return;
    }
    const Record& record = *m_d;
    internal::ListenerListLock::SharedHold hold(record.lock);
    if (record.canceled.load()) {
        return;
    }
    WalkListeners(record.listeners, event, [event, &record](ITranslationEventListener* listener) {
        try {
            if (listener->OnEvent(event) == TranslationProgressEvent::kProgressResponse_Cancel) {
                // Cancelled from this moment: progress fired on other threads
                // while the exception unwinds is not delivered any more.
                record.canceled.store(true);
                throw CancellationException();
            }
        } catch (const CancellationException&) {
            record.canceled.store(true);
            throw;
        } catch (const abi::__forced_unwind&) {
            throw;
        } catch (...) {
        }
    });
}

void EventListenerManager::AddTranslationEventListener(ITranslationEventListener* const listener)
{
    if (listener == nullptr) {
        return;
    }
    internal::ListenerListLock::SharedHold hold(m_d->lock);
    m_d->listeners.Append(listener);
}

void EventListenerManager::RemoveTranslationEventListener(ITranslationEventListener* const listener)
{
    internal::ListenerListLock::ExclusiveHold hold(m_d->lock);
    // Removed from within a delivery on this thread, an entry leaves its
    // place empty: the walks this thread is in go on by index. An ordinary
    // removal closes such places again.
    const bool keepPlaces = hold.Nested();
    const size_t count = m_d->listeners.Size();
    internal::PublishedVector<ITranslationEventListener*>::Store kept;
    bool changed = false;
    for (size_t i = 0; i < count; ++i) {
        ITranslationEventListener* const entry = m_d->listeners[i];
        if (entry != listener && entry != nullptr) {
            kept.push_back(entry);
        } else if (keepPlaces) {
            changed = changed || entry != nullptr;
            kept.push_back(nullptr);
        } else {
            changed = true;
        }
    }
    if (changed) {
        m_d->listeners.ReplaceWith(std::move(kept));
    }
}

}  // namespace Zel
