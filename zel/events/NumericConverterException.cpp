/*
 * Builds the text of a failed conversion in the two-name constructor and gives it out through
 * ErrorStringDump, while Message stays empty. The record behind m_d is only declared in the class
 * header, so code that reaches into it belongs here, where ExceptionRecords.h is included.
 */
#include "zel/events/NumericConverterException.h"

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

NumericConverterException::NumericConverterException() = default;

NumericConverterException::NumericConverterException(const UTF8String& sourceType,
                                                     const UTF8String& targetType)
{
    // The leading literal is wrapped in UTF8String because two plain literals or pointers cannot
    // be joined with +.
    m_d->m_errMsg = UTF8String("Value of ") + sourceType + " cannot be stored in a variable of type " +
                    targetType + ".";
}

NumericConverterException::NumericConverterException(const NumericConverterException& other) = default;
NumericConverterException::NumericConverterException(NumericConverterException&& other) noexcept = default;
NumericConverterException& NumericConverterException::operator=(const NumericConverterException& other) = default;
NumericConverterException& NumericConverterException::operator=(NumericConverterException&& other) noexcept = default;
NumericConverterException::~NumericConverterException() = default;

// Nothing here keeps the new object, so freeing it falls to the caller.
Exception* NumericConverterException::Clone() const
{
    return new NumericConverterException(*this);
}

// The text is meant for logs, not for users; the provider is not asked.
UTF16String NumericConverterException::Message(IMessageProvider*) const
{
    return UTF16String();
}

UTF8String NumericConverterException::ErrorStringDump() const
{
    return m_d->m_errMsg;
}

}  // namespace Zel
