// StringUtil's lexical path operations and the file size query.
//
// Paths built or normalised by the library use '/', the native separator;
// paths are taken apart with both separators and with the Windows root forms
// (drives, network names) that paths from Windows files carry.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <boost/system/system_error.hpp>
#include <gtest/gtest.h>

#include "tests/support/TextHelpers.h"
#include "zel/core/StringUtil.h"

namespace Zel {
namespace {

using test::Std;

// Joins the imported helper as an overload, so the tests can write the same call for UTF-8 and
// UTF-16 results.
std::u16string Std(const UTF16String& text)
{
    return std::u16string(text.Value(), text.Length());
}

// Both members are UTF-8; the wide variant of a case is derived from them and needs no table of
// its own.
struct PathCase {
    const char* path;
    const char* expected;
};

// The callable is invoked with both string types, so callers pass a generic lambda: an overloaded
// function name alone could not be deduced as Fn.
template <class Fn>
void ExpectEach(Fn fn, std::initializer_list<PathCase> cases)
{
    for (const PathCase& c : cases) {
        EXPECT_EQ(Std(fn(UTF8String(c.path))), c.expected) << "path: " << c.path;
        // The UTF-16 overload agrees with the UTF-8 one.
        EXPECT_EQ(Std(UTF8String(fn(UTF16String(UTF8String(c.path))))), c.expected) << "path: " << c.path;
    }
}

// A root directory survives when it is all that remains, so "/x" gives "/", but "/" itself has no
// parent and gives nothing. Other separators before the last element are dropped, even doubled
// ones: "a//b" gives "a". A drive without a separator is kept as "C:".
TEST(StringUtilPath, BranchPathIsNativeAndKeepsTheRootDirectory)
{
    ExpectEach([](const auto& p) { return StringUtil::ExtractBranchPath(p); },
               {
                   {"C:\\a\\b.txt", "C:/a"},
                   {"C:/a/b.txt", "C:/a"},
                   {"b.txt", ""},
                   {"C:\\b.txt", "C:/"},
                   {"", ""},
                   {"C:b.txt", "C:"},
                   {"/usr/lib/x.so", "/usr/lib"},
                   {"/x", "/"},
                   {"/", ""},
                   {"a/b/", "a/b"},
                   {"a//b", "a"},
                   {"\\\\server\\share\\f.txt", "//server/share"},
                   {"\\\\server\\f.txt", "//server/"},
                   {"donn\xc3\xa9" "es\\\xc3\xa9t\xc3\xa9.txt", "donn\xc3\xa9" "es"},
               });
}

// A trailing separator leaves an empty last element, which is reported as "." and not as the
// folder's name or an empty string.
TEST(StringUtilPath, FileNameIsTheLastElementOfEitherSeparator)
{
    ExpectEach([](const auto& p) { return StringUtil::ExtractFileName(p); },
               {
                   {"C:/a/b.txt", "b.txt"},
                   {"C:\\a\\b.txt", "b.txt"},
                   {"a\\b/c", "c"},
                   {"b.txt", "b.txt"},
                   {"C:b.txt", "C:b.txt"},  // no separator: unchanged, drive and all
                   {"a/", "."},
                   {"a\\b\\", "."},
                   {"/usr/x", "x"},
                   {"", ""},
               });
}

// Only the last dot counts, so "backup.tar.gz" keeps "backup.tar". A name whose only dot comes
// first, like ".profile", is all extension and leaves nothing. Dots in folder names are ignored.
TEST(StringUtilPath, FileNameWithoutExtensionDropsDriveAndLastDotOn)
{
    ExpectEach([](const auto& p) { return StringUtil::ExtractFileNameNoExtension(p); },
               {
                   {"C:\\a\\backup.tar.gz", "backup.tar"},
                   {"C:\\a\\README", "README"},
                   {"C:\\a\\.profile", ""},
                   {"C:b.txt", "b"},
                   {"/x/y.txt", "y"},
                   {"a.d/c", "c"},
                   {"", ""},
               });
}

// The names "." and ".." are exempt from the dot rule. "a/b.txt/" has no extension because its
// last element is no longer the file name, whereas a dot at the very end counts as the extension
// ".".
TEST(StringUtilPath, ExtensionOfTheLastElement)
{
    ExpectEach([](const auto& p) { return StringUtil::ExtractExtension(p); },
               {
                   {"a\\b.txt", ".txt"},
                   {"a/b.txt", ".txt"},
                   {"a\\b", ""},
                   {"a\\b.", "."},
                   {"a\\.profile", ".profile"},
                   {"a.d\\c", ""},
                   {"a/.", ""},
                   {"a/..", ""},
                   {"a/b.txt/", ""},
                   {"/x/archive.tar.gz", ".gz"},
                   {"", ""},
               });
}

// Unlike the branch path, the result keeps backslashes as they were. The new extension may come
// with or without its dot, and an empty one removes the old extension together with the dot.
// ".profile" is replaced as a whole, in line with how its extension is extracted.
TEST(StringUtilPath, ReplaceExtensionKeepsSeparators)
{
    const struct {
        const char* path;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"a\\b.txt", "csv", "a\\b.csv"},
        {"a\\b.txt", ".csv", "a\\b.csv"},
        {"a\\b.txt", "", "a\\b"},
        {"a\\b", "txt", "a\\b.txt"},
        {"a/b.txt", "csv", "a/b.csv"},
        {"a.d\\c", "txt", "a.d\\c.txt"},
        {"a\\.profile", "txt", "a\\.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Std(StringUtil::ReplaceExtension(UTF8String(c.path), UTF8String(c.extension))), c.expected)
            << c.path << " + " << c.extension;
        EXPECT_EQ(Std(UTF8String(StringUtil::ReplaceExtension(UTF16String(UTF8String(c.path)),
                                                              UTF16String(UTF8String(c.extension))))),
                  c.expected);
    }
}

// A Windows root name alone is not enough: "C:" and "\\server" lack the root directory after it. A
// single leading backslash has no root name and is not the native root either, while "/x" is
// absolute by itself.
TEST(StringUtilPath, AbsoluteIsTheNativeRootOrAWindowsRootNameWithRootDirectory)
{
    const struct {
        const char* path;
        bool absolute;
    } cases[] = {
        {"C:\\x", true},
        {"C:/x", true},
        {"/x", true},
        {"/", true},
        {"//server/share", true},
        {"\\\\server\\share", true},
        {"\\x", false},  // rooted on the current drive
        {"C:x", false},  // relative to the drive's current folder
        {"x", false},
        {"C:", false},
        {"\\\\server", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtil::IsAbsolutePath(UTF16String(UTF8String(c.path))), c.absolute) << c.path;
    }
}

TEST(StringUtilPath, WindowsStyleNativePathTurnsEverySlashIntoABackslash)
{
    // Existing backslashes stay single, and the trailing slash is converted and not trimmed.
    EXPECT_EQ(Std(StringUtil::WindowsStyleNativePath(u"a/b\\c/")), u"a\\b\\c\\");
    EXPECT_EQ(Std(StringUtil::WindowsStyleNativePath(u"")), u"");
}

TEST(StringUtilPath, PathsEndAtTheFirstZeroUnit)
{
    // The length of 14 covers the zero and the "/c.csv" behind it. Had the functions read on, the
    // file name would be "c.csv" and the extension ".csv".
    const UTF8String path(std::string("a/b.txt\0/c.csv", 14).c_str(), size_t{14});
    EXPECT_EQ(Std(StringUtil::ExtractFileName(path)), "b.txt");
    EXPECT_EQ(Std(StringUtil::ExtractExtension(path)), ".txt");
    EXPECT_EQ(Std(StringUtil::ExtractBranchPath(path)), "a");
    // The part after the zero is dropped from the result too, not carried along behind the new
    // extension.
    EXPECT_EQ(Std(StringUtil::ReplaceExtension(path, UTF8String("csv"))), "a/b.csv");
}

// Gives each test a folder of its own on disk, since the size query reads the real file system.
class StringUtilFileSize : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random suffix keeps test runs that overlap on one machine from sharing a folder.
        folder = std::filesystem::temp_directory_path() / ("zel-filesize-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    // googletest calls this after a failed assertion as well, so the folder does not stay behind.
    void TearDown() override { std::filesystem::remove_all(folder); }

    UTF8String Write(const std::string& name, const std::string& content) const
    {
        const std::filesystem::path file = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // file before the path is returned and its size is asked for. Binary mode keeps the bytes
        // unchanged.
        std::ofstream(file.string(), std::ios::binary) << content;
        return UTF8String(file.string().c_str());
    }

    std::filesystem::path folder;
};

TEST_F(StringUtilFileSize, MissingEmptyAndFilledFiles)
{
    // A missing file gives 0 without an exception, even when its parent folders are missing too. A
    // result of 0 therefore cannot tell a missing file from an empty one.
    EXPECT_EQ(StringUtil::FileSize(UTF8String((folder / "missing").string().c_str())), 0u);
    EXPECT_EQ(StringUtil::FileSize(UTF8String((folder / "no" / "such" / "file").string().c_str())), 0u);
    EXPECT_EQ(StringUtil::FileSize(Write("empty", "")), 0u);
    // The zero byte must count, giving 5 and not 2, and the name has a blank and a non-ASCII
    // letter to exercise the path conversion in both overloads.
    const UTF8String filled = Write("filled \xc3\xa9.bin", std::string("ab\0cd", 5));
    EXPECT_EQ(StringUtil::FileSize(filled), 5u);
    EXPECT_EQ(StringUtil::FileSize(UTF16String(filled)), 5u);
}

// boost::filesystem::filesystem_error, seen through its base: the tests do
// not link the file-system library.
TEST_F(StringUtilFileSize, FolderThrowsTheFileSystemError)
{
    // A folder exists but has no file size, so it must not be answered with 0 like a missing file.
    // Callers that may pass a folder have to expect the exception from either overload.
    EXPECT_THROW(StringUtil::FileSize(UTF8String(folder.string().c_str())), boost::system::system_error);
    EXPECT_THROW(StringUtil::FileSize(UTF16String(UTF8String(folder.string().c_str()))), boost::system::system_error);
}

}  // namespace
}  // namespace Zel
