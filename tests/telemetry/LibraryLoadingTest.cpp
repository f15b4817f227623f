// How a library sender finds, checks, loads, initializes and releases its
// library, with the stand-in libraries signed at test time. Each test runs
// in a process of its own: the senders, the data folder and the location
// record live as long as the process.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/telemetry/AnalyticsTestSupport.h"
#include "zel/telemetry/client/MessageSender.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;
using client_test::AnalyticsWorld;
using client_test::Identity;
using client_test::MakeIdentity;
using client_test::RunInOwnProcess;

// The variant whose library received the first command.
std::string LoadedVariant(AnalyticsWorld& world)
{
    // Empty when no library received a command, so a comparison with a variant name fails cleanly
    // instead of front() being called on an empty vector.
    const auto sent = world.Entries("ProcessMessage");
    return sent.empty() ? std::string() : sent.front().tag;
}

// Sending is also what loads the library: a test needs no EnsureLoaded before it. The answer is 0
// when the command reached a library, 1 when none could be used, and a kept status such as 12 when
// the sender is held. The reply's content is dropped, as the tests judge by the answer and by the
// world's log.
int32_t SendProbe(LibraryMessageSender* sender)
{
    JsonDocument payload;
    payload.Member("probe") = MakeJsonString("1");
    JsonDocument reply;
    return sender->SendToLibrary("Probe", payload, reply);
}

TEST(LibraryLoadingTest, SignedCopyIsInitializedUsedAndFinalized)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        world.Install("core-4", world.ExecutableFolder());
        LibraryMessageSenderWYXSDKWrapper* core = CoreSender();
        // The sender is shared by the whole process, so a library loaded or a status kept in one
        // test would show in the next one if both ran in the same process.
        EXPECT_EQ(core, CoreSender());
        EXPECT_EQ(core->SenderId(), "_WyxSDKCore");
        EXPECT_EQ(WideToUtf8(core->DefaultLibraryFolder()), world.DefaultFolder());
        EXPECT_EQ(core->DataFolder(), DataFolder());

        EXPECT_EQ(SendProbe(core), 0);
        EXPECT_TRUE(core->IsLoaded());
        EXPECT_EQ(WideToUtf8(core->LoadedFolder()), world.ExecutableFolder());
        EXPECT_EQ(SendProbe(core), 0);
        const auto log = world.Log();
        // One InitializeEx, then ProcessMessage and FreeMessage for each of the two probes: 1 + 2
        // * 2 = 5. A second initialization on the second probe would make it 6.
        ASSERT_EQ(log.size(), 5u);
        EXPECT_EQ(log[0].entry, "InitializeEx");   // preferred over Initialize, given the empty text
        EXPECT_EQ(log[0].payload, "");
        EXPECT_EQ(log[1].entry, "ProcessMessage");
        EXPECT_EQ(log[1].tag, "core-4");
        // The reply goes back through the library's own FreeMessage, right after the command that
        // produced it.
        EXPECT_EQ(log[2].entry + " " + log[2].command, "FreeMessage reply");

        core->Unload();
        EXPECT_FALSE(core->IsLoaded());
        // The log is fetched again, since the copy taken above ends before Unload.
        EXPECT_EQ(world.Log().back().entry, "Finalize");
        EXPECT_EQ(core->LoadedFolder(), u"");
    });
}

