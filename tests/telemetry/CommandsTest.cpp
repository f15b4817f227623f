// The command set against the stand-in libraries: what each command sends,
// to which library, and what it makes of the reply. Each test runs in a
// process of its own, as the senders live as long as the process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/telemetry/AnalyticsTestSupport.h"
#include "zel/telemetry/client/Commands.h"
#include "zel/telemetry/client/MessageSender.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;
using client_test::AnalyticsWorld;
using client_test::LogRecord;
using client_test::RunInOwnProcess;

// The three libraries, signed, next to the executable.
void InstallAll(AnalyticsWorld& world)
{
    // With all three libraries in place, a command routed to the wrong one still gets logged, and
    // the tag in Received shows where it went.
    for (const char* variant : {"core-4", "ui", "lantern"}) {
        world.Install(variant, world.ExecutableFolder());
    }
}

// The commands the libraries received, as "tag command".
std::vector<std::string> Received(const AnalyticsWorld& world)
{
    // Log records of other kinds are left out, so the list holds commands alone, in the order the
    // log gives them.
    std::vector<std::string> received;
    for (const LogRecord& record : world.Entries("ProcessMessage")) {
        received.push_back(record.tag + " " + record.command);
    }
    return received;
}

// Gives an empty document when nothing was sent. The result of the parse is dropped, so a payload
// that is no JSON shows up as missing members in the checks that follow.
JsonDocument LastPayload(const AnalyticsWorld& world)
{
    const auto sent = world.Entries("ProcessMessage");
    JsonDocument payload;
    if (!sent.empty()) {
        ParseJson(payload, JsonText(sent.back().payload));
    }
    return payload;
}

// The lookup on a const document adds nothing to it. A missing member, a number and an empty
// string all read as "", so a non-empty result also proves that the value travelled as a string.
std::string Text(const JsonDocument& document, const char* member)
{
    return document.Member(member).Text().Utf8();
}

// A core facet whose JSON form is empty.
class NothingToSay : public Facet::Core {
public:
    // Clearing the output matters: TrackEvent judges the event by this form, answers 3 when it is
    // empty and leaves the libraries unloaded.
    JsonDocument& Serialize(JsonDocument& output, const JsonDocument&) const override
    {
        output.Clear();
        return output;
    }
};

TEST(CommandsTest, TrackEvent)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        InstallAll(world);
        EXPECT_EQ(TrackEvent(JsonText("s1"), NothingToSay(), nullptr), 3);
        EXPECT_TRUE(world.Log().empty());   // not even loaded

        Facet::Core event;
        event.SetField("type", MakeJsonString("C"));
        // Removing the last member makes the document empty again, so the call gets a valid
        // pointer to extra data that holds nothing.
        JsonDocument emptyObject;
        emptyObject.Member("x") = MakeJsonString("1");
        emptyObject.RemoveMember("x");
        EXPECT_EQ(TrackEvent(JsonText("s1"), event, &emptyObject), 0);
        JsonDocument sent = LastPayload(world);
        // The exact list proves that empty extra data adds no "_moreData" member, while "facets"
        // is sent even though the event has no sub-facets.
        EXPECT_EQ(sent.MemberNames(), (std::vector<std::string>{"_sdk_api_version", "facets", "session_id", "type"}));
        EXPECT_EQ(Text(sent, "session_id"), "s1");

        JsonDocument extra;
        extra.Member("k") = MakeJsonString("v");
        // The copy is compared after the call to show that sending leaves the caller's extra data
        // as it was.
        const JsonDocument before = extra;
        world.SetBehaviour("* reply TrackEvent {\"_returnCode\": 6}\n");
        EXPECT_EQ(TrackEvent(JsonText(), event, &extra), 6);
        sent = LastPayload(world);
        EXPECT_EQ(Text(sent.Member("_moreData"), "k"), "v");
        EXPECT_EQ(Text(sent, "session_id"), "");
        EXPECT_EQ(extra.Compare(before), 0);
        // Two entries for three calls: the refused empty event never reached the library.
        EXPECT_EQ(Received(world), (std::vector<std::string>{"core-4 TrackEvent", "core-4 TrackEvent"}));
    });
}

