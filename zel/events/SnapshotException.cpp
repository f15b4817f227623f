/*
 * Marks a snapshot failure by its type alone, with no record of its own; the message provider
 * supplies the wording.
 */
#include "zel/events/SnapshotException.h"

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

SnapshotException::SnapshotException() = default;

SnapshotException::SnapshotException(const SnapshotException& other) = default;
SnapshotException::SnapshotException(SnapshotException&& other) noexcept = default;
SnapshotException& SnapshotException::operator=(const SnapshotException& other) = default;
SnapshotException& SnapshotException::operator=(SnapshotException&& other) noexcept = default;
SnapshotException::~SnapshotException() = default;

// The caller receives a new object and has to free it.
Exception* SnapshotException::Clone() const
{
    return new SnapshotException(*this);
}

// A null provider is allowed and gives an empty text.
UTF16String SnapshotException::Message(IMessageProvider* provider) const
{
    return provider ? provider->Message(this) : UTF16String();
}

}  // namespace Zel
