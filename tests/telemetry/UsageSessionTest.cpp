// The library's usage-data session and its workdata listener, against the
// stand-in core library: when a session opens and closes, and what one
// workdata event sends. Each test runs in a process of its own, as the
// session lives as long as the process.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/telemetry/AnalyticsTestSupport.h"
#include "tests/telemetry/UsageTestSupport.h"
#include "zel/events/EventListenerManager.h"
#include "zel/events/TranslationEndEvent.h"
#include "zel/events/TranslationProgressEvent.h"
#include "zel/events/TranslationStartEvent.h"
#include "zel/telemetry/WyxUtil.h"

namespace {

using namespace Zel;
using client_test::AnalyticsWorld;
using client_test::LogRecord;
using client_test::RunInOwnProcess;
using usage_test::Commands;
using usage_test::TestWorkdata;

// Host data with the usage-data consent set, which is the third argument. Tests without consent
// build HostProductInfo themselves.
HostProductInfo OptedIn(const char* product = "Modeler", const char* hostSession = "")
{
    return HostProductInfo(product, hostSession, true);
}

// Lets the library accept Initialize and answer with this session id. The id goes into the JSON as
// it is, so it must not need escaping. A later call sets the id for the next session.
void ReplySession(AnalyticsWorld& world, const std::string& id)
{
    world.SetBehaviour("* reply Initialize {\"_returnCode\": 0, \"session_id\": \"" + id + "\"}\n");
}

// Goes through all messages and keeps the payload of the last TrackEvent. The result is empty if
// none was sent, so a search in it then fails instead of passing by accident.
std::string LastTrackEvent(const AnalyticsWorld& world)
{
    std::string payload;
    for (const LogRecord& record : world.Entries("ProcessMessage")) {
        if (record.command == "TrackEvent") {
            payload = record.payload;
        }
    }
    return payload;
}

TEST(UsageSessionTest, CountsOpensAndCloses)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        world.Install("core-4", world.ExecutableFolder());
        ReplySession(world, "s1");

        // Opted out: counting only, and an opt-in while counting only counts.
        WyxUtil::StartSession(HostProductInfo("Modeler", "", false));
        // Without consent there is no listener, and callers have to expect null.
        EXPECT_EQ(WyxUtil::CreateWyxEventListener("Importer"), nullptr);
        // The count goes from 1 to 2. Only a start from 0 can open a session, so the consent given
        // here has no effect.
        WyxUtil::StartSession(OptedIn());
        EXPECT_EQ(WyxUtil::ReferenceCount(), 2);
        WyxUtil::EndSession();
        WyxUtil::EndSession();
        EXPECT_TRUE(Commands(world).empty());

        // An end without a start leaves the count at 0, so a session can open.
        WyxUtil::EndSession();
        // The extra end must not take the count to -1, or the next start would bring it to 0
        // instead of 1.
        EXPECT_EQ(WyxUtil::ReferenceCount(), 0);

        WyxUtil::StartSession(OptedIn());
        // A second start without consent only raises the count and leaves the open session as it
        // is.
        WyxUtil::StartSession(HostProductInfo("Other", "", false));
        ITranslationEventListener* listener = WyxUtil::CreateWyxEventListener("Importer");
        ASSERT_NE(listener, nullptr);
        // There is one listener per session: asking again under another name answers the same
        // object.
        EXPECT_EQ(WyxUtil::CreateWyxEventListener("Exporter"), listener);
        WyxUtil::EndSession();
        // One of two starts is still open, so nothing but Initialize has been sent.
        EXPECT_EQ(Commands(world), (std::vector<std::string>{"Initialize"}));
        const std::string product = world.Entries("ProcessMessage").front().payload;
        // The product fields describe the library itself. The host's "Modeler" is not the product
        // line here; it travels with each event as an attribute instead.
        for (const char* field : {"\"product_line_name\": \"Zel\"", "\"product_release_id\": \"10\"",
                                  "\"product_build_id\": \"Zel10\"", "\"product_id_provider\": \"upi1\""}) {
            EXPECT_NE(product.find(field), std::string::npos) << field << " in " << product;
        }
        WyxUtil::EndSession();
        EXPECT_EQ(Commands(world), (std::vector<std::string>{"Initialize", "UnInitialize"}));
        EXPECT_NE(world.Entries("ProcessMessage").back().payload.find("\"session_id\": \"s1\""), std::string::npos);
        // Once the last end has closed the session there is no listener to hand out, so a host has
        // to ask for a new one after the next start.
        EXPECT_EQ(WyxUtil::CreateWyxEventListener("Importer"), nullptr);

