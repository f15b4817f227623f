/*
 * Pairs an event type with an owned exception in a private record, which the constructor fills and
 * ExceptionObject lends out. The record has no setters here, so only assignment changes it later.
 * Text comes from the provider alone.
 */
#include "zel/events/ExceptionEvent.h"

#include "zel/events/internal/EventRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

ExceptionEvent::ExceptionEvent() = default;

ExceptionEvent::ExceptionEvent(EventTypeEnum type, const Exception& exception)
{
    m_d->m_eventType = type;
    // Clone is virtual, so a FileException passed as Exception& stays a FileException, with its
    // code and file name.
    m_d->m_exception.reset(exception.Clone());
}

// The record's copy clones the held exception; a copy assignment builds the
// new record before it drops the old one with its exception.
ExceptionEvent::ExceptionEvent(const ExceptionEvent& other) = default;
ExceptionEvent::ExceptionEvent(ExceptionEvent&& other) noexcept = default;
ExceptionEvent& ExceptionEvent::operator=(const ExceptionEvent& other) = default;
ExceptionEvent& ExceptionEvent::operator=(ExceptionEvent&& other) noexcept = default;
ExceptionEvent::~ExceptionEvent() = default;

Event* ExceptionEvent::Clone() const
{
    return new ExceptionEvent(*this);
}

UTF16String ExceptionEvent::Message(IMessageProvider* provider) const
{
    return provider ? provider->Message(this) : UTF16String();
}

Event::EventSeverityEnum ExceptionEvent::EventSeverity() const
{
    return kEventSeverity_Exception;
}

IsValueSpecifiedEnum ExceptionEvent::EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const
{
    // Forwards to the base unchanged, so nothing from the held exception is added to the pairs
    // here.
    return Event::EventLog(pairs, provider);
}

const Exception* ExceptionEvent::ExceptionObject() const
{
    return m_d->m_exception.get();
}

}  // namespace Zel
