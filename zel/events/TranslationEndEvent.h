// The event that a translation fires when it ends.
//
//   TranslationEndEvent ended;               // stamped with the local time now
//   manager.FireEvent(&ended);
//   ended.TimeStamp();                        // the moment it was made
//
// The stamp is read from the clock once, when the event is made; copies and
// clones keep it. Its text comes from the message provider.
#pragma once

#include "zel/core/ImplPtr.h"
#include "zel/core/Time.h"
#include "zel/events/Event.h"

namespace Zel {

class ZEL_API TranslationEndEvent : public Event {
public:
    TranslationEndEvent();
    TranslationEndEvent(const TranslationEndEvent& other);
    TranslationEndEvent(TranslationEndEvent&& other) noexcept;
    TranslationEndEvent& operator=(const TranslationEndEvent& other);
    TranslationEndEvent& operator=(TranslationEndEvent&& other) noexcept;
    ~TranslationEndEvent() override;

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
