#include "zel/platform/ProcessMemory.h"

#include <gtest/gtest.h>

#include <string>

namespace Zel::platform {
namespace {

constexpr const char* kStatus =
    "Name:\tzel_core_tests\n"
    "VmPeak:\t  222512 kB\n"
    "VmSize:\t  222000 kB\n"
    "VmLck:\t       0 kB\n"
    "VmHWM:\t    9000 kB\n"
    "VmRSS:\t    8192 kB\n"
    "Threads:\t1\n";

TEST(ProcessMemoryTest, ParsesTheFourFiguresOfTheKernelsStatusText) {
    const ProcessMemoryCounters c = ParseProcessStatus(kStatus);
    EXPECT_EQ(c.workingSet, 8192u * 1024);
    EXPECT_EQ(c.peakWorkingSet, 9000u * 1024);
    EXPECT_EQ(c.committed, 222000u * 1024);
    EXPECT_EQ(c.peakCommitted, 222512u * 1024);
}

// Each line is outside input: any shape but "<key>:<blanks><digits><blanks>kB"
// reads as 0, and only that figure.
TEST(ProcessMemoryTest, AMissingOrMalformedLineReadsAsZero) {
    struct Case {
        const char* rssLine;
        uint64_t expected;
    };
    const Case cases[] = {
        {"VmRSS:\t 12 kB", 12 * 1024},
        {"VmRSS: 12 kB  ", 12 * 1024},            // trailing blanks
        {"VmRSS:12kB", 12 * 1024},                // no blanks at all
        {"", 0},                                  // line missing
        {"VmRSS:", 0},                            // no value
        {"VmRSS:\t kB", 0},                       // no digits
        {"VmRSS:\t -12 kB", 0},                   // sign
        {"VmRSS:\t 12", 0},                       // no unit
        {"VmRSS:\t 12 MB", 0},                    // other unit
        {"VmRSS:\t 12 kB extra", 0},              // trailing text
        {"VmRSS:\t 1 2 kB", 0},                   // split number
        {"VmRSS:\t 12 kB\r", 0},                  // carriage return is not a blank
        {"VmRSS :\t 12 kB", 0},                   // key with a blank is another key
        {"vmrss:\t 12 kB", 0},                    // keys are case-sensitive
        {"VmRSS:\t 18014398509481983 kB", 18014398509481983ull * 1024},  // largest that fits
        {"VmRSS:\t 18014398509481984 kB", 0},     // bytes overflow 64 bits
        {"VmRSS:\t 99999999999999999999999999 kB", 0},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("VmHWM:\t 5 kB\n") + c.rssLine + "\nVmSize:\t 7 kB\n";
        const ProcessMemoryCounters counters = ParseProcessStatus(text);
        EXPECT_EQ(counters.workingSet, c.expected) << '"' << c.rssLine << '"';
        EXPECT_EQ(counters.peakWorkingSet, 5u * 1024) << '"' << c.rssLine << '"';
        EXPECT_EQ(counters.committed, 7u * 1024) << '"' << c.rssLine << '"';
        EXPECT_EQ(counters.peakCommitted, 0u) << '"' << c.rssLine << '"';
    }
}

TEST(ProcessMemoryTest, OddTextsGiveZerosWithoutFailing) {
    const std::string texts[] = {
        "",
        "\n\n\n",
        ":::",
        "VmRSS",
        "VmRSS:\t 4 kB",  // no final newline: still read
        std::string("VmRSS:\t 4\0 kB\n", 14),
        std::string(70000, 'x'),
    };
    for (const std::string& t : texts) {
        const ProcessMemoryCounters c = ParseProcessStatus(t);
        EXPECT_EQ(c.workingSet, t == "VmRSS:\t 4 kB" ? 4096u : 0u);
        EXPECT_EQ(c.peakWorkingSet + c.committed + c.peakCommitted, 0u);
    }
    // The kernel writes a key once; a later line of the same key is ignored.
    EXPECT_EQ(ParseProcessStatus("VmRSS: 1 kB\nVmRSS: 2 kB\n").workingSet, 1024u);
}

TEST(ProcessMemoryTest, TheRunningProcessReportsPlausibleFigures) {
    ProcessMemoryCounters c;
    ASSERT_TRUE(QueryProcessMemory(c));
    EXPECT_GT(c.workingSet, 0u);
    EXPECT_GE(c.peakWorkingSet, c.workingSet);
    EXPECT_GE(c.committed, c.workingSet);
    EXPECT_GE(c.peakCommitted, c.committed);

    const SystemMemoryStatus s = QuerySystemMemory();
    EXPECT_GT(s.totalPhysical, 0u);
    EXPECT_GT(s.totalVirtual, 0u);
}

}  // namespace
}  // namespace Zel::platform
