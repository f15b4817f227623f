// The log reader on paths that are no log and on logs far larger than usual:
// each answers at once, with memory bounded by a small multiple of the
// largest text it holds. The reading runs in a child process under an
// address-space limit; an alarm ends a child that hangs.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/HostilePaths.h"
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

// `extra` bytes of address space beyond what the child holds when it
// starts; no limit where a sanitizer reserves its own shadow memory.
constexpr uint64_t Headroom([[maybe_unused]] uint64_t extra)
{
#ifndef ZEL_TEST_SANITIZED
    return extra;
#else
    return test::kNoAddressLimit;
#endif
}

const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
    "<!DOCTYPE boost_serialization>\n"
    "<boost_serialization signature=\"serialization::archive\" version=\"20\">\n";
const std::string kRecord =
    "<e class_id=\"0\" class_name=\"TranslationStartEvent\" tracking_level=\"0\" version=\"0\">\n"
    "\t<Event class_id=\"1\" tracking_level=\"0\" version=\"0\"></Event>\n"
    "</e>\n";

TEST(LogReaderBoundsTest, WhatIsNoLogIsRefusedAtOnceWithinBoundedMemory)
{
    // Far beyond what a header or a tag may take, and beyond the limit
    // below had the reader gathered it in wide characters.
    const std::string endless(32 * kMiB, 'x');
    const TempFile log(kHeader + kRecord + "</boost_serialization>");
    // A FIFO without a writer, a link to /dev/zero, a folder, a socket, an
    // empty file, a header cut short and a file far larger than any log.
    test::HostilePaths paths(kHeader.substr(0, kHeader.size() - 20), 0);
    // The events read before the reading ends, where it is not none.
    const std::map<std::string, uint64_t> events = {{"a link to a log", 1}, {"a tag that never ends", 1}};
    paths.AddLink("a link to a log", log.Path());
    paths.AddFile("a header that never ends", "<?xml version=\"1.0\" " + endless);
    paths.AddFile("zeros", std::string(32 * kMiB, '\0'));
    paths.AddFile("a tag that never ends", kHeader + kRecord + "<e class_id=\"2\" class_name=\"" + endless);
    test::ExpectAnsweredWithinLimits(
        paths,
        [&events](const test::HostilePath& c) {
            LogXMLReader reader;
            const auto expected = events.find(c.name);
            return reader.OpenFile(UTF16String(UTF8String(c.path.c_str()))) &&
                   reader.EventCount() == (expected == events.end() ? 0 : expected->second);
        },
        Headroom(16 * kMiB));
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
    std::vector<TempFile> logs(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        LogXMLDumper dumper;
        ASSERT_TRUE(dumper.OpenFile(logs[i].Path16()));
        dumper.Write(cases[i].first);
    }
    // One reading at a time, each given back before the next.
    test::ExpectWithinLimits(Headroom(3 * kText + 16 * kMiB), [&] {
        bool all = true;
        for (size_t i = 0; i < cases.size(); ++i) {
            LogXMLReader reader;
            const bool read = reader.OpenFile(logs[i].Path16()) && reader.EventCount() == 1;
            const Exception* x = read ? static_cast<const ExceptionEvent*>(reader.At(0))->ExceptionObject() : nullptr;
            if (x == nullptr || cases[i].second(*x) != kText) {
                std::fprintf(stderr, "case %zu: wrong answer\n", i);
                all = false;
            }
        }
        for (const TempFile& log : logs) {
            std::remove(log.Path().c_str());   // the child's own logs
        }
        return all;
    });
}

}  // namespace
}  // namespace Zel
