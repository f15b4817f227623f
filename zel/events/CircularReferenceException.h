// A reference cycle between two objects of a model: the object that refers
// and the object it refers to.
//
//   throw CircularReferenceException(instanceId, assemblyId);
#pragma once

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API CircularReferenceException : public Exception {
public:
    CircularReferenceException();
    CircularReferenceException(const UTF8String& fromObject, const UTF8String& toObject);
    CircularReferenceException(const CircularReferenceException& other);
    CircularReferenceException(CircularReferenceException&& other) noexcept;
    CircularReferenceException& operator=(const CircularReferenceException& other);
    CircularReferenceException& operator=(CircularReferenceException&& other) noexcept;
    ~CircularReferenceException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    // Assigns the id of the referring object to `from` and that of the
    // object referred to to `to`.
    void CircularReferenceObjects(UTF8String& from, UTF8String& to) const;

private:
    friend struct internal::ExceptionRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
