/*
 * Keeps a fixed table of the analytics libraries and builds entry point names from its sender ids.
 */
#include "zel/telemetry/client/AnalyticsLibraries.h"

namespace Halvorne::WyxDesktopSDK {
namespace {

// Indexed by the value of AnalyticsLibrary, so the rows must keep the enum's order.
constexpr AnalyticsLibraryInfo kLibraries[] = {
    {u"WyxSDKCore.dll", "_WyxSDKCore"},
    {u"WyxSDKUI.dll", "_WyxSDKUI"},
    {u"LanternCore.dll", "_LanternCore"},
};

}  // namespace

const AnalyticsLibraryInfo& LibraryInfo(AnalyticsLibrary library)
{
    const auto index = static_cast<size_t>(library);
    // A value outside the table falls back to row 0, the core library.
    return kLibraries[index < std::size(kLibraries) ? index : 0];
}

std::string EntryPointName(const char* base, AnalyticsLibrary library)
{
    return std::string(base != nullptr ? base : "") + LibraryInfo(library).senderId;
}

bool IsLastingLoadStatus(uint32_t status)
{
    return status == 1 || status == 8 || status == kLoadStatusReleaseAtOnce;
}

}  // namespace Halvorne::WyxDesktopSDK
