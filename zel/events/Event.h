// The root of every event that a translation fires to its host's listeners.
//
// Events are plain values. The code that reports something builds one, hands
// it by const pointer to the event manager, which calls the listeners
// synchronously, and destroys it afterwards; a listener that wants to keep an
// event keeps a clone:
//
//   void OnEvent(const TranslationProgressEvent* event) override
//   {
//       std::unique_ptr<Event> kept(event->Clone());    // same class, owned here
//       UTF16String text = event->Message(provider);     // "" without a provider
//   }
//
// Each event reports a severity (EventSeverity), by which listeners select the
// events they want, and writes itself into an event log as one name/value
// pair: its run-time class name ("class Zel::TranslationStartEvent") and its
// text. Events hold their data in private records; the records' data locks
// are for the event log, which reaches them through
// internal::EventRecordAccess. No operation of an event takes a lock.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class IMessageProvider;
class NameValuePairSetW;

namespace internal {
struct EventRecordAccess;
}

class ZEL_API Event {
public:
    // Lower is graver. Listeners pass severities through a bit mask; the
    // default mask lets 0 to 3 through, so 4 reaches only listeners that ask
    // for it.
    enum EventSeverityEnum : int32_t {
        kEventSeverity_Exception = 0,     // every ExceptionEvent
        kEventSeverity_Error = 1,
        kEventSeverity_Warning = 2,
        kEventSeverity_Information = 3,   // the default
        kEventSeverity_Verbose = 4,       // only when a caller sets it
    };

    // Pure, so that Event stays abstract, but with a body: every derived
    // destructor runs it.
    virtual ~Event() = 0;

    // A new heap copy of the event, of its own class, owned by the caller.
    virtual Event* Clone() const = 0;

    // The event's text, made by `provider` or carried by the event; the empty
    // text when the text comes from a provider and `provider` is null.
    virtual UTF16String Message(IMessageProvider* provider) const = 0;

    virtual EventSeverityEnum EventSeverity() const;

    // Appends the pair (run-time class name, Message(provider)) to `pairs`,
    // after the pairs already there, and answers kIsValueSpecified_Yes.
    virtual IsValueSpecifiedEnum EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const;

protected:
    Event() = default;
    Event(const Event&) = default;
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) = default;
    Event& operator=(Event&&) noexcept = default;
};

}  // namespace Zel
