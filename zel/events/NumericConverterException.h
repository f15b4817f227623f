// A value that does not fit the numeric type it is converted to; thrown by
// NumericConverter.
//
//   NumericConverterException("size_t", "unsigned long").ErrorStringDump()
//   // "Value of size_t cannot be stored in a variable of type unsigned long."
//
// It has no user-visible text: Message is always empty and never asks the
// provider.
#pragma once

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API NumericConverterException : public Exception {
public:
    NumericConverterException();
    NumericConverterException(const UTF8String& sourceType, const UTF8String& targetType);
    NumericConverterException(const NumericConverterException& other);
    NumericConverterException(NumericConverterException&& other) noexcept;
    NumericConverterException& operator=(const NumericConverterException& other);
    NumericConverterException& operator=(NumericConverterException&& other) noexcept;
    ~NumericConverterException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    UTF8String ErrorStringDump() const;

private:
    friend struct internal::ExceptionRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
