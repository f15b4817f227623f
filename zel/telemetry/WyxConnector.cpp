/*
 * Keeps two process-wide states, each with its own mutex: the host's single connection, and a map
 * from connected wrappers to their session ids. Initialize fills the first and starts the
 * library's session through the manager; UnInitialize or unload ends that session and clears the
 * fields. Connect and Disconnect add and remove wrappers in the second, and unload ends the
 * sessions still held. The host's objects are called with the mutex held, so it has to be
 * recursive for them to call back. WyxUpiInfo is the comparable value that tells a wrapper which
 * product it serves.
 */
#include "zel/telemetry/WyxConnector.h"

#include <cstddef>
#include <iterator>
#include <map>
#include <mutex>
#include <utility>

#include "zel/telemetry/client/internal/ClientStates.h"

namespace Zel {

namespace {

// The factory and the manager are borrowed: nothing here deletes them, so the host must keep both
// alive until Reset has run.
struct WyxConnectorState {
    bool inProcess = false;
    UTF8String hostProductId;
    UTF8String hostSessionId;
    UTF8String librarySessionId;
    ITranslationEventListenerFactory* factory = nullptr;
    IWyxSessionManager* manager = nullptr;
    std::recursive_mutex lock;

    // The host's session manager may end the session through the core
    // sender when this state goes: the client's states must outlive it (see
    // ClientStates.h).
    WyxConnectorState() { Halvorne::WyxDesktopSDK::internal::MakeClientStates(); }

    // Callers hold the lock. The session is ended before any field is cleared, because the call
    // needs both manager and id, and a manager that calls back meanwhile still reads the old
    // values. Without an id or a manager only the clearing happens, so a second Reset ends
    // nothing.
    void Reset()
    {
        if (!librarySessionId.IsEmpty() && manager != nullptr) {
            manager->EndSession(librarySessionId);
        }
        inProcess = false;
        hostProductId = UTF8String();
        hostSessionId = UTF8String();
        librarySessionId = UTF8String();
        manager = nullptr;
        factory = nullptr;
    }

    // At unload a session still held is ended through the host's manager.
    ~WyxConnectorState()
    {
        std::lock_guard guard(lock);
        Reset();
    }
};

// Built on the first call; the language makes that initialization thread-safe, so concurrent first
// callers share one state.
WyxConnectorState& Connector()
{
    static WyxConnectorState state;
    return state;
}

// A copy of one field, taken under the connector lock.
template <class Field>
Field Read(Field WyxConnectorState::*field)
{
    WyxConnectorState& state = Connector();
    std::lock_guard guard(state.lock);
    // The copy is complete before the guard lets go, so callers hold no reference into the shared
    // state. Each read locks separately: an UnInitialize between two getters can pair an old value
    // with a cleared one.
    return state.*field;
}

// The library's product identity as handed to the hosts' wrappers.
constexpr const char* kComponentsProductGuid = "{B3E85D27-90A1-4C6F-8D12-5F7A3E6C9B40}";

// The wrappers are borrowed, keyed by address. Connect stores only ids that are not empty.
struct CallbackRegistry {
    std::map<IWyxWrapper*, UTF8String> sessions;
    std::recursive_mutex lock;

    // A wrapper may end its session through the core sender when the
    // registry goes: the client's states must outlive it (see
    // ClientStates.h).
    CallbackRegistry() { Halvorne::WyxDesktopSDK::internal::MakeClientStates(); }

