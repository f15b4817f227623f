// The event that reports a configuration whose file is out of date.
//
//   ConfigurationEvent outdated;
//   outdated.SetConfigName(u"Default");
//   outdated.SetFileName(u"/etc/zel/mapping.xml");
//   outdated.Message(nullptr);
//   // "Configuration Default in file: /etc/zel/mapping.xml is out of date and needs update"
//
// Its text is its own, in English; the provider is not asked.
#pragma once

#include "zel/core/ImplPtr.h"
#include "zel/events/ObjectProcessEvent.h"

namespace Zel {

class ZEL_API ConfigurationEvent : public ObjectProcessEvent {
public:
    // Both names empty.
    ConfigurationEvent();
    ConfigurationEvent(const ConfigurationEvent& other);
    ConfigurationEvent(ConfigurationEvent&& other) noexcept;
    ConfigurationEvent& operator=(const ConfigurationEvent& other);
    ConfigurationEvent& operator=(ConfigurationEvent&& other) noexcept;
    ~ConfigurationEvent() override;

    ConfigurationEvent* Clone() const override;
    UTF16String Message(IMessageProvider* provider) const override;

    const UTF16String& ConfigName() const;
    void SetConfigName(const UTF16String& configName);
    // The file that holds the configuration.
    const UTF16String& FileName() const;
    void SetFileName(const UTF16String& fileName);

private:
    friend struct internal::EventRecordAccess;
    struct Record;
    internal::ImplPtr<Record> m_d;
};

}  // namespace Zel
