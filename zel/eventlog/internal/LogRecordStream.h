// Writing and reading the records of an event log: one element "e" per event,
// in a wide-character XML archive over a stream that the caller owns.
//
//   std::wofstream file(path, std::ios::binary);
//   {
//       internal::LogRecordWriter writer(file);   // the three header lines
//       writer.Write(&startEvent);                // <e class_id="0" ...>
//   }                                             // </boost_serialization>
//
//   std::wifstream in(path, std::ios::binary);
//   internal::LogRecordReader reader(in);         // checks the header
//   std::unique_ptr<Event> event = reader.Read(); // null for an absent event
//
// Both throw boost::archive::archive_exception when the archive fails: a
// failed stream, malformed text, a record that does not fit its class, a
// header line or tag that has not ended within 64 Ki characters. Write
// checks before it writes anything that the event's class, and the class of
// the exception an ExceptionEvent holds, have a registration, so that a
// refused event leaves no partial element behind. A reader stops being
// usable after its first failure. Class numbers belong to one writer or
// reader: its records share them, so records are read with the reader of one
// log, in order. Neither class takes a lock. Not for hosts or plug-ins.
#pragma once

#include <exception>
#include <istream>
#include <memory>
#include <ostream>

#include "zel/core/Export.h"

namespace Zel {

class Event;

namespace internal {

// The kind of an archive failure, for callers that tell failures apart
// without the archive library's own types.
enum class LogFailure {
    kNotArchive,              // not a failure of the archive's own kind
    kStream,                  // the stream failed, or text that is not a record
    kTagMismatch,             // an end tag other than the expected one
    kUnregisteredClass,       // a class that cannot be written or created here
    kUnregisteredCast,        // no conversion to the declared base
    kUnsupportedClassVersion, // a stored version above the registered one
    kInvalidClassName,        // a class name of 128 characters or more
    kOther,
};

ZEL_API LogFailure ClassifyLogFailure(const std::exception_ptr& failure);

class ZEL_API LogRecordWriter {
public:
    explicit LogRecordWriter(std::wostream& stream);
    // Ends the log with the root's end tag, except while an exception is
    // propagating.
    ~LogRecordWriter();
    LogRecordWriter(const LogRecordWriter&) = delete;
    LogRecordWriter& operator=(const LogRecordWriter&) = delete;

    // Appends one element "e"; a null event is recorded as absent.
    void Write(const Event* event);

    // Whether the event's class (and that of the exception it holds) can be
    // written at all.
    static bool CanWrite(const Event& event);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

class ZEL_API LogRecordReader {
public:
    explicit LogRecordReader(std::wistream& stream);
    ~LogRecordReader();
    LogRecordReader(const LogRecordReader&) = delete;
    LogRecordReader& operator=(const LogRecordReader&) = delete;

    // Reads the next element "e": a new object of the class it names, owned
    // by the caller, or null when it records an absent event.
    std::unique_ptr<Event> Read();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace internal
}  // namespace Zel
