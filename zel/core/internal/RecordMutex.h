// The data lock of an implementation record.
//
// Records of exceptions and events carry a mutex that the event log holds
// while it reads or writes the record's fields. The lock belongs to the
// record, not to its data: copying a record gives the copy a fresh, unlocked
// mutex, and assigning a record leaves the target's mutex alone. The
// record's own operations never take it.
//
//   struct Thing::Record { UTF8String m_name; internal::RecordMutex mutex; };
//   std::lock_guard<boost::mutex> lock(record.mutex);
#pragma once

#include <boost/thread/mutex.hpp>

namespace Zel::internal {

class RecordMutex : public boost::mutex {
public:
    RecordMutex() = default;
    RecordMutex(const RecordMutex&) : boost::mutex() {}
    RecordMutex& operator=(const RecordMutex&) { return *this; }
};

}  // namespace Zel::internal
