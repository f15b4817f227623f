// The event that reports the conversion of one object by the solid-modelling
// kernel, with the kernel's messages about it.
//
//   KirmConversionEvent converted;
//   converted.SetObjectId(id);
//   converted.SetKirmErrorList(messages);                       // copied in
//   converted.SetEventSeverity(Event::kEventSeverity_Warning);  // what EventSeverity reports
//
// The event keeps a severity of its own beside the one of ObjectProcessEvent:
// its SetEventSeverity hides the base's, and EventSeverity reports only its
// own. The base's setter, called through an ObjectProcessEvent pointer or
// reference, changes only the base field. The text comes from the message
// provider, which lists the kernel's messages.
//
// Copies are made only by Clone, so that an event is not sliced into or out
// of its base.
#pragma once

#include "zel/core/ImplPtr.h"
#include "zel/events/GeomProcessMessageSet.h"
#include "zel/events/ObjectProcessEvent.h"

namespace Zel {

class ZEL_API KirmConversionEvent : public ObjectProcessEvent {
public:
    // Base as default-made, no messages, own severity kEventSeverity_Information.
    KirmConversionEvent();
    ~KirmConversionEvent() override;

    Event* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;
    EventSeverityEnum EventSeverity() const override;
    IsValueSpecifiedEnum EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const override;

    const GeomProcessMessageSet& KirmErrorList() const;
    void SetKirmErrorList(const GeomProcessMessageSet& messages);
    void SetEventSeverity(EventSeverityEnum severity);

protected:
    KirmConversionEvent(const KirmConversionEvent& other);
    KirmConversionEvent(KirmConversionEvent&& other) noexcept;
    KirmConversionEvent& operator=(const KirmConversionEvent& other);
    KirmConversionEvent& operator=(KirmConversionEvent&& other) noexcept;

private:
    friend struct internal::EventRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
