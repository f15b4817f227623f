// The event that a translation fires when it starts.
//
//   TranslationStartEvent started;           // stamped with the local time now
//   manager.FireEvent(&started);
//   started.TimeStamp();                      // the moment it was made
//
// The stamp is read from the clock once, when the event is made; copies and
// clones keep it. Its text comes from the message provider.
#pragma once

#include "zel/core/ImplPtr.h"
#include "zel/core/Time.h"
#include "zel/events/Event.h"

namespace Zel {

class ZEL_API TranslationStartEvent : public Event {
public:
    TranslationStartEvent();
    TranslationStartEvent(const TranslationStartEvent& other);
    TranslationStartEvent(TranslationStartEvent&& other) noexcept;
    TranslationStartEvent& operator=(const TranslationStartEvent& other);
    TranslationStartEvent& operator=(TranslationStartEvent&& other) noexcept;
    ~TranslationStartEvent() override;

    Event* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;
    EventSeverityEnum EventSeverity() const override;
    IsValueSpecifiedEnum EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const override;

    const Time& TimeStamp() const;

private:
    friend struct internal::EventRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
