/*
 * Carries the id of the object a failure concerns and leaves the wording to the message provider,
 * which is handed the exception itself.
 */
#include "zel/events/ObjectException.h"

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

ObjectException::ObjectException() = default;

ObjectException::ObjectException(const ObjectException& other) = default;
ObjectException::ObjectException(ObjectException&& other) noexcept = default;
ObjectException& ObjectException::operator=(const ObjectException& other) = default;
ObjectException& ObjectException::operator=(ObjectException&& other) noexcept = default;
ObjectException::~ObjectException() = default;

Exception* ObjectException::Clone() const
{
    return new ObjectException(*this);
}

// Without a provider the text is empty, but the id can still be read.
UTF16String ObjectException::Message(IMessageProvider* provider) const
{
    return provider ? provider->Message(this) : UTF16String();
}

// The reference points into the record, so a later SetObjectId shows through it.
const UTF8String& ObjectException::ObjectId() const
{
    return m_d->m_objId;
}

void ObjectException::SetObjectId(const UTF8String& objectId)
{
    m_d->m_objId = objectId;
}

}  // namespace Zel
