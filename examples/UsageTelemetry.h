// --telemetry=FOLDER: the host opts in to the library's usage data. The
// analytics libraries are taken from FOLDER (signed, with the certificate
// authority they chain to in FOLDER/trust.pem when it is not a system one);
// the library's workdata listener is registered with the translation's
// listener manager, and the translation's workdata leaves as one tracked
// event of the core analytics library. Usage data never fails the host: a
// library that is missing or refuses the session just receives nothing.
#pragma once

#include <filesystem>
#include <string>

#include "zel/events/EventListenerManager.h"
#include "zel/events/WorkdataEvent.h"
#include "zel/telemetry/WyxUtil.h"
#include "zel/telemetry/client/ClientPaths.h"
#include "zel/telemetry/client/MessageSender.h"

namespace ZelExample {

inline void ReportUsage(const std::string& folder, Zel::EventListenerManager& events, const char* producerName)
{
    namespace Wyx = Halvorne::WyxDesktopSDK;
    const std::string trustStore = folder + "/trust.pem";
    if (std::filesystem::exists(trustStore)) {
        Wyx::SetTrustSettings(Wyx::ExpectedPublisherName(), trustStore);
    }
    Wyx::CoreSender()->SetDefaultLibraryFolder(Wyx::Utf8ToWide(folder));

    Zel::WyxUtil::StartSession(Zel::HostProductInfo("zel_example", "", true));
    Zel::ITranslationEventListener* usage = Zel::WyxUtil::CreateWyxEventListener("zel_example");
    events.AddTranslationEventListener(usage);
    Zel::ProducerWorkdata workdata;
    workdata.SetProducerName(producerName);
    workdata.SetFileExtension("mem");
    events.FireEvent(&workdata);
    // Before the session closes, which deletes the listener.
    events.RemoveTranslationEventListener(usage);
    Zel::WyxUtil::EndSession();
}

}  // namespace ZelExample
