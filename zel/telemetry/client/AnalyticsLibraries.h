// The maker's three analytics libraries, as the client knows them: their
// file names, the sender ids that end the names of their entry points, the
// entry points' shapes and the load statuses the client acts on.
//
//   const AnalyticsLibraryInfo& core = LibraryInfo(AnalyticsLibrary::kCore);
//   EntryPointName(kProcessMessageEntry, AnalyticsLibrary::kCore);   // "ProcessMessage_WyxSDKCore"
//
// The libraries are not part of this system; a process without them still
// runs, and every command then answers the client's own result codes.
#pragma once

#include <cstdint>
#include <string>

#include "zel/core/Export.h"

namespace Halvorne::WyxDesktopSDK {

enum class AnalyticsLibrary : int32_t { kCore = 0, kUI = 1, kLantern = 2 };

struct AnalyticsLibraryInfo {
    const char16_t* fileName;   // "WyxSDKCore.dll"
    const char* senderId;       // "_WyxSDKCore"
};

ZEL_API const AnalyticsLibraryInfo& LibraryInfo(AnalyticsLibrary library);

// The base names of the five entry points; each is looked up by exact name,
// the base followed by the library's sender id.
inline constexpr const char* kInitializeEntry = "Initialize";
inline constexpr const char* kInitializeExEntry = "InitializeEx";
inline constexpr const char* kFinalizeEntry = "Finalize";
inline constexpr const char* kProcessMessageEntry = "ProcessMessage";
inline constexpr const char* kFreeMessageEntry = "FreeMessage";

ZEL_API std::string EntryPointName(const char* base, AnalyticsLibrary library);

extern "C" {
// Called once after loading when InitializeEx is missing; the status becomes
// the load status.
using InitializeFunction = uint32_t (*)();
// Preferred over Initialize; given an empty text.
using InitializeExFunction = uint32_t (*)(const char* options);
// Called before the library is released.
using FinalizeFunction = void (*)();
// Command name and JSON payload (may be empty), both UTF-8; the reply is
// JSON text owned by the library, or null.
using ProcessMessageFunction = const char* (*)(const char* command, const char* payload);
// Called exactly once for every reply, a null one included, after the
// client has copied it.
using FreeMessageFunction = void (*)(const char* reply);
}

// Load statuses: 0 is ready; 1, 8 and 12 hold for the sender's life and
// stop every further load; 12 also releases the library at once.
inline constexpr uint32_t kLoadStatusReady = 0;
inline constexpr uint32_t kLoadStatusReleaseAtOnce = 12;
ZEL_API bool IsLastingLoadStatus(uint32_t status);

}  // namespace Halvorne::WyxDesktopSDK
