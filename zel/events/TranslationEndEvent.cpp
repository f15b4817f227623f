/*
 * Implements an event whose one piece of data, a time stamp, sits in a Record behind m_d, while
 * its text is fetched from the provider the caller passes in.
 */
#include "zel/events/TranslationEndEvent.h"

#include "zel/events/internal/EventRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

TranslationEndEvent::TranslationEndEvent() = default;
TranslationEndEvent::TranslationEndEvent(const TranslationEndEvent& other) = default;
TranslationEndEvent::TranslationEndEvent(TranslationEndEvent&& other) noexcept = default;
TranslationEndEvent& TranslationEndEvent::operator=(const TranslationEndEvent& other) = default;
TranslationEndEvent& TranslationEndEvent::operator=(TranslationEndEvent&& other) noexcept = default;
TranslationEndEvent::~TranslationEndEvent() = default;

Event* TranslationEndEvent::Clone() const
{
    return new TranslationEndEvent(*this);
}

UTF16String TranslationEndEvent::Message(IMessageProvider* provider) const
{
    // Without a provider the result is an empty string, not a failure.
    return provider ? provider->Message(this) : UTF16String();
}

Event::EventSeverityEnum TranslationEndEvent::EventSeverity() const
{
    return kEventSeverity_Information;
}

IsValueSpecifiedEnum TranslationEndEvent::EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const
{
    return Event::EventLog(pairs, provider);
}

const Time& TranslationEndEvent::TimeStamp() const
{
    // The reference points into the record behind m_d, so copy the Time if it has to outlive this
    // event.
    return m_d->m_timeStamp;
}

}  // namespace Zel
