// The log reader on paths that are no log and on logs far larger than usual:
// each answers at once, with memory bounded by a small multiple of the
// largest text it holds. Each case runs in a child process under an
// address-space limit; an alarm ends a child that hangs.
#include <gtest/gtest.h>

#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempFile.h"
#include "zel/eventlog/LogXMLDumper.h"
#include "zel/eventlog/LogXMLReader.h"
#include "zel/events/internal/ExceptionRecords.h"
#include "zel/events/Events.h"
#include "zel/events/Exceptions.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZEL_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZEL_TEST_SANITIZED 1
#endif
#endif

namespace Zel {
namespace {

using test::TempFile;

constexpr size_t kMiB = size_t{1} << 20;

[[maybe_unused]] size_t AddressSpaceInUse()
{
    unsigned long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1) {
            pages = 0;
        }
        std::fclose(statm);
    }
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

// Runs `body` in a child that may take `extra` bytes of address space beyond
// what it holds when it starts (no limit where a sanitizer reserves its own
// shadow memory); true when the child answered true.
bool InChild(size_t extra, const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Large blocks each in a mapping of their own, given back when freed,
        // so that the limit measures what is held.
        ::mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#ifndef ZEL_TEST_SANITIZED
        const rlimit limit{AddressSpaceInUse() + extra, RLIM_INFINITY};
        ::setrlimit(RLIMIT_AS, &limit);
#else
        (void)extra;
#endif
        ::alarm(60);
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A path in the temporary folder that nothing stands at yet.
std::string FreshPath()
{
    const TempFile file;
    return file.Path() + "-x";
}

const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<!DOCTYPE boost_serialization>\n"
    "<boost_serialization signature=\"serialization::archive\" version=\"20\">\n";
const std::string kRecord =
    "<e class_id=\"0\" class_name=\"TranslationStartEvent\" tracking_level=\"0\" version=\"0\">\n"
    "\t<Event class_id=\"1\" tracking_level=\"0\" version=\"0\"></Event>\n"
    "</e>\n";

struct PathCase {
    const char* what;
    std::function<std::string()> make;   // answers the path, made in the child
    uint64_t events;                     // read before the reading ends
};

TEST(LogReaderBoundsTest, WhatIsNoLogIsRefusedAtOnceWithinBoundedMemory)
{
    // Far beyond what a header or a tag may take, and beyond the limit
    // below had the reader gathered it in wide characters.
    const std::string endless(32 * kMiB, 'x');
    const TempFile log(kHeader + kRecord + "</boost_serialization>");
    const TempFile empty;
    const TempFile truncated(kHeader.substr(0, kHeader.size() - 20));
    const TempFile unendedHeader("<?xml version=\"1.0\" " + endless);
    const TempFile unendedTag(kHeader + kRecord + "<e class_id=\"2\" class_name=\"" + endless);
    const TempFile zeros(std::string(32 * kMiB, '\0'));
    const std::vector<PathCase> cases = {
        {"a FIFO without a writer",
         [] {
             const std::string path = FreshPath();
             return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
         },
         0},
        {"a link to /dev/zero",
         [] {
             const std::string path = FreshPath();
             return ::symlink("/dev/zero", path.c_str()) == 0 ? path : std::string();
         },
         0},
        {"a folder",
         [] {
             const std::string path = FreshPath();
             return ::mkdir(path.c_str(), 0700) == 0 ? path : std::string();
         },
         0},
        {"a socket",
         [] {
             const std::string path = FreshPath();
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                                ::listen(fd, 1) == 0;
             return bound ? path : std::string();
         },
         0},
        {"a link to a log",
         [&] {
             const std::string path = FreshPath();
             return ::symlink(log.Path().c_str(), path.c_str()) == 0 ? path : std::string();
         },
         1},
        {"an empty file", [&] { return empty.Path(); }, 0},
        {"a header cut short", [&] { return truncated.Path(); }, 0},
        {"a header that never ends", [&] { return unendedHeader.Path(); }, 0},
        {"zeros", [&] { return zeros.Path(); }, 0},
        {"a tag that never ends", [&] { return unendedTag.Path(); }, 1},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(InChild(16 * kMiB, [&] {
            const std::string path = c.make();
            if (path.empty()) {
                return false;
            }
            LogXMLReader reader;
            const bool answer = reader.OpenFile(UTF16String(UTF8String(path.c_str())));
            std::filesystem::remove(path);   // the child's own paths; the others stay
            return answer && reader.EventCount() == c.events;
        }));
    }
}

// One record whose text is far larger than usual, as UTF-16 and as UTF-8.
TEST(LogReaderBoundsTest, ALargeTextCostsAtMostThreeTimesItsSize)
{
    constexpr size_t kText = 24 * kMiB;
    const std::string text(kText, 'a');
    FileException file;
    file.SetFileName(UTF16String(UTF8String(text.c_str())));
    const ExceptionEvent named(ExceptionEvent::kEventType_FileError, file);
    const ExceptionEvent general(ExceptionEvent::kEventType_FileError, GeneralException(text.c_str()));
    using A = internal::ExceptionRecordAccess;
    const std::vector<std::pair<const Event*, std::function<size_t(const Exception&)>>> cases = {
        {&named, [](const Exception& x) { return A::Of<FileException>(static_cast<const FileException&>(x)).m_fileName.Length(); }},
        {&general,
         [](const Exception& x) { return A::Of<GeneralException>(static_cast<const GeneralException&>(x)).m_errMsg.Length(); }},
    };
    for (const auto& [event, length] : cases) {
        TempFile log;
        {
            LogXMLDumper dumper;
            ASSERT_TRUE(dumper.OpenFile(log.Path16()));
            dumper.Write(event);
        }
        EXPECT_TRUE(InChild(3 * kText + 16 * kMiB, [&, length = length] {
            LogXMLReader reader;
            if (!reader.OpenFile(log.Path16()) || reader.EventCount() != 1) {
                return false;
            }
            const Exception* read = static_cast<const ExceptionEvent*>(reader.At(0))->ExceptionObject();
            return read != nullptr && length(*read) == kText;
        }));
    }
}

}  // namespace
}  // namespace Zel
