// The example host's usage data, end to end: opted in, its workdata event
// reaches the workdata listener through the listener manager and leaves as
// a "TrackEvent" command of the signed core library found in the folder
// the host names, inside a session the library opened and closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "examples/UsageTelemetry.h"
#include "tests/telemetry/AnalyticsTestSupport.h"
#include "tests/telemetry/UsageTestSupport.h"
#include "zel/telemetry/client/JsonDocument.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;
using client_test::AnalyticsWorld;

TEST(ExampleTelemetryTest, WorkdataReachesTheCoreLibrary)
{
    client_test::RunInOwnProcess([] {
        AnalyticsWorld world;
        const std::string folder = world.Root() + "/analytics";
        world.Install("core-4", folder);
        client_test::WriteBytes(folder + "/trust.pem", client_test::ReadBytes(world.Root() + "/trust.pem"), 0644);
        world.SetBehaviour("* reply Initialize {\"_returnCode\": 0, \"session_id\": \"e1\"}\n");

        Zel::EventListenerManager events;
        ZelExample::ReportUsage(folder, events, "MemoryProducer");

        EXPECT_EQ(usage_test::Commands(world),
                  (std::vector<std::string>{"Initialize", "TrackEvent", "UnInitialize"}));
        const auto sent = world.Entries("ProcessMessage");
        ASSERT_EQ(sent.size(), 3u);
        JsonDocument event;
        ASSERT_TRUE(ParseJson(event, JsonText(sent[1].payload)));
        EXPECT_EQ(event.Member("session_id").Text().Utf8(), "e1");
        EXPECT_EQ(event.Member("component_id").Text().Utf8(), "zel_example");
        EXPECT_EQ(event.Member("component_name").Text().Utf8(), "Zel.MemoryProducer");
        EXPECT_EQ(event.Member("_sdk_api_version").Text().Utf8(), "5.3.4.0");
        const JsonDocument& attributes = event.Member("component_attributes");
        EXPECT_EQ(attributes.Member("Zel.HostProductName").Text().Utf8(), "zel_example");
        EXPECT_EQ(attributes.Member("Zel.FileExtension").Text().Utf8(), ".mem");
        EXPECT_EQ(attributes.Member("Zel.ComponentName").Text().Utf8(), "MemoryProducer");
        EXPECT_NE(sent[2].payload.find("\"session_id\": \"e1\""), std::string::npos);
    });
}

}  // namespace
