// The connector and the callback registry: codes and precedence of
// Initialize, which sessions are started and ended, and what unloading
// ends. The registries live as long as the process, so each test runs in
// a process of its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TextHelpers.h"
#include "tests/telemetry/ClientTestSupport.h"
#include "zel/events/ITranslationEventListenerFactory.h"
#include "zel/telemetry/WyxConnector.h"

namespace {

using namespace Zel;
using client_test::RunInOwnProcess;
using Zel::test::Std;

// Stands in where a non-null factory is required. The test compares its address only, and
// CreateListener answers null, so there is never a listener to destroy.
class NoFactory : public ITranslationEventListenerFactory {
public:
    ITranslationEventListener* CreateListener() override { return nullptr; }
    void DestroyListener(ITranslationEventListener*) override {}
};

// Answers the ids it is given in turn and records what it is asked.
class RecordingManager : public IWyxSessionManager {
public:
    explicit RecordingManager(std::vector<std::string> ids) : m_ids(std::move(ids)) {}
    UTF8String StartSession() override
    {
        // Recorded before an id is chosen, so a start that answers an empty id still shows up in
        // calls.
        calls.push_back("start");
        // Ids are used up from the front: {"lib-1", ""} answers lib-1 first, then an empty id, and
        // stays empty once the list has run out. The copy is taken before the erase removes the
        // element.
        const std::string id = m_ids.empty() ? "" : m_ids.front();
        if (!m_ids.empty()) {
            m_ids.erase(m_ids.begin());
        }
        return UTF8String(id.c_str());
    }
    void EndSession(const UTF8String& sessionId) override { calls.push_back("end " + Std(sessionId)); }

    std::vector<std::string> calls;

private:
    std::vector<std::string> m_ids;
};

TEST(WyxConnectorTest, InitializeCodesAndPrecedence)
{
    RunInOwnProcess([] {
        NoFactory factory;
        // One id for each of the two connections that succeed below; a refused call that started a
        // session would shift them.
        RecordingManager manager({"lib-1", ""});
        RecordingManager other({"other"});
        EXPECT_EQ(WyxConnector::Initialize(true, "prod", "host", nullptr, &manager), kWyxConnectionStatus_NullArgument);
        EXPECT_EQ(WyxConnector::Initialize(true, "prod", "host", &factory, nullptr), kWyxConnectionStatus_NullArgument);
        // Arguments are checked before a session is started, so neither refused call reached the
        // manager.
        EXPECT_TRUE(manager.calls.empty());

        EXPECT_EQ(WyxConnector::Initialize(true, "prod", "host", &factory, &manager), kWyxConnectionStatus_Connected);
        // A null argument is reported before a held connection.
        EXPECT_EQ(WyxConnector::Initialize(false, "x", "y", nullptr, &other), kWyxConnectionStatus_NullArgument);
        EXPECT_EQ(WyxConnector::Initialize(false, "x", "y", &factory, &other), kWyxConnectionStatus_AlreadyConnected);
        // A refused Initialize starts nothing on the manager it was given.
        EXPECT_TRUE(other.calls.empty());
        // The two refused calls passed false, "x" and "y". Finding true, "prod" and "host" here
        // shows that they left the held connection as it was.
        EXPECT_TRUE(WyxConnector::IsInProcess());
        EXPECT_EQ(Std(WyxConnector::HostProductId()), "prod");
        EXPECT_EQ(Std(WyxConnector::HostWyxSessionId()), "host");
        EXPECT_EQ(Std(WyxConnector::WyxSessionIdForZel()), "lib-1");
        EXPECT_EQ(WyxConnector::WyxEventTrackFactory(), &factory);
        EXPECT_EQ(WyxConnector::WyxSessionManager(), &manager);

        // The replaced id is the one ended.
        WyxConnector::SetWyxSessionIdForZel("lib-2");
        WyxConnector::UnInitialize();
        EXPECT_EQ(manager.calls, (std::vector<std::string>{"start", "end lib-2"}));
        EXPECT_FALSE(WyxConnector::IsInProcess());
        EXPECT_EQ(Std(WyxConnector::HostProductId()), "");
        EXPECT_EQ(WyxConnector::WyxSessionManager(), nullptr);
        EXPECT_EQ(WyxConnector::WyxEventTrackFactory(), nullptr);

        // Connected again, with a session that has no id: nothing to end.
        EXPECT_EQ(WyxConnector::Initialize(false, "p", "h", &factory, &manager), kWyxConnectionStatus_Connected);
        // The manager's second id is the empty one; the connection still counts as made, as the
        // status above shows.
        EXPECT_EQ(Std(WyxConnector::WyxSessionIdForZel()), "");
        WyxConnector::UnInitialize();
        // The last entry is a start without an end: UnInitialize skips EndSession when the id is
        // empty.
        EXPECT_EQ(manager.calls, (std::vector<std::string>{"start", "end lib-2", "start"}));
    });
}

class RecordingWrapper : public IWyxWrapper {
public:
    // Inside the parentheses id is the parameter, outside it is the member, so the argument is
    // moved into the field.
    explicit RecordingWrapper(std::string id) : id(std::move(id)) {}
    UTF8String StartSession(const WyxUpiInfo& product) override
    {
        // UpiParameters fills all five. The guid is recorded by its length alone, which is the 38
        // at the end of the expected text.
        UTF8String productId, release, guid, build, provider;
        product.UpiParameters(productId, release, guid, build, provider);
        calls.push_back("start " + Std(productId) + " " + Std(release) + " " + Std(build) + " " +
                        Std(provider) + " " + std::to_string(guid.Length()));
        return UTF8String(id.c_str());
    }
    void ReservedOperation1() override {}
    void ReservedOperation2() override {}
    void EndSession(const UTF8String& sessionId) override { calls.push_back("end " + Std(sessionId)); }

