// A failure of the solid-modelling kernel, with the kernel's error number.
//
//   KirmException e;
//   e.SetKirmErrorNumber(kernelStatus);
//   throw e;
#pragma once

#include <cstdint>

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API KirmException : public Exception {
public:
    KirmException();
    KirmException(const KirmException& other);
    KirmException(KirmException&& other) noexcept;
    KirmException& operator=(const KirmException& other);
    KirmException& operator=(KirmException&& other) noexcept;
    ~KirmException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    int32_t KirmErrorNumber() const;
    void SetKirmErrorNumber(int32_t errorNumber);

private:
    friend struct internal::ExceptionRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
