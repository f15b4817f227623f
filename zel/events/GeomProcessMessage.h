// One finding of the solid-modelling kernel about the geometry of an object,
// collected in a GeomProcessMessageSet and reported by a KirmConversionEvent.
//
//   GeomProcessMessage finding(GeomProcessMessage::kSeverity_Warning,
//                              GeomProcessMessage::kMessageType_General, dataId);
//   UTF16String detail(u"edge 12 is degenerate");
//   finding.SetDebugString(detail);
//
// Severity, message type and data id are fixed when the message is made; the
// message provider words the severity and the type. The debug text is for
// diagnosis only and never part of a provider's text.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

namespace internal {
struct EventRecordAccess;
}

class ZEL_API GeomProcessMessage {
public:
    // Values 0 to 5; the provider has a text for each.
    enum SeverityEnum : int32_t {
        kSeverity_Unspecified = 0,
        kSeverity_Error = 1,
        kSeverity_Warning = 2,
        kSeverity_Level3 = 3,
        kSeverity_Level4 = 4,
        // A diagnostic message: the provider leaves it out of an event's text
        // when it carries a debug text.
        kSeverity_Diagnostic = 5,
    };

    // Values 0 to 50. The provider has a text for every value but 4.
    enum MessageTypeEnum : int32_t {
        kMessageType_First = 0,
        kMessageType_General = 1,     // the type of messages made from a text
        kMessageType_Untold = 4,      // no text: never listed in an event's text
        kMessageType_Last = 50,
    };

    // Severity 0, type 1, data id "unknown", empty debug text.
    GeomProcessMessage();
    // Severity 0, type 1.
    GeomProcessMessage(const UTF16String& debugString, const UTF8String& dataId);
    // Empty debug text; an empty data id stays empty.
    GeomProcessMessage(SeverityEnum severity, MessageTypeEnum messageType, const UTF8String& dataId);
    GeomProcessMessage(const GeomProcessMessage& other);
    GeomProcessMessage(GeomProcessMessage&& other) noexcept;
    GeomProcessMessage& operator=(const GeomProcessMessage& other);
    GeomProcessMessage& operator=(GeomProcessMessage&& other) noexcept;
    ~GeomProcessMessage();

    SeverityEnum ErrSeverity() const;
    MessageTypeEnum MessageType() const;
    const UTF8String DataId() const;
    const UTF16String DebugString() const;
    // Replaces the debug text, except that an empty `debugString` keeps the
    // current one. `debugString` is not modified.
    void SetDebugString(UTF16String& debugString);

private:
    friend struct internal::EventRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
