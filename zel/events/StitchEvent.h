// The event that reports how stitching the faces of one object ended.
//
//   StitchEvent stitched;
//   stitched.SetStitchResult(StitchEvent::kStitchResult_Warning);
//   stitched.EventSeverity();   // kEventSeverity_Warning
//
// The severity follows from the result alone: 4 is a warning, 5 to 7 are
// errors, everything else (0 to 3 and any value outside 0 to 7) is
// information; ObjectProcessEvent's stored severity plays no part. The text
// comes from the message provider, which words the result.
//
// Copies are made only by Clone, so that an event is not sliced into or out
// of its base.
#pragma once

#include <cstdint>

#include "zel/core/ImplPtr.h"
#include "zel/events/ObjectProcessEvent.h"

namespace Zel {

class ZEL_API StitchEvent : public ObjectProcessEvent {
public:
    // The wording of each result is the message provider's (one string
    // resource per value); the names here say only which severity it gives.
    enum StitchResultEnum : int32_t {
        kStitchResult_Unspecified = 0,
        kStitchResult_Information1 = 1,
        kStitchResult_Information2 = 2,
        kStitchResult_Information3 = 3,
        kStitchResult_Warning = 4,
        kStitchResult_Error5 = 5,
        kStitchResult_Error6 = 6,
        kStitchResult_Error7 = 7,
    };

    // Result 0.
    StitchEvent();
    ~StitchEvent() override;

    Event* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;
    EventSeverityEnum EventSeverity() const override;

    StitchResultEnum StitchResult() const;
    void SetStitchResult(StitchResultEnum result);

protected:
    StitchEvent(const StitchEvent& other);
    StitchEvent(StitchEvent&& other) noexcept;
    StitchEvent& operator=(const StitchEvent& other);
    StitchEvent& operator=(StitchEvent&& other) noexcept;

    // Protected here, but called like any other through a pointer to Event.
    IsValueSpecifiedEnum EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const override;

private:
    friend struct internal::EventRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
