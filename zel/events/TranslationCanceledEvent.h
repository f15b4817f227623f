// The event that a translation fires when it has been cancelled.
//
// It carries no data and no text: Message is always empty and never asks the
// provider.
#pragma once

#include "zel/events/Event.h"

namespace Zel {

class ZEL_API TranslationCanceledEvent : public Event {
public:
    TranslationCanceledEvent();
    TranslationCanceledEvent(const TranslationCanceledEvent& other);
    TranslationCanceledEvent(TranslationCanceledEvent&& other) noexcept;
    TranslationCanceledEvent& operator=(const TranslationCanceledEvent& other);
    TranslationCanceledEvent& operator=(TranslationCanceledEvent&& other) noexcept;
    ~TranslationCanceledEvent() override;

    Event* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;
    EventSeverityEnum EventSeverity() const override;
    IsValueSpecifiedEnum EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const override;
};

}  // namespace Zel
