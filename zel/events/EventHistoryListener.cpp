/*
 * Each OnEvent overload passes its event to Keep, which appends a clone to the record's history;
 * EventsCount and EventAt read that list back. The overloads do not look at the mask: it is only
 * reported through ListenEventSeverity for the delivering side to filter by, so an event passed
 * straight to OnEvent is kept whatever its severity.
 */
#include "zel/events/EventHistoryListener.h"

#include <atomic>
#include <memory>
#include <stdexcept>

#include "zel/events/ObjectProcessEvent.h"
#include "zel/events/internal/PublishedVector.h"
#include "zel/events/ExceptionEvent.h"
#include "zel/events/TranslationCanceledEvent.h"
#include "zel/events/TranslationEndEvent.h"
#include "zel/events/TranslationProgressEvent.h"
#include "zel/events/TranslationStartEvent.h"
#include "zel/events/WorkdataEvent.h"

namespace Zel {

struct EventHistoryListener::Record {
    // Read by deliveries on other threads while the owner may change it.
    std::atomic<ListenTypeEnum> mask{kListenType_Severities0To3};
    internal::PublishedVector<std::unique_ptr<Event>> history;

    // The event belongs to the caller, so a clone is stored, not the pointer. Null adds nothing
    // and leaves the count as it was.
    void Keep(const Event* event)
    {
        if (event != nullptr) {
            history.Append(std::unique_ptr<Event>(event->Clone()));
        }
    }
};

EventHistoryListener::EventHistoryListener() = default;

EventHistoryListener::~EventHistoryListener() = default;

ITranslationEventListener::ListenTypeEnum EventHistoryListener::ListenEventSeverity() const
{
    // Relaxed order is enough because no other data is published through the mask.
    return m_d->mask.load(std::memory_order_relaxed);
}

void EventHistoryListener::SetListenEventSeverity(ListenTypeEnum mask)
{
    m_d->mask.store(mask, std::memory_order_relaxed);
}

void EventHistoryListener::OnEvent(const WorkdataEvent* event)
{
    m_d->Keep(event);
}

void EventHistoryListener::OnEvent(const TranslationEndEvent* event)
{
    m_d->Keep(event);
}

void EventHistoryListener::OnEvent(const ObjectProcessEvent* event)
{
    m_d->Keep(event);
}

void EventHistoryListener::OnEvent(const ExceptionEvent* event)
{
    m_d->Keep(event);
}

void EventHistoryListener::OnEvent(const TranslationCanceledEvent* event)
{
    m_d->Keep(event);
}

TranslationProgressEvent::ProgressResponseEnum EventHistoryListener::OnEvent(const TranslationProgressEvent* event)
{
    m_d->Keep(event);
    return TranslationProgressEvent::kProgressResponse_Continue;
}

void EventHistoryListener::OnEvent(const TranslationStartEvent* event)
{
    m_d->Keep(event);
}

uint64_t EventHistoryListener::EventsCount() const
{
    return m_d->history.Size();
}

Event* EventHistoryListener::EventAt(size_t index)
{
    // With three events kept, index 2 passes and index 3 throws; on an empty history even 0
    // throws.
    if (index >= m_d->history.Size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return m_d->history[index].get();
}

}  // namespace Zel
