// A failure concerning one object of a model, named by its id.
//
//   ObjectException e;
//   e.SetObjectId(object->Id());
//   throw e;
#pragma once

#include "zel/events/Exception.h"

namespace Zel {

class ZEL_API ObjectException : public Exception {
public:
    ObjectException();
    ObjectException(const ObjectException& other);
    ObjectException(ObjectException&& other) noexcept;
    ObjectException& operator=(const ObjectException& other);
    ObjectException& operator=(ObjectException&& other) noexcept;
    ~ObjectException() override;

    Exception* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    const UTF8String& ObjectId() const;
    void SetObjectId(const UTF8String& objectId);

private:
    friend struct internal::ExceptionRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