// Copies that must not be loaded, whatever else they are.
TEST(LibraryLoadingTest, UntrustedCopiesAreNeverLoaded)
{
    struct Case {
        const char* name;
        // Runs after the copy is installed and signed, and before the first check or load. The
        // world is passed for the cases that need its authority to sign with.
        void (*spoil)(AnalyticsWorld& world, const std::string& path);
    };
    const Case cases[] = {
        {"unsigned", [](AnalyticsWorld&, const std::string& path) { ::unlink((path + ".sig").c_str()); }},
        {"tampered",
         [](AnalyticsWorld&, const std::string& path) {
             std::string bytes = client_test::ReadBytes(path);
             // Flipping one bit of the last byte is sure to change the content while the length
             // stays the same; the signature file is left as it was and no longer fits.
             bytes.back() ^= 1;
             client_test::WriteBytes(path, bytes, 0755);
         }},
        {"another signer",
         [](AnalyticsWorld& world, const std::string& path) {
             // The chain leads to the right authority, so the publisher's name alone has to rule
             // this copy out.
             client_test::SignFile(path, MakeIdentity("Someone Else", &world.authority, false));
         }},
        {"another authority",
         [](AnalyticsWorld&, const std::string& path) {
             // The reverse of the case above: the name is right, but it is vouched for by a root
             // that the client does not know.
             const Identity stranger = MakeIdentity("Stranger Root", nullptr, true);
             client_test::SignFile(path, MakeIdentity("Halvorne", &stranger, false));
         }},
        {"self-signed publisher",
         [](AnalyticsWorld&, const std::string& path) {
             client_test::SignFile(path, MakeIdentity("Halvorne", nullptr, false));
         }},
        {"writable by others", [](AnalyticsWorld&, const std::string& path) { ::chmod(path.c_str(), 0777); }},
        {"in a folder writable by others",
         [](AnalyticsWorld&, const std::string& path) {
             ::chmod(path.substr(0, path.find_last_of('/')).c_str(), 0777);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunInOwnProcess([&c] {
            AnalyticsWorld world;
            const std::string path = world.Install("core-4", world.ExecutableFolder());
            c.spoil(world, path);
            // Compared with 1 and not with a single failure value, because the cases fail
            // differently: another signer gives 0, a missing signature the negative
            // kSignatureNotVerified.
            EXPECT_NE(VerifyPublisher(Utf8ToWide(path)), 1);
            EXPECT_FALSE(IsTrusted(Utf8ToWide(path)));
            EXPECT_EQ(SendProbe(CoreSender()), 1);
            // The empty log shows that the copy was turned down before its initialization, not
            // started first and dropped afterwards.
            EXPECT_TRUE(world.Log().empty());
        });
    }
}

// One file passes through three states: signed by the publisher (1), validly signed by someone
// else (0), and without a signature (negative). A caller must therefore compare with 1; taking any
// nonzero verdict as a yes would accept the last state.
TEST(LibraryLoadingTest, PublisherVerdicts)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        const std::string path = world.Install("core-4", world.ExecutableFolder());
        EXPECT_EQ(VerifyPublisher(Utf8ToWide(path)), 1);
        client_test::SignFile(path, MakeIdentity("Someone Else", &world.authority, false));
        EXPECT_EQ(VerifyPublisher(Utf8ToWide(path)), 0);
        ::unlink((path + ".sig").c_str());
        EXPECT_EQ(VerifyPublisher(Utf8ToWide(path)), kSignatureNotVerified);
        EXPECT_LT(kSignatureNotVerified, 0);
        // Comes last because it changes the expected name for the process, and the verdicts above
        // depend on the world's own settings.
        SetTrustSettings(u"Someone Else", world.Root() + "/trust.pem");
        EXPECT_EQ(ExpectedPublisherName(), u"Someone Else");
    });
}

// The bytes that were checked are the bytes that run: a copy replaced in
// place after its check is not what gets loaded.
std::string g_replacement;
// The hook is a plain function pointer and can capture nothing, so the replacement's path reaches
// it through g_replacement, which has to be set before the first send.
void ReplaceCheckedCopy(const std::u16string& path)
{
    client_test::WriteBytes(WideToUtf8(path), client_test::ReadBytes(g_replacement), 0755);
}