TEST(CommandsTest, StringCommands)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        InstallAll(world);
        // The second argument picks the type, 0 for "machine" and 1 for "user". A 2 is refused
        // with code 3 before a library is loaded.
        EXPECT_EQ(HeartBeat(JsonText("s"), 2), 3);
        EXPECT_TRUE(world.Log().empty());
        EXPECT_EQ(HeartBeat(JsonText("s"), 1), 0);
        EXPECT_EQ(Text(LastPayload(world), "_type"), "user");
        EXPECT_EQ(HeartBeat(JsonText(), 0), 0);   // an empty holder keeps the members after it
        const JsonDocument machine = LastPayload(world);
        EXPECT_EQ(Text(machine, "session_id"), "");
        EXPECT_EQ(Text(machine, "_type"), "machine");
        // The session has no text here, yet the GUID at the other end of the argument list must
        // still arrive.
        EXPECT_EQ(OnCrash(JsonText(), 1, 2, 3, JsonText("guid")), 0);
        EXPECT_EQ(Text(LastPayload(world), "_userGUID"), "guid");

        // The three numbers are sent as decimal strings with their sign, so -5 arrives as "-5",
        // and a GUID without text reads as "".
        EXPECT_EQ(OnCrash(JsonText("s"), 0, -5, 12, JsonText()), 0);
        const JsonDocument crash = LastPayload(world);
        EXPECT_EQ(Text(crash, "_crashCount"), "0");
        EXPECT_EQ(Text(crash, "_uptime"), "-5");
        EXPECT_EQ(Text(crash, "_calUptime"), "12");
        EXPECT_EQ(Text(crash, "_userGUID"), "");

        // A pointer is written as 16 upper-case hexadecimal digits, so the six digits of ABCDEF
        // get ten zeros in front. The null caller data leaves its member out altogether.
        EXPECT_EQ(RegisterLanternCallback(JsonText("s"), reinterpret_cast<const void*>(0xABCDEF), nullptr), 0);
        const JsonDocument callback = LastPayload(world);
        EXPECT_EQ(Text(callback, "callbackFuntion"), "0000000000ABCDEF");
        EXPECT_FALSE(callback.HasMember("pCallerData"));
        EXPECT_EQ(world.Entries("ProcessMessage").back().tag, "lantern");
    });
}

TEST(CommandsTest, GetVersion)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        InstallAll(world);
        // Type 0 is the whole version, four 16-bit parts with the highest first: 0x0005, 0x0003,
        // 0x0004 and 0x0000. Types 1 to 4 pick these parts one by one, giving 5, 3, 4 and 0.
        const uint64_t local[] = {0x0005000300040000u, 5, 3, 4, 0};
        for (int32_t type = 0; type <= 4; ++type) {
            // A null and an empty module name both mean the client's own version, whatever the
            // flag says, and are answered without a library.
            EXPECT_EQ(GetVersion(type, nullptr, true), local[type]);
            EXPECT_EQ(GetVersion(type, "", false), local[type]);
        }
        EXPECT_TRUE(world.Log().empty());
        EXPECT_FALSE(CoreSender()->IsLoaded());

        // The fraction is cut off, as rounding .7 would end in 113, and the version is returned
        // although the reply carries the code 9.
        world.SetBehaviour("* reply GetVersion {\"_returnCode\": 9, \"version\": 1407379178586112.7}\n");
        // Type 5 lies outside the local range 0 to 4, so the library is asked even without a
        // module name, which is then sent as "".
        EXPECT_EQ(GetVersion(5, nullptr, false), 1407379178586112u);
        const JsonDocument sent = LastPayload(world);
        EXPECT_EQ(sent.Member("type").AsInt(), 5);
        EXPECT_EQ(Text(sent, "module"), "");
        EXPECT_FALSE(sent.Member("bFromWYXSDKFolder").AsBool());
        // Type 0 would be answered locally, but a named module sends the question to the library.
        EXPECT_EQ(GetVersion(0, "WyxSDKUI", true), 1407379178586112u);
        // A negative number does not fit the unsigned result and becomes 0 instead of wrapping
        // round.
        world.SetBehaviour("* reply GetVersion {\"_returnCode\": 0, \"version\": -1e30}\n");
        EXPECT_EQ(GetVersion(0, "WyxSDKUI", true), 0u);
    });
}