    std::string id;
    std::vector<std::string> calls;
};

TEST(WyxCallbackConnectionTest, ConnectAndDisconnect)
{
    RunInOwnProcess([] {
        RecordingWrapper a("A"), b("B"), none("");
        // A null wrapper is ignored; the count of 2 further down would otherwise be off.
        WyxCallbackConnection::Connect(nullptr);
        WyxCallbackConnection::Connect(&a);
        // A wrapper that is already registered is not asked for a second session, so a.calls holds
        // one start.
        WyxCallbackConnection::Connect(&a);
        EXPECT_EQ(a.calls, (std::vector<std::string>{"start zel_components 8 Zel8.0 upi1 38"}));
        // An empty id means no registration. The wrapper is therefore unknown at the next Connect
        // and gets asked again, which gives two starts.
        WyxCallbackConnection::Connect(&none);
        WyxCallbackConnection::Connect(&none);   // asked again: nothing was registered
        EXPECT_EQ(none.calls.size(), 2u);
        WyxCallbackConnection::Connect(&b);
        // Fatal on failure, because the lookups below rely on exactly two entries: index 0 exists
        // and index 2 is the first one out of range.
        ASSERT_EQ(WyxCallbackConnection::CallbackWrapperCount(), 2u);

        IWyxWrapper* first = nullptr;
        UTF8String firstId;
        ASSERT_TRUE(WyxCallbackConnection::CallbackWrapperAt(0, first, firstId));
        // Entries are ordered by wrapper address, not by time of connection. The relative
        // addresses of a and b are not fixed, so the expected first entry is worked out here;
        // std::less orders unrelated pointers, where a plain < gives no guaranteed result.
        IWyxWrapper* expected = std::less<IWyxWrapper*>()(&a, &b) ? static_cast<IWyxWrapper*>(&a) : &b;
        EXPECT_EQ(first, expected);
        EXPECT_EQ(Std(firstId), expected == &a ? "A" : "B");
        // Both outputs start with recognizable values, so the test can tell that a failed lookup
        // writes to neither.
        IWyxWrapper* untouched = &none;
        UTF8String untouchedId("keep");
        EXPECT_FALSE(WyxCallbackConnection::CallbackWrapperAt(2, untouched, untouchedId));
        EXPECT_EQ(untouched, &none);
        EXPECT_EQ(Std(untouchedId), "keep");

        WyxCallbackConnection::Disconnect(&none);   // never registered
        WyxCallbackConnection::Disconnect(&a);
        // Disconnect hands the wrapper the id that its own StartSession answered.
        EXPECT_EQ(a.calls.back(), "end A");
        EXPECT_EQ(WyxCallbackConnection::CallbackWrapperCount(), 1u);
        WyxCallbackConnection::Disconnect(&b);
        EXPECT_EQ(WyxCallbackConnection::CallbackWrapperCount(), 0u);
        // Still just the two starts: disconnecting an unregistered wrapper ends no session.
        EXPECT_EQ(none.calls.size(), 2u);
    });
}

TEST(WyxUpiInfoTest, ComparesFieldByField)
{
    const WyxUpiInfo base("p", "1", "{G}", "b", "upi1");
    const WyxUpiInfo provider("p", "1", "{G}", "b", "upi2");
    // Differs from base in the second field and the last. "" sorts before "1", so the result is
    // already settled and "upi9" against "upi1" is not consulted.
    const WyxUpiInfo shorter("p", "", "{G}", "b", "upi9");
    const WyxUpiInfo copy(base);
    EXPECT_TRUE(base < provider);
    EXPECT_FALSE(provider < base);
    EXPECT_TRUE(base != provider);
    EXPECT_TRUE(shorter < base);   // the earlier field decides, the shorter text first
    EXPECT_TRUE(copy == base);
    EXPECT_FALSE(copy != base);
    EXPECT_TRUE(base == base);
    WyxUpiInfo assigned;
    EXPECT_TRUE(assigned < base);
    assigned = provider;
    EXPECT_TRUE(assigned == provider);
    WyxUpiInfo moved(std::move(assigned));
    EXPECT_TRUE(moved == provider);
}

// Sessions ended at the end of a child process are recorded in a file.
void AppendLine(const std::string& path, const std::string& line)
{
    // Opened and closed for each line, so nothing is left buffered while the process is ending.
    // O_APPEND puts each line after the earlier ones, which keeps the order of the calls.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd >= 0) {
        (void)!::write(fd, (line + "\n").data(), line.size() + 1);
        ::close(fd);
    }
}

