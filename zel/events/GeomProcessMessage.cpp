/*
 * Stores one kernel finding in the record behind m_d: severity, message type, data id and debug
 * text. The constructors with arguments write just the fields they are given, and the rest keep
 * the record's defaults. Afterwards only SetDebugString changes a single field, and the getters
 * read them back.
 */
#include "zel/events/GeomProcessMessage.h"

#include "zel/events/internal/EventRecords.h"

namespace Zel {

GeomProcessMessage::GeomProcessMessage()
{
    // Only the default constructor supplies this id; the others store even an empty one as given.
    m_d->m_DataId = "unknown";
}

GeomProcessMessage::GeomProcessMessage(const UTF16String& debugString, const UTF8String& dataId)
{
    m_d->m_DataId = dataId;
    m_d->m_DebugString = debugString;
}

GeomProcessMessage::GeomProcessMessage(SeverityEnum severity, MessageTypeEnum messageType, const UTF8String& dataId)
{
    m_d->m_Severity = severity;
    m_d->m_ErrNumber = messageType;
    m_d->m_DataId = dataId;
}

GeomProcessMessage::GeomProcessMessage(const GeomProcessMessage& other) = default;
GeomProcessMessage::GeomProcessMessage(GeomProcessMessage&& other) noexcept = default;
GeomProcessMessage& GeomProcessMessage::operator=(const GeomProcessMessage& other) = default;
GeomProcessMessage& GeomProcessMessage::operator=(GeomProcessMessage&& other) noexcept = default;
GeomProcessMessage::~GeomProcessMessage() = default;

GeomProcessMessage::SeverityEnum GeomProcessMessage::ErrSeverity() const
{
    return m_d->m_Severity;
}

GeomProcessMessage::MessageTypeEnum GeomProcessMessage::MessageType() const
{
    return m_d->m_ErrNumber;
}

const UTF8String GeomProcessMessage::DataId() const
{
    return m_d->m_DataId;
}

const UTF16String GeomProcessMessage::DebugString() const
{
    return m_d->m_DebugString;
}

// Callers pass what they have, often nothing: an empty text must not wipe
// out an earlier diagnosis.
void GeomProcessMessage::SetDebugString(UTF16String& debugString)
{
    // A debug text, once set, can thus be replaced by this call but not cleared.
    if (debugString.Length() == 0) {
        return;
    }
    m_d->m_DebugString = debugString;
}

}  // namespace Zel
