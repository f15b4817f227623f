// Files of the analytics client: text decoding, safe replacement, copies,
// moves and removals that never enter links, attributes and access.
#include <gtest/gtest.h>

#include <pwd.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "tests/support/HostilePaths.h"
#include "tests/support/DeepTree.h"
#include "tests/support/EntrySwapper.h"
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

// The names WalkFiles hands over at the top of a folder, or the one name of
// a walk over anything else.
std::set<std::string> NamesIn(const std::string& folder)
{
    std::set<std::string> names;
    const FileWalkFilter collect(
        [&names](const FileWalkEntry& entry) -> int32_t {
            if (entry.data != nullptr) {
                names.insert(WideToUtf8(entry.data->name));
            }
            return 2;
        },
        nullptr, nullptr, false);
    WalkFiles(collect, Utf8ToWide(folder));
    return names;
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
    // A link named directly is not walked into either.
    EXPECT_EQ(PathSize(Utf8ToWide(tree.root + "/out")), 0u);
    EXPECT_EQ(NamesIn(tree.root + "/out"), std::set<std::string>{"out"});
    EXPECT_FALSE(CopyPath(Utf8ToWide(tree.root + "/out"), Utf8ToWide(tree.folder.Path("out-copy")), false));
    EXPECT_FALSE(Exists(tree.folder.Path("out-copy")));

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

// The named folder itself is swapped for a link to a folder outside while
// the call runs: nothing outside is removed, read, copied or counted.
TEST(ClientFilesConcurrencyTest, WalksFromAPathNeverEnterALinkSwappedInThere)
{
    TempFolder folder;
    const std::string outside = folder.Path("outside");
    ASSERT_EQ(::mkdir(outside.c_str(), 0700), 0);
    const std::set<std::string> kept = {"k0", "k1", "k2"};
    for (const std::string& name : kept) {
        WriteBytes(outside + "/" + name, std::string(1000, 's'));
    }
    const std::string tree = folder.Path("tree");
    const std::string link = folder.Path("link");
    const std::string copy = folder.Path("copy");
    const std::string staged = folder.Path("staged");
    const Zel::test::EntrySwapper swapper(tree, link);
    for (int round = 0; round < 300; ++round) {
        // Built aside and moved in whole: the swapping starts once both
        // names are there.
        ::symlink(outside.c_str(), link.c_str());
        ::mkdir(staged.c_str(), 0700);
        for (const char* name : {"f0", "f1", "f2"}) {
            WriteBytes(staged + "/" + name, "y");
        }
        ASSERT_EQ(::rename(staged.c_str(), tree.c_str()), 0);
        const uint64_t size = PathSize(Utf8ToWide(tree));
        const std::set<std::string> seen = NamesIn(tree);
        CopyPath(Utf8ToWide(tree), Utf8ToWide(copy), false);
        DeletePath(Utf8ToWide(tree), true);
        ASSERT_LT(size, 1000u) << "round " << round;
        ASSERT_EQ(seen.count("k0"), 0u) << "round " << round;
        ASSERT_EQ(NamesIn(copy).count("k0"), 0u) << "round " << round;
        ASSERT_EQ(NamesIn(outside), kept) << "round " << round;
        ASSERT_EQ(ModeOf(outside), 0700u) << "round " << round;
        DeletePath(Utf8ToWide(copy), true);
        // Each name is moved out of the swapping's way before what it holds
        // goes, so that the test's own cleanup never acts on a swapped name.
        for (const std::string& name : {tree, link}) {
            const std::string gone = name + ".gone";
            if (::rename(name.c_str(), gone.c_str()) == 0) {
                struct stat info {};
                if (::lstat(gone.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
                    ::unlink(gone.c_str());
                } else {
                    DeletePath(Utf8ToWide(gone), true);
                }
            }
        }
        ASSERT_FALSE(Exists(tree) || Exists(link)) << "round " << round;
    }
}

// A link planted where the temporary copy would go is neither kept nor
// followed: the target becomes a file of its own.
TEST(ClientFilesTest, CopyFileSafelyNeverEndsAsALinkToItsSource)
{
    TempFolder folder;
    WriteBytes(folder.Path("source"), "original");
    ASSERT_EQ(::symlink(folder.Path("source").c_str(), folder.Path("target.saving").c_str()), 0);
    ASSERT_EQ(::symlink(folder.Path("source").c_str(), folder.Path("linked").c_str()), 0);
    EXPECT_TRUE(CopyFileSafely(folder.Wide("source"), folder.Wide("target"), u""));
    EXPECT_TRUE(CopyFileSafely(folder.Wide("source"), folder.Wide("linked"), u".tmp"));
    for (const char* name : {"target", "linked"}) {
        struct stat info {};
        ASSERT_EQ(::lstat(folder.Path(name).c_str(), &info), 0) << name;
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
        WriteBytes(folder.Path(name), "changed");
    }
    EXPECT_EQ(ReadBytes(folder.Path("source")), "original");
    // No temporary copy stays behind.
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"source", "target", "linked", "target.saving"}));
    EXPECT_FALSE(CopyFileSafely(folder.Wide("missing"), folder.Wide("target"), u""));
}

