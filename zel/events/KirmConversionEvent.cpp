/*
 * Carries the kernel's messages about one object and a severity of its own, both in the record
 * behind m_d, while the remaining fields live in ObjectProcessEvent. The setters overwrite the
 * record, the getters read it, and Message leaves the wording to the provider.
 */
#include "zel/events/KirmConversionEvent.h"

#include "zel/events/internal/EventRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

KirmConversionEvent::KirmConversionEvent() = default;
KirmConversionEvent::KirmConversionEvent(const KirmConversionEvent& other) = default;
KirmConversionEvent::KirmConversionEvent(KirmConversionEvent&& other) noexcept = default;
KirmConversionEvent& KirmConversionEvent::operator=(const KirmConversionEvent& other) = default;
KirmConversionEvent& KirmConversionEvent::operator=(KirmConversionEvent&& other) noexcept = default;
KirmConversionEvent::~KirmConversionEvent() = default;

Event* KirmConversionEvent::Clone() const
{
    return new KirmConversionEvent(*this);
}

UTF16String KirmConversionEvent::Message(IMessageProvider* provider) const
{
    return provider ? provider->Message(this) : UTF16String();
}

Event::EventSeverityEnum KirmConversionEvent::EventSeverity() const
{
    return m_d->m_eventSeverity;
}

IsValueSpecifiedEnum KirmConversionEvent::EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const
{
    // The qualified name calls Event's version directly, without virtual dispatch, and bypasses
    // any override in ObjectProcessEvent.
    return Event::EventLog(pairs, provider);
}

const GeomProcessMessageSet& KirmConversionEvent::KirmErrorList() const
{
    // A reference into the record: a later SetKirmErrorList changes what the caller sees through
    // it.
    return m_d->m_kirmErrorList;
}

void KirmConversionEvent::SetKirmErrorList(const GeomProcessMessageSet& messages)
{
    m_d->m_kirmErrorList = messages;
}

void KirmConversionEvent::SetEventSeverity(EventSeverityEnum severity)
{
    m_d->m_eventSeverity = severity;
}

}  // namespace Zel
