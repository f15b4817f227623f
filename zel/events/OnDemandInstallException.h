// Failures of an on-demand installation: an error code and a message text
// that the exception carries itself.
//
//   throw OnDemandInstallPayloadException(7, u"payload signature mismatch");
//
// Message gives the carried text whether or not a provider is passed; the
// provider is never asked. Copies and moves carry code and message. The four
// subclasses only tell the failing stage apart at the throw site: they add
// no data, and Clone of any of them yields an OnDemandInstallException with
// the same code and message (the subclass is not kept), so catch them by
// type where the distinction matters, not through a stored clone.
#pragma once

#include <cstdint>

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API OnDemandInstallException : public Exception {
public:
    OnDemandInstallException(int32_t errorCode, const UTF16String& message);
    OnDemandInstallException(const OnDemandInstallException& other);
    OnDemandInstallException(OnDemandInstallException&& other) noexcept;
    OnDemandInstallException& operator=(const OnDemandInstallException& other);
    OnDemandInstallException& operator=(OnDemandInstallException&& other) noexcept;
    ~OnDemandInstallException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    int32_t ErrorCode() const;

private:
    friend struct internal::ExceptionRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

class ZEL_API OnDemandInstallFileException : public OnDemandInstallException {
public:
    OnDemandInstallFileException(int32_t errorCode, const UTF16String& message);
    OnDemandInstallFileException(const OnDemandInstallFileException& other);
    OnDemandInstallFileException(OnDemandInstallFileException&& other) noexcept;
    OnDemandInstallFileException& operator=(const OnDemandInstallFileException& other);
    OnDemandInstallFileException& operator=(OnDemandInstallFileException&& other) noexcept;
    ~OnDemandInstallFileException() override;
};

class ZEL_API OnDemandInstallRookException : public OnDemandInstallException {
public:
    OnDemandInstallRookException(int32_t errorCode, const UTF16String& message);
    OnDemandInstallRookException(const OnDemandInstallRookException& other);
    OnDemandInstallRookException(OnDemandInstallRookException&& other) noexcept;
    OnDemandInstallRookException& operator=(const OnDemandInstallRookException& other);
    OnDemandInstallRookException& operator=(OnDemandInstallRookException&& other) noexcept;
    ~OnDemandInstallRookException() override;
};

class ZEL_API OnDemandInstallQuayException : public OnDemandInstallException {
public:
    OnDemandInstallQuayException(int32_t errorCode, const UTF16String& message);
    OnDemandInstallQuayException(const OnDemandInstallQuayException& other);
    OnDemandInstallQuayException(OnDemandInstallQuayException&& other) noexcept;
    OnDemandInstallQuayException& operator=(const OnDemandInstallQuayException& other);
    OnDemandInstallQuayException& operator=(OnDemandInstallQuayException&& other) noexcept;
    ~OnDemandInstallQuayException() override;
};

class ZEL_API OnDemandInstallPayloadException : public OnDemandInstallException {
public:
    OnDemandInstallPayloadException(int32_t errorCode, const UTF16String& message);
    OnDemandInstallPayloadException(const OnDemandInstallPayloadException& other);
    OnDemandInstallPayloadException(OnDemandInstallPayloadException&& other) noexcept;
    OnDemandInstallPayloadException& operator=(const OnDemandInstallPayloadException& other);
    OnDemandInstallPayloadException& operator=(OnDemandInstallPayloadException&& other) noexcept;
    ~OnDemandInstallPayloadException() override;
};

}  // namespace Zel
