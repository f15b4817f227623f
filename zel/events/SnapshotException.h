// A failure to read or write a snapshot. It carries no data beyond the
// reporter; a message provider gives its text.
#pragma once

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API SnapshotException : public Exception {
public:
    SnapshotException();
    SnapshotException(const SnapshotException& other);
    SnapshotException(SnapshotException&& other) noexcept;
    SnapshotException& operator=(const SnapshotException& other);
    SnapshotException& operator=(SnapshotException&& other) noexcept;
    ~SnapshotException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;
};

}  // namespace Zel
