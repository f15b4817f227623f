// The private records of the event classes and of the kernel findings, for
// the library's own code that reads and assigns their fields directly: the
// event log, which writes and reads them under each record's data lock.
//
//   const StitchEvent& e = ...;
//   const auto& base = internal::EventRecordAccess::Of<ObjectProcessEvent>(e);
//   const auto& own = internal::EventRecordAccess::Of<StitchEvent>(e);
//   std::lock_guard<boost::mutex> lock(own.mutex);
//   write(own.m_stitchResult);
//
// Of<X> gives the record that class X itself adds; HasRecord<X> tells whether
// that record is there (a moved-from object has none). GeneralWarningEvent
// holds its text without a record (WarningText), and TranslationCanceledEvent
// holds nothing. Records with a data lock are those that the event log
// serialises under it; the others have none. Field names are those under
// which the event log stores them.
// Not for hosts or plug-ins: the layout of the records may change.
#pragma once

#include <memory>
#include <new>
#include <vector>

#include "zel/core/internal/RecordMutex.h"
#include "zel/core/Time.h"
#include "zel/events/ConfigurationEvent.h"
#include "zel/events/Exception.h"
#include "zel/events/ExceptionEvent.h"
#include "zel/events/FilterEvent.h"
#include "zel/events/GeneralWarningEvent.h"
#include "zel/events/GeomProcessMessage.h"
#include "zel/events/GeomProcessMessageSet.h"
#include "zel/events/KirmConversionEvent.h"
#include "zel/events/ObjectProcessEvent.h"
#include "zel/events/StitchEvent.h"
#include "zel/events/TranslationEndEvent.h"
#include "zel/events/TranslationProgressEvent.h"
#include "zel/events/TranslationStartEvent.h"

namespace Zel {

// A default-made record reads the clock; a copied one keeps the stamp.
struct TranslationStartEvent::Record {
    Time m_timeStamp = Time::CurrentLocalTime();
};

struct TranslationEndEvent::Record {
    Time m_timeStamp = Time::CurrentLocalTime();
};

struct TranslationProgressEvent::Record {
    int32_t m_percentage = 0;
    UTF8String m_description;
};

struct ExceptionEvent::Record {
    EventTypeEnum m_eventType = kEventType_FileError;
    std::unique_ptr<Exception> m_exception;
    mutable internal::RecordMutex mutex;

    Record() = default;
    // A copy holds a clone of the source's exception, or none when the
    // source holds none.
    Record(const Record& other)
        : m_eventType(other.m_eventType),
          m_exception(other.m_exception ? other.m_exception->Clone() : nullptr)
    {
    }
    Record& operator=(const Record&) = delete;
};

struct ObjectProcessEvent::Record {
    ComponentRoleEnum m_role = kComponentRole_Unspecified;
    Event::EventSeverityEnum m_eventSeverity = Event::kEventSeverity_Information;
    UTF8String m_objectId;
    Time m_startTime;
    Time m_endTime;
    mutable internal::RecordMutex mutex;
};

struct KirmConversionEvent::Record {
    GeomProcessMessageSet m_kirmErrorList;
    Event::EventSeverityEnum m_eventSeverity = Event::kEventSeverity_Information;
    mutable internal::RecordMutex mutex;
};

struct FilterEvent::Record {
    bool bInvisibleObjectsFilteredInProducer = false;
};

struct StitchEvent::Record {
    StitchResultEnum m_stitchResult = kStitchResult_Unspecified;
    mutable internal::RecordMutex mutex;
};

struct ConfigurationEvent::Record {
    UTF16String m_configName;
    UTF16String m_fileName;
};

struct GeomProcessMessage::Record {
    SeverityEnum m_Severity = kSeverity_Unspecified;
    MessageTypeEnum m_ErrNumber = kMessageType_General;
    UTF8String m_DataId;
    UTF16String m_DebugString;
    mutable internal::RecordMutex mutex;
};

struct GeomProcessMessageSet::Record {
    std::vector<GeomProcessMessage> m_messages;
};

namespace internal {

struct EventRecordAccess {
    template <class E>
    static typename E::Record& Of(E& object)
    {
        return *object.E::m_d;
    }

    template <class E>
    static const typename E::Record& Of(const E& object)
    {
        return *object.E::m_d;
    }

    // False once the object has been moved from.
    template <class E>
    static bool HasRecord(const E& object)
    {
        return static_cast<bool>(object.E::m_d);
    }

    // Builds a default-made E in `storage`, also where E's own constructor is
    // protected (ObjectProcessEvent): the event log creates every class it
    // reads this way.
    template <class E>
    static E* Construct(void* storage)
    {
        return ::new (storage) E();
    }

    static UTF16String& WarningText(GeneralWarningEvent& event) { return event.message; }
    static const UTF16String& WarningText(const GeneralWarningEvent& event) { return event.message; }
};

}  // namespace internal
}  // namespace Zel
