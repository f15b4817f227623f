/*
 * Counts the session starts and ends of the host and opens one session with the core analytics
 * library on the first counted start, closing it on the last counted end. All of it lives in one
 * state object that the static methods share: the count, the session id, the host's details and
 * the single listener. The listener copies nothing back into that state, so its delivery of events
 * depends on the session id it was built with.
 */
#include "zel/telemetry/WyxUtil.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>

#include "zel/telemetry/WyxWorkdataEventListener.h"
#include "zel/telemetry/client/Commands.h"
#include "zel/telemetry/client/Facet.h"
#include "zel/telemetry/client/internal/ClientStates.h"

namespace Zel {

namespace {

namespace Wyx = Halvorne::WyxDesktopSDK;

// The library's own product GUID, the same in every session.
constexpr const char* kProductGuid = "{6A2C1E94-3B7D-4F05-9E81-2D4C7B9A0F13}";

// Opens and closes the library's session with the core analytics library.
class WyxSessionManager final : public IWyxSessionManager {
public:
    UTF8String StartSession() override
    {
        Wyx::Facet::Product product;
        product.SetField("product_line_name", Wyx::MakeJsonString("Zel"));
        product.SetField("product_release_id", Wyx::MakeJsonString("10"));
        product.SetField("product_master_id", Wyx::MakeJsonString(kProductGuid));
        product.SetField("product_build_id", Wyx::MakeJsonString("Zel10"));
        product.SetField("product_id_provider", Wyx::MakeJsonString("upi1"));
        Wyx::JsonText sessionId;
        // A nonzero result and an empty id both count as a failed start, and the caller sees
        // either as an empty id.
        if (Wyx::Initialize(product, sessionId) != 0 || sessionId.IsEmpty()) {
            return UTF8String();
        }
        const std::string& text = sessionId.Utf8();
        return UTF8String(text.data(), text.size());
    }

    void EndSession(const UTF8String& sessionId) override
    {
        if (!sessionId.IsEmpty()) {
            Wyx::UnInitialize(Wyx::JsonText(std::string(sessionId.Value(), sessionId.Length())));
        }
    }
};

struct WyxUtilState {
    // The session's start reaches the core sender: the client's states must
    // outlive this one (see ClientStates.h).
    WyxUtilState() { Wyx::internal::MakeClientStates(); }

    std::atomic<uint32_t> referenceCount{0};
    // Set once a start has been attempted, so it does not prove that a session exists; only a
    // non-empty sessionId does.
    bool active = false;
    std::optional<HostProductInfo> hostInfo;
    UTF8String sessionId;
    std::unique_ptr<WyxWorkdataEventListener> listener;
    WyxSessionManager sessionManager;
};

WyxUtilState& State()
{
    static WyxUtilState state;
    return state;
}

}  // namespace

IWyxSessionManager::~IWyxSessionManager() = default;

void WyxUtil::StartSession(const HostProductInfo& hostInfo)
{
    WyxUtilState& state = State();
    if (state.referenceCount.load() == 0 && hostInfo.EnableWyx() && !state.active) {
        state.sessionId = state.sessionManager.StartSession();
        state.hostInfo = hostInfo;
        // Set also when the start failed: a failed session is not retried.
        state.active = true;
    }
    // The count rises even when the host did not opt in or the start failed, so every start needs
    // its own end.
    state.referenceCount.fetch_add(1);
}

void WyxUtil::EndSession()
{
    WyxUtilState& state = State();
    const uint32_t count = state.referenceCount.load();
    if (count == 0) {
        return;
    }
    state.referenceCount.store(count - 1);
    // With two starts, the first end takes the count from 2 to 1 and closes nothing; the second
    // finds 1 and closes. After a failed start the id is empty, so active stays true and keeps
    // later starts from trying again.
    if (count == 1 && state.active && !state.sessionId.IsEmpty()) {
        state.sessionManager.EndSession(state.sessionId);
        state.active = false;
        state.listener.reset();
        state.sessionId = UTF8String();
        state.hostInfo.reset();
    }
}

int WyxUtil::ReferenceCount()
{
    return static_cast<int>(State().referenceCount.load());
}

ITranslationEventListener* WyxUtil::CreateWyxEventListener(const UTF8String& componentName)
{
    WyxUtilState& state = State();
    if (!state.listener && state.hostInfo) {
        // If the allocation fails the pointer stays null, and the next call tries again.
        state.listener.reset(new (std::nothrow)
                                 WyxWorkdataEventListener(state.sessionId, *state.hostInfo, componentName));
    }
    return state.listener.get();
}

}  // namespace Zel