TEST(CommandsTest, SendModuleMessage)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        InstallAll(world);
        // The rule names one library, so the code 4 also shows that the message went there; the
        // commands to the other two answer 0.
        world.SetBehaviour("WyxSDKUI reply * {\"_returnCode\": 4, \"from\": \"ui\"}\n");
        JsonDocument payload;
        payload.Member("a") = MakeJsonString("1");
        // The part before the first dot selects the library and the rest is the command, further
        // dots included: "WyxSDKUI.Show.Now" arrives as "Show.Now".
        EXPECT_EQ(SendModuleMessage("WyxSDKUI.Show.Now", payload), 4);
        EXPECT_EQ(Text(payload, "from"), "ui");   // the payload became the reply
        JsonDocument other;
        // An unknown prefix gives 2, and so does a known one in other letter case. Neither falls
        // back to the core library.
        EXPECT_EQ(SendModuleMessage("Elsewhere.Show", other), 2);
        EXPECT_EQ(SendModuleMessage("wyxsdkui.Show", other), 2);
        // A name without a dot goes to the core library whole.
        EXPECT_EQ(SendModuleMessage("Plain", other), 0);
        EXPECT_EQ(SendModuleMessage("LanternCore.Ping", other), 0);
        EXPECT_EQ(Received(world), (std::vector<std::string>{"ui Show.Now", "core-4 Plain", "lantern Ping"}));
    });
}

TEST(CommandsTest, FlushEventLoadsNothing)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        InstallAll(world);
        JsonDocument document;
        document.Member("k") = MakeJsonString("v");
        // With no library loaded there is nothing to flush: the call succeeds, and the document
        // does not even get its version member.
        EXPECT_EQ(FlushEvent(&document), 0);
        EXPECT_TRUE(world.Log().empty());
        EXPECT_FALSE(document.HasMember(kApiVersionMember));

        // The heartbeat loads the core library, and from here on FlushEvent is really sent.
        EXPECT_EQ(HeartBeat(JsonText("s"), 0), 0);
        world.SetBehaviour("* reply FlushEvent {\"_returnCode\": 7}\n");
        EXPECT_EQ(FlushEvent(&document), 7);
        // Unlike the extra data of TrackEvent, the caller's own document is stamped with the
        // version here. A null pointer is sent as an empty payload.
        EXPECT_TRUE(document.HasMember(kApiVersionMember));
        EXPECT_EQ(FlushEvent(nullptr), 7);
        EXPECT_EQ(world.Entries("ProcessMessage").back().payload, "");
    });
}

TEST(CommandsTest, RepliesReadBack)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        InstallAll(world);
        world.SetBehaviour(
            "* reply Initialize {\"_returnCode\": 0, \"session_id\": \"abc\"}\n"
            "* reply IsOptedIn {\"_returnCode\": 0, \"preferences\": {\"p\": 1}}\n"
            "* reply GetDeviceID {\"_returnCode\": 5}\n"
            "* reply EnableLantern {\"_returnCode\": 0}\n");
        // The session is both input and output: the id in the reply replaces the old text.
        JsonText session("old");
        EXPECT_EQ(Initialize(Facet::Product(), session), 0);
        EXPECT_EQ(session, JsonText("abc"));

        // The caller gets the value of "preferences" alone, not the whole reply with its return
        // code.
        JsonDocument opted;
        EXPECT_EQ(IsOptedIn(&opted), 0);
        EXPECT_EQ(world.Entries("ProcessMessage").back().payload, "true\n");
        EXPECT_EQ(opted.Member("p").AsInt(), 1);

        // A bare boolean cannot carry the version member, so it is wrapped in an object under
        // "OptIN".
        EXPECT_EQ(SetOptedIn(MakeJsonBool(false)), 0);
        JsonDocument sent = LastPayload(world);
        EXPECT_EQ(sent.MemberNames(), (std::vector<std::string>{"OptIN", "_sdk_api_version"}));
        EXPECT_FALSE(sent.Member("OptIN").AsBool());

        // The reply holds a code but no id, and the stale text must not survive as if it were one.
        JsonText device("stale");
        EXPECT_EQ(GetDeviceID(device), 5);
        EXPECT_FALSE(device.HasText());

        EXPECT_EQ(EnableLantern(JsonText("s"), true, nullptr), 0);
        // Switching Lantern on is the core library's task, under a longer command name; the
        // Lantern library is not asked.
        EXPECT_EQ(Received(world).back(), "core-4 InternalMessageEnableLantern");
        EXPECT_TRUE(LastPayload(world).Member("enable").AsBool());
        EXPECT_FALSE(IsWYXDisabled());
    });
}

TEST(CommandsTest, WithoutLibraries)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        JsonText device("stale");
        // When no library can be loaded both calls answer 1, but they treat their text
        // differently: the device id is cleared, while Initialize keeps the session it was given.
        EXPECT_EQ(GetDeviceID(device), 1);
        EXPECT_FALSE(device.HasText());
        JsonText session("kept");
        EXPECT_EQ(Initialize(Facet::Product(), session), 1);
        EXPECT_EQ(session, JsonText("kept"));
        EXPECT_TRUE(IsWYXDisabled());
        EXPECT_FALSE(SetHostProduct(session));
    });
}

}  // namespace
