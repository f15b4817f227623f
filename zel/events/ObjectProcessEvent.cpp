/*
 * Stores what is common to the events about one object: its id, the two times, a severity and the
 * reporting role. The setters write straight to the record without checks, and the getters return
 * what was stored; a subclass may override the virtual ones.
 */
#include "zel/events/ObjectProcessEvent.h"

#include "zel/events/internal/EventRecords.h"

namespace Zel {

ObjectProcessEvent::ObjectProcessEvent() = default;
ObjectProcessEvent::ObjectProcessEvent(const ObjectProcessEvent& other) = default;
ObjectProcessEvent::ObjectProcessEvent(ObjectProcessEvent&& other) noexcept = default;
ObjectProcessEvent& ObjectProcessEvent::operator=(const ObjectProcessEvent& other) = default;
ObjectProcessEvent& ObjectProcessEvent::operator=(ObjectProcessEvent&& other) noexcept = default;
ObjectProcessEvent::~ObjectProcessEvent() = default;

// A subclass needs its own Clone, as StitchEvent has; with this one only the base part would be
// copied.
Event* ObjectProcessEvent::Clone() const
{
    return new ObjectProcessEvent(*this);
}

UTF16String ObjectProcessEvent::Message(IMessageProvider* /*provider*/) const
{
    return UTF16String();
}

Event::EventSeverityEnum ObjectProcessEvent::EventSeverity() const
{
    return m_d->m_eventSeverity;
}

// The qualified name calls the base version directly; an unqualified call would come back here
// without end.
IsValueSpecifiedEnum ObjectProcessEvent::EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const
{
    return Event::EventLog(pairs, provider);
}

ComponentRoleEnum ObjectProcessEvent::Reporter() const
{
    return m_d->m_role;
}

const UTF8String& ObjectProcessEvent::ObjectId() const
{
    return m_d->m_objectId;
}

void ObjectProcessEvent::SetObjectId(const UTF8String& objectId)
{
    m_d->m_objectId = objectId;
}

// Start and end are stored independently, and nothing here checks their order.
Time ObjectProcessEvent::StartTime() const
{
    return m_d->m_startTime;
}

void ObjectProcessEvent::SetStartTime(const Time& startTime)
{
    m_d->m_startTime = startTime;
}

Time ObjectProcessEvent::EndTime() const
{
    return m_d->m_endTime;
}

void ObjectProcessEvent::SetEndTime(const Time& endTime)
{
    m_d->m_endTime = endTime;
}

void ObjectProcessEvent::SetEventSeverity(EventSeverityEnum severity)
{
    m_d->m_eventSeverity = severity;
}

void ObjectProcessEvent::SetReporter(ComponentRoleEnum reporter)
{
    m_d->m_role = reporter;
}

}  // namespace Zel
