/*
 * Builds the out-of-date notice from two names kept in the event's record. The setters store them
 * unchecked and Message joins them anew at each call, so a changed name shows in the next text.
 */
#include "zel/events/ConfigurationEvent.h"

#include "zel/events/internal/EventRecords.h"

namespace Zel {

ConfigurationEvent::ConfigurationEvent() = default;
ConfigurationEvent::ConfigurationEvent(const ConfigurationEvent& other) = default;
ConfigurationEvent::ConfigurationEvent(ConfigurationEvent&& other) noexcept = default;
ConfigurationEvent& ConfigurationEvent::operator=(const ConfigurationEvent& other) = default;
ConfigurationEvent& ConfigurationEvent::operator=(ConfigurationEvent&& other) noexcept = default;
ConfigurationEvent::~ConfigurationEvent() = default;

ConfigurationEvent* ConfigurationEvent::Clone() const
{
    return new ConfigurationEvent(*this);
}

// The names go in as they are: no quotes, nothing in place of an empty one.
UTF16String ConfigurationEvent::Message(IMessageProvider* /*provider*/) const
{
    // The spaces around the names belong to the fixed parts, so with both names empty the text
    // reads "Configuration  in file:  is out of date and needs update", with two double spaces.
    UTF16String text(u"Configuration ");
    text += m_d->m_configName;
    text += u" in file: ";
    text += m_d->m_fileName;
    text += u" is out of date and needs update";
    return text;
}

const UTF16String& ConfigurationEvent::ConfigName() const
{
    // Refers to the string inside the record, which a later SetConfigName changes in place; copy
    // it to keep the old name.
    return m_d->m_configName;
}

void ConfigurationEvent::SetConfigName(const UTF16String& configName)
{
    m_d->m_configName = configName;
}

const UTF16String& ConfigurationEvent::FileName() const
{
    return m_d->m_fileName;
}

void ConfigurationEvent::SetFileName(const UTF16String& fileName)
{
    m_d->m_fileName = fileName;
}

}  // namespace Zel
