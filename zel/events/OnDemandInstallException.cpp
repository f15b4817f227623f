/*
 * Holds an error code and a ready-made text for installation failures. Both are written to the
 * record of OnDemandInstallException, and ErrorCode and Message read them back from there. The
 * four subclasses pass their arguments through to that base and override neither method, so they
 * differ from it only in the type a handler can catch.
 */
#include "zel/events/OnDemandInstallException.h"

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

// The values are stored as given: no code is refused, and an empty message stays empty.
OnDemandInstallException::OnDemandInstallException(int32_t errorCode, const UTF16String& message)
{
    m_d->m_errorCode = errorCode;
    m_d->m_message = message;
}

OnDemandInstallException::OnDemandInstallException(const OnDemandInstallException& other) = default;
OnDemandInstallException::OnDemandInstallException(OnDemandInstallException&& other) noexcept = default;
OnDemandInstallException& OnDemandInstallException::operator=(const OnDemandInstallException& other) = default;
OnDemandInstallException& OnDemandInstallException::operator=(OnDemandInstallException&& other) noexcept = default;
// The destructor is virtual from Exception on, so deleting a clone through an Exception pointer
// destroys the whole object.
OnDemandInstallException::~OnDemandInstallException() = default;

// The type named after new decides the type of the copy. Since the subclasses inherit this method,
// a subclass object is copied here through its base part alone.
Exception* OnDemandInstallException::Clone() const
{
    return new OnDemandInstallException(*this);
}

// The provider parameter is unnamed because the text travels with the exception; passing null
// makes no difference.
UTF16String OnDemandInstallException::Message(IMessageProvider*) const
{
    return m_d->m_message;
}

int32_t OnDemandInstallException::ErrorCode() const
{
    return m_d->m_errorCode;
}

// The base has no default constructor, so each subclass must name it here and hand on both values.
OnDemandInstallFileException::OnDemandInstallFileException(int32_t errorCode, const UTF16String& message)
    : OnDemandInstallException(errorCode, message)
{
}

OnDemandInstallFileException::OnDemandInstallFileException(const OnDemandInstallFileException& other) = default;
OnDemandInstallFileException::OnDemandInstallFileException(OnDemandInstallFileException&& other) noexcept = default;
OnDemandInstallFileException& OnDemandInstallFileException::operator=(const OnDemandInstallFileException& other) = default;
OnDemandInstallFileException& OnDemandInstallFileException::operator=(OnDemandInstallFileException&& other) noexcept = default;
OnDemandInstallFileException::~OnDemandInstallFileException() = default;

// Handlers are tried in order, so one for this type must stand before one for
// OnDemandInstallException, which would otherwise take it first.
OnDemandInstallRookException::OnDemandInstallRookException(int32_t errorCode, const UTF16String& message)
    : OnDemandInstallException(errorCode, message)
{
}

OnDemandInstallRookException::OnDemandInstallRookException(const OnDemandInstallRookException& other) = default;
OnDemandInstallRookException::OnDemandInstallRookException(OnDemandInstallRookException&& other) noexcept = default;
OnDemandInstallRookException& OnDemandInstallRookException::operator=(const OnDemandInstallRookException& other) = default;
OnDemandInstallRookException& OnDemandInstallRookException::operator=(OnDemandInstallRookException&& other) noexcept = default;
OnDemandInstallRookException::~OnDemandInstallRookException() = default;

// The subclasses are siblings: a handler for one of them does not catch another.
OnDemandInstallQuayException::OnDemandInstallQuayException(int32_t errorCode, const UTF16String& message)
    : OnDemandInstallException(errorCode, message)
{
}

OnDemandInstallQuayException::OnDemandInstallQuayException(const OnDemandInstallQuayException& other) = default;
OnDemandInstallQuayException::OnDemandInstallQuayException(OnDemandInstallQuayException&& other) noexcept = default;
OnDemandInstallQuayException& OnDemandInstallQuayException::operator=(const OnDemandInstallQuayException& other) = default;
OnDemandInstallQuayException& OnDemandInstallQuayException::operator=(OnDemandInstallQuayException&& other) noexcept = default;
OnDemandInstallQuayException::~OnDemandInstallQuayException() = default;

// With code 7, ErrorCode returns 7 on this object and also on its clone, although the clone is a
// plain OnDemandInstallException.
OnDemandInstallPayloadException::OnDemandInstallPayloadException(int32_t errorCode, const UTF16String& message)
    : OnDemandInstallException(errorCode, message)
{
}

OnDemandInstallPayloadException::OnDemandInstallPayloadException(const OnDemandInstallPayloadException& other) = default;
OnDemandInstallPayloadException::OnDemandInstallPayloadException(OnDemandInstallPayloadException&& other) noexcept = default;
OnDemandInstallPayloadException& OnDemandInstallPayloadException::operator=(const OnDemandInstallPayloadException& other) = default;
OnDemandInstallPayloadException& OnDemandInstallPayloadException::operator=(OnDemandInstallPayloadException&& other) noexcept = default;
OnDemandInstallPayloadException::~OnDemandInstallPayloadException() = default;

}  // namespace Zel
