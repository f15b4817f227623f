// The event by which a translation reports how far it has got.
//
//   TranslationProgressEvent progress(40, "writing faces");
//   manager.FireEvent(&progress);   // throws CancellationException when a
//                                   // listener answered kProgressResponse_Cancel
//
// The percentage and the description are stored as given: the percentage is
// neither range-checked nor clamped. Both are fixed when the event is made.
// Its text comes from the message provider.
#pragma once

#include <cstdint>

#include "zel/core/ImplPtr.h"
#include "zel/events/Event.h"

namespace Zel {

class ZEL_API TranslationProgressEvent : public Event {
public:
    // A listener's answer to a progress event.
    enum ProgressResponseEnum : int32_t {
        kProgressResponse_Continue = 0,
        kProgressResponse_Cancel = 1,
    };

    // Percentage 0, empty description.
    TranslationProgressEvent();
    TranslationProgressEvent(int32_t percentage, const UTF8String& description);
    TranslationProgressEvent(const TranslationProgressEvent& other);
    TranslationProgressEvent(TranslationProgressEvent&& other) noexcept;
    TranslationProgressEvent& operator=(const TranslationProgressEvent& other);
    TranslationProgressEvent& operator=(TranslationProgressEvent&& other) noexcept;
    ~TranslationProgressEvent() override;

    Event* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;
    EventSeverityEnum EventSeverity() const override;
    IsValueSpecifiedEnum EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const override;

    int32_t Percentage() const;
    UTF8String Description() const;

private:
    friend struct internal::EventRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
