/*
 * Implements an event that holds only a time stamp, in a Record behind m_d, and leaves its text to
 * the caller's provider and its logging to the Event base.
 */
#include "zel/events/TranslationStartEvent.h"

#include "zel/events/internal/EventRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

TranslationStartEvent::TranslationStartEvent() = default;
TranslationStartEvent::TranslationStartEvent(const TranslationStartEvent& other) = default;
TranslationStartEvent::TranslationStartEvent(TranslationStartEvent&& other) noexcept = default;
TranslationStartEvent& TranslationStartEvent::operator=(const TranslationStartEvent& other) = default;
TranslationStartEvent& TranslationStartEvent::operator=(TranslationStartEvent&& other) noexcept = default;
TranslationStartEvent::~TranslationStartEvent() = default;

Event* TranslationStartEvent::Clone() const
{
    // The copy constructor carries the stamp over, so the clock is not read again. The caller owns
    // the new object.
    return new TranslationStartEvent(*this);
}

UTF16String TranslationStartEvent::Message(IMessageProvider* provider) const
{
    // The provider is optional: null leads to an empty string.
    return provider ? provider->Message(this) : UTF16String();
}

Event::EventSeverityEnum TranslationStartEvent::EventSeverity() const
{
    return kEventSeverity_Information;
}

IsValueSpecifiedEnum TranslationStartEvent::EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const
{
    return Event::EventLog(pairs, provider);
}

const Time& TranslationStartEvent::TimeStamp() const
{
    // This refers to the stored stamp itself and must not be used once the event is gone.
    return m_d->m_timeStamp;
}

}  // namespace Zel
