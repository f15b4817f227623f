/*
 * Checks the IOUtil file helpers against real files: temporary folders, path joining, copying,
 * removal, queries, module lookup and streams. The fixture gives each test a scratch folder, where
 * a test builds a tree, makes a call and then compares names, contents and mode bits. Errors of
 * the file-system library are caught and turned into values, so that a test can look at their code
 * and text. Some tests replace the random-name source or the executable-path reader of the
 * platform layer; both must be set back to nullptr before another test runs. The racing tests swap
 * entries while a call is at work.
 */
#include "zel/core/IOUtil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/system/system_error.hpp>

#include "tests/support/DeepTree.h"
#include "tests/support/EntrySwapper.h"
#include "zel/core/FilePtr.h"
#include "zel/core/RunTimeClassName.h"
#include "zel/core/Version.h"
#include "zel/events/FileException.h"
#include "zel/platform/FileStatus.h"
#include "zel/platform/ModulePath.h"
#include "zel/platform/PrivateFolder.h"

namespace Zel {
namespace {

namespace sfs = std::filesystem;

// Path bytes are taken as UTF-8 and then widened to UTF-16, which the tests with accented and
// Chinese file names depend on.
UTF16String U16(const sfs::path& path) { return UTF16String(UTF8String(path.c_str())); }
UTF8String U8(const sfs::path& path) { return UTF8String(path.c_str()); }
// The temporary UTF8String lives until the returned std::string has been built, so the pointer
// from Value() stays valid long enough.
std::string Str(const UTF16String& text) { return UTF8String(text).Value(); }

// An existing file is emptied first. The stream closes at the end of the function, which flushes
// the content before the caller goes on.
void WriteFile(const sfs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// A file that cannot be opened reads as an empty string, so tests that care about existence check
// it separately.
std::string ReadFile(const sfs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t ModeOf(const sfs::path& path) {
    struct stat info {};
    // lstat does not follow a symbolic link, so the bits are those of the entry itself.
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    // Keeps the permission bits with set-user-id, set-group-id and sticky, and drops the file
    // type. The check for 04555 needs that fourth octal digit.
    return info.st_mode & 07777;
}

// Lists one level only, without entering folders or links. A set is used because the order of a
// directory listing is unspecified.
std::set<std::string> Names(const sfs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : sfs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The file-system library's error as it reaches the caller: its code and
// text. Caught through its header-only base so that the test program needs
// nothing of the file-system library itself; the class is checked by name.
struct FileSystemFailure {
    boost::system::error_code code;
    std::string what;
};

// Gives the error if the operation throws one derived from boost::system::system_error, and
// nullopt if it runs to its end. Exceptions of unrelated types pass through to the caller.
template <class Operation>
std::optional<FileSystemFailure> FileSystemErrorOf(Operation&& operation) {
    try {
        operation();
    } catch (const boost::system::system_error& error) {
        // typeid on a reference to a polymorphic object names its dynamic type, so this sees the
        // derived class although the handler caught the base.
        EXPECT_EQ(internal::RunTimeClassName(typeid(error)), "class boost::filesystem::filesystem_error");
        return FileSystemFailure{error.code(), error.what()};
    }
    return std::nullopt;
}

// The statement runs inside a lambda that captures by reference, so it may use the locals of the
// test. A comma outside parentheses would split the macro argument.
#define EXPECT_FILE_SYSTEM_ERROR(statement) \
    EXPECT_TRUE(FileSystemErrorOf([&] { statement; }).has_value()) << #statement

// Sets an environment variable for the life of the guard.
class EnvGuard {
public:
    EnvGuard(const char* name, const std::string& value) : m_name(name) {
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvGuard() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* m_name;
    // Empty if the variable was not set before. The destructor then unsets it, which is a
    // different state from setting it to an empty text.
    std::optional<std::string> m_old;
};

// A private scratch folder of each test, removed with everything in it
// (permissions restored first) when the test ends.
class IOUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // afterwards the string holds the real path.
        std::string pattern = (sfs::temp_directory_path() / "zel-ioutil-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override {
        // Done here so that a replaced name source does not reach the next test, even if this one
        // was ended early by an ASSERT.
        platform::SetRandomNameSource(nullptr);
        std::error_code ec;
        // The error_code forms keep TearDown from throwing. An entry gets its owner rights while
        // the iterator stands on it, before increment goes down into it, so folders without write
        // or search permission can be emptied afterwards.
        for (auto it = sfs::recursive_directory_iterator(m_root, ec); !ec && it != sfs::end(it); it.increment(ec)) {
            // permissions follows links, so without this test the mode of a link's target would
            // change, possibly outside the scratch folder.
            if (!it->is_symlink()) {
                sfs::permissions(it->path(), sfs::perms::owner_all, sfs::perm_options::add, ec);
            }
        }
        sfs::remove_all(m_root, ec);
        EXPECT_FALSE(sfs::exists(m_root));
    }
    sfs::path Root() const { return m_root; }

    // src/a.txt, src/sub/b.txt, src/sub/deeper/c.txt
    sfs::path MakeSourceTree() {
        const sfs::path src = m_root / "src";
        sfs::create_directories(src / "sub" / "deeper");
        WriteFile(src / "a.txt", "alpha");
        WriteFile(src / "sub" / "b.txt", "beta");
        WriteFile(src / "sub" / "deeper" / "c.txt", "gamma");
        return src;
    }

private:
    sfs::path m_root;
};

TEST(IOUtilVersionTest, BuildVersionIsZelAndTheFourNumbers) {
    EXPECT_EQ(IOUtil::ZelBuildVersion(), "Zel 14.30.0.0");
    // Ties the text to BuildId(), so after a change of version only the literal in the check above
    // has to follow.
    EXPECT_EQ(IOUtil::ZelBuildVersion(), UTF8String("Zel ") + Version::BuildId());
}

TEST(IOUtilVersionTest, IsLittleEndianHere) {
    EXPECT_FALSE(IOUtil::IsBigEndian());
}

TEST_F(IOUtilTest, TempFoldersAreNewPrivateAndSideBySideUnderTheSystemTemporaryDirectory) {
    const sfs::path first(Str(IOUtil::ZelTempFolderPath()));
    const sfs::path second(Str(IOUtil::ZelTempFolderPath()));
    EXPECT_NE(first, second);
    for (const sfs::path& folder : {first, second}) {
        EXPECT_TRUE(sfs::is_directory(folder)) << folder;
        EXPECT_TRUE(sfs::is_empty(folder)) << folder;
        // 0700 gives the owner full access and nobody else any.
        EXPECT_EQ(ModeOf(folder), 0700) << folder;
        EXPECT_EQ(folder.parent_path(), sfs::temp_directory_path()) << folder;
    }
    // These folders lie beside the scratch folder and not in it, so the fixture would not remove
    // them.
    EXPECT_TRUE(IOUtil::RemoveAll(U8(first)));
    EXPECT_TRUE(IOUtil::RemoveAll(U8(second)));
    EXPECT_FALSE(sfs::exists(first));
    EXPECT_FALSE(sfs::exists(second));
}

TEST_F(IOUtilTest, TempFoldersFromManyThreadsAreAllDistinct) {
    // Set before the threads start and restored after they are joined, since changing the
    // environment while another thread reads it is a data race.
    const EnvGuard tmp("TMPDIR", Root().string());
    std::mutex lock;
    std::set<std::string> folders;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 8; ++i) {
                const std::string folder = Str(IOUtil::ZelTempFolderPath());
                // The folder is created before the lock is taken, so the creations can overlap;
                // the lock guards only the shared set.
                const std::lock_guard<std::mutex> hold(lock);
                folders.insert(folder);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // 8 threads times 8 folders make 64 different names, and 64 entries on disk confirm that no
    // two calls were given the same folder.
    EXPECT_EQ(folders.size(), 64u);
    EXPECT_EQ(Names(Root()).size(), 64u);
}

TEST_F(IOUtilTest, TempFolderHonoursTmpdir) {
    // The slash at the end must not turn into a double slash in the resulting path.
    const EnvGuard tmp("TMPDIR", Root().string() + "/");
    const sfs::path folder(Str(IOUtil::ZelTempFolderPath()));
    EXPECT_EQ(folder.parent_path(), Root());
    EXPECT_EQ(folder.string().find("//"), std::string::npos) << folder;
    EXPECT_EQ(ModeOf(folder), 0700);
}

TEST_F(IOUtilTest, TempFolderWithoutUsableTemporaryDirectoryThrowsTheFileSystemError) {
    WriteFile(Root() / "plain-file", "x");
    // The first path exists but is no folder, the second does not exist.
    for (const sfs::path& bad : {Root() / "plain-file", Root() / "absent"}) {
        const EnvGuard tmp("TMPDIR", bad.string());
        const auto failure = FileSystemErrorOf([] { IOUtil::ZelTempFolderPath(); });
        ASSERT_TRUE(failure.has_value()) << bad;
        EXPECT_NE(failure->what.find("Zel::IOUtil::ZelTempFolderPath"), std::string::npos) << failure->what;
    }
    // The failed calls created nothing, not even the absent folder.
    EXPECT_EQ(Names(Root()), std::set<std::string>{"plain-file"});
}

TEST_F(IOUtilTest, TempFolderNameThatIsTakenThrowsCannotCreateAndKeepsTheExistingFolder) {
    const EnvGuard tmp("TMPDIR", Root().string());
    sfs::create_directory(Root() / "taken");
    WriteFile(Root() / "taken" / "keep.txt", "mine");
    // The source writes a name and returns 0 for success, so the new folder is bound to collide
    // with the existing one.
    platform::SetRandomNameSource([](std::string& name) {
        name = "taken";
        return 0;
    });
    try {
        IOUtil::ZelTempFolderPath();
        ADD_FAILURE() << "an existing folder was handed out";
    } catch (const FileException& error) {
        EXPECT_EQ(error.ErrorCode(), FileException::kFileError_CannotCreate);
        EXPECT_EQ(Str(error.FileName()), (Root() / "taken").string());
    }
    EXPECT_EQ(ReadFile(Root() / "taken" / "keep.txt"), "mine");

    // Now the source itself fails with an errno value. That arrives as the file-system error and
    // not as the FileException for a taken name.
    platform::SetRandomNameSource([](std::string&) { return EIO; });
    EXPECT_FILE_SYSTEM_ERROR(IOUtil::ZelTempFolderPath());
    EXPECT_EQ(Names(Root()), std::set<std::string>{"taken"});
}

TEST(IOUtilPathTest, AppendFilePathJoinsWithSlashAndNormalisesBackslashes) {
    struct Case {
        const char* base;
        const char* tail;
        const char* joined;
    };
    // Backslashes become slashes, and one slash goes between the parts unless the base is empty or
    // already ends in one, the tail is empty or starts with one, or the base is a bare drive: "C:"
    // + "b" is "C:b". A colon behind a longer base does not count as a drive, so "/data/run:" +
    // "b" is "/data/run:/b". Slashes on both sides are both kept, as in "/usr/share//zel".
    const Case cases[] = {
        {"C:\\a", "b", "C:/a/b"},
        {"C:\\a\\", "b", "C:/a/b"},
        {"C:", "b", "C:b"},
        {"", "b", "b"},
        {"C:/a", "b/c", "C:/a/b/c"},
        {"C:\\a", "", "C:/a"},
        {"C:\\a", "\\b", "C:/a/b"},
        {"/usr/share", "zel", "/usr/share/zel"},
        {"/usr/share/", "/zel", "/usr/share//zel"},
        {"/", "etc", "/etc"},
        {"", "", ""},
        {"/data/run:", "b", "/data/run:/b"},
        {"\\\\server\\share", "dir\\file", "//server/share/dir/file"},
        {"/tmp/d\xC3\xA9j\xC3\xA0", "\xE2\x82\xAC.txt", "/tmp/d\xC3\xA9j\xC3\xA0/\xE2\x82\xAC.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IOUtil::AppendFilePath(UTF8String(c.base), UTF8String(c.tail)), c.joined)
            << "'" << c.base << "' + '" << c.tail << "'";
        // The UTF-16 overload has to agree with the UTF-8 one on the whole table, including the
        // characters beyond ASCII.
        EXPECT_EQ(UTF8String(IOUtil::AppendFilePath(UTF16String(UTF8String(c.base)), UTF16String(UTF8String(c.tail)))),
                  c.joined)
            << "'" << c.base << "' + '" << c.tail << "' as UTF-16";
    }
}

TEST_F(IOUtilTest, CopySingleFileCopiesAndReplacesAReadOnlyTarget) {
    WriteFile(Root() / "source", "new content");
    EXPECT_TRUE(IOUtil::CopySingleFile(U16(Root() / "source"), U16(Root() / "fresh")));
    EXPECT_EQ(ReadFile(Root() / "fresh"), "new content");

    WriteFile(Root() / "target", "old content");
    // The target has no write permission, so a copy that opened it for writing would be refused
    // for an ordinary user.
    sfs::permissions(Root() / "target", sfs::perms::owner_read | sfs::perms::group_read);
    EXPECT_TRUE(IOUtil::CopySingleFile(U16(Root() / "source"), U16(Root() / "target")));
    EXPECT_EQ(ReadFile(Root() / "target"), "new content");
    EXPECT_EQ(ReadFile(Root() / "source"), "new content");
    // The exact list of names also shows that no staged copy is left beside the targets.
    EXPECT_EQ(Names(Root()), (std::set<std::string>{"source", "fresh", "target"}));
}

TEST_F(IOUtilTest, CopySingleFileOfTheSameFileUnderAnySpellingOrLinkChangesNothing) {
    sfs::create_directory(Root() / "dir");
    const sfs::path file = Root() / "dir" / "file";
    WriteFile(file, "precious");
    sfs::create_symlink(file, Root() / "link");
    sfs::create_hard_link(file, Root() / "hard");
    // In each pair both paths lead to the same file, by another spelling, a symbolic link or a
    // hard link.
    const std::vector<std::pair<sfs::path, sfs::path>> pairs = {
        {file, file},
        {file, Root() / "dir" / "." / "file"},
        {Root() / "dir" / ".." / "dir" / "file", file},
        {file, Root().string() + "//dir///file"},
        {file, Root() / "link"},
        {Root() / "link", file},
        {file, Root() / "hard"},
    };
    for (const auto& [source, target] : pairs) {
        EXPECT_TRUE(IOUtil::CopySingleFile(U16(source), U16(target))) << source << " -> " << target;
        // Checked after each pair, because a copy that emptied its target first would have
        // destroyed the source as well.
        EXPECT_EQ(ReadFile(file), "precious") << source << " -> " << target;
    }
    // The links were not replaced by copies either: one is still symbolic, and the file still has
    // two names.
    EXPECT_TRUE(sfs::is_symlink(Root() / "link"));
    EXPECT_EQ(sfs::hard_link_count(file), 2u);
    EXPECT_EQ(Names(Root()), (std::set<std::string>{"dir", "link", "hard"}));
    EXPECT_EQ(Names(Root() / "dir"), std::set<std::string>{"file"});
}

TEST_F(IOUtilTest, CopySingleFileOfAMissingSourceAnswersFalseAndKeepsTheTarget) {
    WriteFile(Root() / "target", "kept");
    EXPECT_FALSE(IOUtil::CopySingleFile(U16(Root() / "missing"), U16(Root() / "target")));
    // The link exists but leads nowhere, and that counts as a missing source.
    sfs::create_symlink(Root() / "nowhere", Root() / "dangling");
    EXPECT_FALSE(IOUtil::CopySingleFile(U16(Root() / "dangling"), U16(Root() / "target")));
    EXPECT_EQ(ReadFile(Root() / "target"), "kept");
}

TEST_F(IOUtilTest, CopySingleFileThatFailsKeepsTheOldTargetAndLeavesNoStagedCopy) {
    sfs::create_directory(Root() / "a-folder");
    WriteFile(Root() / "target", "kept");
    // A folder as the source is an error, unlike a missing source, which only answers false.
    EXPECT_FILE_SYSTEM_ERROR(IOUtil::CopySingleFile(U16(Root() / "a-folder"), U16(Root() / "target")));
    EXPECT_EQ(ReadFile(Root() / "target"), "kept");

    WriteFile(Root() / "source", "new");
    sfs::create_directory(Root() / "full");
    WriteFile(Root() / "full" / "inside", "kept too");
    // A file cannot take the place of a folder that has content.
    EXPECT_FILE_SYSTEM_ERROR(IOUtil::CopySingleFile(U16(Root() / "source"), U16(Root() / "full")));
    EXPECT_EQ(ReadFile(Root() / "full" / "inside"), "kept too");

    EXPECT_FILE_SYSTEM_ERROR(IOUtil::CopySingleFile(U16(Root() / "source"), U16(Root() / "no-folder" / "target")));
    // Neither a staged copy nor the missing target folder has appeared.
    EXPECT_EQ(Names(Root()), (std::set<std::string>{"a-folder", "target", "source", "full"}));

    // An empty folder, in contrast to the full one above, does give way to the file.
    sfs::create_directory(Root() / "empty");
    EXPECT_TRUE(IOUtil::CopySingleFile(U16(Root() / "source"), U16(Root() / "empty")));
    EXPECT_EQ(ReadFile(Root() / "empty"), "new");
}

TEST_F(IOUtilTest, CopySingleFileNeverTakesOverAnEntryThatHasItsStagingName) {
    WriteFile(Root() / "source", "new");
    WriteFile(Root() / "target", "kept");
    WriteFile(Root() / ".zel-fixed", "someone else's");
    // With this name the staged copy would be ".zel-fixed" beside the target, and that entry
    // exists already. The call must fail and leave both files as they are.
    platform::SetRandomNameSource([](std::string& name) {
        name = "fixed";
        return 0;
    });
    EXPECT_FILE_SYSTEM_ERROR(IOUtil::CopySingleFile(U16(Root() / "source"), U16(Root() / "target")));
    EXPECT_EQ(ReadFile(Root() / "target"), "kept");
    EXPECT_EQ(ReadFile(Root() / ".zel-fixed"), "someone else's");
}

TEST_F(IOUtilTest, CopySingleFileReplacesALinkWithoutTouchingWhatItPointsTo) {
    WriteFile(Root() / "source", "new");
    WriteFile(Root() / "other", "other");
    sfs::create_symlink(Root() / "other", Root() / "link");
    // Source and link lead to different files here, so the link itself is replaced; writing
    // through it would have changed "other".
    EXPECT_TRUE(IOUtil::CopySingleFile(U16(Root() / "source"), U16(Root() / "link")));
    EXPECT_FALSE(sfs::is_symlink(Root() / "link"));
    EXPECT_EQ(ReadFile(Root() / "link"), "new");
    EXPECT_EQ(ReadFile(Root() / "other"), "other");
}

TEST_F(IOUtilTest, CopyFilesReproducesTheTreeAndReplacesExistingFiles) {
    const sfs::path src = MakeSourceTree();
    const sfs::path dst = Root() / "dst";
    // The target and one of its subfolders exist beforehand, so the copy has to merge into them
    // and keep what the source does not have.
    sfs::create_directories(dst / "sub");
    WriteFile(dst / "a.txt", "stale");
    sfs::permissions(dst / "a.txt", sfs::perms::owner_read);
    WriteFile(dst / "sub" / "extra.txt", "left alone");

    EXPECT_TRUE(IOUtil::CopyFiles(U16(src), U16(dst)));
    EXPECT_EQ(ReadFile(dst / "a.txt"), "alpha");
    EXPECT_EQ(ReadFile(dst / "sub" / "b.txt"), "beta");
    EXPECT_EQ(ReadFile(dst / "sub" / "deeper" / "c.txt"), "gamma");
    EXPECT_EQ(ReadFile(dst / "sub" / "extra.txt"), "left alone");
    EXPECT_EQ(Names(dst), (std::set<std::string>{"a.txt", "sub"}));
    EXPECT_EQ(Names(dst / "sub"), (std::set<std::string>{"b.txt", "deeper", "extra.txt"}));
    EXPECT_EQ(ReadFile(src / "a.txt"), "alpha");

    // Copying a folder onto itself, also under another spelling, answers true and leaves its
    // entries in place.
    EXPECT_TRUE(IOUtil::CopyFiles(U16(src), U16(src)));
    EXPECT_TRUE(IOUtil::CopyFiles(U16(src), U16(Root() / "." / "src")));
    EXPECT_EQ(Names(src), (std::set<std::string>{"a.txt", "sub"}));
}

TEST_F(IOUtilTest, CopyFilesIntoAMissingFolderThrowsAtTheFirstEntry) {
    const sfs::path src = MakeSourceTree();
    // The target folder must exist already; the copy does not create it.
    EXPECT_FILE_SYSTEM_ERROR(IOUtil::CopyFiles(U16(src), U16(Root() / "absent")));
    EXPECT_FALSE(sfs::exists(Root() / "absent"));
    // A missing source folder is an error here, whereas CopySingleFile answers false for a missing
    // file.
    EXPECT_FILE_SYSTEM_ERROR(IOUtil::CopyFiles(U16(Root() / "no-source"), U16(src)));
}

TEST_F(IOUtilTest, CopyFilesRefusesATargetInsideTheSourceBeforeCopyingAnything) {
    const sfs::path src = MakeSourceTree();
    sfs::create_symlink(src / "sub", Root() / "alias");
    // Three ways of lying inside the source: an existing subfolder, one that does not exist yet,
    // and a link outside that resolves to the inside. Copying into any of them would make the copy
    // meet its own output.
    for (const sfs::path& inside : {src / "sub", src / "sub" / "new", Root() / "alias"}) {
        const auto failure = FileSystemErrorOf([&] { IOUtil::CopyFiles(U16(src), U16(inside)); });
        ASSERT_TRUE(failure.has_value()) << inside;
        EXPECT_EQ(failure->code, boost::system::errc::invalid_argument) << inside;
    }
    // "new" was not created and no copied file arrived, so the refusal came before the first
    // write.
    EXPECT_EQ(Names(src / "sub"), (std::set<std::string>{"b.txt", "deeper"}));
}

TEST_F(IOUtilTest, CopyFilesCopiesFolderLinksAsLinksSoALinkLoopEnds) {
    const sfs::path src = MakeSourceTree();
    // A relative link is read from the folder it lies in, so ".." leads from src/sub back to src,
    // and following it would never end.
    sfs::create_directory_symlink("..", src / "sub" / "loop");
    sfs::create_symlink("a.txt", src / "file-link");
    const sfs::path dst = Root() / "dst";
    sfs::create_directory(dst);

    EXPECT_TRUE(IOUtil::CopyFiles(U16(src), U16(dst)));
    EXPECT_TRUE(sfs::is_symlink(dst / "sub" / "loop"));
    // The link text is taken over as it stands, so in the copy it leads to dst and no longer to
    // src.
    EXPECT_EQ(sfs::read_symlink(dst / "sub" / "loop"), "..");
    // A link to a file is copied by content, so the result is a regular file holding what a.txt
    // holds.
    EXPECT_FALSE(sfs::is_symlink(dst / "file-link"));
    EXPECT_EQ(ReadFile(dst / "file-link"), "alpha");
    EXPECT_EQ(Names(dst / "sub"), (std::set<std::string>{"b.txt", "deeper", "loop"}));

    // Again over the copy: the links are replaced, not followed.
    EXPECT_TRUE(IOUtil::CopyFiles(U16(src), U16(dst)));
    EXPECT_EQ(Names(dst), (std::set<std::string>{"a.txt", "file-link", "sub"}));
}

TEST_F(IOUtilTest, CopyFilesReplacesAFolderLinkInTheTargetAndWritesNothingWhereItPoints) {
    const sfs::path src = MakeSourceTree();
    const sfs::path outside = Root() / "outside";
    sfs::create_directory(outside);
    WriteFile(outside / "keep", "x");
    const sfs::path dst = Root() / "dst";
    sfs::create_directory(dst);
    // Writing through this link would put b.txt and deeper into the outside folder.
    sfs::create_directory_symlink(outside, dst / "sub");

    EXPECT_TRUE(IOUtil::CopyFiles(U16(src), U16(dst)));
    EXPECT_FALSE(sfs::is_symlink(dst / "sub"));
    EXPECT_EQ(ReadFile(dst / "sub" / "b.txt"), "beta");
    EXPECT_EQ(ReadFile(dst / "sub" / "deeper" / "c.txt"), "gamma");
    EXPECT_EQ(Names(outside), std::set<std::string>{"keep"});

    // A file in the place of a folder is not the copy's to remove.
    sfs::remove_all(dst / "sub");
    WriteFile(dst / "sub", "a file");
    const auto failure = FileSystemErrorOf([&] { IOUtil::CopyFiles(U16(src), U16(dst)); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, boost::system::errc::file_exists);
    EXPECT_EQ(ReadFile(dst / "sub"), "a file");
}

TEST_F(IOUtilTest, RemoveFileRemovesReadOnlyEntriesAndAnswersWhetherSomethingWentAway) {
    WriteFile(Root() / "read-only", "x");
    sfs::permissions(Root() / "read-only", sfs::perms::owner_read);
    // Another name of the same file keeps its bits.
    sfs::create_hard_link(Root() / "read-only", Root() / "other-name");
    EXPECT_TRUE(IOUtil::RemoveFile(U8(Root() / "read-only")));
    EXPECT_FALSE(sfs::exists(Root() / "read-only"));
    // Both names belong to one file, so a removal that first made the file writable would show up
    // here as a changed mode.
    EXPECT_EQ(ModeOf(Root() / "other-name"), 0400);
    // Nothing is left under this name, so the second call answers false and does not throw.
    EXPECT_FALSE(IOUtil::RemoveFile(U8(Root() / "read-only")));
    EXPECT_FALSE(IOUtil::RemoveFile(UTF8String()));

    sfs::create_directory(Root() / "empty");
    // An empty folder is removed like a file, while the full folder below raises an error and
    // stays.
    EXPECT_TRUE(IOUtil::RemoveFile(U8(Root() / "empty")));

    sfs::create_directory(Root() / "full");
    WriteFile(Root() / "full" / "f", "x");
    EXPECT_FILE_SYSTEM_ERROR(IOUtil::RemoveFile(U8(Root() / "full")));
    EXPECT_TRUE(sfs::exists(Root() / "full" / "f"));
}

TEST_F(IOUtilTest, RemoveFileOfALinkRemovesTheLinkAndLeavesItsTargetsModeAlone) {
    WriteFile(Root() / "guarded", "x");
    sfs::permissions(Root() / "guarded", sfs::perms::owner_read);
    sfs::create_symlink(Root() / "guarded", Root() / "link");
    EXPECT_TRUE(IOUtil::RemoveFile(U8(Root() / "link")));
    // symlink_status looks at the link itself. A plain exists would follow it and report on the
    // target instead.
    EXPECT_FALSE(sfs::exists(sfs::symlink_status(Root() / "link")));
    EXPECT_EQ(ModeOf(Root() / "guarded"), 0400);
}

TEST_F(IOUtilTest, RemoveAllRemovesTheTreeButNothingALinkPointsTo) {
    const sfs::path src = MakeSourceTree();
    sfs::create_directory_symlink("..", src / "sub" / "loop");
    sfs::create_directory(Root() / "outside");
    WriteFile(Root() / "outside" / "keep", "x");
    // The tree now has one link back to its own top and one to a folder outside; both have to go
    // as links without being entered.
    sfs::create_directory_symlink(Root() / "outside", src / "out");

    EXPECT_TRUE(IOUtil::RemoveAll(U8(src)));
    EXPECT_FALSE(sfs::exists(sfs::symlink_status(src)));
    EXPECT_EQ(ReadFile(Root() / "outside" / "keep"), "x");
    EXPECT_FALSE(IOUtil::RemoveAll(U8(src)));
    // A path that runs through a regular file cannot exist, so it answers false like a missing
    // one.
    EXPECT_FALSE(IOUtil::RemoveAll(U8(Root() / "outside" / "keep" / "below-a-file")));
    EXPECT_FALSE(IOUtil::RemoveAll(UTF8String()));
}

TEST_F(IOUtilTest, RemoveAllOfALinkWrittenAsAFolderRemovesOnlyTheLink) {
    sfs::create_directory(Root() / "outside");
    WriteFile(Root() / "outside" / "keep", "x");
    sfs::create_directory_symlink(Root() / "outside", Root() / "link");
    EXPECT_TRUE(IOUtil::RemoveAll(U8(Root() / "link")));
    sfs::create_directory_symlink(Root() / "outside", Root() / "link");
    // With slashes at the end the system would resolve the link to its folder, yet only the link
    // may go.
    EXPECT_TRUE(IOUtil::RemoveAll(UTF8String((Root() / "link").string().append("//").c_str())));
    EXPECT_FALSE(sfs::exists(sfs::symlink_status(Root() / "link")));
    EXPECT_EQ(ReadFile(Root() / "outside" / "keep"), "x");
    // This path ends in ".." and means the scratch folder itself. The call refuses it with an
    // error, and the next check shows that the content is still there.
    EXPECT_FILE_SYSTEM_ERROR(IOUtil::RemoveAll(U8(Root() / "outside" / "..")));
    EXPECT_TRUE(sfs::exists(Root() / "outside" / "keep"));
}

// Another user who may rename entries inside a tree: swaps two entries of it.
class Swapper : public test::EntrySwapper {
public:
    Swapper(const sfs::path& a, const sfs::path& b) : EntrySwapper(a.string(), b.string()) {}
};

// Adds nothing to the fixture; it gives the racing tests a suite name of their own, by which they
// can be filtered.
class IOUtilConcurrencyTest : public IOUtilTest {};

TEST_F(IOUtilConcurrencyTest, RemoveAllNeverEntersALinkSwappedInForAFolder) {
    const sfs::path outside = Root() / "outside";
    sfs::create_directory(outside);
    const std::set<std::string> kept = {"k0", "k1", "k2", "k3"};
    for (const std::string& name : kept) {
        WriteFile(outside / name, "x");
    }
    const sfs::path tree = Root() / "tree";

    // Created before the tree exists and kept for all rounds, so it has to cope with entries that
    // are missing.
    const Swapper swapper(tree / "sub", tree / "link");
    for (int round = 0; round < 2000; ++round) {
        // Built aside and moved in whole, so that the swapper never turns the
        // test's own writes into writes through the link.
        const sfs::path staged = Root() / "staged";
        sfs::create_directories(staged / "sub");
        for (const char* name : {"f0", "f1", "f2", "f3"}) {
            WriteFile(staged / "sub" / name, "y");
        }
        sfs::create_directory_symlink(outside, staged / "link");
        sfs::rename(staged, tree);

        // A tree that keeps changing may make one call give up; it is then
        // removed by the next.
        std::optional<FileSystemFailure> failure;
        // A call that ends without an error stops the loop; the checks behind it make sure that
        // the tree is really gone.
        for (int attempt = 0; attempt < 100; ++attempt) {
            failure = FileSystemErrorOf([&] { IOUtil::RemoveAll(U8(tree)); });
            if (!failure) {
                break;
            }
        }
        // The message is built only if the check fails, which is exactly when failure holds a
        // value to read.
        ASSERT_FALSE(failure.has_value()) << "round " << round << ": " << failure->what;
        ASSERT_FALSE(sfs::exists(sfs::symlink_status(tree))) << "round " << round;
        // A removal that went through the link in the place of "sub" would have deleted k0 to k3.
        ASSERT_EQ(Names(outside), kept) << "round " << round;
    }
}

// The same swapping in the source of a copy: the folder's place is taken by a
// link to a folder outside, whose content must never be copied.
TEST_F(IOUtilConcurrencyTest, CopyFilesNeverCopiesThroughALinkSwappedInForAFolder) {
    const sfs::path outside = Root() / "outside";
    sfs::create_directory(outside);
    WriteFile(outside / "secret", "s");
    const sfs::path src = Root() / "src";
    sfs::create_directories(src / "sub");
    WriteFile(src / "sub" / "plain", "p");
    sfs::create_directory_symlink(outside, src / "link");
    const sfs::path dst = Root() / "dst";

    // The names are swapped within the source, so at any moment either of them may be the real
    // folder.
    const Swapper swapper(src / "sub", src / "link");
    for (int round = 0; round < 500; ++round) {
        sfs::create_directory(dst);
        // A copy that meets a folder turned link may fail; it must not read it.
        FileSystemErrorOf([&] { IOUtil::CopyFiles(U16(src), U16(dst)); });
        // Which name arrives as a folder depends on how the swap stood when the copy came by, so
        // both are looked at.
        for (const char* name : {"sub", "link"}) {
            // Only a real folder in the copy is searched. A link that was copied as a link leads
            // to the outside folder and would find the file there quite properly.
            if (sfs::is_directory(sfs::symlink_status(dst / name))) {
                ASSERT_FALSE(sfs::exists(dst / name / "secret")) << "round " << round;
            }
        }
        sfs::remove_all(dst);
    }
}

// A name swapped for a hard link to another file while it is removed: that
// file's bits never change.
TEST_F(IOUtilConcurrencyTest, RemoveFileNeverChangesTheModeOfAFileSwappedIn) {
    const sfs::path guarded = Root() / "guarded";
    WriteFile(guarded, "g");
    // Set-user-id plus read and execute for everyone, without a write bit. A removal that added
    // write permission or reset the mode would change this number.
    ASSERT_EQ(::chmod(guarded.c_str(), 04555), 0);
    const sfs::path entry = Root() / "entry";
    const sfs::path hard = Root() / "hard";
    const Swapper swapper(entry, hard);
    for (int round = 0; round < 2000; ++round) {
        // Both names appear at once, by a rename, so that the swapper never
        // turns the test's own writes into writes to the guarded file.
        sfs::create_hard_link(guarded, hard);
        WriteFile(Root() / "staged", "e");
        // Read-only, the case in which a removal might be tempted to change the mode of whatever
        // has the name at that moment.
        ASSERT_EQ(::chmod((Root() / "staged").c_str(), 0444), 0);
        sfs::rename(Root() / "staged", entry);
        EXPECT_TRUE(IOUtil::RemoveFile(U8(entry)));
        ASSERT_EQ(ModeOf(guarded), 04555) << "round " << round;
        ::unlink(entry.c_str());
        ::unlink(hard.c_str());
    }
}

// Each copied folder gets its source's bits, whatever the umask, and only
// once its content is in: a read-only folder is copied with what it holds.
TEST_F(IOUtilTest, CopyFilesGivesEachFolderItsSourcesBits) {
    const sfs::path src = Root() / "src";
    const struct {
        const char* name;
        mode_t mode;
    } folders[] = {{"private", 0700}, {"group", 0750}, {"read-only", 0500}, {"open", 0777}};
    for (const auto& folder : folders) {
        sfs::create_directories(src / folder.name);
        WriteFile(src / folder.name / "f", folder.name);
        // chmod sets the bits exactly, while a mode given at creation is cut down by the umask. It
        // comes after the file is written, since 0500 would forbid that to an ordinary user.
        ASSERT_EQ(::chmod((src / folder.name).c_str(), folder.mode), 0);
    }
    sfs::create_directory(Root() / "dst");
    // With a umask of 0 nothing narrows the new folders by itself, so a result such as 0700 has to
    // come from the source folder.
    const mode_t old = ::umask(0);
    // A false answer is recorded without ending the test, so the next statement still restores the
    // umask, which belongs to the whole process.
    EXPECT_TRUE(IOUtil::CopyFiles(U16(src), U16(Root() / "dst")));
    ::umask(old);
    for (const auto& folder : folders) {
        EXPECT_EQ(ModeOf(Root() / "dst" / folder.name), folder.mode) << folder.name;
        EXPECT_EQ(ReadFile(Root() / "dst" / folder.name / "f"), folder.name);
    }
}

// Far deeper than the call stack or the path of every level would allow:
// each call answers, the copy whole or cut short for want of descriptors.
TEST_F(IOUtilTest, DeepTreesAreCopiedAndRemovedWithinBoundedMemory) {
    // Even with names of one letter, a path to the bottom would take 50000 bytes, far more than
    // the 4096 that Linux accepts in one path.
    constexpr int kDepth = 25000;
    const test::DeepTreeFolder folder;
    const std::string deep = folder.Chain("deep");
    const std::string copy = folder.Chain("copy");
    ASSERT_TRUE(test::BuildDeepChain(deep, kDepth));
    // CopyFiles needs an existing target folder, so the top of the copy is made here.
    ASSERT_EQ(::mkdir(copy.c_str(), 0700), 0);
    // Accepts two outcomes: the call ends without a file-system error, or it fails with EMFILE,
    // too many open files. Any other error code counts as a failure.
    const auto answers = [](auto&& call) {
        const auto failure = [&]() -> std::optional<boost::system::error_code> {
            try {
                call();
            } catch (const boost::system::system_error& error) {
                return error.code();
            }
            return std::nullopt;
        }();
        return !failure || failure->value() == EMFILE;
    };
    // The number returned by the lambda comes back as the code: 1 means that the copy gave a wrong
    // answer, 2 that a removal did.
    const int code = test::RunBounded(
        [&] {
            if (!answers([&] { IOUtil::CopyFiles(U16(deep), U16(copy)); })) {
                return 1;
            }
            // The copy may have been cut short, so its removal has to manage a partial tree as
            // well as a whole one.
            if (!answers([&] { IOUtil::RemoveAll(U8(copy)); }) || !answers([&] { IOUtil::RemoveAll(U8(deep)); })) {
                return 2;
            }
            return 0;
        },
        kDepth + 1000, rlim_t{1} << 30);
    EXPECT_EQ(code, 0);
}

TEST_F(IOUtilTest, ExistenceQueries) {
    WriteFile(Root() / "file", "x");
    sfs::create_symlink(Root() / "nowhere", Root() / "dangling");
    const std::string root = Root().string();

    EXPECT_TRUE(IOUtil::IsFileExisted(U8(Root())));
    EXPECT_TRUE(IOUtil::IsFileExisted(U16(Root())));
    EXPECT_TRUE(IOUtil::IsFileExisted(U16(Root() / "file")));
    EXPECT_FALSE(IOUtil::IsFileExisted(U8(Root() / "missing")));
    // The entry is there, but the query follows the link and finds nothing behind it.
    EXPECT_FALSE(IOUtil::IsFileExisted(U16(Root() / "dangling")));

    struct Case {
        std::string path;
        bool exists;
    };
    // Slashes and backslashes at the end are set aside, however many and however mixed, so "file/"
    // is found although the system itself rejects a slash behind a regular file. A path of
    // separators alone means the root and exists; the empty text does not.
    const Case cases[] = {
        {root, true},
        {root + "/", true},
        {root + "\\", true},
        {root + "/\\//", true},
        {root + "/file", true},
        {root + "/file/", true},
        {root + "/missing", false},
        {root + "/dangling", false},
        {"/", true},
        {"\\", true},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IOUtil::IsPathExisted(UTF8String(c.path.c_str())), c.exists) << "'" << c.path << "'";
    }
}

TEST_F(IOUtilTest, FileModificationTimeIsTheUtcLastWriteTime) {
    // The second name has characters of two and three bytes in UTF-8, so the UTF-16 path must turn
    // back into the same bytes for the file to be found.
    const sfs::path files[] = {Root() / "plain.txt", Root() / "d\xC3\xA9j\xC3\xA0 \xE2\x82\xAC \xE4\xB8\xAD.txt"};
    for (const sfs::path& file : files) {
        WriteFile(file, "x");
        // 2021-03-04 05:06:07 UTC
        const struct timespec times[2] = {{1614834367, 0}, {1614834367, 0}};
        // The array gives the access time first and the modification time second; only the second
        // one matters to the check.
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

        Time time;
        ASSERT_TRUE(IOUtil::FileModificationTime(U16(file), time)) << file;
        EXPECT_EQ(time.ToISOExtendedString(), "2021-03-04T05:06:07") << file;
    }

    // Year 99 counts from 1900 and month 0 is January, so this is 9 January 1999, a value that a
    // failed call must leave alone.
    std::tm fields{};
    fields.tm_year = 99;
    fields.tm_mday = 9;
    Time untouched(fields);
    // Taken before the failing calls, so that the comparison at the end can show any write to the
    // output.
    const UTF8String before = untouched.ToString();
    EXPECT_FALSE(IOUtil::FileModificationTime(UTF16String(), untouched));
    EXPECT_FALSE(IOUtil::FileModificationTime(U16(Root() / "missing"), untouched));
    EXPECT_EQ(untouched.ToString(), before);
}

TEST(IOUtilPlatformTest, UtcCalendarTimeOfTheEpochAndOfTimesBeyondTheCalendar) {
    std::tm fields{};
    // Second 0 is midnight UTC on 1 January 1970. Years count from 1900 and months from 0, hence
    // 70 and 0, while days of the month start at 1.
    ASSERT_TRUE(platform::UtcCalendarTime(0, fields));
    EXPECT_EQ(fields.tm_year, 70);
    EXPECT_EQ(fields.tm_mon, 0);
    EXPECT_EQ(fields.tm_mday, 1);
    EXPECT_EQ(fields.tm_hour, 0);

    std::tm kept{};
    kept.tm_mday = 17;
    // That many seconds are about 292 billion years, more than the int in tm_year can hold. The
    // answer is false, and the 17 shows that the output was not touched.
    EXPECT_FALSE(platform::UtcCalendarTime(INT64_MAX, kept));
    EXPECT_EQ(kept.tm_mday, 17);
}

TEST(IOUtilModuleTest, ExecutableFolderHasNoTrailingSeparator) {
    const std::string folder = IOUtil::ModuleBase(UTF8String()).Value();
    // Must stop the test on failure, because front and back are undefined on an empty string.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_NE(folder.back(), '/');
    // On Linux this link names the running program, which gives an independent answer to compare
    // with.
    EXPECT_EQ(sfs::path(folder), sfs::read_symlink("/proc/self/exe").parent_path());
}

TEST(IOUtilModuleTest, FolderOfLibzelItselfAndOfAnotherLoadedModule) {
    // The module is asked for by its bare name, without the "lib" in front or the ".so" behind.
    const std::string zel = IOUtil::ModuleBase("zel").Value();
    ASSERT_FALSE(zel.empty());
    EXPECT_NE(zel.back(), '/');
    EXPECT_TRUE(sfs::exists(sfs::path(zel) / "libzel.so.0")) << zel;

    // Linked into this test program from the folder the program lives in.
    const std::string module = IOUtil::ModuleBase("zeltest_core_SharedObjectUser").Value();
    EXPECT_EQ(sfs::path(module), sfs::read_symlink("/proc/self/exe").parent_path());
    EXPECT_TRUE(sfs::exists(sfs::path(module) / "libzeltest_core_SharedObjectUser.so"));
}

TEST(IOUtilModuleTest, NamesThatAreNotLoadedGiveTheEmptyText) {
    // A prefix, a suffix, a part of the name or a path makes the lookup fail; "ze" must not match
    // just because "zel" starts with it.
    for (const char* name : {"not-a-loaded-module", "zel.so", "libzel", "ze", "zel/../zel", "/zel"}) {
        EXPECT_TRUE(IOUtil::ModuleBase(name).IsEmpty()) << name;
    }
}

TEST(IOUtilModuleTest, ExecutablePathFailureGivesTheEmptyTextAndTheRootKeepsItsSlash) {
    platform::SetExecutablePathReader([](std::string&) { return false; });
    EXPECT_TRUE(IOUtil::ModuleBase(UTF8String()).IsEmpty());
    // The parent of "/host" is the root, the one folder that keeps its slash, since dropping it
    // would leave the empty text that stands for failure.
    platform::SetExecutablePathReader([](std::string& path) {
        path = "/host";
        return true;
    });
    EXPECT_EQ(IOUtil::ModuleBase(UTF8String()), "/");
    // nullptr brings the built-in reader back, and the check after it proves that it works again.
    platform::SetExecutablePathReader(nullptr);
    EXPECT_FALSE(IOUtil::ModuleBase(UTF8String()).IsEmpty());
}

TEST(IOUtilModuleTest, ModuleFileNamesMayCarryANumericVersion) {
    struct Case {
        const char* candidate;
        bool matches;
    };
    // Behind ".so" may come groups of digits, each led by a dot, as in ".so.0.1.0". An empty
    // group, a letter or a digit without its dot is no version, and "libzelx.so" is another
    // module.
    const Case cases[] = {
        {"libzel.so", true},      {"libzel.so.0", true},     {"libzel.so.0.1.0", true},
        {"libzel.so.", false},    {"libzel.so.0.", false},   {"libzel.so..1", false},
        {"libzel.so.x", false},   {"libzel.so2", false},     {"libzelx.so", false},
        {"libzel.s", false},      {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::IsModuleFileName(c.candidate, "libzel.so"), c.matches) << c.candidate;
    }
    // Every text begins with the empty one, so an empty wanted name has to be turned down
    // explicitly.
    EXPECT_FALSE(platform::IsModuleFileName("libzel.so", ""));
}

TEST_F(IOUtilTest, OpenFileAndFilePtr) {
    const sfs::path file = Root() / "stream.bin";
    EXPECT_EQ(IOUtil::OpenFile(U8(Root() / "missing"), "r"), nullptr);
    // A mode that is unknown or empty gives a null stream, just as a missing file does.
    EXPECT_EQ(IOUtil::OpenFile(U8(file), "q"), nullptr);
    EXPECT_EQ(IOUtil::OpenFile(U8(file), ""), nullptr);
    // Null has to be accepted here, although passing null to fclose itself is undefined behaviour.
    IOUtil::CloseFile(nullptr);
    {
        const FilePtr missing(U8(Root() / "missing"), "r");
        EXPECT_EQ(static_cast<FILE*>(missing), nullptr);
    }
    {
        // The end of this block closes the stream and flushes the buffered text, which the read
        // after it depends on.
        const FilePtr out(U8(file), "wb");
        ASSERT_NE(static_cast<FILE*>(out), nullptr);
        EXPECT_EQ(std::fputs("written", out), 1);
    }
    EXPECT_EQ(ReadFile(file), "written");

    FILE* stream = IOUtil::OpenFile(U8(file), "a+");
    ASSERT_NE(stream, nullptr);
    // Noted while the stream is open, because a closed stream may no longer be asked for its
    // descriptor.
    const int fd = ::fileno(stream);
    {
        // Takes over a stream that is already open and closes it at the end of the block.
        const FilePtr adopted(stream);
        EXPECT_EQ(static_cast<FILE*>(adopted), stream);
        std::fputs(" more", adopted);
    }
    // fcntl answers -1 for a descriptor that is not open, so this shows that the adopted stream
    // was really closed.
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
    // Mode "a+" writes at the end of the file, so the earlier text stays in front.
    EXPECT_EQ(ReadFile(file), "written more");
}

}  // namespace
}  // namespace Zel
