// Path texts of the analytics client: joining, canonical and absolute forms,
// parts of names and comparisons.
#include <gtest/gtest.h>

#include <string>

#include "tests/telemetry/ClientTestSupport.h"
#include "zel/telemetry/client/ClientFiles.h"
#include "zel/telemetry/client/ClientPaths.h"
#include "zel/telemetry/client/ClientSystem.h"

namespace {

using namespace Halvorne::WyxDesktopSDK;
using client_test::TempFolder;
using client_test::WriteBytes;

// Expected values can stay plain UTF-8 literals, and a failed check prints readable text. Checks
// that skip this helper compare the UTF-16 strings directly.
std::string Narrow(const std::u16string& text)
{
    return WideToUtf8(text);
}

TEST(ClientPathsTest, CombinePathJoinsInTheLinuxForm)
{
    struct Case {
        const char16_t* left;
        const char16_t* right;
        const char* joined;
    };
    // An empty right part still trims left: "C:\" has three units and drops to "C:", while "/" is
    // already short enough to stay. With a right part, ".." is folded ("/a/b" with "../c" gives
    // "/a/c"), yet a leading "." survives, as in "./x".
    const Case cases[] = {
        {u"/data/", u"x", "/data/x"},
        {u"/data", u"x/", "/data/x"},
        {u".", u"x", "./x"},
        {u"./", u"x", "./x"},
        {u"./a/", u"x", "./a/x"},   // a separator is kept, not lost with the trailing one
        {u"..", u"x", "../x"},
        {u".", u"", "."},
        {u"/", u"", "/"},
        {u"C:\\", u"", "C:"},       // trailing separators go while longer than two units
        {u"/", u"x", "/x"},
        {u"/a/b", u"../c", "/a/c"},
        {u"/a/b", u"/etc", "/etc"},  // an absolute right part replaces left
        {u"/a\\b", u"c", "/a/b/c"},
        {u"", u"x", "x"},
        {u"/a/b/", u"", "/a/b"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
    // inputs tell which row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(Narrow(CombinePath(c.left, c.right)), c.joined) << Narrow(c.left) << " + " << Narrow(c.right);
    }
}

TEST(ClientPathsTest, CanonicalFormsAndParts)
{
    struct Case {
        const char16_t* path;
        const char* canonical;
        const char* first;
        const char* afterFirst;
        const char* folder;
    };
    // The first component and the rest come from the folded path: "/a/./b/../c\d" becomes
    // "/a/c/d", which splits into "/a" and "c/d". The folder is cut from the text as given, so it
    // keeps dots and backslashes. In "a/../../b" the first ".." cancels "a" and the second has
    // nothing left to cancel, so it stays; after a root, as in "/../x", it is dropped.
    const Case cases[] = {
        {u"/a/./b/../c\\d", "/a/c/d", "/a", "c/d", "/a/./b/../c"},
        {u"/../x", "/x", "/x", "", "/.."},
        {u"a/../../b", "../b", "..", "b", "a/../.."},
        {u"//server/share/x", "//server/share/x", "//server", "share/x", "//server/share"},
        {u"C:\\Data\\x", "C:/Data/x", "C:", "Data/x", "C:\\Data"},
        {u"/usr/lib/", "/usr/lib", "/usr", "lib", "/usr"},
        {u"/", "/", "/", "", "/"},
        {u"a/.", "a", "a", "", "a"},
        {u"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Narrow(CanonicalPath(c.path)), c.canonical) << Narrow(c.path);
        EXPECT_EQ(Narrow(FirstPathComponent(c.path)), c.first) << Narrow(c.path);
        EXPECT_EQ(Narrow(PathAfterFirstComponent(c.path)), c.afterFirst) << Narrow(c.path);
        EXPECT_EQ(Narrow(FolderOfPath(c.path)), c.folder) << Narrow(c.path);
    }
    // A bare name has an empty folder, not ".".
    EXPECT_EQ(Narrow(FolderOfPath(u"a")), "");
}

TEST(ClientPathsTest, NamesAndExtensions)
{
    struct Case {
        const char16_t* path;
        const char* name;
        const char* stem;
        const char* extension;
    };
    // The stem ends at the last dot of the name, so "name.tar.gz" keeps "name.tar". A dot in a
    // folder, as in "/a.b/c", does not count, and a trailing separator is skipped before the name
    // is taken.
    const Case cases[] = {
        {u"/opt/lib/WyxSDKCore.dll", "WyxSDKCore.dll", "WyxSDKCore", ".dll"},
        {u"C:\\x\\name.tar.gz", "name.tar.gz", "name.tar", ".gz"},
        {u"/opt/lib/", "lib", "lib", ""},
        {u"/a.b/c", "c", "c", ""},
        {u"plain", "plain", "plain", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Narrow(FileNameOf(c.path)), c.name) << Narrow(c.path);
        EXPECT_EQ(Narrow(FileStemOf(c.path)), c.stem) << Narrow(c.path);
        EXPECT_EQ(Narrow(ExtensionOf(c.path)), c.extension) << Narrow(c.path);
    }
    // Unlike the path comparisons below, extensions match without regard to case. The dot belongs
    // to the extension, so "json" differs from ".json".
    EXPECT_EQ(CompareExtension(u"a.JSON", u".json"), 0);
    EXPECT_NE(CompareExtension(u"a.json", u"json"), 0);

    // Only the text from the last dot of the name is replaced, and a missing dot is supplied. Null
    // and a lone "." both remove the extension.
    EXPECT_EQ(Narrow(ChangeExtension(u"name.tar.gz", u"zip")), "name.tar.zip");
    EXPECT_EQ(Narrow(ChangeExtension(u"a.dll", u"json")), "a.json");
    EXPECT_EQ(Narrow(ChangeExtension(u"a.dll", u".json")), "a.json");
    EXPECT_EQ(Narrow(ChangeExtension(u"a.dll", nullptr)), "a");
    EXPECT_EQ(Narrow(ChangeExtension(u"a.dll", u".")), "a");
    EXPECT_EQ(Narrow(ChangeExtension(u"/x.d/a", u"txt")), "/x.d/a.txt");
}

// Two names that differ only in case are two entries on Linux.
TEST(ClientPathsTest, ComparisonsHeedCaseAndFoldComponents)
{
    // Zero means equal, as with strcmp, so a result used directly as a condition would read
    // backwards. Both sides are folded and their separators unified before the comparison.
    EXPECT_EQ(SamePath(u"/a/../b", u"/b"), 0);
    EXPECT_EQ(SamePath(u"C:\\a\\..\\B", u"C:/B"), 0);
    EXPECT_NE(SamePath(u"/a/../B", u"/b"), 0);
    EXPECT_NE(SamePath(u"/Data", u"/data"), 0);
    // The exact value -1 is expected here, not just a negative number.
    EXPECT_EQ(SamePath(u"/a", u"/b"), -1);
    EXPECT_EQ(SamePath(u"x", CombinePath(CurrentDirectory(), u"x")), 0);   // relative to the current folder
    EXPECT_NE(SamePath(u"x", CombinePath(CurrentDirectory(), u"X")), 0);

    // Separators are unified and doubled ones collapsed, but case still counts.
    EXPECT_EQ(SameNormalizedPath(u"C:/a//b", u"C:\\a\\b"), 0);
    EXPECT_NE(SameNormalizedPath(u"C:/a//b", u"c:\\A\\b"), 0);
    EXPECT_NE(SameNormalizedPath(u"/a/../b", u"/b"), 0);   // no folding: texts only

    struct Case {
        const char16_t* prefix;
        const char16_t* path;
        bool isPrefix;
    };
    // A path is a prefix of itself, and a longer prefix never matches. Folding comes first:
    // "/Products/x/../App" turns into "/Products/App", which does contain "/Products/App/bin".
    const Case cases[] = {
        {u"/Products/App", u"/Products/App/bin", true},
        {u"/Products/App", u"/products/app/bin", false},
        {u"/Products/Ap", u"/Products/App/bin", false},   // whole components only
        {u"/Products", u"/Products/App/bin", true},
        {u"/Products/App/bin", u"/Products/App/bin", true},
        {u"/", u"/Products", true},
        {u"/Products/App/bin/x", u"/Products/App/bin", false},
        {u"/Products/x/../App", u"/Products/App/bin", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPathPrefix(c.prefix, c.path), c.isPrefix) << Narrow(c.prefix) << " in " << Narrow(c.path);
    }
}

TEST(ClientPathsTest, AbsolutePathsStartAtTheCurrentFolder)
{
    EXPECT_TRUE(IsRelativePath(u"a/b"));
    EXPECT_FALSE(IsRelativePath(u"/a"));
    // A single leading backslash is enough to make a path absolute, even on Linux.
    EXPECT_FALSE(IsRelativePath(u"\\a"));
    EXPECT_FALSE(IsRelativePath(u"C:\\a"));
    EXPECT_EQ(AbsolutePath(u"/a/./b"), u"/a/b");
    // The result is folded as well as anchored: "x/.." cancels out, leaving "y" below the current
    // folder.
    EXPECT_EQ(AbsolutePath(u"x/../y"), CombinePath(CurrentDirectory(), u"y"));
}

TEST(ClientPathsTest, UniquePathCountsPastTakenNames)
{
    TempFolder folder;
    // With the folder still empty the name gets no number, so this check has to come before the
    // entries below are created.
    EXPECT_EQ(UniquePath(folder.Wide(), u"probe", u"7"), folder.Wide("probe.7"));
    WriteBytes(folder.Path("probe.7"), "x");
    ASSERT_EQ(::symlink("/nonexistent", folder.Path("probe1.7").c_str()), 0);   // a dangling link is taken too
    // "probe.7" and "probe1.7" are now taken, so the search ends at "probe2.7" and the counter
    // reports the number used, 2.
    uint32_t counter = 0;
    EXPECT_EQ(UniquePath(folder.Wide(), u"probe", u"7", &counter), folder.Wide("probe2.7"));
    EXPECT_EQ(counter, 2u);

    const std::u16string temp = TempPathInFolder(folder.Wide(), u"canWrite");
    const std::string name = Narrow(FileNameOf(temp));
    // The process id follows the prefix and the thread id takes the place of the extension:
    // process 120 and thread 121 would give "canWrite120.121".
    EXPECT_EQ(name, "canWrite" + std::to_string(::getpid()) + "." + std::to_string(ThreadId()));
}

TEST(ClientPathsTest, NetworkDriveServicesAnswerNothing)
{
    std::u16string path = u"Z:\\share\\x";
    // Both conversions take the path by reference, so the check after them shows that a refusal
    // leaves the text untouched.
    EXPECT_FALSE(ToUniversalPath(path));
    EXPECT_FALSE(ToMappedDrivePath(path));
    EXPECT_EQ(path, u"Z:\\share\\x");
    std::map<std::u16string, std::u16string> drives;
    MappedNetworkDrives(drives);
    EXPECT_TRUE(drives.empty());
    // This one returns a path instead of a flag, and with no drive to map to, the input comes back
    // unchanged, backslashes included.
    EXPECT_EQ(ToDrivePath(u"\\\\server\\x"), u"\\\\server\\x");
}

}  // namespace
