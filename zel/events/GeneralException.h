// The exception with an English error text, the one the library throws most.
//
//   throw GeneralException("child id: object is not a part");
//
// Its user-visible text comes from the message provider, which is given the
// error text; without a provider Message is empty. ErrorStringDump gives the
// text itself, for logs.
#pragma once

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API GeneralException : public Exception {
public:
    GeneralException();
    explicit GeneralException(const UTF8String& errorText);
    GeneralException(const GeneralException& other);
    GeneralException(GeneralException&& other) noexcept;
    GeneralException& operator=(const GeneralException& other);
    GeneralException& operator=(GeneralException&& other) noexcept;
    ~GeneralException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    UTF8String ErrorStringDump() const;

private:
    friend struct internal::ExceptionRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
