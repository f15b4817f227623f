// A listener that keeps a copy of every event it is given, for hosts and tests
// that look at a translation's events afterwards.
//
//   EventHistoryListener history;
//   history.SetListenEventSeverity(ITranslationEventListener::kListenType_All);
//   events.AddTranslationEventListener(&history);
//   ...
//   for (size_t i = 0; i < history.EventsCount(); ++i) {
//       const Event* event = history.EventAt(i);   // owned by the history
//   }
//
// The history only grows: each delivered event adds one clone, and the clones
// are deleted with the listener. Deliveries from several threads at once are
// safe, and EventsCount and EventAt may run beside them; EventsCount counts
// only clones that are completely stored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/events/ITranslationEventListener.h"

namespace Zel {

class ZEL_API EventHistoryListener : public ITranslationEventListener {
public:
    // Mask 15 (severities 0 to 3), empty history.
    EventHistoryListener();
    EventHistoryListener(const EventHistoryListener&) = delete;
    EventHistoryListener& operator=(const EventHistoryListener&) = delete;
    ~EventHistoryListener() override;

    ListenTypeEnum ListenEventSeverity() const override;
    // Takes effect from the next delivery; safe beside running deliveries.
    void SetListenEventSeverity(ListenTypeEnum mask);

    void OnEvent(const WorkdataEvent* event) override;
    void OnEvent(const TranslationEndEvent* event) override;
    void OnEvent(const ObjectProcessEvent* event) override;
    void OnEvent(const ExceptionEvent* event) override;
    void OnEvent(const TranslationCanceledEvent* event) override;
    // Keeps the event and goes on.
    TranslationProgressEvent::ProgressResponseEnum OnEvent(const TranslationProgressEvent* event) override;
    void OnEvent(const TranslationStartEvent* event) override;

    uint64_t EventsCount() const;
    // The clone at `index`, in order of arrival; it lives as long as the
    // history. Throws std::out_of_range "invalid vector subscript" for an
    // index not below EventsCount().
    Event* EventAt(size_t index);

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