    // At unload every wrapper still registered has its session ended.
    ~CallbackRegistry()
    {
        std::lock_guard guard(lock);
        // Taken out first, so a wrapper that calls back finds the registry
        // empty rather than changing it under the walk.
        const std::map<IWyxWrapper*, UTF8String> ending = std::move(sessions);
        // A moved-from map is valid but its contents are unspecified; clearing it makes sure that
        // it is empty.
        sessions.clear();
        for (const auto& [wrapper, sessionId] : ending) {
            if (!sessionId.IsEmpty()) {
                wrapper->EndSession(sessionId);
            }
        }
    }
};

CallbackRegistry& Registry()
{
    static CallbackRegistry registry;
    return registry;
}

}  // namespace

// --- WyxConnector -----------------------------------------------------------

WyxConnectionStatusEnum WyxConnector::Initialize(bool inProcess, const UTF8String& hostProductId,
                                                 const UTF8String& hostSessionId,
                                                 ITranslationEventListenerFactory* factory,
                                                 IWyxSessionManager* manager)
{
    WyxConnectorState& state = Connector();
    std::lock_guard guard(state.lock);
    // Tested before the connection check, so a null argument is reported as such even while
    // connected.
    if (factory == nullptr || manager == nullptr) {
        return kWyxConnectionStatus_NullArgument;
    }
    if (state.factory != nullptr || state.manager != nullptr) {
        return kWyxConnectionStatus_AlreadyConnected;
    }
    state.inProcess = inProcess;
    state.hostProductId = hostProductId;
    state.hostSessionId = hostSessionId;
    state.factory = factory;
    state.manager = manager;
    // Called after the other fields are set, so a manager that calls back finds itself connected,
    // and a nested Initialize gets AlreadyConnected. The answer is assigned last and replaces an
    // id set through SetWyxSessionIdForZel during the call.
    state.librarySessionId = manager->StartSession();
    return kWyxConnectionStatus_Connected;
}

void WyxConnector::UnInitialize()
{
    WyxConnectorState& state = Connector();
    std::lock_guard guard(state.lock);
    state.Reset();
}

bool WyxConnector::IsInProcess()
{
    return Read(&WyxConnectorState::inProcess);
}

UTF8String WyxConnector::HostProductId()
{
    return Read(&WyxConnectorState::hostProductId);
}

UTF8String WyxConnector::HostWyxSessionId()
{
    return Read(&WyxConnectorState::hostSessionId);
}

UTF8String WyxConnector::WyxSessionIdForZel()
{
    return Read(&WyxConnectorState::librarySessionId);
}

// Only the stored id changes; no session is started or ended here. Reset later ends whichever id
// it finds, and none if that is empty.
void WyxConnector::SetWyxSessionIdForZel(const UTF8String& sessionId)
{
    WyxConnectorState& state = Connector();
    std::lock_guard guard(state.lock);
    state.librarySessionId = sessionId;
}

ITranslationEventListenerFactory* WyxConnector::WyxEventTrackFactory()
{
    return Read(&WyxConnectorState::factory);
}

IWyxSessionManager* WyxConnector::WyxSessionManager()
{
    return Read(&WyxConnectorState::manager);
}

// --- WyxUpiInfo -------------------------------------------------------------

struct WyxUpiInfo::Record {
    UTF8String productId;
    UTF8String release;
    UTF8String productGuid;
    UTF8String buildId;
    UTF8String idProvider;
};

WyxUpiInfo::WyxUpiInfo() = default;

WyxUpiInfo::WyxUpiInfo(const UTF8String& productId, const UTF8String& release, const UTF8String& productGuid,
                       const UTF8String& buildId, const UTF8String& idProvider)
{
    m_d->productId = productId;
    m_d->release = release;
    m_d->productGuid = productGuid;
    m_d->buildId = buildId;
    m_d->idProvider = idProvider;
}

WyxUpiInfo::WyxUpiInfo(const WyxUpiInfo& other) = default;
WyxUpiInfo::WyxUpiInfo(WyxUpiInfo&& other) noexcept = default;
WyxUpiInfo& WyxUpiInfo::operator=(const WyxUpiInfo& other) = default;
WyxUpiInfo& WyxUpiInfo::operator=(WyxUpiInfo&& other) noexcept = default;
WyxUpiInfo::~WyxUpiInfo() = default;

bool WyxUpiInfo::operator<(const WyxUpiInfo& other) const
{
    return Compare(other) < 0;
}

bool WyxUpiInfo::operator==(const WyxUpiInfo& other) const
{
    return Compare(other) == 0;
}

bool WyxUpiInfo::operator!=(const WyxUpiInfo& other) const
{
    return Compare(other) != 0;
}

void WyxUpiInfo::UpiParameters(UTF8String& productId, UTF8String& release, UTF8String& productGuid,
                               UTF8String& buildId, UTF8String& idProvider) const
{
    productId = m_d->productId;
    release = m_d->release;
    productGuid = m_d->productGuid;
    buildId = m_d->buildId;
    idProvider = m_d->idProvider;
}

// Walks the fields in order and stops at the first difference. With equal product ids and releases
// "8" and "10", byte order puts "10" first, so the second round answers 1 and the remaining fields
// are not looked at. The three operators rest on this result, so equality and ordering agree; a
// field added to the record counts in them only once it is listed here.
int WyxUpiInfo::Compare(const WyxUpiInfo& other) const
{
    if (this == &other) {
        return 0;
    }
    const UTF8String Record::*const fields[] = {&Record::productId, &Record::release, &Record::productGuid,
                                                &Record::buildId, &Record::idProvider};
    for (const auto field : fields) {
        const UTF8String& mine = (*m_d).*field;
        const UTF8String& theirs = (*other.m_d).*field;
        // Less-than is tried both ways round; when neither holds, the strings count as equal and
        // the next field decides.
        if (mine < theirs) {
            return -1;
        }
        if (theirs < mine) {
            return 1;
        }
    }
    return 0;
}

// --- IWyxWrapper ------------------------------------------------------------

IWyxWrapper::~IWyxWrapper() = default;

uint64_t IWyxWrapper::OptionalHostInformation(NameValuePairSetW&)
{
    return 0;
}

// --- WyxCallbackConnection --------------------------------------------------

void WyxCallbackConnection::Connect(IWyxWrapper* wrapper)
{
    if (wrapper == nullptr) {
        return;
    }
    CallbackRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    if (registry.sessions.count(wrapper) != 0) {
        return;
    }
    const WyxUpiInfo product("zel_components", "8", kComponentsProductGuid, "Zel8.0", "upi1");
    UTF8String sessionId = wrapper->StartSession(product);
    // A wrapper that answers an empty id is not stored, so a later Connect asks it again.
    if (!sessionId.IsEmpty()) {
        registry.sessions[wrapper] = std::move(sessionId);
    }
}

void WyxCallbackConnection::Disconnect(IWyxWrapper* wrapper)
{
    CallbackRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    // Null also ends here, since Connect never registers it.
    const auto found = registry.sessions.find(wrapper);
    if (found == registry.sessions.end()) {
        return;
    }
    // Copied first: the wrapper may call back into the registry.
    const UTF8String sessionId = found->second;
    // Erased before the call, so a wrapper that disconnects itself again from EndSession finds no
    // entry and its session is not ended twice.
    registry.sessions.erase(found);
    if (!sessionId.IsEmpty()) {
        wrapper->EndSession(sessionId);
    }
}

uint64_t WyxCallbackConnection::CallbackWrapperCount()
{
    CallbackRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    return registry.sessions.size();
}

// With two wrappers registered, indexes 0 and 1 answer and 2 gives false. The lock covers one call
// only, so a Connect or Disconnect between calls can shift the entries, and a caller walking them
// should rely on the result rather than on an earlier count.
bool WyxCallbackConnection::CallbackWrapperAt(uint64_t index, IWyxWrapper*& wrapper, UTF8String& sessionId)
{
    CallbackRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    if (index >= registry.sessions.size()) {
        return false;
    }
    // Map iterators cannot jump, so this steps from the start, and the range check above keeps it
    // short of the end.
    const auto entry = std::next(registry.sessions.begin(), static_cast<std::ptrdiff_t>(index));
    wrapper = entry->first;
    sessionId = entry->second;
    return true;
}

}  // namespace Zel