// Into itself by any name: through a link, through ".." or the same folder.
TEST(ClientFilesTest, CopyPathIntoItselfIsRefusedByWhatThePathsName)
{
    TempFolder folder;
    ASSERT_EQ(::mkdir(folder.Path("a").c_str(), 0700), 0);
    WriteBytes(folder.Path("a/f"), "x");
    ASSERT_EQ(::symlink("a", folder.Path("l").c_str()), 0);
    // "missing/../a/y" is made by its canonical text, inside a.
    for (const char* target : {"l/inside", "l", "a", "l/x/../y", "a/./b", "missing/../a/y"}) {
        EXPECT_FALSE(CopyPath(folder.Wide("a"), folder.Wide(target), false)) << target;
        EXPECT_EQ(NamesIn(folder.Path("a")), std::set<std::string>{"f"}) << target;
    }
    EXPECT_FALSE(CopyPath(folder.Wide("a"), folder.Wide("l"), true));   // l/a
    EXPECT_EQ(NamesIn(folder.Path("a")), std::set<std::string>{"f"});
    // Beside it is fine, also through the link's folder.
    EXPECT_TRUE(CopyPath(folder.Wide("a"), folder.Wide("l/../b"), false));
    EXPECT_EQ(ReadBytes(folder.Path("b/f")), "x");
}

// On Linux two names that differ only in case are two entries.
TEST(ClientFilesTest, NamesThatDifferInCaseAreTwoEntries)
{
    TempFolder folder;
    ASSERT_EQ(::mkdir(folder.Path("Data").c_str(), 0700), 0);
    WriteBytes(folder.Path("Data/f"), "x");
    WriteBytes(folder.Path("File"), "upper");
    EXPECT_TRUE(CopyPath(folder.Wide("File"), folder.Wide("file"), false));
    EXPECT_EQ(ReadBytes(folder.Path("file")), "upper");
    EXPECT_TRUE(CopyFileSafely(folder.Wide("File"), folder.Wide("fILE"), u""));
    EXPECT_EQ(ReadBytes(folder.Path("fILE")), "upper");
    EXPECT_TRUE(MovePath(folder.Wide("file"), folder.Wide("FILE"), false));
    EXPECT_FALSE(Exists(folder.Path("file")));
    EXPECT_EQ(ReadBytes(folder.Path("FILE")), "upper");
    EXPECT_EQ(ReadBytes(folder.Path("File")), "upper");
    ASSERT_EQ(::mkdir(folder.Path("data").c_str(), 0700), 0);
    EXPECT_TRUE(CopyPath(folder.Wide("Data"), folder.Wide("data/copy"), false));
    EXPECT_EQ(ReadBytes(folder.Path("data/copy/f")), "x");
}

