// The writer of an event log: one XML file per log, one element "e" per
// event, in the order of the Write calls.
//
//   LogXMLDumper dumper;
//   if (dumper.OpenFile(u"/logs/translation.xml")) {   // the header lines
//       dumper.Write(&startEvent);                     // <e class_id="0" ...>
//   }
//   // destroyed: the root's end tag, and the file is closed
//
// The file is UTF-8 and well-formed XML throughout: a character beyond the
// Basic Multilingual Plane is its one four-byte sequence. A text that holds
// no character at some place (a UTF-16 surrogate without its partner, bytes
// of a UTF8String that are no UTF-8) has U+FFFD written there instead, one
// for each lone surrogate or ill-formed sequence; the rest of the event is
// written as usual.
//
// Write writes every event it is given, whatever the listen mask says (the
// mask is kept for the listener above it). An event that the log cannot hold
// (a class without a registration, or an ExceptionEvent whose exception has
// none) is left out whole, and the log stays well-formed. Once the file
// cannot be written to (a full disk, a volume gone) no further event reaches
// it; neither case is reported. Write may run on several threads at once: it
// holds the dumper's lock, so elements never interleave. OpenFile also takes
// the lock; the destructor must not run beside a Write.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"
#include "zel/events/ITranslationEventListener.h"

namespace Zel {

class Event;
class LogXMLDumperImpl;

class ZEL_API LogXMLDumper {
public:
    // Holds no log; immediate flush on; mask 15 (severities 0 to 3).
    LogXMLDumper();
    // Ends the log, if any, and closes its file.
    ~LogXMLDumper();
    LogXMLDumper(const LogXMLDumper&) = delete;
    LogXMLDumper& operator=(const LogXMLDumper&) = delete;

    // Ends the log held, if any, then begins a new one in the file at `path`
    // (created, or truncated to nothing). True once the header lines have
    // reached the file; false when the file cannot be opened or written, and
    // then the dumper holds no log until a later OpenFile succeeds.
    bool OpenFile(const UTF16String& path);

    // Appends `event` as one element "e"; does nothing for a null event or
    // without a log. The event is only read.
    void Write(const Event* event);

    // On (the default), each Write hands its bytes to the operating system
    // before it returns; off, the stream's buffer decides when.
    void SetImmediateFlush(bool immediate);

    // Read and written as a whole, beside running Writes.
    ITranslationEventListener::ListenTypeEnum ListenEventSeverity() const;
    void SetListenEventSeverity(ITranslationEventListener::ListenTypeEnum mask);

private:
    internal::ImplPtr<LogXMLDumperImpl> m_d;
};

}  // namespace Zel