        // A new session after the close, with its own id.
        ReplySession(world, "s2");
        WyxUtil::StartSession(OptedIn());
        listener = WyxUtil::CreateWyxEventListener("Exporter");
        ASSERT_NE(listener, nullptr);
        // A null event is ignored, which the single TrackEvent in the final command list confirms.
        listener->OnEvent(static_cast<const WorkdataEvent*>(nullptr));
        TestWorkdata workdata("Writer", {});
        listener->OnEvent(&workdata);
        EXPECT_NE(LastTrackEvent(world).find("\"session_id\": \"s2\""), std::string::npos);
        // The name given when the listener was created becomes the component id, while the
        // workdata's own name "Writer" does not.
        EXPECT_NE(LastTrackEvent(world).find("\"component_id\": \"Exporter\""), std::string::npos);
        WyxUtil::EndSession();
        EXPECT_EQ(Commands(world),
                  (std::vector<std::string>{"Initialize", "UnInitialize", "Initialize", "TrackEvent", "UnInitialize"}));
    });
}

TEST(UsageSessionTest, FailedStartIsSticky)
{
    // Refused, answered without an id, no library at all.
    const char* const behaviours[] = {"* reply Initialize {\"_returnCode\": 5, \"session_id\": \"s1\"}\n",
                                      "* reply Initialize {\"_returnCode\": 0}\n", nullptr};
    // The null entry stands for the case without a library: neither Install nor SetBehaviour is
    // called for it.
    for (const char* behaviour : behaviours) {
        SCOPED_TRACE(behaviour != nullptr ? behaviour : "no library");
        RunInOwnProcess([behaviour] {
            AnalyticsWorld world;
            if (behaviour != nullptr) {
                world.Install("core-4", world.ExecutableFolder());
                world.SetBehaviour(behaviour);
            }
            WyxUtil::StartSession(OptedIn());
            // A start that fails still counts, so the host has to pair it with an end as usual.
            EXPECT_EQ(WyxUtil::ReferenceCount(), 1);
            ITranslationEventListener* listener = WyxUtil::CreateWyxEventListener("Importer");
            // The listener exists although no session was opened. The event it gets below sends
            // nothing, as the expected commands show.
            ASSERT_NE(listener, nullptr);
            TestWorkdata workdata("Reader", {});
            listener->OnEvent(&workdata);
            WyxUtil::EndSession();
            // The count is back at 0, yet the listener is still handed out, unlike after the close
            // of a session that did open.
            EXPECT_EQ(WyxUtil::CreateWyxEventListener("Importer"), listener);   // kept
            // This reply would let a new start succeed, so the missing second Initialize below
            // proves that no further attempt was made.
            ReplySession(world, "s2");
            WyxUtil::StartSession(OptedIn());   // not tried again
            WyxUtil::EndSession();
            // With a library there is the one failed Initialize and no UnInitialize, even where
            // the refusing reply carried an id. Without a library there is nothing to record a
            // command.
            const std::vector<std::string> expected =
                behaviour != nullptr ? std::vector<std::string>{"Initialize"} : std::vector<std::string>{};
            EXPECT_EQ(Commands(world), expected);
        });
    }
}

// Compared character by character, so the name order of the members, the indent of four blanks and
// the newline at the end all count. The host session appears under "_moreData", and the component
// name is the workdata's name with "Zel." in front.
const char* const kGoldenPayload = R"({
    "_moreData": {
        "hostSessionID": "host-7"
    },
    "_sdk_api_version": "5.3.4.0",
    "component_attributes": {
        "Zel.EventListener": "WyxWorkdataEventListener",
        "Zel.HostProductName": "Modeler",
        "Zel.Size": "12"
    },
    "component_id": "Importer",
    "component_name": "Zel.StepReader",
    "component_type": "Zel.Component",
    "facets": [
        "component"
    ],
    "scope": "C",
    "session_id": "s1",
    "type": "C"
}
)";

