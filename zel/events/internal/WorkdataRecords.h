// The private records of the workdata events, for the library's own code that
// reads and assigns their fields directly: the event log, which writes and
// reads them under each record's data lock.
//
//   const ProducerWorkdata& w = ...;
//   const auto& own = internal::WorkdataRecordAccess::Of<ProducerWorkdata>(w);
//   std::lock_guard<boost::mutex> lock(own.mutex);
//   write(own.m_sProducerName);
//
// Of<X> gives the record that class X itself adds; HasRecord<X> tells whether
// that record is there (a moved-from event has none). Field names are those
// under which the event log stores them. Not for hosts or plug-ins: the layout
// of the records may change.
#pragma once

#include <utility>
#include <vector>

#include "zel/core/internal/RecordMutex.h"
#include "zel/events/WorkdataEvent.h"

namespace Zel {

namespace internal {
using TextPairs = std::vector<std::pair<UTF16String, UTF16String>>;
}

struct WorkdataEvent::Record {
    mutable internal::RecordMutex mutex;
    EventSeverityEnum m_severity = kEventSeverity_Information;
    internal::TextPairs m_options;
    internal::TextPairs m_customData;
};

struct ProducerWorkdata::Record {
    mutable internal::RecordMutex mutex;
    bool m_bIsAssembly = false;
    bool m_bHas2DDrawings = false;
    bool m_bHasPMI = false;
    UTF8String m_sProducerName;
    UTF8String m_sFileExtension;
};

struct ConsumerWorkdata::Record {
    mutable internal::RecordMutex mutex;
    UTF8String m_sConsumerName;
    UTF8String m_sFileExtension;
};

struct ProcessorWorkdata::Record {
    mutable internal::RecordMutex mutex;
    UTF8String m_sServiceName;
};

struct ObjectCountsWorkdata::Record {
    mutable internal::RecordMutex mutex;
    UTF8String m_sComponentName;
    // Each type name at most once, in order of first counting.
    std::vector<std::pair<UTF8String, uint64_t>> m_counts;
};

namespace internal {

struct WorkdataRecordAccess {
    template <class E>
    static typename E::Record& Of(E& event)
    {
        return *event.E::m_d;
    }

    template <class E>
    static const typename E::Record& Of(const E& event)
    {
        return *event.E::m_d;
    }

    // False once the event has been moved from.
    template <class E>
    static bool HasRecord(const E& event)
    {
        return static_cast<bool>(event.E::m_d);
    }
};

}  // namespace internal
}  // namespace Zel
