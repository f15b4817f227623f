/*
 * Keeps the two object ids of a reference cycle in the record behind m_d: the two-id constructor
 * fills it, CircularReferenceObjects copies it out, and Message leaves the wording to the
 * provider.
 */
#include "zel/events/CircularReferenceException.h"

#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/IMessageProvider.h"

namespace Zel {

CircularReferenceException::CircularReferenceException() = default;

CircularReferenceException::CircularReferenceException(const UTF8String& fromObject,
                                                       const UTF8String& toObject)
{
    m_d->m_fromObj = fromObject;
    m_d->m_toObj = toObject;
}

CircularReferenceException::CircularReferenceException(const CircularReferenceException& other) = default;
CircularReferenceException::CircularReferenceException(CircularReferenceException&& other) noexcept = default;
CircularReferenceException& CircularReferenceException::operator=(const CircularReferenceException& other) = default;
CircularReferenceException& CircularReferenceException::operator=(CircularReferenceException&& other) noexcept = default;
CircularReferenceException::~CircularReferenceException() = default;

Exception* CircularReferenceException::Clone() const
{
    return new CircularReferenceException(*this);
}

UTF16String CircularReferenceException::Message(IMessageProvider* provider) const
{
    // The exception passes itself on, so the provider can ask it for the ids; the test comes first
    // because a null provider is allowed and yields the empty text.
    return provider ? provider->Message(this) : UTF16String();
}

void CircularReferenceException::CircularReferenceObjects(UTF8String& from, UTF8String& to) const
{
    // Both arguments are overwritten, `from` first: one string passed for both ends up with only
    // the id of the object referred to.
    from = m_d->m_fromObj;
    to = m_d->m_toObj;
}

}  // namespace Zel
