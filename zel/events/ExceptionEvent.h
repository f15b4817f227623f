// The event that reports an exception met during a translation, for example
// a file that could not be read:
//
//   FileException error;
//   error.SetErrorCode(FileException::kFileError_FileNotFound);
//   ExceptionEvent event(ExceptionEvent::kEventType_FileError, error);
//   manager.FireEvent(&event);
//
// The event owns a clone of the exception it was made from (never the object
// passed in) and deletes it with itself; ExceptionObject's pointer is valid
// until the event is destroyed or assigned to. Its severity is always
// kEventSeverity_Exception; its text is the one the provider makes for it.
#pragma once

#include <cstdint>

#include "zel/core/ImplPtr.h"
#include "zel/events/Event.h"

namespace Zel {

class Exception;

class ZEL_API ExceptionEvent : public Event {
public:
    // The library itself fires exception events only for file errors; hosts
    // and plug-ins may use other values.
    enum EventTypeEnum : int32_t {
        kEventType_FileError = 0,
    };

    // Type 0, no exception.
    ExceptionEvent();
    // Holds exception.Clone().
    ExceptionEvent(EventTypeEnum type, const Exception& exception);
    ExceptionEvent(const ExceptionEvent& other);
    ExceptionEvent(ExceptionEvent&& other) noexcept;
    ExceptionEvent& operator=(const ExceptionEvent& other);
    ExceptionEvent& operator=(ExceptionEvent&& other) noexcept;
    ~ExceptionEvent() override;

    Event* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;
    EventSeverityEnum EventSeverity() const override;
    IsValueSpecifiedEnum EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const override;

    // The held exception, or null; the event keeps owning it.
    const Exception* ExceptionObject() const;

private:
    friend struct internal::EventRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
