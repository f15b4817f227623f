// Keeping the shipped analytics configuration in step with the installed
// copy, and the message that tells the analytics service to reload it.
// Each test runs in a process of its own: the data folder is chosen once
// per process.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/telemetry/AnalyticsTestSupport.h"
#include "zel/telemetry/client/ClientConfiguration.h"
#include "zel/telemetry/client/LibraryLocation.h"
#include "zel/telemetry/client/MessageSender.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;
using client_test::AnalyticsWorld;
using client_test::Exists;
using client_test::ReadBytes;
using client_test::RunInOwnProcess;
using client_test::WriteBytes;

struct ConfigurationWorld {
    AnalyticsWorld world;
    std::string source = world.ExecutableFolder() + "/wyxdesktopsdk.env";
    std::string installed;
    std::string message = world.Root() + "/roaming/Halvorne/WYXSDK/JSON/InternalMessage.json.user";

    ConfigurationWorld()
    {
        client_test::MakeFolder(world.ExecutableFolder());
        installed = WideToUtf8(DataFolder()) + "/wyxdesktopsdk.env";
    }

    // Signed by the expected publisher unless told otherwise.
    void Ship(const std::string& text, mode_t mode = 0644) { ShipSigned(text, &world.publisher, mode); }
    void ShipSigned(const std::string& text, const client_test::Identity* signer, mode_t mode = 0644)
    {
        ::unlink((source + ".sig").c_str());
        WriteBytes(source, text, mode);
        if (signer != nullptr) {
            client_test::SignFile(source, *signer);
        }
    }

    // Whether ReloadConfig told the service to reload, forgetting it.
    bool Reloaded()
    {
        const bool told = Exists(message);
        ::unlink(message.c_str());
        return told;
    }
};

TEST(ClientConfigurationTest, ReloadConfig)
{
    RunInOwnProcess([] {
        ConfigurationWorld w;
        if (::geteuid() == 0) {   // the superuser is the local system account
            EXPECT_EQ(w.installed, w.world.Root() + "/programdata/Halvorne/WYXSDK/wyxdesktopsdk.env");
        }

        // Nothing shipped, nothing installed.
        ReloadConfig();
        EXPECT_FALSE(Exists(w.installed));
        EXPECT_FALSE(w.Reloaded());

        // Shipped: installed, and the service told.
        w.Ship("A=1\n");
        ReloadConfig();
        EXPECT_EQ(ReadBytes(w.installed), "A=1\n");
        EXPECT_EQ(ReadBytes(w.message), "{\n"
                                        "    \"_command\": \"InternalMessage\",\n"
                                        "    \"_msg\": \"ReloadConfig\",\n"
                                        "    \"_pid\": " + std::to_string(::getpid()) + ",\n"
                                        "    \"reset\": true\n"
                                        "}");
        EXPECT_TRUE(w.Reloaded());
        EXPECT_FALSE(Exists(w.message + ".saving"));

        // Unchanged: nothing written.
        ReloadConfig();
        EXPECT_FALSE(w.Reloaded());

        // Changed: replaced.
        w.Ship("A=2\n");
        ReloadConfig();
        EXPECT_EQ(ReadBytes(w.installed), "A=2\n");
        EXPECT_TRUE(w.Reloaded());

        // A shipped copy that others could have written counts as absent,
        // and a shipped copy removed takes the installed one with it.
        w.Ship("A=3\n", 0666);
        ReloadConfig();
        EXPECT_FALSE(Exists(w.installed));
        EXPECT_TRUE(w.Reloaded());
        ::unlink(w.source.c_str());
        ReloadConfig();
        EXPECT_FALSE(w.Reloaded());
    });
}

// A shipped copy whose signature does not vouch for it counts as absent: it
// is not installed, and an installed copy goes.
TEST(ClientConfigurationTest, UnverifiedSourceCountsAsAbsent)
{
    struct Case {
        const char* name;
        void (*ship)(ConfigurationWorld& w);
    };
    const Case cases[] = {
        {"unsigned", [](ConfigurationWorld& w) { w.ShipSigned("C=2\n", nullptr); }},
        {"signed by a signer outside the trust store",
         [](ConfigurationWorld& w) {
             const client_test::Identity stranger = client_test::MakeIdentity("Stranger Root", nullptr, true);
             w.ShipSigned("C=2\n", nullptr);
             client_test::SignFile(w.source, client_test::MakeIdentity("Halvorne", &stranger, false));
         }},
        {"signed by another publisher",
         [](ConfigurationWorld& w) {
             w.ShipSigned("C=2\n", nullptr);
             client_test::SignFile(w.source, client_test::MakeIdentity("Someone Else", &w.world.authority, false));
         }},
        {"signed for other bytes",
         [](ConfigurationWorld& w) {
             w.Ship("C=1\n");
             WriteBytes(w.source, "C=2\n", 0644);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunInOwnProcess([&c] {
            ConfigurationWorld w;
            c.ship(w);
            ReloadConfig();
            EXPECT_FALSE(Exists(w.installed));
            EXPECT_FALSE(w.Reloaded());

            w.Ship("C=1\n");
            ReloadConfig();
            ASSERT_EQ(ReadBytes(w.installed), "C=1\n");
            EXPECT_TRUE(w.Reloaded());
            c.ship(w);
            ReloadConfig();
            EXPECT_FALSE(Exists(w.installed));
            EXPECT_TRUE(w.Reloaded());
        });
    }
}

TEST(ClientConfigurationTest, RunsWhenTheCoreSenderIsMade)
{
    RunInOwnProcess([] {
        ConfigurationWorld w;
        w.Ship("B=1\n");
        CoreSender();
        EXPECT_EQ(ReadBytes(w.installed), "B=1\n");
        EXPECT_TRUE(w.Reloaded());
        w.Ship("B=2\n");
        CoreSender();   // once per process
        EXPECT_EQ(ReadBytes(w.installed), "B=1\n");
    });
}

}  // namespace
