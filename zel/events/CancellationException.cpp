/*
 * Gives the cancellation exception its copying, cloning and empty text; it declares no record of
 * its own, so all that a copy carries comes from the Exception base.
 */
#include "zel/events/CancellationException.h"

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

CancellationException::CancellationException() = default;

CancellationException::CancellationException(const CancellationException& other) = default;
CancellationException::CancellationException(CancellationException&& other) noexcept = default;
CancellationException& CancellationException::operator=(const CancellationException& other) = default;
CancellationException& CancellationException::operator=(CancellationException&& other) noexcept = default;
CancellationException::~CancellationException() = default;

Exception* CancellationException::Clone() const
{
    // Makes exactly this class: a class derived from it has to override Clone, or its clones lose
    // the derived part.
    return new CancellationException(*this);
}

UTF16String CancellationException::Message(IMessageProvider*) const
{
    return UTF16String();
}

}  // namespace Zel
