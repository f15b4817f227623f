// Shared by the analytics client's file tests: a temporary folder removed
// with the test, byte files, and a child process for tests that change what
// a process keeps for its whole life (known folders, the data folder, the
// account it runs as).
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "zel/telemetry/client/ClientFiles.h"
#include "zel/platform/KnownFolders.h"
#include "zel/platform/ModulePath.h"
#include "zel/telemetry/client/ClientPaths.h"

namespace client_test {

using Halvorne::WyxDesktopSDK::Utf8ToWide;
using Halvorne::WyxDesktopSDK::WideToUtf8;

// A fresh folder below the temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = "/tmp/zel-client-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~TempFolder()
    {
        if (!m_path.empty()) {
            ::chmod(m_path.c_str(), 0700);
            Halvorne::WyxDesktopSDK::DeletePath(Utf8ToWide(m_path), true);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string Path(const std::string& below) const { return m_path + "/" + below; }
    std::u16string Wide(const std::string& below = {}) const
    {
        return Utf8ToWide(below.empty() ? m_path : Path(below));
    }

private:
    std::string m_path;
};

inline void WriteBytes(const std::string& path, const std::string& bytes, mode_t mode = 0600)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    ::chmod(path.c_str(), mode);
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool Exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

inline mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

inline void MakeFolder(const std::string& path)
{
    ASSERT_TRUE(Halvorne::WyxDesktopSDK::EnsureFolder(Utf8ToWide(path))) << path;
    ::chmod(path.c_str(), 0755);
}

// The known folders and the executable of the process, all below one root:
// root/local, root/roaming, root/programdata, root/common and
// root/Products/App/bin/host. For a child process of the test.
inline std::string& TestRoot()
{
    static std::string root;
    return root;
}

inline bool TestFolders(Zel::platform::KnownFolder folder, std::string& path)
{
    using Zel::platform::KnownFolder;
    switch (folder) {
    case KnownFolder::kLocalAppData:
        path = TestRoot() + "/local";
        return true;
    case KnownFolder::kRoamingAppData:
        path = TestRoot() + "/roaming";
        return true;
    case KnownFolder::kProgramData:
        path = TestRoot() + "/programdata";
        return true;
    case KnownFolder::kProgramFilesCommon:
        path = TestRoot() + "/common";
        return true;
    }
    return false;
}

inline bool TestExecutable(std::string& path)
{
    path = TestRoot() + "/Products/App/bin/host";
    return true;
}

inline void UseTestFolders(const std::string& root)
{
    TestRoot() = root;
    Zel::platform::SetKnownFolderResolver(&TestFolders);
    Zel::platform::SetExecutablePathReader(&TestExecutable);
}

// How a child of RunInOwnProcess ends: at once (_exit), or through exit(),
// which destroys the process's static objects as an unload of the library
// would.
enum class ChildEnd { kAtOnce, kLikeUnload };

// Runs the body in a forked child and expects it to pass: what the body
// changes for the life of a process stays in the child. The child's
// failures are printed there; the parent sees its exit code.
inline void RunInOwnProcess(const std::function<void()>& body, ChildEnd end = ChildEnd::kAtOnce)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        std::fflush(nullptr);
        const int code = ::testing::Test::HasFailure() ? 1 : 0;
        if (end == ChildEnd::kLikeUnload) {
            std::exit(code);
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (see its output above)";
}

}  // namespace client_test
