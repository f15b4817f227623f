// For hosts that run a usage-data session of their own and share it with
// the library and with the plug-ins in the same process.
//
// WyxConnector keeps, once per process, the host's session parameters, a
// listener factory and a session manager, and starts the library's session
// through that manager:
//
//   if (WyxConnector::Initialize(false, productId, sessionId, &factory, &manager)
//       == kWyxConnectionStatus_Connected) { ... }
//   ...
//   WyxConnector::UnInitialize();   // before factory and manager go
//
// WyxCallbackConnection keeps host objects implementing IWyxWrapper: each
// one connected is handed the library's product identity and keeps the
// session it answers; the session is ended on Disconnect, or at unload for
// wrappers still connected, which must therefore live that long.
//
// Each class guards its state with its own recursive mutex, held also while
// it calls the host's objects, which may call back into the same class.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"
#include "zel/telemetry/WyxUtil.h"

namespace Zel {

class ITranslationEventListenerFactory;
class NameValuePairSetW;

enum WyxConnectionStatusEnum : int32_t {
    kWyxConnectionStatus_Connected = 0,
    // The listener factory or the session manager is null; nothing changed.
    kWyxConnectionStatus_NullArgument = 1,
    // A factory or manager is held already; nothing changed.
    kWyxConnectionStatus_AlreadyConnected = 2,
};

class ZEL_API WyxConnector {
public:
    WyxConnector& operator=(const WyxConnector&) { return *this; }
    WyxConnector& operator=(WyxConnector&&) noexcept { return *this; }

    // Keeps the parameters (not owning the two objects) and keeps the id
    // that the manager's StartSession answers, also an empty one.
    static WyxConnectionStatusEnum Initialize(bool inProcess, const UTF8String& hostProductId,
                                              const UTF8String& hostSessionId,
                                              ITranslationEventListenerFactory* factory, IWyxSessionManager* manager);
    // Ends the library's session (when it has an id) and forgets everything.
    static void UnInitialize();

    static bool IsInProcess();
    static UTF8String HostProductId();
    static UTF8String HostWyxSessionId();
    static UTF8String WyxSessionIdForZel();
    static void SetWyxSessionIdForZel(const UTF8String& sessionId);
    static ITranslationEventListenerFactory* WyxEventTrackFactory();
    static IWyxSessionManager* WyxSessionManager();
};

// A product identity: product id, release, product GUID, build id and id
// provider, ordered field by field in byte order. A moved-from object may
// only be destroyed or assigned to.
class ZEL_API WyxUpiInfo {
public:
    WyxUpiInfo();
    WyxUpiInfo(const UTF8String& productId, const UTF8String& release, const UTF8String& productGuid,
               const UTF8String& buildId, const UTF8String& idProvider);
    WyxUpiInfo(const WyxUpiInfo& other);
    WyxUpiInfo(WyxUpiInfo&& other) noexcept;
    WyxUpiInfo& operator=(const WyxUpiInfo& other);
    WyxUpiInfo& operator=(WyxUpiInfo&& other) noexcept;
    virtual ~WyxUpiInfo();

    virtual bool operator<(const WyxUpiInfo& other) const;
    virtual bool operator==(const WyxUpiInfo& other) const;
    virtual bool operator!=(const WyxUpiInfo& other) const;

    void UpiParameters(UTF8String& productId, UTF8String& release, UTF8String& productGuid, UTF8String& buildId,
                       UTF8String& idProvider) const;

protected:
    // 0 for the same object; else the first field that differs decides.
    int Compare(const WyxUpiInfo& other) const;

private:
    struct Record;
    internal::ImplPtr<Record> m_d;
};

// A host's part in the library's usage data.
class ZEL_API IWyxWrapper {
public:
    virtual ~IWyxWrapper();

    // The id of the session started for the product; empty for none.
    virtual UTF8String StartSession(const WyxUpiInfo& product) = 0;
    // Kept for the host's own use; the library never calls them.
    virtual void ReservedOperation1() = 0;
    virtual void ReservedOperation2() = 0;
    virtual void EndSession(const UTF8String& sessionId) = 0;
    // Never called by the library; adds nothing and answers 0 by default.
    virtual uint64_t OptionalHostInformation(NameValuePairSetW& information);

protected:
    IWyxWrapper() = default;
    IWyxWrapper(const IWyxWrapper&) = default;
    IWyxWrapper(IWyxWrapper&&) = default;
    IWyxWrapper& operator=(const IWyxWrapper&) = default;
    IWyxWrapper& operator=(IWyxWrapper&&) = default;

    // The host's own; the library never reads it.
    void* m_hostData = nullptr;
};

class ZEL_API WyxCallbackConnection {
public:
    WyxCallbackConnection& operator=(const WyxCallbackConnection&) { return *this; }
    WyxCallbackConnection& operator=(WyxCallbackConnection&&) noexcept { return *this; }

    // Starts the wrapper's session unless it is registered already, and
    // registers it when the session has an id. Null is ignored.
    static void Connect(IWyxWrapper* wrapper);
    // Ends the wrapper's session and forgets it; an unknown one is ignored.
    static void Disconnect(IWyxWrapper* wrapper);
    static uint64_t CallbackWrapperCount();
    // The entry at the index, in ascending order of wrapper addresses; false,
    // touching neither output, past the end.
    static bool CallbackWrapperAt(uint64_t index, IWyxWrapper*& wrapper, UTF8String& sessionId);
};

}  // namespace Zel
