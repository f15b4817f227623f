// Files of the analytics client: text decoding, safe replacement, copies,
// moves and removals that never enter links, attributes and access.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/HostilePaths.h"
#include "tests/telemetry/ClientTestSupport.h"
#include "zel/telemetry/client/ClientFiles.h"
#include "zel/telemetry/client/ClientPaths.h"
#include "zel/telemetry/client/FileWalk.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;
using client_test::Exists;
using client_test::ModeOf;
using client_test::ReadBytes;
using client_test::TempFolder;
using client_test::WriteBytes;

TEST(ClientFilesTest, ReadTextFileDecodesByByteOrderMark)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"UTF-16 little-endian", std::string("\xFF\xFE" "a\0b\0", 6), "ab"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0a\0b", 6), "ab"},
        {"UTF-16 big-endian beyond Latin-1", std::string("\xFE\xFF\x20\xAC\0x", 6), "\xE2\x82\xAC" "x"},
        {"UTF-16 odd last byte", std::string("\xFF\xFE" "a\0b", 5), "a"},
        {"UTF-8 mark only", "\xEF\xBB\xBF", ""},
        {"UTF-8 after the mark", "\xEF\xBB\xBF{\"a\":1}", "{\"a\":1}"},
        {"a lone EF", "\xEF" "x", "\xEF" "x"},
        {"no mark", "plain", "plain"},
        {"zero in the middle", std::string("ab\0cd", 5), "ab"},
        {"zero unit in UTF-16", std::string("\xFF\xFE" "a\0\0\0b\0", 8), "a"},
        {"empty", "", ""},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        WriteBytes(folder.Path("t.txt"), c.bytes);
        std::string text = "stale";
        EXPECT_TRUE(ReadTextFile(folder.Wide("t.txt"), text, -1)) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
    std::string text;
    EXPECT_FALSE(ReadTextFile(folder.Wide("missing"), text, -1));
    EXPECT_TRUE(ReadTextFile(folder.Wide("t.txt"), text, 0));
    WriteBytes(folder.Path("t.txt"), "abcdef");
    EXPECT_TRUE(ReadTextFile(folder.Wide("t.txt"), text, 3));
    EXPECT_EQ(text, "abc");
}

