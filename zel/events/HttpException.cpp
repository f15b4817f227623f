/*
 * Pairs an HTTP status with its text, both kept in the record behind m_d and stored as given, with
 * no range check on the status. ErrorCode and ErrorStringDump read them back; Message chooses
 * between the provider and the stored text.
 */
#include "zel/events/HttpException.h"

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

HttpException::HttpException() = default;

HttpException::HttpException(int32_t status, const UTF8String& text)
{
    m_d->m_errCode = status;
    m_d->m_errMsg = text;
}

HttpException::HttpException(const HttpException& other) = default;
HttpException::HttpException(HttpException&& other) noexcept = default;
HttpException& HttpException::operator=(const HttpException& other) = default;
HttpException& HttpException::operator=(HttpException&& other) noexcept = default;
HttpException::~HttpException() = default;

Exception* HttpException::Clone() const
{
    return new HttpException(*this);
}

UTF16String HttpException::Message(IMessageProvider* provider) const
{
    // An empty stored text makes the fallback empty too.
    return provider ? provider->Message(this) : UTF16String(m_d->m_errMsg);
}

int32_t HttpException::ErrorCode() const
{
    return m_d->m_errCode;
}

UTF8String HttpException::ErrorStringDump() const
{
    return m_d->m_errMsg;
}

}  // namespace Zel
