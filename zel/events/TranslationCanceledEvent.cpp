/*
 * Implements an event with no state of its own: copying, moving and destruction are the defaulted
 * ones, the severity is fixed at information, and logging goes straight to the Event base.
 */
#include "zel/events/TranslationCanceledEvent.h"

namespace Zel {

TranslationCanceledEvent::TranslationCanceledEvent() = default;
TranslationCanceledEvent::TranslationCanceledEvent(const TranslationCanceledEvent& other) = default;
TranslationCanceledEvent::TranslationCanceledEvent(TranslationCanceledEvent&& other) noexcept = default;
TranslationCanceledEvent& TranslationCanceledEvent::operator=(const TranslationCanceledEvent& other) = default;
TranslationCanceledEvent& TranslationCanceledEvent::operator=(TranslationCanceledEvent&& other) noexcept = default;
TranslationCanceledEvent::~TranslationCanceledEvent() = default;

Event* TranslationCanceledEvent::Clone() const
{
    // Copying through this class's own constructor keeps the dynamic type. The pointer comes from
    // new and is not kept here, so the caller has to release it.
    return new TranslationCanceledEvent(*this);
}

// A cancellation has no text, whoever asks.
UTF16String TranslationCanceledEvent::Message(IMessageProvider* /*provider*/) const
{
    return UTF16String();
}

Event::EventSeverityEnum TranslationCanceledEvent::EventSeverity() const
{
    return kEventSeverity_Information;
}

IsValueSpecifiedEnum TranslationCanceledEvent::EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const
{
    return Event::EventLog(pairs, provider);
}

}  // namespace Zel