// Writes to a file because the calls to check happen while the child is ending, when its memory
// can no longer be examined by the test.
class FileWrapper : public IWyxWrapper {
public:
    UTF8String StartSession(const WyxUpiInfo&) override { return UTF8String(next.c_str()); }
    void ReservedOperation1() override {}
    void ReservedOperation2() override {}
    void EndSession(const UTF8String& sessionId) override { AppendLine(path, "end " + Std(sessionId)); }
    std::string next;
    std::string path;
};

class FileManager : public IWyxSessionManager {
public:
    UTF8String StartSession() override { return "lib-1"; }
    void EndSession(const UTF8String& sessionId) override { AppendLine(path, "manager end " + Std(sessionId)); }
    std::string path;
};

// At namespace scope because the child connects them and the test body afterwards compares their
// addresses to predict the order.
FileWrapper g_first, g_second;

// At unload the registry ends the sessions of the wrappers still
// registered, and the connector the library's session.
TEST(WyxCallbackConnectionTest, UnloadEndsRegisteredSessions)
{
    // Created outside the child, so the file can still be read after the child has ended.
    client_test::TempFolder folder;
    const std::string path = folder.Path("ended");
    ASSERT_NO_FATAL_FAILURE(RunInOwnProcess(
        [&] {
            // Made before the registries, so they outlive them.
            FileWrapper& first = g_first;
            FileWrapper& second = g_second;
            static FileWrapper gone;
            // Static, since a local would be gone when the body returns, before unloading uses the
            // manager.
            static NoFactory factory;
            static FileManager manager;
            manager.path = path;
            for (FileWrapper* wrapper : {&first, &second, &gone}) {
                wrapper->path = path;
            }
            first.next = "one";
            second.next = "two";
            gone.next = "three";
            WyxCallbackConnection::Connect(&first);
            WyxCallbackConnection::Connect(&second);
            WyxCallbackConnection::Connect(&gone);
            // Ends session "three" at once, while the body is still running, so its line comes
            // first and unloading does not repeat it.
            WyxCallbackConnection::Disconnect(&gone);
            WyxConnector::Initialize(false, "p", "h", &factory, &manager);
        },
        client_test::ChildEnd::kLikeUnload));
    const std::string ended = client_test::ReadBytes(path);
    // The registry ends in the order of the wrappers' addresses.
    const bool firstBelow = std::less<IWyxWrapper*>()(&g_first, &g_second);
    // With g_first at the lower address the file closes with "end one" then "end two"; otherwise
    // the two lines swap.
    const std::string registry = firstBelow ? "end one\nend two\n" : "end two\nend one\n";
    // The connector, made last, goes first.
    EXPECT_EQ(ended, "end three\nmanager end lib-1\n" + registry);
}

}  // namespace
