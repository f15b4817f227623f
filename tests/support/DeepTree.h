// A chain of folders far deeper than any path the system takes whole, for
// the tests of walks that must neither recurse nor keep a path per level:
// top/d/d/.../d/f. Built and removed through descriptors, two at a time, so
// that neither the builder nor the cleanup meets the limits under test.
// The walks run in a child process whose descriptors and (outside the
// sanitizers) address space are bounded: RunBounded.
//
//   const Zel::test::DeepTreeFolder folder;
//   Zel::test::BuildDeepChain(folder.Chain("deep"), 25000);
//   Zel::test::RunBounded([&] { ... }, ...);   // the child's exit code: 0 passes
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace Zel::test {

inline constexpr const char* kDeepFileContent = "deepest";

// Makes `top` and below it `depth` folders "d", the last holding the file
// "f". False when any step fails.
inline bool BuildDeepChain(const std::string& top, int depth)
{
    if (::mkdir(top.c_str(), 0700) != 0) {
        return false;
    }
    int folder = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; folder >= 0 && level < depth; ++level) {
        const int below =
            ::mkdirat(folder, "d", 0700) == 0 ? ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        ::close(folder);
        folder = below;
    }
    if (folder < 0) {
        return false;
    }
    const int file = ::openat(folder, "f", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ::close(folder);
    if (file < 0) {
        return false;
    }
    const std::string content(kDeepFileContent);
    const bool written = ::write(file, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    return ::close(file) == 0 && written;
}

// Removes what is left of such a chain (any depth, the file anywhere):
// down to its last folder and back up through "..", removing one level at
// a time, with no more than two descriptors open at any time.
inline void RemoveDeepChain(const std::string& top)
{
    int folder = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        ::unlink(top.c_str());
        return;
    }
    struct stat start {};
    ::fstat(folder, &start);
    for (;;) {
        const int below = ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below < 0) {
            break;
        }
        ::close(folder);
        folder = below;
    }
    for (;;) {
        ::unlinkat(folder, "f", 0);
        ::unlinkat(folder, "d", 0);   // a link or file in the chain's place
        struct stat here {};
        if (::fstat(folder, &here) != 0 || (here.st_dev == start.st_dev && here.st_ino == start.st_ino)) {
            break;
        }
        const int above = ::openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        folder = above;
        if (folder < 0 || ::unlinkat(folder, "d", AT_REMOVEDIR) != 0) {
            break;
        }
    }
    if (folder >= 0) {
        ::close(folder);
    }
    ::rmdir(top.c_str());
}

// A fresh folder for deep chains, in memory where the system has such a
// file system (a disk would spend seconds on the many folders), removed
// with the chains in it, which must be named as Chain names them.
class DeepTreeFolder {
public:
    DeepTreeFolder()
    {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(base) + "/zel-deep-XXXXXX";
            if (::mkdtemp(pattern.data()) != nullptr) {
                m_path = pattern;
                return;
            }
        }
    }
    ~DeepTreeFolder()
    {
        if (!m_path.empty()) {
            for (const char* name : {"deep", "copy"}) {
                RemoveDeepChain(m_path + "/" + name);
            }
            ::rmdir(m_path.c_str());
        }
    }
    DeepTreeFolder(const DeepTreeFolder&) = delete;
    DeepTreeFolder& operator=(const DeepTreeFolder&) = delete;

    // "deep" or "copy".
    std::string Chain(const char* name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Whether this build runs under a sanitizer, which reserves more address
// space than any sensible bound.
inline constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

// Runs the body in a forked child with at most `descriptors` open files
// (never above the hard limit) and, outside the sanitizers, `addressBytes`
// of address space, so that a walk that recursed or kept a path per level
// would crash or run out there. The child's exit code: the body's answer,
// or 128 plus the signal that ended it.
inline int RunBounded(const std::function<int()>& body, rlim_t descriptors, rlim_t addressBytes)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        struct rlimit files {};
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max == RLIM_INFINITY || descriptors < files.rlim_max ? descriptors : files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        if (!kSanitized) {
            const struct rlimit space = {addressBytes, addressBytes};
            ::setrlimit(RLIMIT_AS, &space);
        }
        const int code = body();
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace Zel::test
