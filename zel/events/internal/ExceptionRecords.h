// The private records of the exception classes, for the library's own code
// that reads and assigns exception fields directly: the event log, which
// writes and reads them under each record's data lock.
//
//   const GeneralException& e = ...;
//   const auto& base = internal::ExceptionRecordAccess::Of<Exception>(e);
//   const auto& own = internal::ExceptionRecordAccess::Of<GeneralException>(e);
//   std::lock_guard<boost::mutex> lock(own.mutex);
//   write(own.m_errMsg);
//
// Of<X> gives the record that class X itself adds (OutOfMemoryException adds
// none, so Of<OutOfMemoryException> is its TranslationFailedException
// record); HasRecord<X> tells whether that record is there (a moved-from
// exception has none). Field names are those under which the event log stores them.
// Not for hosts or plug-ins: the layout of the records may change.
#pragma once

#include "zel/core/internal/RecordMutex.h"
#include "zel/events/CircularReferenceException.h"
#include "zel/events/Exception.h"
#include "zel/events/FileException.h"
#include "zel/events/GeneralException.h"
#include "zel/events/HttpException.h"
#include "zel/events/KirmException.h"
#include "zel/events/NumericConverterException.h"
#include "zel/events/ObjectException.h"
#include "zel/events/OnDemandInstallException.h"
#include "zel/events/TranslationFailedException.h"

namespace Zel {

struct Exception::Record {
    ComponentRoleEnum m_reporter = kComponentRole_Unspecified;
    mutable internal::RecordMutex mutex;
};

struct GeneralException::Record {
    UTF8String m_errMsg;
    mutable internal::RecordMutex mutex;
};

struct CircularReferenceException::Record {
    UTF8String m_fromObj;
    UTF8String m_toObj;
    mutable internal::RecordMutex mutex;
};

struct TranslationFailedException::Record {
    LocationEnum m_exceptionLoc = kLocation_Unspecified;
    mutable internal::RecordMutex mutex;
};

struct KirmException::Record {
    int32_t m_kirmErrNumber = 0;
    mutable internal::RecordMutex mutex;
};

struct NumericConverterException::Record {
    UTF8String m_errMsg;
    mutable internal::RecordMutex mutex;
};

struct HttpException::Record {
    int32_t m_errCode = 200;
    UTF8String m_errMsg;
    mutable internal::RecordMutex mutex;
};

struct ObjectException::Record {
    UTF8String m_objId;
    mutable internal::RecordMutex mutex;
};

struct FileException::Record {
    UTF16String m_fileName;
    FileErrorCodeEnum m_errCode = kFileError_UnknownError;
    mutable internal::RecordMutex mutex;
};

// No data lock: the event log does not store this family.
struct OnDemandInstallException::Record {
    int32_t m_errorCode = 0;
    UTF16String m_message;
};

namespace internal {

struct ExceptionRecordAccess {
    template <class E>
    static typename E::Record& Of(E& exception)
    {
        return *exception.E::m_d;
    }

    template <class E>
    static const typename E::Record& Of(const E& exception)
    {
        return *exception.E::m_d;
    }

    // False once the exception has been moved from.
    template <class E>
    static bool HasRecord(const E& exception)
    {
        return static_cast<bool>(exception.E::m_d);
    }
};

}  // namespace internal
}  // namespace Zel