TEST(WorkdataListenerTest, SendsOneTrackEventPerWorkdataEvent)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        world.Install("core-4", world.ExecutableFolder());
        ReplySession(world, "s1");
        WyxUtil::StartSession(OptedIn("Modeler", "host-7"));
        ITranslationEventListener* listener = WyxUtil::CreateWyxEventListener("Importer");
        ASSERT_NE(listener, nullptr);
        EXPECT_EQ(listener->ListenEventSeverity(), ITranslationEventListener::kListenType_Severities0To3);

        EventListenerManager events;
        // Events go through a manager here because it applies the listener's severities. A direct
        // OnEvent call would skip that step.
        events.AddTranslationEventListener(listener);
        TestWorkdata workdata("StepReader", {{u"Zel.Size", u"12"}});
        events.FireEvent(&workdata);
        EXPECT_EQ(LastTrackEvent(world), kGoldenPayload);

        // Verbose workdata does not pass the listener's severities.
        workdata.SetEventSeverity(Event::kEventSeverity_Verbose);
        events.FireEvent(&workdata);

        // Other events send nothing; progress lets the translation go on.
        TranslationStartEvent start;
        TranslationEndEvent end;
        TranslationProgressEvent progress(40, "half");
        events.FireEvent(&start);
        events.FireEvent(&end);
        // Called directly, since the response to a progress event is the return value of OnEvent.
        EXPECT_EQ(listener->OnEvent(&progress), TranslationProgressEvent::kProgressResponse_Continue);
        // Still a single TrackEvent after the verbose workdata and the start, end and progress
        // events.
        EXPECT_EQ(Commands(world), (std::vector<std::string>{"Initialize", "TrackEvent"}));
        // Taken out before the session closes, so the manager keeps no pointer to a listener whose
        // session is over.
        events.RemoveTranslationEventListener(listener);
        WyxUtil::EndSession();
    });
}

// The attribute list: the listener's two keys, then the event's pairs in
// order, a later pair replacing an earlier value; an empty name is dropped.
TEST(WorkdataListenerTest, Attributes)
{
    struct Case {
        const char* product;
        std::vector<std::pair<std::u16string, std::u16string>> pairs;
        const char* attributes;
    };
    // In the second case "Zel.A" is first "1" and then "2", so "2" is sent, and the event's pairs
    // also replace both of the listener's own keys. An empty product name leaves the host product
    // key out altogether.
    const Case cases[] = {
        {"", {}, R"({"Zel.EventListener":"WyxWorkdataEventListener"})"},
        {"Modeler",
         {{u"Zel.A", u"1"}, {u"Zel.A", u"2"}, {u"Zel.EventListener", u"Mine"}, {u"Zel.HostProductName", u"Other"}},
         R"({"Zel.A":"2","Zel.EventListener":"Mine","Zel.HostProductName":"Other"})"},
        {"Modeler", {{u"", u"lost"}, {u"Zel.B", u"\u00e9"}},
         R"({"Zel.B":"é","Zel.EventListener":"WyxWorkdataEventListener","Zel.HostProductName":"Modeler"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Each case needs a fresh process, because the session opened here is never ended and
        // would still be counted in the next case. The reference to the case stays valid, as the
        // table outlives every run.
        RunInOwnProcess([&c] {
            AnalyticsWorld world;
            world.Install("core-4", world.ExecutableFolder());
            ReplySession(world, "s1");
            WyxUtil::StartSession(OptedIn(c.product, ""));
            TestWorkdata workdata("Reader", c.pairs);
            WyxUtil::CreateWyxEventListener("Importer")->OnEvent(&workdata);
            Halvorne::WyxDesktopSDK::JsonDocument sent;
            ASSERT_TRUE(Halvorne::WyxDesktopSDK::ParseJson(sent, LastTrackEvent(world)));
            // The host session is empty in all cases, and then the whole member is left out
            // instead of being sent empty.
            EXPECT_FALSE(sent.HasMember("_moreData"));
            Halvorne::WyxDesktopSDK::JsonDocument expected;
            ASSERT_TRUE(Halvorne::WyxDesktopSDK::ParseJson(expected, c.attributes));
            // Both sides are parsed before they are compared, so the spacing of the payload does
            // not matter and the expected text can be compact.
            EXPECT_EQ(sent.Member("component_attributes").Compare(expected), 0) << LastTrackEvent(world);
        });
    }
}

// Unloading the library with the session open ends nothing.
TEST(UsageSessionTest, UnloadSendsNoUnInitialize)
{
    // The body leaves the session open on purpose. The log comes back after the unload, so it also
    // holds what the library was asked to do then.
    const std::string log = usage_test::RunThenUnload([](AnalyticsWorld& world) {
        world.Install("core-4", world.ExecutableFolder());
        ReplySession(world, "s1");
        WyxUtil::StartSession(OptedIn());
        ASSERT_NE(WyxUtil::CreateWyxEventListener("Importer"), nullptr);
    });
    // The entry name in front is needed: "Initialize" alone would also be found in "InitializeEx"
    // and "UnInitialize".
    EXPECT_NE(log.find("ProcessMessage Initialize"), std::string::npos) << log;
    // The unload still finalizes the library, although the open session gets no end of its own.
    EXPECT_NE(log.find("Finalize"), std::string::npos) << log;
    EXPECT_EQ(log.find("UnInitialize"), std::string::npos) << log;
}

}  // namespace
