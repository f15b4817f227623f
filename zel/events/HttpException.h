// A failed HTTP exchange: the status and the text that came with it.
//
// Without a message provider, Message gives that text (in UTF-16); with one,
// the provider's text.
#pragma once

#include <cstdint>

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API HttpException : public Exception {
public:
    HttpException();   // status 200, empty text
    HttpException(int32_t status, const UTF8String& text);
    HttpException(const HttpException& other);
    HttpException(HttpException&& other) noexcept;
    HttpException& operator=(const HttpException& other);
    HttpException& operator=(HttpException&& other) noexcept;
    ~HttpException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    int32_t ErrorCode() const;
    UTF8String ErrorStringDump() const;

private:
    friend struct internal::ExceptionRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
