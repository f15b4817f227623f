// Sending through a sender: payload text, the reply's result code, the
// release of every reply, "_sdk_api_version" and string payloads.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <climits>
#include <string>

#include "tests/telemetry/AnalyticsTestSupport.h"
#include "zel/telemetry/client/MessageSender.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;
using client_test::AnalyticsWorld;
using client_test::RunInOwnProcess;

// A library of the test's own: it answers its reply (or null) and records
// what it was given and what it was asked to release.
struct FakeLibrary {
    // The fake hands out this string's own buffer, so the text must stay unchanged between a send
    // and the check that compares the released pointer with reply.c_str().
    std::string reply;
    bool nullReply = false;
    std::string command;
    std::string payload;
    int released = 0;
    // Starts as an address that is neither null nor a reply, so a release of null can be told
    // apart from no release at all.
    const char* releasedPointer = reinterpret_cast<const char*>(1);
};
FakeLibrary g_fake;

// Replaces the whole record, which sets the release count back to 0 and nullReply back to false.
// Call it before each send whose counts are checked, and before setting nullReply.
void Answer(const char* reply)
{
    g_fake = FakeLibrary();
    g_fake.reply = reply;
}

const char* FakeProcessMessage(const char* command, const char* payload)
{
    g_fake.command = command;
    g_fake.payload = payload;
    return g_fake.nullReply ? nullptr : g_fake.reply.c_str();
}

// Only counts and records. The reply's memory belongs to g_fake, so nothing is freed here.
void FakeFreeMessage(const char* reply)
{
    ++g_fake.released;
    g_fake.releasedPointer = reply;
}

TEST(MessageSenderTest, ResultCodeOfTheReply)
{
    struct Case {
        const char* reply;
        int32_t result;
    };
    // Fractions are cut toward zero, so 5.9 gives 5 and -1.5 gives -1. A string gives 0 whatever
    // digits it holds, while a missing member, a JSON null or text that does not parse gives 2.
    const Case cases[] = {
        {R"({"_returnCode": 0})", 0},
        {R"({"_returnCode": 5.9})", 5},
        {R"({"_returnCode": -1.5})", -1},
        {R"({"_returnCode": true})", 1},
        {R"({"_returnCode": "0"})", 0},
        {R"({"_returnCode": "7"})", 0},
        {R"({"_returnCode": 1e12})", INT32_MAX},   // outside the range: held at its edge
        {R"({"_returnCode": -1e300})", INT32_MIN},
        {R"({"other": 4})", 2},
        {"null", 2},
        {"not json", 2},
        {"", 2},
    };
    MessageSender sender(&FakeProcessMessage, &FakeFreeMessage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Answer(c.reply);
        JsonDocument reply;
        EXPECT_EQ(sender.Send("Cmd", JsonDocument(), reply), c.result);
        // Answer set the count to 0, so 1 means exactly one release for this send, also when the
        // reply could not be parsed.
        EXPECT_EQ(g_fake.released, 1);
        EXPECT_EQ(g_fake.releasedPointer, g_fake.reply.c_str());
    }
}

TEST(MessageSenderTest, NullReplyIsReleasedToo)
{
    MessageSender sender(&FakeProcessMessage, &FakeFreeMessage);
    Answer("");
    // Has to follow Answer, which would set it back to false.
    g_fake.nullReply = true;
    JsonDocument payload;
    payload.Member("a") = MakeJsonString("1");
    // Filled beforehand so that the emptiness check below proves that Send clears the caller's
    // document when there is no reply.
    JsonDocument reply = MakeJsonString("old");
    EXPECT_EQ(sender.Send("Cmd", payload, reply), 2);
    EXPECT_TRUE(reply.IsEmpty());
    EXPECT_EQ(g_fake.released, 1);
    EXPECT_EQ(g_fake.releasedPointer, nullptr);
    EXPECT_EQ(g_fake.command, "Cmd");
    EXPECT_EQ(g_fake.payload, ToJsonText(payload));
    EXPECT_FALSE(payload.HasMember(kApiVersionMember));   // a plain sender adds nothing
}

