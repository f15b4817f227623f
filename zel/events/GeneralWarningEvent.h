// A warning about one object, with a ready-made text.
//
//   GeneralWarningEvent warning(role, u"external id is not unique: kept the first");
//   warning.EventSeverity();     // kEventSeverity_Warning
//   warning.Message(nullptr);    // the text; the provider is never asked
//
// Made with its text constructor the event is a warning; a default-made one
// keeps ObjectProcessEvent's defaults (reporter 0, kEventSeverity_Information)
// and an empty text. The text is held directly, not in a record: copies and
// moves go member by member, the ObjectProcessEvent part first.
#pragma once

#include "zel/events/ObjectProcessEvent.h"

namespace Zel {

class ZEL_API GeneralWarningEvent : public ObjectProcessEvent {
public:
    GeneralWarningEvent();
    GeneralWarningEvent(ComponentRoleEnum reporter, const UTF16String& text);
    GeneralWarningEvent(const GeneralWarningEvent& other);
    GeneralWarningEvent(GeneralWarningEvent&& other) noexcept;
    GeneralWarningEvent& operator=(const GeneralWarningEvent& other);
    GeneralWarningEvent& operator=(GeneralWarningEvent&& other) noexcept;
    ~GeneralWarningEvent() override;

    Event* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

private:
    friend struct internal::EventRecordAccess;
    UTF16String message;
};

}  // namespace Zel
