// Paths that a reader of outside files meets when a user names the wrong
// thing, and a way to run the reader on each under a memory limit.
//
//   HostilePaths paths("<?xml version=", 16u << 20);
//   ExpectAnsweredWithinLimits(paths, [](const HostilePath& c) {
//       return ReaderAnswersItsFailure(c.path);
//   });
//
// The cases: a FIFO that nobody writes to (a blocking open waits for ever),
// a link to /dev/zero (a stream that never ends), a folder, a socket, an
// empty file, a file that holds only the start of the format's header, a
// sparse file one byte past the reader's size bound, and one of 64 GiB (a
// reader that reads it whole runs out of memory under the limit). A test
// adds cases of its own format with AddFile and AddLink.
//
// ExpectWithinLimits runs any check in such a child.
#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Zel::test {

struct HostilePath {
    enum Kind {
        kFifo,
        kLinkToDevZero,
        kFolder,
        kSocket,
        kEmpty,
        kTruncatedHeader,
        kJustPastBound,
        kFarPastBound,
        kAdded  // by AddFile or AddLink; told apart by its name
    };
    Kind kind;
    std::string name;
    std::string path;
};

class HostilePaths {
public:
    // `header`: the truncated header's bytes; `sizeBound`: the largest file
    // the reader accepts, or 0 when it has none.
    HostilePaths(const std::string& header, uint64_t sizeBound)
    {
        char folder[] = "/tmp/zel-hostile-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
            return;
        }
        m_folder = folder;

        using Path = const std::string&;
        Add(HostilePath::kFifo, "FIFO with no writer", [](Path path) { return ::mkfifo(path.c_str(), 0600) == 0; });
        Add(HostilePath::kLinkToDevZero, "link to /dev/zero", [](Path path) { return Link(path, "/dev/zero"); });
        Add(HostilePath::kFolder, "folder", [](Path path) { return ::mkdir(path.c_str(), 0700) == 0; });
        Add(HostilePath::kSocket, "socket", [this](Path path) { return BindSocket(path); });
        Add(HostilePath::kEmpty, "empty file", [](Path path) { return Write(path, ""); });
        Add(HostilePath::kTruncatedHeader, "truncated header", [&header](Path path) { return Write(path, header); });
        if (sizeBound != 0) {
            Add(HostilePath::kJustPastBound, "file just past the size bound",
                [sizeBound](Path path) { return Sparse(path, sizeBound + 1); });
        }
        Add(HostilePath::kFarPastBound, "file far past any size bound",
            [](Path path) { return Sparse(path, uint64_t{64} << 30); });
    }
    ~HostilePaths() { Remove(); }
    HostilePaths(const HostilePaths&) = delete;
    HostilePaths& operator=(const HostilePaths&) = delete;

    // A file holding `bytes`, and a link to `target`.
    void AddFile(const char* name, const std::string& bytes)
    {
        Add(HostilePath::kAdded, name, [&bytes](const std::string& path) { return Write(path, bytes); });
    }
    void AddLink(const char* name, const std::string& target)
    {
        Add(HostilePath::kAdded, name, [&target](const std::string& path) { return Link(path, target); });
    }

    const std::vector<HostilePath>& Cases() const { return m_cases; }

    // Removes the paths and their folder now (a child that ends without
    // running destructors calls it itself).
    void Remove()
    {
        for (const HostilePath& c : m_cases)
            ::remove(c.path.c_str());
        m_cases.clear();
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
        if (!m_folder.empty())
            ::rmdir(m_folder.c_str());
        m_folder.clear();
    }

private:
    void Add(HostilePath::Kind kind, const char* name, const std::function<bool(const std::string&)>& make)
    {
        if (m_folder.empty())
            return;
        const std::string path = m_folder + "/" + std::to_string(m_made++);
        if (!make(path)) {
            ADD_FAILURE() << "making the " << name << ": " << std::strerror(errno);
            return;
        }
        m_cases.push_back({kind, name, path});
    }

    static bool Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        return static_cast<bool>(out);
    }

    static bool Link(const std::string& path, const std::string& target)
    {
        return ::symlink(target.c_str(), path.c_str()) == 0;
    }

    // A hole of `size` bytes: no disk, and zeros to a reader.
    static bool Sparse(const std::string& path, uint64_t size)
    {
        return Write(path, "") && ::truncate(path.c_str(), static_cast<off_t>(size)) == 0;
    }

    bool BindSocket(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return m_socket >= 0 && ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
               ::listen(m_socket, 1) == 0;
    }

    std::string m_folder;
    std::vector<HostilePath> m_cases;
    int m_made = 0;
    int m_socket = -1;
};

// A headroom that sets no limit, for a check that a sanitizer's own
// reservations would make meaningless.
inline constexpr uint64_t kNoAddressLimit = std::numeric_limits<uint64_t>::max();

// Runs `check` in a child process whose address space may grow by at most
// `headroom` bytes, and expects it to answer true. An allocation past the
// limit ends the child with a message, so a reader that buffers a stream
// until memory runs out fails, rather than answering false once its
// allocation fails; an alarm ends a child that hangs, so a blocking open
// fails the test instead of stalling it. The child ends without running
// destructors: what it made that must go, it removes itself.
inline void ExpectWithinLimits(uint64_t headroom, const std::function<bool()>& check)
{
    const auto run = [&] {
        ::alarm(60);
        // Large blocks each in a mapping of their own, given back when
        // freed, so that the limit measures what is held.
        ::mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        if (headroom != kNoAddressLimit) {
            unsigned long pages = 0;
            if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(statm, "%lu", &pages) != 1)
                    pages = 0;
                std::fclose(statm);
            }
            const rlim_t limit =
                static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + headroom;
            const rlimit bound{limit, limit};
            if (pages == 0 || ::setrlimit(RLIMIT_AS, &bound) != 0) {
                std::fprintf(stderr, "no address-space limit\n");
                std::_Exit(2);
            }
        }
        std::set_new_handler([] {
            std::fprintf(stderr, "out of memory\n");
            std::_Exit(3);
        });
        const bool answered = check();
        std::fflush(stderr);
        std::_Exit(answered ? 0 : 1);
    };
    // The child is a new run of the test program: a fork of a process with
    // threads (worker pools of other tests) could inherit a held lock.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

// Runs `answers` on every case of `paths` in one child as ExpectWithinLimits
// does, and expects each to give the reader's answer.
inline void ExpectAnsweredWithinLimits(HostilePaths& paths, const std::function<bool(const HostilePath&)>& answers,
                                       uint64_t headroom = uint64_t{256} << 20)
{
    ExpectWithinLimits(headroom, [&] {
        bool all = true;
        for (const HostilePath& c : paths.Cases()) {
            // Named first: a case that hangs or runs out of memory is the
            // last one named.
            std::fprintf(stderr, "%s: ", c.name.c_str());
            std::fflush(stderr);
            if (!answers(c)) {
                std::fprintf(stderr, "wrong answer\n");
                all = false;
            } else {
                std::fprintf(stderr, "answered\n");
            }
        }
        paths.Remove();
        return all;
    });
}

}  // namespace Zel::test