TEST(MessageSenderTest, WithoutEntriesNothingIsSent)
{
    MessageSender sender;
    EXPECT_FALSE(sender.IsLoaded());
    JsonDocument reply = MakeJsonString("kept");
    // A sender without entries answers 8, not the 2 of an unusable reply, and leaves the caller's
    // document as it was.
    EXPECT_EQ(sender.Send("Cmd", JsonDocument(), reply), 8);
    EXPECT_EQ(reply.Text(), JsonText("kept"));
    // Exchange differs from Send here: it clears the caller's text even when it answers false.
    std::string text = "stale";
    EXPECT_FALSE(sender.Exchange("Cmd", "", text));
    EXPECT_EQ(text, "");
    // The releasing entry is optional. Without it the exchange still succeeds and the release
    // count stays at 0.
    sender.SetEntries(&FakeProcessMessage, nullptr);
    Answer(R"({"_returnCode": 3})");
    EXPECT_TRUE(sender.Exchange("Cmd", "", text));
    EXPECT_EQ(text, g_fake.reply);
    EXPECT_EQ(g_fake.released, 0);
    // The cast gives the null pointer a sender's type. A null sender answers the same 8 as one
    // without entries.
    EXPECT_EQ(SendStringMessage(static_cast<MessageSender*>(nullptr), "Cmd", reply, {}), 8);
}

TEST(MessageSenderTest, PlainStringMessages)
{
    MessageSender sender(&FakeProcessMessage, &FakeFreeMessage);
    Answer(R"({"_returnCode": 0})");
    JsonDocument reply;
    // The list is read as name and value pairs. The second "k" replaces the first, and the null
    // value of "m" is sent as empty text and ends the list, so "n" never reaches the payload.
    EXPECT_EQ(SendStringMessage(&sender, "Cmd", reply, {"k", "first", "k", "second", "m", nullptr, "n", "x"}), 0);
    JsonDocument sent;
    ParseJson(sent, JsonText(g_fake.payload));
    EXPECT_EQ(sent.MemberNames(), (std::vector<std::string>{"k", "m"}));
    EXPECT_EQ(sent.Member("k").Text(), JsonText("second"));
    EXPECT_EQ(sent.Member("m").Text(), JsonText(""));
    // An empty list sends an empty payload, not an empty JSON object.
    EXPECT_EQ(SendStringMessage(&sender, "Cmd", reply, {}), 0);
    EXPECT_EQ(g_fake.payload, "");
}

// The stand-in core library adopted as it is: the wrapper's payloads as the
// library saw them.
TEST(MessageSenderTest, ApiVersionGoesIntoPayloadObjects)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        // This handle belongs to the test, which closes it itself at the end. The sender only
        // borrows the module.
        void* module = ::dlopen(client_test::LibraryOfVariant("core-4").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr);
        LibraryMessageSenderWYXSDKWrapper sender("WyxSDKCore.dll", nullptr, nullptr);
        ASSERT_TRUE(sender.AttachModule(module));
        EXPECT_TRUE(sender.AttachModule(nullptr));   // a loaded sender keeps its library

        JsonDocument reply;
        JsonDocument none;
        EXPECT_EQ(sender.SendToLibrary("None", none, reply), 0);
        EXPECT_TRUE(none.IsEmpty());
        JsonDocument object;
        object.Member("a") = MakeJsonNumber(1);
        EXPECT_EQ(sender.SendToLibrary("Object", object, reply), 0);
        EXPECT_EQ(object.Member(kApiVersionMember).Text(), JsonText(kApiVersion));   // the caller sees it
        JsonDocument stale;
        stale.Member(kApiVersionMember) = MakeJsonString("1.0");
        EXPECT_EQ(sender.SendToLibrary("Stale", stale, reply), 0);
        JsonDocument array;
        // Index -1 on a new document makes it an array with this one element. An array has no
        // place for the version member, so it is sent unchanged.
        array.Element(-1) = MakeJsonNumber(1);
        EXPECT_EQ(sender.SendToLibrary("Array", array, reply), 0);
        EXPECT_EQ(SendStringMessage(&sender, "Strings", reply, {"k", "v"}), 0);

        const auto sent = world.Entries("ProcessMessage");
        // One entry for each send above, in the order of the calls, which the indices below rely
        // on.
        ASSERT_EQ(sent.size(), 5u);
        EXPECT_EQ(sent[0].payload, "");
        // Members are written in name order: '_' sorts before 'a', so the version comes first
        // although it was added after "a".
        EXPECT_EQ(sent[1].payload, "{\n    \"_sdk_api_version\": \"5.3.4.0\",\n    \"a\": 1\n}\n");
        EXPECT_EQ(sent[2].payload, "{\n    \"_sdk_api_version\": \"5.3.4.0\"\n}\n");
        EXPECT_EQ(sent[3].payload, "[\n    1\n]\n");
        EXPECT_EQ(sent[4].payload, "{\n    \"_sdk_api_version\": \"5.3.4.0\",\n    \"k\": \"v\"\n}\n");

        sender.Unload();   // adopted: neither finalized nor released here
        EXPECT_FALSE(sender.IsLoaded());
        EXPECT_TRUE(world.Entries("Finalize").empty());
        ::dlclose(module);
    });
}

}  // namespace
