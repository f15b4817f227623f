/*
 * Implements an event that keeps a percentage and a description in a Record behind m_d, filled by
 * the constructor and read back by two getters, while its text comes from the caller's provider.
 */
#include "zel/events/TranslationProgressEvent.h"

#include "zel/events/internal/EventRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

TranslationProgressEvent::TranslationProgressEvent() = default;

TranslationProgressEvent::TranslationProgressEvent(int32_t percentage, const UTF8String& description)
{
    // The record starts out with 0 and an empty description, and these two assignments replace
    // them. A percentage of 140 or -1 is kept as it is.
    m_d->m_percentage = percentage;
    m_d->m_description = description;
}

TranslationProgressEvent::TranslationProgressEvent(const TranslationProgressEvent& other) = default;
TranslationProgressEvent::TranslationProgressEvent(TranslationProgressEvent&& other) noexcept = default;
TranslationProgressEvent& TranslationProgressEvent::operator=(const TranslationProgressEvent& other) = default;
TranslationProgressEvent& TranslationProgressEvent::operator=(TranslationProgressEvent&& other) noexcept = default;
TranslationProgressEvent::~TranslationProgressEvent() = default;

Event* TranslationProgressEvent::Clone() const
{
    return new TranslationProgressEvent(*this);
}

UTF16String TranslationProgressEvent::Message(IMessageProvider* provider) const
{
    // A null provider gives an empty text; the description is not used in its place.
    return provider ? provider->Message(this) : UTF16String();
}

Event::EventSeverityEnum TranslationProgressEvent::EventSeverity() const
{
    return kEventSeverity_Information;
}

IsValueSpecifiedEnum TranslationProgressEvent::EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const
{
    return Event::EventLog(pairs, provider);
}

int32_t TranslationProgressEvent::Percentage() const
{
    return m_d->m_percentage;
}

UTF8String TranslationProgressEvent::Description() const
{
    return m_d->m_description;
}

}  // namespace Zel
