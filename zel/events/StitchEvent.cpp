/*
 * Adds a stitch result to the data of ObjectProcessEvent and derives the severity from it each
 * time it is asked for, so the two cannot disagree.
 */
#include "zel/events/StitchEvent.h"

#include "zel/events/internal/EventRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

StitchEvent::StitchEvent() = default;
StitchEvent::StitchEvent(const StitchEvent& other) = default;
StitchEvent::StitchEvent(StitchEvent&& other) noexcept = default;
StitchEvent& StitchEvent::operator=(const StitchEvent& other) = default;
StitchEvent& StitchEvent::operator=(StitchEvent&& other) noexcept = default;
StitchEvent::~StitchEvent() = default;

// Being a member, Clone can use the protected copy constructor that outside code cannot reach.
Event* StitchEvent::Clone() const
{
    return new StitchEvent(*this);
}

UTF16String StitchEvent::Message(IMessageProvider* provider) const
{
    return provider ? provider->Message(this) : UTF16String();
}

// Overrides the stored severity: after SetEventSeverity(kEventSeverity_Error) with result 4, this
// still returns a warning.
Event::EventSeverityEnum StitchEvent::EventSeverity() const
{
    switch (m_d->m_stitchResult) {
    case kStitchResult_Warning:
        return kEventSeverity_Warning;
    case kStitchResult_Error5:
    case kStitchResult_Error6:
    case kStitchResult_Error7:
        return kEventSeverity_Error;
    default:
        return kEventSeverity_Information;
    }
}

// Goes straight to Event's version, past the one in ObjectProcessEvent, which does the same.
IsValueSpecifiedEnum StitchEvent::EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const
{
    return Event::EventLog(pairs, provider);
}

StitchEvent::StitchResultEnum StitchEvent::StitchResult() const
{
    return m_d->m_stitchResult;
}

void StitchEvent::SetStitchResult(StitchResultEnum result)
{
    m_d->m_stitchResult = result;
}

}  // namespace Zel
