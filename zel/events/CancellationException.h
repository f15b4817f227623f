// The exception a listener throws to cancel a translation, and the one the
// listener manager throws back to the producer when a translation has been
// cancelled.
//
// It carries no data beyond the reporter, and no text: Message is always
// empty and never asks the provider.
#pragma once

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API CancellationException : public Exception {
public:
    CancellationException();
    CancellationException(const CancellationException& other);
    CancellationException(CancellationException&& other) noexcept;
    CancellationException& operator=(const CancellationException& other);
    CancellationException& operator=(CancellationException&& other) noexcept;
    ~CancellationException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;
};

}  // namespace Zel