TEST(LibraryLoadingTest, CopyChangedAfterItsCheckLoadsAsChecked)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        world.Install("core-4", world.ExecutableFolder());
        g_replacement = client_test::LibraryOfVariant("core-5");
        SetLibraryCheckedHook(&ReplaceCheckedCopy);
        EXPECT_EQ(SendProbe(CoreSender()), 0);
        SetLibraryCheckedHook(nullptr);
        EXPECT_EQ(LoadedVariant(world), "core-4");
        // Proves that the hook did run and that the file on disk is core-5 by now. Without this,
        // the expectation above would also hold if nothing had been replaced.
        EXPECT_EQ(client_test::ReadBytes(world.ExecutableFolder() + "/WyxSDKCore.dll"),
                  client_test::ReadBytes(g_replacement));
    });
}

// Load (folder) with a shared copy in the default folder: it goes first
// only when it is newer and signed by the publisher.
TEST(LibraryLoadingTest, NewerSignedSharedCopyIsPreferred)
{
    struct Case {
        const char* name;
        const char* sharedVariant;
        bool publisherSigns;
        const char* loaded;
        size_t initialized;   // two when the shared copy went first and failed
    };
    // In the last row the shared copy passes the version and signature checks, so its InitializeEx
    // runs; only then does the lack of ProcessMessage rule it out, and core-4 is initialized as
    // the second. In the second row the signature decides before any initialization, so the count
    // stays at 1.
    const Case cases[] = {
        {"newer and signed", "core-5", true, "core-5", 1},
        {"newer, another signer", "core-5", false, "core-4", 1},
        {"same version", "core-4", true, "core-4", 1},
        {"newer (6.0) but without ProcessMessage", "core-noprocess", true, "core-4", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunInOwnProcess([&c] {
            AnalyticsWorld world;
            const Identity other = MakeIdentity("Someone Else", &world.authority, false);
            world.Install(c.sharedVariant, world.DefaultFolder(), c.publisherSigns ? &world.publisher : &other);
            world.Install("core-4", world.ExecutableFolder());
            LibraryMessageSenderWYXSDKWrapper sender("WyxSDKCore.dll", nullptr, world.DefaultFolder().c_str());
            // True in the last row as well: a failed shared copy does not fail the load as long as
            // the folder asked for has a usable one.
            EXPECT_TRUE(sender.Load(Utf8ToWide(world.ExecutableFolder())));
            EXPECT_EQ(SendProbe(&sender), 0);
            EXPECT_EQ(LoadedVariant(world), c.loaded);
            EXPECT_EQ(world.Entries("InitializeEx").size(), c.initialized);
        });
    }
}

TEST(LibraryLoadingTest, StatusTwelveReleasesAtOnceAndHolds)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        world.Install("core-4", world.ExecutableFolder());
        world.SetBehaviour("* init 12\n");
        LibraryMessageSenderWYXSDKWrapper* core = CoreSender();
        // The status comes from the library's own initialization. Finalize follows it directly, so
        // the library is released although it never took a command.
        EXPECT_EQ(core->EnsureLoaded(), 12u);
        EXPECT_FALSE(core->IsLoaded());
        EXPECT_TRUE(core->IsDisabled());
        const auto log = world.Log();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].entry, "InitializeEx");
        EXPECT_EQ(log[1].entry, "Finalize");
        // From here on an initialization would no longer answer 12. That both probes still get 12,
        // with the log staying at two entries, shows that the status is kept and the library is
        // not loaded again.
        world.SetBehaviour("");
        EXPECT_EQ(SendProbe(core), 12);
        EXPECT_EQ(SendProbe(core), 12);
        EXPECT_EQ(world.Log().size(), 2u);
    });
}

