/*
 * Implements two exceptions that share one piece of data, the failure location, which the base
 * class keeps in a Record behind m_d. OutOfMemoryException adds no state and passes its location
 * up to the base constructor. Both override Clone and Message, so copies and texts follow the
 * object's real type even when it is held as an Exception.
 */
#include "zel/events/TranslationFailedException.h"

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

TranslationFailedException::TranslationFailedException() = default;

TranslationFailedException::TranslationFailedException(LocationEnum location)
{
    // The record already exists with its initial values when the body runs, so this replaces the
    // initial location.
    m_d->m_exceptionLoc = location;
}

TranslationFailedException::TranslationFailedException(const TranslationFailedException& other) = default;
TranslationFailedException::TranslationFailedException(TranslationFailedException&& other) noexcept = default;
TranslationFailedException& TranslationFailedException::operator=(const TranslationFailedException& other) = default;
TranslationFailedException& TranslationFailedException::operator=(TranslationFailedException&& other) noexcept = default;
TranslationFailedException::~TranslationFailedException() = default;

Exception* TranslationFailedException::Clone() const
{
    return new TranslationFailedException(*this);
}

UTF16String TranslationFailedException::Message(IMessageProvider* provider) const
{
    return provider ? provider->Message(this) : UTF16String();
}

TranslationFailedException::LocationEnum TranslationFailedException::FailedLocation() const
{
    return m_d->m_exceptionLoc;
}

OutOfMemoryException::OutOfMemoryException() = default;

OutOfMemoryException::OutOfMemoryException(TranslationFailedException::LocationEnum location)
    : TranslationFailedException(location)
{
}

OutOfMemoryException::OutOfMemoryException(const OutOfMemoryException& other) = default;
OutOfMemoryException::OutOfMemoryException(OutOfMemoryException&& other) noexcept = default;
OutOfMemoryException& OutOfMemoryException::operator=(const OutOfMemoryException& other) = default;
OutOfMemoryException& OutOfMemoryException::operator=(OutOfMemoryException&& other) noexcept = default;
OutOfMemoryException::~OutOfMemoryException() = default;

Exception* OutOfMemoryException::Clone() const
{
    // Without this override the base Clone would slice the copy down to a
    // TranslationFailedException, and a handler for OutOfMemoryException would no longer match it.
    return new OutOfMemoryException(*this);
}

UTF16String OutOfMemoryException::Message(IMessageProvider* provider) const
{
    // The line matches the base version, but here the provider is handed an OutOfMemoryException
    // pointer instead of a base one.
    return provider ? provider->Message(this) : UTF16String();
}

}  // namespace Zel