TEST(ClientFilesTest, ReadTextFileRefusesHugeFilesAndPipes)
{
    TempFolder folder;
    WriteBytes(folder.Path("big.txt"), std::string(static_cast<size_t>(kMaxTextFileBytes) + 1, 'x'));
    std::string text = "stale";
    EXPECT_FALSE(ReadTextFile(folder.Wide("big.txt"), text, -1));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(ReadTextFile(folder.Wide("big.txt"), text, 10));   // a bounded read of it is fine
    EXPECT_EQ(text, "xxxxxxxxxx");

    WriteBytes(folder.Path("limit.txt"), std::string(static_cast<size_t>(kMaxTextFileBytes), 'y'));
    EXPECT_TRUE(ReadTextFile(folder.Wide("limit.txt"), text, -1));
    EXPECT_EQ(text.size(), static_cast<size_t>(kMaxTextFileBytes));

    // A pipe without a writer would block a plain open for reading.
    ASSERT_EQ(::mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(ReadTextFile(folder.Wide("pipe"), text, -1));
}

// The slp.json and configuration readers go through ReadTextFile: what is no
// text file answers false at once, an empty file is the empty text, and a cut
// byte-order mark is just a byte.
TEST(ClientFilesTest, ReadTextFileAnswersPathsThatAreNoTextFileAtOnce)
{
    Zel::test::HostilePaths paths("\xFE", static_cast<uint64_t>(kMaxTextFileBytes));
    Zel::test::ExpectAnsweredWithinLimits(paths, [](const Zel::test::HostilePath& c) {
        std::string text = "stale";
        const bool read = ReadTextFile(Utf8ToWide(c.path), text, -1);
        switch (c.kind) {
        case Zel::test::HostilePath::kEmpty: return read && text.empty();
        case Zel::test::HostilePath::kTruncatedHeader: return read && text == "\xFE";
        default: return !read && text.empty();
        }
    });
}

TEST(ClientFilesTest, ReadFileBytesKeepsItsCachedHandleWhileReadsGiveBytes)
{
    TempFolder folder;
    WriteBytes(folder.Path("b.bin"), "0123456789");
    EXPECT_EQ(ReadFileBytes(folder.Wide("b.bin"), 2, -1), "23456789");
    EXPECT_EQ(ReadFileBytes(folder.Wide("b.bin"), 2, 3), "234");

    FileHandle cached = nullptr;
    EXPECT_EQ(ReadFileBytes(folder.Wide("b.bin"), 0, 4, &cached), "0123");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(ReadFileBytes(folder.Wide("b.bin"), -1, 4, &cached), "4567");   // on from where it stands
    EXPECT_EQ(ReadFileBytes(folder.Wide("b.bin"), -1, 4, &cached), "89");
    EXPECT_EQ(ReadFileBytes(folder.Wide("b.bin"), -1, 4, &cached), "");
    EXPECT_EQ(cached, nullptr);   // closed when nothing came
}

TEST(ClientFilesTest, WriteFileSafelyReplacesWholeOrNotAtAll)
{
    TempFolder folder;
    const std::string target = folder.Path("sub/slp.json");
    const std::string first = "old content";
    ASSERT_TRUE(WriteFileSafely(folder.Wide("sub/slp.json"), first.data(), first.size(), 0, nullptr, nullptr));
    EXPECT_EQ(ReadBytes(target), first);
    EXPECT_EQ(ModeOf(folder.Path("sub")) & 077, 0u);   // made for the owner alone
    EXPECT_EQ(ModeOf(target) & 077, 0u);

    // A reader holding the old file keeps it whole; the path changes in one
    // rename, and a link planted under the temporary name is not written
    // through.
    WriteBytes(folder.Path("victim"), "untouched");
    ASSERT_EQ(::symlink(folder.Path("victim").c_str(), (target + ".saving").c_str()), 0);
    const int reader = ::open(target.c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    const std::string second(64 * 1024, 'n');
    EXPECT_TRUE(WriteFileSafely(folder.Wide("sub/slp.json"), second.data(), second.size(), 0, u"", nullptr));
    char old[32] = {};
    EXPECT_EQ(::read(reader, old, sizeof old), static_cast<ssize_t>(first.size()));
    ::close(reader);
    EXPECT_EQ(std::string(old), first);
    EXPECT_EQ(ReadBytes(target), second);
    EXPECT_EQ(ReadBytes(folder.Path("victim")), "untouched");
    EXPECT_FALSE(Exists(target + ".saving"));

    // A write that cannot be done leaves the old file and no temporary one.
    ASSERT_EQ(::mkdir((target + ".tmp").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((target + ".tmp/x").c_str(), 0700), 0);   // a folder that unlink cannot take
    EXPECT_FALSE(WriteFileSafely(folder.Wide("sub/slp.json"), "x", 1, 0, u".tmp", nullptr));
    EXPECT_EQ(ReadBytes(target), second);

    // Appending at a negative offset.
    EXPECT_TRUE(WriteFileSafely(folder.Wide("log"), "ab", 2, 0, nullptr, nullptr));
    FileHandle handle = nullptr;
    EXPECT_TRUE(WriteFileSafely(folder.Wide("log"), "cd", 2, -1, nullptr, &handle));
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(WriteToFile(handle, "e", 1), 1);
    EXPECT_TRUE(CloseFileHandle(handle));
    EXPECT_EQ(ReadBytes(folder.Path("log")), "cde");   // "w" empties the file first
}

TEST(ClientFilesTest, OpenFileForModeCreatesExclusivelyWithX)
{
    TempFolder folder;
    WriteBytes(folder.Path("victim"), "keep");
    ASSERT_EQ(::symlink(folder.Path("victim").c_str(), folder.Path("probe").c_str()), 0);
    EXPECT_EQ(OpenFileForMode(folder.Wide("probe"), "WBX"), nullptr);
    EXPECT_EQ(ReadBytes(folder.Path("victim")), "keep");
    UniqueFileHandle created(OpenFileForMode(folder.Wide("fresh"), "wbx"));
    EXPECT_NE(created, nullptr);
    EXPECT_EQ(OpenFileForMode(folder.Wide("missing"), "rb"), nullptr);
    EXPECT_EQ(ReadFromFile(nullptr, nullptr, 1), 0);
    EXPECT_EQ(SeekFile(nullptr, 0, kSeekFromEnd), 0);
}

// A tree with links that lead out of it:
//   root/keep.txt  root/sub/a.log  root/sub/b.txt
//   root/out -> outside/   root/file-link -> outside/secret.log
struct LinkedTree {
    TempFolder folder;
    std::string root = folder.Path("root");
    std::string outside = folder.Path("outside");

    LinkedTree()
    {
        ::mkdir(root.c_str(), 0700);
        ::mkdir((root + "/sub").c_str(), 0700);
        ::mkdir(outside.c_str(), 0700);
        WriteBytes(root + "/keep.txt", "12345");
        WriteBytes(root + "/sub/a.log", "123");
        WriteBytes(root + "/sub/b.txt", "1");
        WriteBytes(outside + "/secret.log", std::string(1000, 's'));
        ::symlink(outside.c_str(), (root + "/out").c_str());
        ::symlink((outside + "/secret.log").c_str(), (root + "/file-link").c_str());
    }
};

TEST(ClientFilesTest, RemovalsCopiesAndSizesNeverEnterLinks)
{
    LinkedTree tree;
    EXPECT_TRUE(IsDirectoryLink(Utf8ToWide(tree.root + "/out")));
    EXPECT_TRUE(IsDirectory(Utf8ToWide(tree.root + "/out")));
    EXPECT_FALSE(IsDirectoryLink(Utf8ToWide(tree.root)));
    EXPECT_FALSE(IsDirectory(Utf8ToWide(tree.root + "/file-link")));
    EXPECT_EQ(PathSize(Utf8ToWide(tree.root)), 9u);
    EXPECT_EQ(PathSize(Utf8ToWide(tree.root + "/keep.txt")), 5u);
    EXPECT_EQ(PathSize(Utf8ToWide(tree.root + "/missing")), 0u);

    const std::string copy = tree.folder.Path("copy");
    EXPECT_TRUE(CopyPath(Utf8ToWide(tree.root), Utf8ToWide(copy), false));
    EXPECT_EQ(ReadBytes(copy + "/sub/a.log"), "123");
    struct stat info {};
    ASSERT_EQ(::lstat((copy + "/out").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));   // copied as a link, not as the folder behind it
    EXPECT_FALSE(CopyPath(Utf8ToWide(tree.root), Utf8ToWide(tree.root + "/sub"), true));   // into itself
    EXPECT_TRUE(CopyPath(Utf8ToWide(tree.root + "/keep.txt"), Utf8ToWide(tree.folder.Path("one")), true));
    EXPECT_EQ(ReadBytes(tree.folder.Path("one/keep.txt")), "12345");
    EXPECT_FALSE(CopyPath(Utf8ToWide(tree.root + "/missing"), Utf8ToWide(copy), true));

    // Only the selected files go: *.log below the root, but not through the
    // link to the outside folder.
    EXPECT_EQ(DeletePath(Utf8ToWide(tree.root), true, u"*.log", nullptr), 1);
    EXPECT_FALSE(Exists(tree.root + "/sub/a.log"));
    EXPECT_TRUE(Exists(tree.root + "/sub/b.txt"));
    EXPECT_TRUE(Exists(tree.outside + "/secret.log"));

    // Everything: six entries below the root, then the root itself; the
    // links go, their targets stay.
    EXPECT_EQ(DeletePath(Utf8ToWide(tree.root), true), 6);
    EXPECT_FALSE(Exists(tree.root));
    EXPECT_EQ(ReadBytes(tree.outside + "/secret.log"), std::string(1000, 's'));

    // A link to a folder named directly is removed as a link.
    ::symlink(tree.outside.c_str(), tree.folder.Path("dir-link").c_str());
    EXPECT_EQ(DeletePath(Utf8ToWide(tree.folder.Path("dir-link")), true), 1);
    EXPECT_TRUE(Exists(tree.outside + "/secret.log"));
    // Not recursive: a folder with content stays.
    EXPECT_EQ(DeletePath(Utf8ToWide(tree.outside), false), 0);
    EXPECT_TRUE(Exists(tree.outside));
}

TEST(ClientFilesTest, MovePathReplacesInOneRename)
{
    TempFolder folder;
    WriteBytes(folder.Path("a"), "new");
    WriteBytes(folder.Path("b"), "old");
    EXPECT_FALSE(MovePath(folder.Wide("a"), folder.Wide("b"), false));
    EXPECT_EQ(ReadBytes(folder.Path("b")), "old");
    EXPECT_TRUE(MovePath(folder.Wide("a"), folder.Wide("b"), true));
    EXPECT_EQ(ReadBytes(folder.Path("b")), "new");
    EXPECT_FALSE(Exists(folder.Path("a")));

    // A folder with content in the way is removed first.
    ::mkdir(folder.Path("c").c_str(), 0700);
    WriteBytes(folder.Path("c/x"), "x");
    EXPECT_TRUE(MovePath(folder.Wide("b"), folder.Wide("c"), true));
    EXPECT_EQ(ReadBytes(folder.Path("c")), "new");
    EXPECT_TRUE(MovePath(folder.Wide("c"), folder.Wide("c"), false));   // the same path
    EXPECT_TRUE(MovePath(folder.Wide("c"), folder.Wide("made/below/c"), false));
    EXPECT_EQ(ReadBytes(folder.Path("made/below/c")), "new");
}

TEST(ClientFilesTest, AttributeNamesAndChanges)
{
    std::string names;
    EXPECT_EQ(FileAttributeNames(names, 0x21), 0x21u);
    EXPECT_EQ(names, "readonly,archive");
    names = "x";
    FileAttributeNames(names, kAttributeHidden);
    EXPECT_EQ(names, "x,hidden");
    names = "hidden,system";
    EXPECT_EQ(FileAttributeNames(names, 0), 0x6u);
    names = "Hidden";
    EXPECT_EQ(FileAttributeNames(names, 0xFFFFFFFF), 0u);   // names are case-sensitive

    TempFolder folder;
    WriteBytes(folder.Path("f"), "x", 0644);
    EXPECT_EQ(FileAttributes(folder.Wide("f")), kAttributeNormal);
    EXPECT_EQ(ChangeFileAttributes(folder.Wide("f"), "readonly", false), 2);   // not read-only: nothing to clear
    EXPECT_EQ(ModeOf(folder.Path("f")), 0644u);
    EXPECT_EQ(ChangeFileAttributes(folder.Wide("f"), "nothing known", true), 2);
    EXPECT_EQ(ChangeFileAttributes(folder.Wide("f"), "readonly", true), 0);
    EXPECT_EQ(ModeOf(folder.Path("f")), 0444u);
    EXPECT_EQ(FileAttributesText(folder.Wide("f")), "readonly");
    EXPECT_EQ(ChangeFileAttributes(folder.Wide("f"), "readonly", false), 0);
    EXPECT_EQ(ModeOf(folder.Path("f")), 0644u);

    EXPECT_EQ(FileAttributesText(folder.Wide()), "");   // a folder: only the directory bit, which has no name
    EXPECT_EQ(FileAttributes(folder.Wide()), kAttributeDirectory);
    WriteBytes(folder.Path(".hidden"), "x");
    EXPECT_EQ(FileAttributes(folder.Wide(".hidden")), kAttributeHidden);
    EXPECT_EQ(FileAttributes(folder.Wide("missing")), 0xFFFFFFFFu);
}

TEST(ClientFilesTest, SetFileAccessNeverOpensFilesToOthers)
{
    TempFolder folder;
    WriteBytes(folder.Path("f"), "x", 0400);
    EXPECT_FALSE(SetFileAccess(folder.Wide("f"), 0xFFFFFFFF, 0));
    EXPECT_EQ(ModeOf(folder.Path("f")), 0400u);
    EXPECT_TRUE(SetFileAccess(folder.Wide("f"), kAttributeArchive, 0));   // archive alone: not read-only
    EXPECT_EQ(ModeOf(folder.Path("f")), 0600u);

    constexpr uint32_t kGenericAll = 0x10000000;
    constexpr uint32_t kGenericRead = 0x80000000;
    EXPECT_TRUE(SetFileAccess(folder.Wide("f"), kGenericAll, 0));   // everyone: narrowed to the owner
    EXPECT_EQ(ModeOf(folder.Path("f")), 0700u);
    ::chmod(folder.Path("f").c_str(), 0755);
    EXPECT_TRUE(SetFileAccess(folder.Wide("f"), kGenericRead, 0x100 | 4));   // revoke from users
    EXPECT_EQ(ModeOf(folder.Path("f")), 0711u);
    EXPECT_TRUE(SetFileAccess(folder.Wide("f"), kGenericAll, 0x100 | 2));   // revoke from the process's user
    EXPECT_EQ(ModeOf(folder.Path("f")), 0011u);
    EXPECT_FALSE(SetFileAccess(folder.Wide("f"), kGenericAll, 7));   // no such account
    EXPECT_FALSE(SetFileAccess(folder.Wide("missing"), kGenericAll, 0));

    ::chmod(folder.Path("f").c_str(), 0640);
    EXPECT_EQ(AccessMaskFor(folder.Wide("f"), 0x02), 0x120089u | 0x120116u);   // the owner's read and write
    EXPECT_EQ(AccessMaskFor(folder.Wide("f"), 0x00), FileAttributes(folder.Wide("f")));
    EXPECT_EQ(AccessMaskFor(folder.Wide("f"), 0x10), 0xFFFFFFFFu);   // no denying entries
    EXPECT_EQ(AccessMaskFor(folder.Wide("f"), 0x01 | 0), 0xFFFFFFFFu);

    EXPECT_EQ(WellKnownSid(0), u"S-1-1-0");
    EXPECT_EQ(WellKnownSid(4), u"S-1-5-32-545");
    EXPECT_EQ(WellKnownSid(5), u"");
}

TEST(ClientFilesTest, PermissionSettingIsAppliedToWhatIsCreated)
{
    client_test::RunInOwnProcess([] {
        TempFolder folder;
        EXPECT_EQ(DefaultAccessMask(), 0xFFFFFFFFu);
        EXPECT_EQ(SetDefaultAccessMask(kAttributeReadOnly), kAttributeReadOnly);
        EXPECT_TRUE(WriteFileSafely(folder.Wide("f"), "x", 1, 0, nullptr, nullptr));
        EXPECT_EQ(FileAttributes(folder.Wide("f")), kAttributeReadOnly);
        EXPECT_TRUE(EnsureFolder(folder.Wide("a/b")));
        EXPECT_EQ(FileAttributes(folder.Wide("a/b")), kAttributeDirectory | kAttributeReadOnly);
    });
}

TEST(ClientFilesTest, FileTimesInSecondsSince1970)
{
    TempFolder folder;
    WriteBytes(folder.Path("f"), "x");
    EXPECT_TRUE(SetFileTimes(folder.Wide("f"), 0, 1000000000, 1200000000));
    EXPECT_EQ(FileTime(folder.Wide("f"), 1), 1000000000);
    EXPECT_EQ(FileTime(folder.Wide("f"), 2), 1200000000);
    uint64_t raw = 0;
    EXPECT_TRUE(FileTimesRaw(folder.Wide("f"), nullptr, nullptr, &raw));
    EXPECT_EQ(raw, (1200000000ull + 11644473600ull) * 10000000ull);
    EXPECT_TRUE(SetFileTimeOf(folder.Wide("f"), 1300000000, 2));
    EXPECT_EQ(FileTime(folder.Wide("f"), 2), 1300000000);
    EXPECT_EQ(FileTime(folder.Wide("f"), 1), 1000000000);   // unchanged
    EXPECT_FALSE(SetFileTimeOf(folder.Wide("f"), 1300000000, 0));   // no settable creation time
    EXPECT_FALSE(SetFileTimes(folder.Wide("missing"), 0, 1, 1));
}

TEST(ClientFilesTest, WalkFilesOrderAnswersAndEndOfFolder)
{
    LinkedTree tree;
    std::vector<std::string> seen;
    FileWalkFilter record(
        [&seen](const FileWalkEntry& entry) -> int32_t {
            const std::string name = WideToUtf8(FileNameOf(entry.path));
            seen.push_back(entry.data == nullptr ? "end " + name : (entry.selected ? "+" : "-") + name);
            return 0;
        },
        u"*.log;*.txt", u"b*", false);
    EXPECT_EQ(WalkFiles(record, Utf8ToWide(tree.root)), 2);   // keep.txt and sub/a.log
    std::sort(seen.begin(), seen.end());
    const std::vector<std::string> expected = {"+a.log", "+keep.txt", "-b.txt", "-file-link",
                                               "-out",   "-sub",      "end sub"};
    EXPECT_EQ(seen, expected);   // the link to a folder is handed over, not walked

    int32_t calls = 0;
    const FileWalkFilter stop([&calls](const FileWalkEntry&) -> int32_t { return ++calls, 1; }, nullptr, nullptr,
                              false);
    EXPECT_EQ(WalkFiles(stop, Utf8ToWide(tree.root)), 1);
    EXPECT_EQ(calls, 1);

    // A walk over one file covers that file.
    int32_t single = 0;
    const FileWalkFilter one([&single](const FileWalkEntry& entry) -> int32_t {
        single += entry.data != nullptr && entry.data->size == 5 ? 1 : 100;
        return 0;
    }, nullptr, nullptr, false);
    EXPECT_EQ(WalkFiles(one, Utf8ToWide(tree.root + "/keep.txt")), 1);
    EXPECT_EQ(single, 1);

    std::vector<std::u16string> files;
    ListFiles(files, Utf8ToWide(tree.root), false, nullptr, nullptr, false);
    EXPECT_EQ(files.size(), 2u);   // keep.txt and the link to a file
    files.clear();
    ListFiles(files, Utf8ToWide(tree.root), true, u".log", nullptr, true);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], Utf8ToWide(tree.root + "/sub/a.log"));
}

TEST(ClientFilesTest, WalkFilterCallbackKindsAndMatchers)
{
    LinkedTree tree;
    struct Count {
        int32_t entries = 0;
    } count;
    const FileWalkFilter plain(
        [](const FileWalkEntry& entry, void* data) -> int32_t {
            static_cast<Count*>(data)->entries += entry.data != nullptr ? 1 : 0;
            return 2;   // no descent
        },
        &count, nullptr, nullptr, false);
    EXPECT_EQ(WalkFiles(plain, Utf8ToWide(tree.root)), 4);
    EXPECT_EQ(count.entries, 4);

    count.entries = 0;
    FileWalkFilter reversed(
        [](void* data, const FileWalkEntry&) -> int32_t {
            ++static_cast<Count*>(data)->entries;
            return 0;
        },
        &count, u"*.log", nullptr, false);
    const StdStringMatcherSimple txt(u".txt", false, 2);
    reversed.ReplaceMatchers(&txt, nullptr);
    EXPECT_EQ(WalkFiles(reversed, Utf8ToWide(tree.root)), 2);
    reversed.SetFilters(nullptr, u"sub", false);
    EXPECT_EQ(WalkFiles(reversed, Utf8ToWide(tree.root)), 5);   // everything but sub

    FileWalkFilter::Callable callable = [](const FileWalkEntry&) { return 0; };
    const FileWalkFilter owner(std::move(callable), nullptr, nullptr, false);
    EXPECT_FALSE(callable);   // the source is left empty
}

}  // namespace
