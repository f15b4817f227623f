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

    void Ship(const std::string& text, mode_t mode = 0644) { WriteBytes(source, text, mode); }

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
