// A translation that could not be completed, and the special case of one
// that ran out of memory.
//
//   throw OutOfMemoryException();   // location kLocation_Unspecified (3)
//
// The location is stored as given; any 32-bit value is kept. A message
// provider renders kLocation_Unknown and kLocation_Unspecified alike.
#pragma once

#include <cstdint>

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API TranslationFailedException : public Exception {
public:
    // Where the translation failed.
    enum LocationEnum : int32_t {
        kLocation_Unknown = 0,
        kLocation_Producer = 1,
        kLocation_Consumer = 2,
        kLocation_Unspecified = 3,
    };

    TranslationFailedException();
    explicit TranslationFailedException(LocationEnum location);
    TranslationFailedException(const TranslationFailedException& other);
    TranslationFailedException(TranslationFailedException&& other) noexcept;
    TranslationFailedException& operator=(const TranslationFailedException& other);
    TranslationFailedException& operator=(TranslationFailedException&& other) noexcept;
    ~TranslationFailedException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    LocationEnum FailedLocation() const;

private:
    friend struct internal::ExceptionRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// Adds no data to TranslationFailedException; a message provider gives it a
// text of its own.
class ZEL_API OutOfMemoryException : public TranslationFailedException {
public:
    OutOfMemoryException();
    explicit OutOfMemoryException(TranslationFailedException::LocationEnum location);
    OutOfMemoryException(const OutOfMemoryException& other);
    OutOfMemoryException(OutOfMemoryException&& other) noexcept;
    OutOfMemoryException& operator=(const OutOfMemoryException& other);
    OutOfMemoryException& operator=(OutOfMemoryException&& other) noexcept;
    ~OutOfMemoryException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;
};

}  // namespace Zel
