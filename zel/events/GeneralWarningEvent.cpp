/*
 * Builds a warning event from a reporter and a finished text. The text sits in this class, while
 * severity and reporter belong to the base and are set through its setters once the base is
 * default-made.
 */
#include "zel/events/GeneralWarningEvent.h"

namespace Zel {

GeneralWarningEvent::GeneralWarningEvent() = default;

GeneralWarningEvent::GeneralWarningEvent(ComponentRoleEnum reporter, const UTF16String& text) : message(text)
{
    SetEventSeverity(kEventSeverity_Warning);
    SetReporter(reporter);
}

// Member by member: the ObjectProcessEvent part, then the text.
GeneralWarningEvent::GeneralWarningEvent(const GeneralWarningEvent& other) = default;
GeneralWarningEvent::GeneralWarningEvent(GeneralWarningEvent&& other) noexcept = default;
GeneralWarningEvent& GeneralWarningEvent::operator=(const GeneralWarningEvent& other) = default;
GeneralWarningEvent& GeneralWarningEvent::operator=(GeneralWarningEvent&& other) noexcept = default;
GeneralWarningEvent::~GeneralWarningEvent() = default;

Event* GeneralWarningEvent::Clone() const
{
    return new GeneralWarningEvent(*this);
}

UTF16String GeneralWarningEvent::Message(IMessageProvider* /*provider*/) const
{
    // The provider plays no part, so a null one gives the same text.
    return message;
}

}  // namespace Zel
