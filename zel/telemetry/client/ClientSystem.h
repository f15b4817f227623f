// The analytics client's view of its process: the account it runs as, its
// ids, its modules and known folders, file versions, and the small 8-bit
// text helpers.
//
//   RunsAsLocalSystem();                          // the superuser: computed once
//   FileVersion(u"/opt/lib/WyxSDKCore.dll");      // MakeVersion(5, 3, 4, 0), or 0
//   std::vector<std::string> parts;
//   SplitText(parts, "a,b,,c", ",", false, -1);   // 3: "a", "b", "c"
//
// The LocalSystem account stands for the superuser (effective user id 0),
// which is also the only member of the built-in administrators here. A file
// version is read from the version note of an ELF file (see
// zel/platform/FileVersion.h). Nothing here throws but a failed allocation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "zel/core/Export.h"
#include "zel/platform/KnownFolders.h"
#include "zel/telemetry/client/JsonDocument.h"

namespace Halvorne::WyxDesktopSDK {

// Whether the process runs as LocalSystem; the answer is made once per
// process.
ZEL_API bool RunsAsLocalSystem();
// The same test without the cache. A positive selector answers false
// without a test; 0 or a negative one tests the calling thread's account.
ZEL_API bool IsLocalSystemMember(int64_t selector);
ZEL_API bool IsAdministratorsMember(int64_t selector);

ZEL_API uint32_t ProcessId();
ZEL_API uint32_t ThreadId();

// The canonical path of a module file: the executable for a null module;
// with byAddress, of the module that holds the address; otherwise of the
// module handle (LoadModule). Empty when the system cannot tell.
ZEL_API std::u16string ModulePath(const void* moduleOrAddress, bool byAddress);
// Loads the library at the path; null on failure.
ZEL_API void* LoadModule(std::u16string_view path);
// The known folder, or the empty text.
ZEL_API std::u16string KnownFolderPath(Zel::platform::KnownFolder folder);

// (major << 48) | (minor << 32) | (build << 16) | revision.
ZEL_API uint64_t MakeVersion(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision);
// The file's version; 0 when it carries none.
ZEL_API uint64_t FileVersion(std::u16string_view path);
// Up to four decimal numbers separated by anything else, packed as by
// MakeVersion; a number beyond 65535 counts as 65535.
ZEL_API uint64_t ParseVersion(std::string_view text);

// Every byte passed through the C library's tolower.
ZEL_API std::string ToLowerText(std::string_view text);
// Splits at any of the separator characters; empty pieces are kept only
// with keepEmpty; a maximum of 0 or more limits the splits, the rest of the
// text becoming the last piece. The number of pieces appended.
ZEL_API int32_t SplitText(std::vector<std::string>& pieces, std::string_view text, std::string_view separators,
                          bool keepEmpty, int32_t maximum);
// Without leading (front) and trailing (back) characters of the set; a null
// or empty set means space, tab, carriage return and line feed.
ZEL_API std::string TrimText(std::string_view text, const char* characters, bool front, bool back);
ZEL_API JsonText TrimText(const JsonText& text, const char* characters, bool front, bool back);
inline std::string TrimText(const char* text, const char* characters, bool front, bool back)
{
    return TrimText(std::string_view(text != nullptr ? text : ""), characters, front, back);
}
// The texts joined by the separator; empty ones only with keepEmpty.
ZEL_API std::string JoinTexts(const std::vector<std::string>& texts, std::string_view separator, bool keepEmpty);

}  // namespace Halvorne::WyxDesktopSDK
