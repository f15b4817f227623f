// The library's own usage-data session, one per process and counted.
//
//   WyxUtil::StartSession(HostProductInfo("Modeler", hostSessionId, optedIn));
//   ITranslationEventListener* usage = WyxUtil::CreateWyxEventListener("Importer");
//   if (usage != nullptr) {
//       events.AddTranslationEventListener(usage);
//   }
//   ...                                         // translations
//   events.RemoveTranslationEventListener(usage);
//   WyxUtil::EndSession();                      // the last one closes it
//
// Only the StartSession made while the count is 0 can open a session, and
// only when the host opted in. If that start fails, the session stays
// without an id for the rest of the process: nothing is sent and nothing is
// tried again. A session still open when the library is unloaded is not
// ended by the library. None of this reports failure to the host.
//
// WyxUtil takes no lock: the host calls it from one thread at a time.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"
#include "zel/events/ITranslationEventListener.h"
#include "zel/telemetry/HostProductInfo.h"

namespace Zel {

// Starts and ends one usage-data session.
class ZEL_API IWyxSessionManager {
public:
    IWyxSessionManager() = default;
    IWyxSessionManager(const IWyxSessionManager&) = default;
    IWyxSessionManager& operator=(const IWyxSessionManager&) = default;
    virtual ~IWyxSessionManager();

    // The new session's id; empty when none could be started.
    virtual UTF8String StartSession() = 0;
    virtual void EndSession(const UTF8String& sessionId) = 0;
};

class ZEL_API WyxUtil {
public:
    WyxUtil& operator=(const WyxUtil&) { return *this; }
    WyxUtil& operator=(WyxUtil&&) noexcept { return *this; }

    static void StartSession(const HostProductInfo& hostInfo);
    // An end without a matching start does nothing.
    static void EndSession();
    static int ReferenceCount();
    // The one workdata listener of the session, made on the first call (the
    // first component name stays); null while no host information is kept.
    // The session owns it: the host removes it from its listener managers
    // before the EndSession that closes the session, which deletes it.
    static ITranslationEventListener* CreateWyxEventListener(const UTF8String& componentName);
};

}  // namespace Zel
