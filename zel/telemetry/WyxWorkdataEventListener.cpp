/*
 * Turns each workdata event into one tracked event of the core analytics library. The listener
 * copies the session id, component name and host details when it is built, and for every delivery
 * it fills a fresh core facet, its component facet and an attribute map before handing them to
 * TrackEvent. The other event kinds have empty handlers, and progress events are answered so that
 * the translation goes on.
 */
#include "zel/telemetry/WyxWorkdataEventListener.h"

#include <map>
#include <string>

#include "zel/core/NameValuePairSet.h"
#include "zel/events/WorkdataEvent.h"
#include "zel/telemetry/client/Commands.h"
#include "zel/telemetry/client/Facet.h"

namespace Zel {

namespace {

namespace Wyx = Halvorne::WyxDesktopSDK;

// The scope code of component events ("C").
constexpr int32_t kComponentScope = 25;

std::string Utf8(const UTF8String& text)
{
    return std::string(text.Value(), text.Length());
}

std::string Utf8(const UTF16String& text)
{
    return Utf8(UTF8String(text));
}

}  // namespace

WyxWorkdataEventListener::WyxWorkdataEventListener(const UTF8String& sessionId, const HostProductInfo& hostInfo,
                                                   const UTF8String& componentName)
    : m_sessionId(sessionId), m_componentName(componentName), m_hostInfo(hostInfo)
{
}

WyxWorkdataEventListener::~WyxWorkdataEventListener() = default;

ITranslationEventListener::ListenTypeEnum WyxWorkdataEventListener::ListenEventSeverity() const
{
    return kListenType_Severities0To3;
}

void WyxWorkdataEventListener::OnEvent(const WorkdataEvent* event)
{
    // Without a session id there is no session to report to, so this test is also what keeps a
    // listener made after a failed start silent.
    if (event == nullptr || m_sessionId.IsEmpty() || m_componentName.IsEmpty()) {
        return;
    }
    // The usage data must never disturb the translation that reports it.
    try {
        Wyx::Facet::Core core;
        core.SetField("type", Wyx::MakeJsonString("C"));
        core.SetScope(kComponentScope);
        // The cast relies on the facet asked for by the name "component" being a Component; change
        // the name and the type together.
        auto* component = static_cast<Wyx::Facet::Component*>(core.GetFacet("component", Wyx::Facet::kGetOrCreate));
        if (component == nullptr) {
            return;
        }
        // The id is the name this listener was made with, while component_name below comes from
        // the event, so the two can differ.
        component->SetField("component_id", Wyx::MakeJsonString(Utf8(m_componentName).c_str()));
        component->SetField("component_type", Wyx::MakeJsonString("Zel.Component"));
        component->SetField("component_name", Wyx::MakeJsonString(Utf8(event->ComponentName()).c_str()));

        std::map<std::string, std::string> attributes;
        if (!m_hostInfo.ProductName().IsEmpty()) {
            attributes["Zel.HostProductName"] = Utf8(m_hostInfo.ProductName());
        }
        attributes["Zel.EventListener"] = "WyxWorkdataEventListener";
        NameValuePairSetW pairs;
        event->WorkdataForAnalytics(pairs);
        UTF16String name;
        UTF16String value;
        for (size_t index = 0; index < pairs.Size(); ++index) {
            pairs.At(index, name, value);
            // The event's pairs are stored last, so a pair named like one of the two attributes
            // above replaces it, and of two pairs with the same name the later one stays.
            attributes[Utf8(name)] = Utf8(value);
        }
        component->SetAttributes(attributes);

        const UTF8String& hostSessionId = m_hostInfo.HostWyxSessionId();
        Wyx::JsonDocument extra;
        if (!hostSessionId.IsEmpty()) {
            extra.Member("hostSessionID") = Wyx::MakeJsonString(Utf8(hostSessionId).c_str());
        }
        // The extra document goes along only when it holds the host's session id; otherwise a null
        // pointer is passed instead of an empty document.
        Wyx::TrackEvent(Wyx::JsonText(Utf8(m_sessionId)), core, hostSessionId.IsEmpty() ? nullptr : &extra);
    } catch (...) {
    }
}

void WyxWorkdataEventListener::OnEvent(const TranslationEndEvent*) {}
void WyxWorkdataEventListener::OnEvent(const ObjectProcessEvent*) {}
void WyxWorkdataEventListener::OnEvent(const ExceptionEvent*) {}
void WyxWorkdataEventListener::OnEvent(const TranslationCanceledEvent*) {}

TranslationProgressEvent::ProgressResponseEnum WyxWorkdataEventListener::OnEvent(const TranslationProgressEvent*)
{
    return TranslationProgressEvent::kProgressResponse_Continue;
}

void WyxWorkdataEventListener::OnEvent(const TranslationStartEvent*) {}

}  // namespace Zel
