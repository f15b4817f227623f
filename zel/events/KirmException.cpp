/*
 * Holds the kernel's error number in the record behind m_d. The number is not a constructor
 * argument, so it has to be set after construction and before the throw; Message then lets the
 * provider word it, and KirmErrorNumber returns it unchanged.
 */
#include "zel/events/KirmException.h"

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

KirmException::KirmException() = default;

KirmException::KirmException(const KirmException& other) = default;
KirmException::KirmException(KirmException&& other) noexcept = default;
KirmException& KirmException::operator=(const KirmException& other) = default;
KirmException& KirmException::operator=(KirmException&& other) noexcept = default;
KirmException::~KirmException() = default;

Exception* KirmException::Clone() const
{
    // The caller owns the new object.
    return new KirmException(*this);
}

UTF16String KirmException::Message(IMessageProvider* provider) const
{
    return provider ? provider->Message(this) : UTF16String();
}

int32_t KirmException::KirmErrorNumber() const
{
    return m_d->m_kirmErrNumber;
}

void KirmException::SetKirmErrorNumber(int32_t errorNumber)
{
    m_d->m_kirmErrNumber = errorNumber;
}

}  // namespace Zel