TEST(LibraryLoadingTest, LibraryWithoutProcessMessage)
{
    // With status 0 the answer is 1 and not kept; the folder is not tried
    // again while the search yields it. Status 8 is kept.
    for (const char* status : {"0", "8"}) {
        SCOPED_TRACE(status);
        RunInOwnProcess([status] {
            AnalyticsWorld world;
            world.Install("core-noprocess", world.ExecutableFolder());
            world.SetBehaviour(std::string("* init ") + status + "\n");
            LibraryMessageSenderWYXSDKWrapper* core = CoreSender();
            const uint32_t expected = std::string(status) == "0" ? 1u : 8u;
            EXPECT_EQ(core->EnsureLoaded(), expected);
            EXPECT_EQ(core->EnsureLoaded(), expected);
            // For "0" the library initialized well but cannot take commands: EnsureLoaded answers
            // 1, while LoadStatus stays 0 and the sender is not disabled. For "8" all three agree
            // on the kept status.
            EXPECT_EQ(core->LoadStatus(), expected == 1u ? 0u : 8u);
            EXPECT_EQ(core->IsDisabled(), expected == 8u);
            // One of each after two EnsureLoaded calls: the second call starts nothing, and the
            // initialized library was finalized even though it was unusable.
            EXPECT_EQ(world.Entries("InitializeEx").size(), 1u);
            EXPECT_EQ(world.Entries("Finalize").size(), 1u);
        });
    }
}

TEST(LibraryLoadingTest, NoLibraryAnywhere)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        EXPECT_EQ(SendProbe(LanternSender()), 1);
        // The 1 is only the answer to this send; it is not stored as a load status.
        EXPECT_EQ(LanternSender()->LoadStatus(), 0u);
        EXPECT_TRUE(LanternSender()->DataFolder().empty());
        // Has to cope with senders that never loaded anything.
        UnloadAllLibraries();
    });
}

TEST(LibraryLoadingTest, SenderIdsAndExportNames)
{
    // Without a given id, the id is made from the file name: the folder, the "lib" prefix and the
    // extension go, and an underscore is put in front, so "/opt/x/libFoo.dll" gives "_Foo". A
    // given id is used as it is, even with no library name.
    LibraryMessageSender derived("/opt/x/libFoo.dll", nullptr, nullptr);
    EXPECT_EQ(derived.SenderId(), "_Foo");
    EXPECT_EQ(LibraryMessageSender("Bar.dll", nullptr, nullptr).SenderId(), "_Bar");
    EXPECT_EQ(LibraryMessageSender(nullptr, "_Given", "/d").SenderId(), "_Given");
    EXPECT_EQ(LibraryMessageSender(nullptr, "_Given", "/d").DefaultLibraryFolder(), u"/d");
    EXPECT_EQ(LibraryMessageSender("WyxSDKCore.dll", nullptr, nullptr).LibraryFileComponent(), u"WyxSDKCore.dll");
    EXPECT_FALSE(derived.AttachModule(nullptr));
    EXPECT_FALSE(derived.IsLoaded());
}

// Shared objects carry no resources: a loaded library, as a file that is
// not loaded, answers as a module without the resource.
TEST(LibraryLoadingTest, ModuleResourcesAreNeverFound)
{
    RunInOwnProcess([] {
        AnalyticsWorld world;
        const std::string path = world.Install("core-4", world.ExecutableFolder());
        // The bare name below can only stand for a loaded module once this probe has loaded the
        // library.
        ASSERT_EQ(SendProbe(CoreSender()), 0);
        for (const std::string& module : {std::string("WyxSDKCore.dll"), path}) {
            for (const char* resource : {"16,1", "RCDATA,CONFIG", ""}) {
                // Filled beforehand so that a cleared or overwritten buffer shows: on failure the
                // caller's bytes must stay as they were.
                std::vector<uint8_t> bytes = {1, 2, 3};
                EXPECT_EQ(ReadModuleResource(bytes, module.c_str(), resource), 0u) << module << " " << resource;
                EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
            }
        }
    });
}

TEST(LibraryLoadingTest, ErrorTexts)
{
    EXPECT_EQ(ErrorText(2), "Error code: 2 (0x2) - No such file or directory");
    // A code the system has no text for keeps the trailing separator with nothing after it.
    EXPECT_EQ(ErrorText(100000), "Error code: 100000 (0x186a0) - ");
    // The code ~0u stands for the current errno, here ENOENT, which is 2.
    errno = ENOENT;
    EXPECT_EQ(ErrorText(~0u), ErrorText(2));
}

}  // namespace