// Copied folders are their owner's alone, whatever the source's bits and
// the umask, and a read-only one is still copied with its content.
TEST(ClientFilesTest, CopyPathGivesCopiedFoldersTheOwnersBitsOnly)
{
    TempFolder folder;
    const struct {
        const char* name;
        mode_t mode;
        mode_t copied;
    } cases[] = {{"private", 0700, 0700}, {"open", 0777, 0700}, {"read-only", 0555, 0500}};
    ASSERT_EQ(::mkdir(folder.Path("src").c_str(), 0700), 0);
    for (const auto& c : cases) {
        ASSERT_EQ(::mkdir(folder.Path(std::string("src/") + c.name).c_str(), 0700), 0);
        WriteBytes(folder.Path(std::string("src/") + c.name + "/f"), c.name, 0644);
        ASSERT_EQ(::chmod(folder.Path(std::string("src/") + c.name).c_str(), c.mode), 0);
    }
    const mode_t old = ::umask(0);
    EXPECT_TRUE(CopyPath(folder.Wide("src"), folder.Wide("dst"), false));
    ::umask(old);
    for (const auto& c : cases) {
        const std::string copied = folder.Path(std::string("dst/") + c.name);
        EXPECT_EQ(ModeOf(copied), c.copied) << c.name;
        EXPECT_EQ(ReadBytes(copied + "/f"), c.name);
        EXPECT_EQ(ModeOf(copied + "/f"), 0600u) << c.name;
        ::chmod(copied.c_str(), 0700);
    }
    ::chmod(folder.Path("src/read-only").c_str(), 0700);
}

// A link that cannot be removed: the mode of what it points to stays, also
// with a permission setting to apply.
TEST(ClientFilesTest, DeletePathNeverChangesAModeThroughALink)
{
    TempFolder folder;
    const std::string locked = folder.Path("locked");
    const std::string target = folder.Path("target");
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    WriteBytes(target, "t", 0444);
    ASSERT_EQ(::symlink(target.c_str(), (locked + "/link").c_str()), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    client_test::RunInOwnProcess([&] {
        if (::geteuid() == 0) {
            // The superuser could remove it anyway: an ordinary user owns
            // the target, and not the folder.
            const struct passwd* nobody = ::getpwnam("nobody");
            ASSERT_NE(nobody, nullptr);
            ASSERT_EQ(::chown(target.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
            ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
            ASSERT_EQ(::setgroups(0, nullptr), 0);
            ASSERT_EQ(::setgid(nobody->pw_gid), 0);
            ASSERT_EQ(::setuid(nobody->pw_uid), 0);
        }
        SetDefaultAccessMask(0x10000000);   // generic all, for the owner
        EXPECT_EQ(DeletePath(Utf8ToWide(locked + "/link"), false), 0);
        EXPECT_EQ(ModeOf(target), 0444u);
    });
    EXPECT_TRUE(Exists(locked + "/link"));
    ::chmod(locked.c_str(), 0700);
    ::chmod(folder.Path().c_str(), 0700);
}

// Far deeper than the call stack or a path kept per level would allow:
// each call answers, done or cut short for want of descriptors (EMFILE).
TEST(ClientFilesTest, DeepTreesAnswerWithinBoundedMemory)
{
    constexpr int kDepth = 25000;
    const Zel::test::DeepTreeFolder folder;
    const std::string deep = folder.Chain("deep");
    const std::string copy = folder.Chain("copy");
    ASSERT_TRUE(Zel::test::BuildDeepChain(deep, kDepth));
    const int code = Zel::test::RunBounded(
        [&] {
            const std::u16string top = Utf8ToWide(deep);
            const uint64_t size = PathSize(top);
            if (size != std::string(Zel::test::kDeepFileContent).size() && !(size == 0 && errno == EMFILE)) {
                return 1;
            }
            int32_t entries = 0;
            const FileWalkFilter count(
                [&entries](const FileWalkEntry& entry) -> int32_t {
                    entries += entry.data != nullptr ? 1 : 0;
                    return 0;
                },
                nullptr, nullptr, false);
            const int32_t selected = WalkFiles(count, top);
            if (selected != entries || (selected != kDepth + 1 && errno != EMFILE)) {
                return 2;
            }
            if (!CopyPath(top, Utf8ToWide(copy), false) && errno != EMFILE) {
                return 3;
            }
            DeletePath(Utf8ToWide(copy), true);
            // All of it, or the top stays.
            if (DeletePath(top, true) != kDepth + 2 && !Exists(deep)) {
                return 4;
            }
            return 0;
        },
        kDepth + 1000, rlim_t{1} << 30);
    EXPECT_EQ(code, 0);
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
