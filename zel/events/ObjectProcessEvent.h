// The base of the events that report what happened to one object while a
// translation runs: kernel conversion, filtering, stitching, a general
// warning, an out-of-date configuration.
//
// The firing code fills an event through the setters and then fires it; a
// listener receives it as const ObjectProcessEvent* and tells the kinds apart
// by their run-time class:
//
//   StitchEvent stitched;
//   stitched.SetObjectId(id);
//   stitched.SetStartTime(started);
//   stitched.SetEndTime(Time::CurrentLocalTime());
//   stitched.SetStitchResult(result);
//   manager.FireEvent(&stitched);
//
//   if (auto* stitch = dynamic_cast<const StitchEvent*>(event)) { ... }
//
// An ObjectProcessEvent itself is made only by its subclasses and by its own
// Clone. Its text is empty; its severity is the one stored with
// SetEventSeverity (kEventSeverity_Information by default), which some
// subclasses replace with their own.
#pragma once

#include "zel/core/ImplPtr.h"
#include "zel/core/Time.h"
#include "zel/events/ComponentRoleEnum.h"
#include "zel/events/Event.h"

namespace Zel {

class ZEL_API ObjectProcessEvent : public Event {
public:
    ~ObjectProcessEvent() override;

    Event* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;
    EventSeverityEnum EventSeverity() const override;
    IsValueSpecifiedEnum EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const override;
    // The component that reports the event.
    virtual ComponentRoleEnum Reporter() const;

    const UTF8String& ObjectId() const;
    void SetObjectId(const UTF8String& objectId);
    // When processing of the object started and ended.
    Time StartTime() const;
    void SetStartTime(const Time& startTime);
    Time EndTime() const;
    void SetEndTime(const Time& endTime);
    void SetEventSeverity(EventSeverityEnum severity);
    void SetReporter(ComponentRoleEnum reporter);

protected:
    // Reporter 0, kEventSeverity_Information, empty object id, default times.
    ObjectProcessEvent();
    ObjectProcessEvent(const ObjectProcessEvent& other);
    ObjectProcessEvent(ObjectProcessEvent&& other) noexcept;
    ObjectProcessEvent& operator=(const ObjectProcessEvent& other);
    ObjectProcessEvent& operator=(ObjectProcessEvent&& other) noexcept;

private:
    friend struct internal::EventRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
