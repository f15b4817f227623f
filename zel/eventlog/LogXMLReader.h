// The reader of an event log: loads the events of a log file, written by
// LogXMLDumper, into new objects of their classes, in the order written.
//
//   LogXMLReader reader;
//   const uint64_t before = reader.EventCount();
//   reader.OpenFile(u"/logs/translation.xml");
//   for (uint64_t i = before; i < reader.EventCount(); ++i) {
//       const Event* event = reader.At(i);   // owned by the reader
//   }
//
// OpenFile answers true also when the file is missing or is no log: reading
// a log always ends at something that is no further record (its end tag, the
// end of a log still being written, a damaged element), so only the count of
// events tells what was read. Each call appends; the events already held stay.
// A path that is no regular file (a FIFO, a device, a folder, a socket) is
// refused before a byte is read, as a missing file is. A header line or tag
// that has not ended within 64 Ki characters ends the reading there, and a
// record's texts take at most about three times their size in the file.
// A log may be read while its writer still appends to it. Logs written by
// earlier versions, with each surrogate of a character beyond the Basic
// Multilingual Plane as a three-byte sequence of its own, read back the same.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class Event;
class LogXMLReaderImpl;

class ZEL_API LogXMLReader {
public:
    LogXMLReader();
    // Deletes the events read.
    ~LogXMLReader();
    LogXMLReader(const LogXMLReader&) = delete;
    LogXMLReader& operator=(const LogXMLReader&) = delete;

    // Appends every event that the file at `path` holds up to its first
    // element that is not a whole record. True unless a failure other than
    // the log's own (memory exhausted) ended the reading; the events read
    // before it stay either way. Calls on one reader run one after the other.
    bool OpenFile(const UTF16String& path);

    uint64_t EventCount() const;
    // The event at `index` in reading order; throws std::out_of_range for an
    // index not below EventCount(). Neither may run beside an OpenFile.
    const Event* At(uint64_t index) const;

private:
    internal::ImplPtr<LogXMLReaderImpl> m_d;
};

}  // namespace Zel
