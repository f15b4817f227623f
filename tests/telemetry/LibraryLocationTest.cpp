// Where the analytics client loads its libraries from: the data folder and
// its fall-back, "slp.json" and the ranking of the copies found. Each test
// runs in a process of its own: the data folder and the location record
// live as long as the process.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/support/HostilePaths.h"
#include "tests/telemetry/ClientTestSupport.h"
#include "zel/platform/KnownFolders.h"
#include "zel/platform/ModulePath.h"
#include "zel/telemetry/client/AnalyticsLibraries.h"
#include "zel/telemetry/client/ClientFiles.h"
#include "zel/telemetry/client/ClientSystem.h"
#include "zel/telemetry/client/FileWalk.h"
#include "zel/telemetry/client/LibraryLocation.h"

extern "C" int ZelTestVersionedLibraryTwo();
extern "C" int ZelTestVersionedLibraryThree();

namespace {

using namespace Halvorne::WyxDesktopSDK;
using client_test::MakeFolder;
using client_test::ReadBytes;
using client_test::TempFolder;
using client_test::UseTestFolders;
using client_test::WriteBytes;

std::string VersionedLibrary(int major)
{
    std::string path;
    const char* name = major == 2 ? "libzeltest_telemetry_VersionedLibraryTwo.so"
                                  : "libzeltest_telemetry_VersionedLibraryThree.so";
    EXPECT_EQ(major == 2 ? ZelTestVersionedLibraryTwo() : ZelTestVersionedLibraryThree(), major);
    EXPECT_TRUE(Zel::platform::LoadedModulePath(name, path)) << name;
    return path;
}

// Installs a copy of a library of the given version (0: no version note)
// as folder/WyxSDKCore.dll.
void Install(const std::string& folder, int major, mode_t mode = 0755)
{
    MakeFolder(folder);
    const std::string bytes = major == 0 ? std::string("not a module") : ReadBytes(VersionedLibrary(major));
    WriteBytes(folder + "/WyxSDKCore.dll", bytes, mode);
}

// Gives up the superuser's rights for the rest of the child, so that the
// account of an ordinary user is tested; the root folder becomes its own.
void RunAsOrdinaryUser(const std::string& root)
{
    if (::geteuid() != 0) {
        return;
    }
    const struct passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ASSERT_EQ(::chown(root.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::setgroups(0, nullptr), 0);
    ASSERT_EQ(::setgid(nobody->pw_gid), 0);
    ASSERT_EQ(::setuid(nobody->pw_uid), 0);
}

class LibraryLocationTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string root = folder.Path();
    std::string product = root + "/Products/App";
    std::string defaultFolder = root + "/common/Halvorne/WyxDesktopSDK/bin";

    LibrarySearch Core(const std::string& dataFolder) const
    {
        return LibrarySearch{Utf8ToWide(dataFolder), LibraryInfo(AnalyticsLibrary::kCore).fileName,
                             DefaultWyxLibraryFolder()};
    }

    std::string Found(const std::string& dataFolder) const
    {
        return WideToUtf8(FindLibraryFolder(Core(dataFolder), false));
    }
};

TEST_F(LibraryLocationTest, KnownFoldersAndDefaultLibraryFolders)
{
    client_test::RunInOwnProcess([this] {
        UseTestFolders(root);
        EXPECT_EQ(WideToUtf8(FolderPath(1, false)), root + "/roaming");
        EXPECT_EQ(WideToUtf8(FolderPath(9, false)), root + "/common");
        EXPECT_EQ(WideToUtf8(FolderPath(3, false)), product + "/bin/host");
        EXPECT_EQ(FolderPath(6, false), FolderPath(3, false));
        EXPECT_EQ(WideToUtf8(FolderPath(7, false)), product + "/bin");
        EXPECT_EQ(FileNameOf(FolderPath(4, false)).substr(0, 9), u"libzel.so");
        EXPECT_EQ(FolderPath(10, false), u"");
        EXPECT_EQ(WideToUtf8(DefaultWyxLibraryFolder()), defaultFolder);
        EXPECT_EQ(WideToUtf8(DefaultLanternLibraryFolder(u"x64")), root + "/common/Halvorne/WyxLanternClient/bin/x64");

        EXPECT_FALSE(client_test::Exists(root + "/local"));
        FolderPath(0, true);
        EXPECT_TRUE(client_test::Exists(root + "/local"));
    });
}

TEST_F(LibraryLocationTest, DataFolderFallsBackToProgramDataForGood)
{
    client_test::RunInOwnProcess([this] {
        UseTestFolders(root);
        RunAsOrdinaryUser(root);
        ASSERT_FALSE(RunsAsLocalSystem());
        MakeFolder(root + "/roaming");
        ASSERT_EQ(::chmod((root + "/roaming").c_str(), 0555), 0);   // the roaming folder cannot be written

        EXPECT_EQ(WideToUtf8(DataFolder()), root + "/programdata/Halvorne/WYXSDK");
        ASSERT_EQ(::chmod((root + "/roaming").c_str(), 0755), 0);
        EXPECT_EQ(WideToUtf8(DataFolder("slp.json")), root + "/programdata/Halvorne/WYXSDK/slp.json");
        EXPECT_FALSE(client_test::Exists(root + "/programdata"));   // chosen, not made
    });
    client_test::RunInOwnProcess([this] {
        UseTestFolders(root);
        RunAsOrdinaryUser(root);
        EXPECT_EQ(WideToUtf8(DataFolder()), root + "/roaming/Halvorne/WYXSDK");
        // The probe went again, and left nothing behind.
        std::vector<std::u16string> left;
        ListFiles(left, Utf8ToWide(root), true, nullptr, nullptr, false);
        EXPECT_TRUE(left.empty());
    });
    if (::geteuid() == 0) {
        client_test::RunInOwnProcess([this] {
            UseTestFolders(root);
            EXPECT_TRUE(RunsAsLocalSystem());
            EXPECT_EQ(WideToUtf8(DataFolder()), root + "/programdata/Halvorne/WYXSDK");
        });
    }
}

TEST_F(LibraryLocationTest, CanWriteProbesTheNearestExistingFolder)
{
    MakeFolder(root + "/w");
    EXPECT_TRUE(CanWrite(Utf8ToWide(root + "/w/not/yet/there")));
    EXPECT_TRUE(CanWrite(Utf8ToWide(root + "/w")));
    EXPECT_FALSE(CanWrite(u""));
    std::vector<std::u16string> left;
    ListFiles(left, Utf8ToWide(root), true, nullptr, nullptr, false);
    EXPECT_TRUE(left.empty());
}

TEST_F(LibraryLocationTest, HigherVersionBeatsPriorityEqualVersionsGoByPlace)
{
    client_test::RunInOwnProcess([this] {
        UseTestFolders(root);
        const std::string data = root + "/data";
        MakeFolder(data);

        // No slp.json: 2.0 in the shared folder, 3.0 next to the executable.
        Install(defaultFolder, 2);
        Install(product + "/bin", 3);
        EXPECT_EQ(Found(data), product + "/bin");
        EXPECT_EQ(WideToUtf8(FindLibraryFolder(Core(data), true)), product + "/bin/WyxSDKCore.dll");

        // Equal versions: the shared folder.
        Install(product + "/bin", 2);
        EXPECT_EQ(Found(data), defaultFolder);

        // A copy without a version only wins when no versioned one exists.
        Install(product + "/bin", 0);
        EXPECT_EQ(Found(data), defaultFolder);
        ::unlink((defaultFolder + "/WyxSDKCore.dll").c_str());
        EXPECT_EQ(Found(data), product + "/bin");

        // A copy that others could have written counts as absent.
        Install(defaultFolder, 3, 0775);
        EXPECT_EQ(Found(data), product + "/bin");
        ::unlink((product + "/bin/WyxSDKCore.dll").c_str());
        EXPECT_EQ(Found(data), WideToUtf8(FolderOfPath(FolderPath(4, false))));   // nothing: this library's folder
    });
}

TEST_F(LibraryLocationTest, SlpJsonNamesTheProductsLibraryFolder)
{
    client_test::RunInOwnProcess([this] {
        UseTestFolders(root);
        Install(defaultFolder, 2);
        Install(product + "/lib", 2);

        // A slp.json that others may write is not read (first: a search that
        // reads nothing keeps what an earlier one resolved).
        const std::string data4 = root + "/data4";
        MakeFolder(data4);
        WriteBytes(data4 + "/slp.json", "{\"ProductLibraryPath\": {\"" + product + "\": {\"WYX\": \"lib\"}}}", 0666);
        EXPECT_EQ(Found(data4), defaultFolder);
        // Nor one in a folder that others may write.
        ::chmod((data4 + "/slp.json").c_str(), 0644);
        ::chmod(data4.c_str(), 0777);
        EXPECT_EQ(Found(data4), defaultFolder);
        ::chmod(data4.c_str(), 0755);
        // The untrusted file left nothing held: read once it is safe.
        EXPECT_EQ(Found(data4), product + "/lib");

        // The product folder matched; "lib" is relative to it.
        const std::string data1 = root + "/data1";
        MakeFolder(data1);
        WriteBytes(data1 + "/slp.json", "{\"ProductLibraryPath\": {\"" + product + "\": {\"WYX\": \"lib\"}}}");
        EXPECT_EQ(Found(data1), product + "/lib");
        EXPECT_EQ(WideToUtf8(ProductFolder()), product);
        EXPECT_EQ(WideToUtf8(SlpLibraryFolder()), "lib");
        // lib/lib below the product folder is tried before lib.
        Install(product + "/lib/lib", 2);
        EXPECT_EQ(Found(data1), product + "/lib/lib");
        ::unlink((product + "/lib/lib/WyxSDKCore.dll").c_str());

        // Whole components only: ".../Ap" holds no executable of ".../App/bin".
        const std::string data2 = root + "/data2";
        MakeFolder(data2);
        WriteBytes(data2 + "/slp.json", "{\"ProductLibraryPath\": {\"" + root + "/Products/Ap\": {\"WYX\": \"" +
                                            product + "/lib\"}}}");
        EXPECT_EQ(Found(data2), defaultFolder);
        EXPECT_EQ(WideToUtf8(ProductFolder()), product + "/bin");   // no key matched: the executable's folder

        // Two keys hold the executable: the first in the byte order wins.
        const std::string data3 = root + "/data3";
        MakeFolder(data3);
        Install(root + "/elsewhere", 2);
        WriteBytes(data3 + "/slp.json", "\xEF\xBB\xBF{\"ProductLibraryPath\": {\"" + product +
                                            "\": {\"WYX\": \"lib\"}, \"" +
                                            root + "/Products\": {\"WYX\": \"" + root + "/elsewhere\"}}}");
        EXPECT_EQ(Found(data3), root + "/elsewhere");
        EXPECT_EQ(WideToUtf8(ProductFolder()), root + "/Products");

    });
}

TEST_F(LibraryLocationTest, SlpJsonIsReadOnceUnlessMissingOrEmpty)
{
    client_test::RunInOwnProcess([this] {
        UseTestFolders(root);
        Install(defaultFolder, 2);
        Install(product + "/lib", 2);
        const std::string data = root + "/data";
        MakeFolder(data);
        const std::string valid = "{\"ProductLibraryPath\": {\"" + product + "\": {\"WYX\": \"lib\"}}}";

        // Missing, then empty: tried again on every search.
        EXPECT_EQ(Found(data), defaultFolder);
        WriteBytes(data + "/slp.json", "");
        EXPECT_EQ(Found(data), defaultFolder);
        WriteBytes(data + "/slp.json", valid);
        EXPECT_EQ(Found(data), product + "/lib");
    });
    client_test::RunInOwnProcess([this] {
        UseTestFolders(root);
        const std::string data = root + "/data";
        const std::string other = root + "/other";
        const std::string valid = "{\"ProductLibraryPath\": {\"" + product + "\": {\"WYX\": \"lib\"}}}";
        // Text that is no JSON counts as read until the data folder changes.
        MakeFolder(other);
        WriteBytes(other + "/slp.json", "{not json");
        EXPECT_EQ(Found(other), defaultFolder);
        WriteBytes(other + "/slp.json", valid);
        EXPECT_EQ(Found(other), defaultFolder);
        SetDataFolder(Utf8ToWide(data));
        EXPECT_EQ(Found(other), product + "/lib");
    });
}

TEST_F(LibraryLocationTest, SearchWithoutDataFolderReadsNoSlpJson)
{
    client_test::RunInOwnProcess([this] {
        UseTestFolders(root);
        Install(root + "/common/Halvorne/WyxLanternClient/bin", 2);
        Install(product + "/lib", 3);
        MakeFolder(root + "/data");
        WriteBytes(root + "/data/slp.json", "{\"ProductLibraryPath\": {\"" + product + "\": {\"WYX\": \"lib\"}}}");
        const LibrarySearch lantern{u"", u"WyxSDKCore.dll", DefaultLanternLibraryFolder()};
        EXPECT_EQ(WideToUtf8(FindLibraryFolder(lantern, false)), root + "/common/Halvorne/WyxLanternClient/bin");
        EXPECT_EQ(ProductFolder(), u"");
    });
}

TEST_F(LibraryLocationTest, RecordSlpEntryKeepsTheRestOfTheFile)
{
    client_test::RunInOwnProcess([this] {
        UseTestFolders(root);
        EXPECT_FALSE(RecordSlpEntry(u"/x", u"lib"));   // no data folder yet
        const std::string data = root + "/data";
        SetDataFolder(Utf8ToWide(data));
        EXPECT_TRUE(RecordSlpEntry(u"/opt/b", u"lib"));
        EXPECT_EQ(ReadBytes(data + "/slp.json"),
                  "{\n"
                  "    \"ProductLibraryPath\": {\n"
                  "        \"/opt/b\": {\n"
                  "            \"WYX\": \"lib\"\n"
                  "        }\n"
                  "    }\n"
                  "}");
        WriteBytes(data + "/slp.json", "{\"Other\": \"kept\", \"ProductLibraryPath\": {\"/opt/a\": {\"WYX\": \"x\"}}}");
        EXPECT_TRUE(RecordSlpEntry(u"/opt/a", u"/abs/lib"));
        EXPECT_TRUE(RegisterLibraryFolder(u"bin64"));
        EXPECT_EQ(ReadBytes(data + "/slp.json"),
                  "{\n"
                  "    \"Other\": \"kept\",\n"
                  "    \"ProductLibraryPath\": {\n"
                  "        \"/opt/a\": {\n"
                  "            \"WYX\": \"/abs/lib\"\n"
                  "        },\n"
                  "        \"" + root + "/Products/App/bin\": {\n"
                  "            \"WYX\": \"bin64\"\n"
                  "        }\n"
                  "    }\n"
                  "}");
    });
}

// A write that runs into the file-size limit (as into a full disk) answers
// false and leaves the old file whole, every other product's entry in it.
TEST_F(LibraryLocationTest, FailedSlpWriteKeepsTheOldFileWhole)
{
    client_test::RunInOwnProcess([this] {
        UseTestFolders(root);
        const std::string data = root + "/data";
        MakeFolder(data);
        const std::string old = "{\"ProductLibraryPath\": {\"/opt/a\": {\"WYX\": \"a\"}, \"/opt/b\": {\"WYX\": \"b\"}}}";
        WriteBytes(data + "/slp.json", old, 0640);
        SetDataFolder(Utf8ToWide(data));

        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {old.size(), RLIM_INFINITY};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        EXPECT_FALSE(RecordSlpEntry(u"/opt/c", std::u16string(200, u'c')));
        EXPECT_FALSE(RegisterLibraryFolder(std::u16string(200, u'd')));
        EXPECT_EQ(ReadBytes(data + "/slp.json"), old);
        EXPECT_EQ(client_test::ModeOf(data + "/slp.json"), 0640u);
        std::vector<std::u16string> left;
        ListFiles(left, Utf8ToWide(data), false, nullptr, nullptr, false);
        EXPECT_EQ(left.size(), 1u);   // no staged copy stays behind

        // Within the limit the new file takes the old one's place and bits.
        const struct rlimit none = {RLIM_INFINITY, RLIM_INFINITY};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
        EXPECT_TRUE(RecordSlpEntry(u"/opt/c", u"c"));
        EXPECT_NE(ReadBytes(data + "/slp.json").find("\"/opt/a\""), std::string::npos);
        EXPECT_NE(ReadBytes(data + "/slp.json").find("\"/opt/c\""), std::string::npos);
        EXPECT_EQ(client_test::ModeOf(data + "/slp.json"), 0640u);
    });
}

TEST(FileVersionTest, ReadFromTheVersionNote)
{
    EXPECT_EQ(FileVersion(Utf8ToWide(VersionedLibrary(2))), MakeVersion(2, 0, 0, 0));
    EXPECT_EQ(FileVersion(Utf8ToWide(VersionedLibrary(3))), MakeVersion(3, 0, 0, 0));
    std::string own;
    ASSERT_TRUE(Zel::platform::OwnModulePath(own));
    EXPECT_EQ(FileVersion(Utf8ToWide(own)), 0u);   // an ELF file without the note

    TempFolder folder;
    const std::string image = ReadBytes(VersionedLibrary(2));
    WriteBytes(folder.Path("cut"), image.substr(0, image.size() / 2));   // the section table is gone
    EXPECT_EQ(FileVersion(folder.Wide("cut")), 0u);
    WriteBytes(folder.Path("text"), "\x7F" "ELF and nothing");
    EXPECT_EQ(FileVersion(folder.Wide("text")), 0u);
    EXPECT_EQ(FileVersion(folder.Wide("missing")), 0u);

    EXPECT_EQ(MakeVersion(5, 3, 4, 0), 0x0005000300040000u);
    EXPECT_EQ(ParseVersion("5.3.4.0"), MakeVersion(5, 3, 4, 0));
    EXPECT_EQ(ParseVersion("v1-2"), MakeVersion(1, 2, 0, 0));
    EXPECT_EQ(ParseVersion("1.2.3.4.5"), MakeVersion(1, 2, 3, 4));
    EXPECT_EQ(ParseVersion("99999"), MakeVersion(0xFFFF, 0, 0, 0));
}

// A module path that names no library gives no version, and at once.
TEST(FileVersionTest, PathsThatAreNoLibraryGiveNone)
{
    Zel::test::HostilePaths paths(std::string("\x7F" "ELF\x02\x01", 6), 0);
    Zel::test::ExpectAnsweredWithinLimits(
        paths, [](const Zel::test::HostilePath& c) { return FileVersion(Utf8ToWide(c.path)) == 0; });
}

TEST(ModulePathTest, ByAddressByHandleAndTheExecutable)
{
    const std::u16string library = Utf8ToWide(VersionedLibrary(2));
    EXPECT_EQ(ModulePath(reinterpret_cast<const void*>(&ZelTestVersionedLibraryTwo), true), library);
    std::string executable;
    ASSERT_TRUE(Zel::platform::ExecutablePath(executable));
    EXPECT_EQ(ModulePath(nullptr, false), Utf8ToWide(executable));
    EXPECT_EQ(ModulePath(reinterpret_cast<const void*>(&RunAsOrdinaryUser), true), Utf8ToWide(executable));

    void* module = LoadModule(library);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(ModulePath(module, false), library);
    ::dlclose(module);
    EXPECT_EQ(LoadModule(u"/nonexistent/WyxSDKCore.dll"), nullptr);
}

TEST(AnalyticsLibrariesTest, NamesOfFilesAndEntryPoints)
{
    EXPECT_EQ(std::u16string(LibraryInfo(AnalyticsLibrary::kUI).fileName), u"WyxSDKUI.dll");
    EXPECT_EQ(std::u16string(LibraryInfo(AnalyticsLibrary::kLantern).fileName), u"LanternCore.dll");
    EXPECT_EQ(EntryPointName(kProcessMessageEntry, AnalyticsLibrary::kCore), "ProcessMessage_WyxSDKCore");
    EXPECT_EQ(EntryPointName(kInitializeExEntry, AnalyticsLibrary::kLantern), "InitializeEx_LanternCore");
    for (const uint32_t status : {1u, 8u, 12u}) {
        EXPECT_TRUE(IsLastingLoadStatus(status)) << status;
    }
    EXPECT_FALSE(IsLastingLoadStatus(0));
    EXPECT_FALSE(IsLastingLoadStatus(2));
}

TEST(AccountTest, LocalSystemIsTheSuperuser)
{
    EXPECT_EQ(RunsAsLocalSystem(), ::geteuid() == 0);
    EXPECT_EQ(IsLocalSystemMember(0), ::geteuid() == 0);
    EXPECT_EQ(IsAdministratorsMember(-1), ::geteuid() == 0);
    EXPECT_FALSE(IsLocalSystemMember(1));
    EXPECT_FALSE(IsAdministratorsMember(7));
}

}  // namespace
