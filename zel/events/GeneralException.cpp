/*
 * Keeps the error text in the record behind m_d, where the text constructor puts it. From there it
 * leaves by two ways: ErrorStringDump returns it directly, while Message passes the whole
 * exception to a provider.
 */
#include "zel/events/GeneralException.h"

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

GeneralException::GeneralException() = default;

GeneralException::GeneralException(const UTF8String& errorText)
{
    m_d->m_errMsg = errorText;
}

GeneralException::GeneralException(const GeneralException& other) = default;
GeneralException::GeneralException(GeneralException&& other) noexcept = default;
GeneralException& GeneralException::operator=(const GeneralException& other) = default;
GeneralException& GeneralException::operator=(GeneralException&& other) noexcept = default;
GeneralException::~GeneralException() = default;

Exception* GeneralException::Clone() const
{
    return new GeneralException(*this);
}

UTF16String GeneralException::Message(IMessageProvider* provider) const
{
    // `this` must have the static type GeneralException here, as it selects the provider's
    // overload.
    return provider ? provider->Message(this) : UTF16String();
}

UTF8String GeneralException::ErrorStringDump() const
{
    return m_d->m_errMsg;
}

}  // namespace Zel
