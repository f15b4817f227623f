// The listener through which usage statistics leave the library: every
// workdata event it receives becomes one tracked event of the core
// analytics library; every other event is ignored. Only WyxUtil makes it.
//
// It holds no lock: its fields are fixed at construction and each delivery
// builds its own facets, so several threads may deliver to it at once.
#pragma once

#include "zel/core/UTFString.h"
#include "zel/events/ITranslationEventListener.h"
#include "zel/telemetry/HostProductInfo.h"

namespace Zel {

class WyxWorkdataEventListener : public ITranslationEventListener {
public:
    // Without a session id or a component name nothing is ever sent.
    WyxWorkdataEventListener(const UTF8String& sessionId, const HostProductInfo& hostInfo,
                             const UTF8String& componentName);
    ~WyxWorkdataEventListener() override;

    ListenTypeEnum ListenEventSeverity() const override;
    void OnEvent(const WorkdataEvent* event) override;
    void OnEvent(const TranslationEndEvent* event) override;
    void OnEvent(const ObjectProcessEvent* event) override;
    void OnEvent(const ExceptionEvent* event) override;
    void OnEvent(const TranslationCanceledEvent* event) override;
    TranslationProgressEvent::ProgressResponseEnum OnEvent(const TranslationProgressEvent* event) override;
    void OnEvent(const TranslationStartEvent* event) override;

    const UTF8String& ComponentName() const { return m_componentName; }

private:
    UTF8String m_sessionId;
    UTF8String m_componentName;
    HostProductInfo m_hostInfo;
};

}  // namespace Zel
