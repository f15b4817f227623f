/*
 * Checks that memory figures are read, scaled and stored in MemoryUsageInfo, and that thread ids
 * match the kernel's. GetMemoryUsageInfo is run against the real process and against status texts
 * supplied by a replaceable reader, which makes rounding, a failed query and an oversized figure
 * repeatable. That reader is process-wide state, so the fixture clears it after each test. Several
 * tests preset the process figures first, to tell a figure that was left alone from one that was
 * set.
 */
#include "zel/core/SysInfoUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <unistd.h>

#include "zel/events/NumericConverterException.h"
#include "zel/platform/ProcessMemory.h"

namespace Zel {
namespace {

// Routes the process-status query through a test reader for one test.
class SysInfoUtilTest : public ::testing::Test {
protected:
    // Runs after a failed test too, so a made-up status text cannot reach the next test.
    void TearDown() override { platform::SetProcessStatusReader(nullptr); }

    // Sets the four figures that come from the process status and leaves the machine's totals at
    // zero, so a test can still see whether those were filled in.
    static void PresetProcessFigures(MemoryUsageInfo& info, int32_t value) {
        info.SetWorkingSetByCurrentProcess(value);
        info.SetPeakWorkingSetByCurrentProcess(value);
        info.SetPagefileUsageByCurrentProcess(value);
        info.SetPeakPagefileUsageByCurrentProcess(value);
    }
};

TEST_F(SysInfoUtilTest, ANewInfoIsAllZeroAndSettersStoreEachFigure) {
    MemoryUsageInfo info;
    EXPECT_EQ(info.TotalPhysicalMem(), 0);
    EXPECT_EQ(info.TotalVirtualMem(), 0);
    EXPECT_EQ(info.WorkingSetByCurrentProcess(), 0);
    EXPECT_EQ(info.PeakWorkingSetByCurrentProcess(), 0);
    EXPECT_EQ(info.PagefileUsageByCurrentProcess(), 0);
    EXPECT_EQ(info.PeakPagefileUsageByCurrentProcess(), 0);

    info.SetTotalPhysicalMem(1);
    info.SetTotalVirtualMem(2);
    info.SetWorkingSetByCurrentProcess(3);
    info.SetPeakWorkingSetByCurrentProcess(4);
    info.SetPagefileUsageByCurrentProcess(5);
    // The negative number comes back unchanged: the setter makes no range check.
    info.SetPeakPagefileUsageByCurrentProcess(-6);
    EXPECT_EQ(info.TotalPhysicalMem(), 1);
    EXPECT_EQ(info.TotalVirtualMem(), 2);
    EXPECT_EQ(info.WorkingSetByCurrentProcess(), 3);
    EXPECT_EQ(info.PeakWorkingSetByCurrentProcess(), 4);
    EXPECT_EQ(info.PagefileUsageByCurrentProcess(), 5);
    EXPECT_EQ(info.PeakPagefileUsageByCurrentProcess(), -6);
}

TEST_F(SysInfoUtilTest, FiguresOfThisProcessArePlausible) {
    MemoryUsageInfo info;
    SysInfoUtil::GetMemoryUsageInfo(info);
    EXPECT_GT(info.TotalPhysicalMem(), 0);
    EXPECT_GT(info.TotalVirtualMem(), 0);
    EXPECT_GT(info.WorkingSetByCurrentProcess(), 0);
    // Exact values vary from run to run, so just their relations are checked: a peak is not below
    // its current value, and the address space is not smaller than its resident part.
    EXPECT_GE(info.PeakWorkingSetByCurrentProcess(), info.WorkingSetByCurrentProcess());
    EXPECT_GE(info.PagefileUsageByCurrentProcess(), info.WorkingSetByCurrentProcess());
    EXPECT_GE(info.PeakPagefileUsageByCurrentProcess(), info.PagefileUsageByCurrentProcess());
}

TEST_F(SysInfoUtilTest, FiguresAreMebibytesRoundedDown) {
    platform::SetProcessStatusReader([](std::string& text) {
        // Working set comes from VmRSS, its peak from VmHWM, page file usage from VmSize and its
        // peak from VmPeak. The lines stand in another order than the figures are checked in, so
        // they must be found by label.
        text = "VmPeak:\t 4095 kB\nVmSize:\t 2048 kB\nVmHWM:\t 1025 kB\nVmRSS:\t 1023 kB\n";
        return true;
    });
    MemoryUsageInfo info;
    SysInfoUtil::GetMemoryUsageInfo(info);
    // 1023 / 1024 rounds down to 0; likewise 1025 kB gives 1 and 4095 kB gives 3.
    EXPECT_EQ(info.WorkingSetByCurrentProcess(), 0);
    EXPECT_EQ(info.PeakWorkingSetByCurrentProcess(), 1);
    EXPECT_EQ(info.PagefileUsageByCurrentProcess(), 2);
    EXPECT_EQ(info.PeakPagefileUsageByCurrentProcess(), 3);
}

TEST_F(SysInfoUtilTest, AFailedProcessQueryLeavesTheProcessFiguresAlone) {
    platform::SetProcessStatusReader([](std::string&) { return false; });
    MemoryUsageInfo info;
    PresetProcessFigures(info, 77);
    SysInfoUtil::GetMemoryUsageInfo(info);
    EXPECT_GT(info.TotalPhysicalMem(), 0);  // the machine's figures still come
    EXPECT_EQ(info.WorkingSetByCurrentProcess(), 77);
    EXPECT_EQ(info.PeakWorkingSetByCurrentProcess(), 77);
    EXPECT_EQ(info.PagefileUsageByCurrentProcess(), 77);
    EXPECT_EQ(info.PeakPagefileUsageByCurrentProcess(), 77);
}

TEST_F(SysInfoUtilTest, AFigureOf2To31MebibytesThrowsAfterTheEarlierFiguresAreSet) {
    // 2^31 MiB is 2^41 kB; one kB less still fits.
    platform::SetProcessStatusReader([](std::string& text) {
        // The first figure is 2147483647 * 1024 kB, the largest whole number of MiB an int32_t can
        // hold.
        text = "VmRSS:\t 2199023254528 kB\nVmHWM:\t 2199023255552 kB\nVmSize:\t 1024 kB\n";
        return true;
    });
    MemoryUsageInfo info;
    PresetProcessFigures(info, 77);
    EXPECT_THROW(SysInfoUtil::GetMemoryUsageInfo(info), NumericConverterException);
    EXPECT_EQ(info.WorkingSetByCurrentProcess(), 2147483647);
    EXPECT_EQ(info.PeakWorkingSetByCurrentProcess(), 77);
    // VmSize was valid and would have given 1, but the peak working set is converted earlier and
    // its exception ends the call.
    EXPECT_EQ(info.PagefileUsageByCurrentProcess(), 77);
}

TEST_F(SysInfoUtilTest, CurrentThreadIdIsTheKernelsIdOfTheCallingThread) {
    const int32_t mine = SysInfoUtil::CurrentThreadId();
    EXPECT_EQ(mine, static_cast<int32_t>(::gettid()));
    EXPECT_EQ(mine, SysInfoUtil::CurrentThreadId());
    int32_t other = 0;
    // Joining at once makes the thread's write visible before it is read below. The calling thread
    // is still alive, so the two ids cannot coincide.
    std::thread([&] { other = SysInfoUtil::CurrentThreadId(); }).join();
    EXPECT_GT(other, 0);
    EXPECT_NE(other, mine);
}

}  // namespace
}  // namespace Zel
