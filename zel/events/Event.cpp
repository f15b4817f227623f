/*
 * Supplies what derived events inherit: the default severity and a log entry made from their own
 * Message.
 */
#include "zel/events/Event.h"

#include <typeinfo>

#include "zel/core/NameValuePairSet.h"
#include "zel/core/RunTimeClassName.h"

namespace Zel {

Event::~Event() = default;

Event::EventSeverityEnum Event::EventSeverity() const
{
    return kEventSeverity_Information;
}

IsValueSpecifiedEnum Event::EventLog(NameValuePairSetW& pairs, IMessageProvider* provider) const
{
    // typeid of the dereferenced `this` gives the run-time class, so a derived event is logged
    // under its own name without overriding EventLog.
    const UTF16String name(internal::RunTimeClassName(typeid(*this)));
    pairs.Add(name, Message(provider));
    return kIsValueSpecified_Yes;
}

}  // namespace Zel
