// What the library's usage-data states do at process end, whichever of them
// a host used first: every session that the callback registry or the
// connector still holds is ended through the core analytics library while
// that library is still loaded, and only then is the library finalized.
// Each case runs in a process of its own that ends with exit().
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/telemetry/AnalyticsTestSupport.h"
#include "tests/telemetry/UsageTestSupport.h"
#include "zel/events/ITranslationEventListenerFactory.h"
#include "zel/telemetry/WyxConnector.h"
#include "zel/telemetry/WyxUtil.h"
#include "zel/telemetry/client/Commands.h"
#include "zel/telemetry/client/MessageSender.h"

namespace {

using namespace Zel;
namespace Wyx = Halvorne::WyxDesktopSDK;
using client_test::AnalyticsWorld;

UTF8String StartCoreSession()
{
    Wyx::Facet::Product product;
    product.SetField("product_line_name", Wyx::MakeJsonString("Host"));
    Wyx::JsonText session;
    Wyx::Initialize(product, session);
    return UTF8String(session.Utf8().c_str());
}

void EndCoreSession(const UTF8String& sessionId)
{
    Wyx::UnInitialize(Wyx::JsonText(std::string(sessionId.Value(), sessionId.Length())));
}

// A host's wrapper and session manager that run their sessions on the core
// analytics library, as a host that shares the library's client does.
class CoreWrapper : public IWyxWrapper {
public:
    UTF8String StartSession(const WyxUpiInfo&) override { return StartCoreSession(); }
    void ReservedOperation1() override {}
    void ReservedOperation2() override {}
    void EndSession(const UTF8String& sessionId) override { EndCoreSession(sessionId); }
};

class CoreManager : public IWyxSessionManager {
public:
    UTF8String StartSession() override { return StartCoreSession(); }
    void EndSession(const UTF8String& sessionId) override { EndCoreSession(sessionId); }
};

class NoFactory : public ITranslationEventListenerFactory {
public:
    ITranslationEventListener* CreateListener() override { return nullptr; }
    void DestroyListener(ITranslationEventListener*) override {}
};

// Made before any of the library's states, so they outlive them.
CoreWrapper g_wrapper;
CoreManager g_manager;
NoFactory g_factory;

// The log reduced to entries and commands; the releases of replies left out.
std::vector<std::string> Calls(const std::string& log)
{
    std::vector<std::string> calls;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("@@ ", 0) != 0) {
            continue;
        }
        std::istringstream header(line.substr(3));
        std::string tag, entry, command;
        header >> tag >> entry >> command;
        if (entry != "FreeMessage") {
            calls.push_back(command.empty() ? entry : entry + " " + command);
        }
    }
    return calls;
}

struct FirstUse {
    const char* order;
    void (*use)();
    std::vector<std::string> calls;
};

const FirstUse kFirstUses[] = {
    {"RegistryThenSenders",   // the wrapper's start makes the senders
     [] { WyxCallbackConnection::Connect(&g_wrapper); },
     {"InitializeEx", "ProcessMessage Initialize", "ProcessMessage UnInitialize", "Finalize"}},
    {"SendersThenRegistry",
     [] {
         Wyx::CoreSender();
         WyxCallbackConnection::Connect(&g_wrapper);
     },
     {"InitializeEx", "ProcessMessage Initialize", "ProcessMessage UnInitialize", "Finalize"}},
    // The library's own session stays open at unload; the wrapper's ends.
    {"SessionThenWrapper",
     [] {
         WyxUtil::StartSession(HostProductInfo("Modeler", "", true));
         WyxCallbackConnection::Connect(&g_wrapper);
     },
     {"InitializeEx", "ProcessMessage Initialize", "ProcessMessage Initialize", "ProcessMessage UnInitialize",
      "Finalize"}},
    {"ConnectorThenSenders",   // the manager's start makes the senders
     [] { WyxConnector::Initialize(false, "host", "", &g_factory, &g_manager); },
     {"InitializeEx", "ProcessMessage Initialize", "ProcessMessage UnInitialize", "Finalize"}},
};

class TeardownTest : public ::testing::TestWithParam<FirstUse> {};

TEST_P(TeardownTest, SessionsEndWhileTheLibraryIsStillLoaded)
{
    const FirstUse& c = GetParam();
    const std::string log = usage_test::RunThenUnload([&](AnalyticsWorld& world) {
        world.Install("core-4", world.ExecutableFolder());
        world.SetBehaviour("* reply Initialize {\"_returnCode\": 0, \"session_id\": \"s1\"}\n");
        c.use();
    });
    EXPECT_EQ(Calls(log), c.calls) << log;
    const size_t ended = log.find("ProcessMessage UnInitialize");
    EXPECT_NE(log.find("\"session_id\": \"s1\"", ended), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(EachFirstUse, TeardownTest, ::testing::ValuesIn(kFirstUses),
                         [](const ::testing::TestParamInfo<FirstUse>& info) { return info.param.order; });

}  // namespace
