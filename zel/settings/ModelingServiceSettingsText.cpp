// The hub's settings text and journal text: printing it, building it from
// settings text and replacing it from journal text.
#include <utility>

#include "zel/core/StringUtil.h"
#include "zel/settings/ModelingServiceSettings.h"
#include "zel/settings/internal/ModelingServiceSettingsImpl.h"
#include "zel/settings/internal/SettingsJsonText.h"
#include "zel/settings/internal/SettingsMessageConverter.h"
#include "zel_modeling_service_settings_journal_serialization.pb.h"

namespace Zel {

namespace {

// The record of a hub made from the message; the hub itself is dropped.
internal::ImplPtr<ModelingServiceSettingsImpl> RecordFromMessage(const protoModelingServiceSettings& message)
{
    std::unique_ptr<EditableModelingServiceSettings> hub = SettingsMessageConverter::FromMessage(message);
    return std::move(internal::SettingsRecordAccess::Pointer(static_cast<ModelingServiceSettings&>(*hub)));
}

}  // namespace

ModelingServiceSettings::ModelingServiceSettings(const UTF8String& settingsText)
{
    if (settingsText.IsEmpty()) {
        return;
    }
    protoModelingServiceSettings message;
    if (!internal::JsonTextToMessage(settingsText.Value(), settingsText.Length(), message)) {
        return;
    }
    m_d = RecordFromMessage(message);
}

EditableModelingServiceSettings::EditableModelingServiceSettings(const UTF8String& settingsText)
    : ModelingServiceSettings(settingsText)
{
}

UTF8String ModelingServiceSettings::ToSerializedString()
{
    return internal::MessageToJsonText(SettingsMessageConverter::ToMessage(this));
}

UTF8String EditableModelingServiceSettings::ToSerializedString()
{
    return ModelingServiceSettings::ToSerializedString();
}

// Everything that may fail, the conversion included, runs before the record
// is touched, so a refused text leaves the settings as they were.
IsValueSpecifiedEnum EditableModelingServiceSettings::ParseSerializedJournalString(const UTF8String& journalText)
{
    if (!StringUtil::IsValidJSONString(journalText) || journalText.IsEmpty()) {
        return kIsValueSpecified_No;
    }
    // The parser would take some strings for booleans; the journal's members
    // are held to their fields' types first.
    if (!internal::JsonMembersFitTheirFields(journalText.Value(), journalText.Length(),
                                             *protoModelingServiceSettingsJournal::descriptor())) {
        return kIsValueSpecified_No;
    }
    protoModelingServiceSettingsJournal journal;
    if (!internal::JsonTextToMessage(journalText.Value(), journalText.Length(), journal) ||
        !journal.has_modelingservicesettings()) {
        return kIsValueSpecified_No;
    }
    m_d = RecordFromMessage(journal.modelingservicesettings());
    return kIsValueSpecified_Yes;
}

}  // namespace Zel
