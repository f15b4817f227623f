/*
 * Answers questions about the running process by handing them to the platform layer, and offers
 * small version and byte-text helpers. Paths cross that layer as UTF-8: incoming UTF-16 is
 * converted first, and a path that was found is widened and made canonical before it is returned.
 * Version readers meet in one packed 64-bit layout, with 0 for a file version that could not be
 * read. The cached superuser answer is the only state kept between calls, so the other functions
 * need no order of calls.
 */
#include "zel/telemetry/client/ClientSystem.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "zel/platform/AccountTests.h"
#include "zel/platform/FileVersion.h"
#include "zel/platform/LoadedModules.h"
#include "zel/platform/ModulePath.h"
#include "zel/platform/ProcessMemory.h"
#include "zel/telemetry/client/ClientPaths.h"

namespace Halvorne::WyxDesktopSDK {

bool RunsAsLocalSystem()
{
    // Concurrent first callers wait for a single test and then read the same value. A later change
    // of the effective user id is not noticed here; IsLocalSystemMember(0) tests afresh.
    static std::once_flag once;
    static bool localSystem = false;
    std::call_once(once, [] { localSystem = IsLocalSystemMember(0); });
    return localSystem;
}

bool IsLocalSystemMember(int64_t selector)
{
    return selector <= 0 && Zel::platform::RunsAsSuperuser();
}

bool IsAdministratorsMember(int64_t selector)
{
    return selector <= 0 && Zel::platform::RunsAsSuperuser();
}

uint32_t ProcessId()
{
    return static_cast<uint32_t>(::getpid());
}

uint32_t ThreadId()
{
    return Zel::platform::CurrentThreadId();
}

std::u16string ModulePath(const void* moduleOrAddress, bool byAddress)
{
    std::string path;
    bool found;
    // Null is tested first, so byAddress has no effect on it.
    if (moduleOrAddress == nullptr) {
        found = Zel::platform::ExecutablePath(path);
    } else if (byAddress) {
        found = Zel::platform::ModuleFileOfAddress(moduleOrAddress, path);
    } else {
        found = Zel::platform::ModuleFileOfHandle(const_cast<void*>(moduleOrAddress), path);
    }
    return found ? CanonicalPath(Utf8ToWide(path)) : std::u16string();
}

void* LoadModule(std::u16string_view path)
{
    return Zel::platform::LoadModuleFile(WideToUtf8(path));
}

std::u16string KnownFolderPath(Zel::platform::KnownFolder folder)
{
    std::string path;
    return Zel::platform::KnownFolderPath(folder, path) ? CanonicalPath(Utf8ToWide(path)) : std::u16string();
}

uint64_t MakeVersion(uint16_t major, uint16_t minor, uint16_t build, uint16_t revision)
{
    return (uint64_t{major} << 48) | (uint64_t{minor} << 32) | (uint64_t{build} << 16) | uint64_t{revision};
}

uint64_t FileVersion(std::u16string_view path)
{
    uint64_t version = 0;
    return Zel::platform::ReadFileVersion(WideToUtf8(path), version) ? version : 0;
}

uint64_t ParseVersion(std::string_view text)
{
    uint16_t parts[4] = {};
    size_t count = 0;
    size_t at = 0;
    // Signs and letters merely separate numbers: "v5.3-12" gives 5, 3, 12 and 0. Absent parts stay
    // 0, and text after the fourth number is not read.
    while (count < 4 && at < text.size()) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        uint32_t value = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // The cap is applied at every digit, so the product stays at or below 655359 and long
            // digit runs cannot overflow.
            value = std::min<uint32_t>(value * 10 + static_cast<uint32_t>(text[at] - '0'), 0xFFFF);
            ++at;
        }
        parts[count++] = static_cast<uint16_t>(value);
    }
    return MakeVersion(parts[0], parts[1], parts[2], parts[3]);
}

std::string ToLowerText(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        // The unsigned cast matters: tolower is undefined for negative values other than EOF,
        // which bytes above 0x7F would be where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

int32_t SplitText(std::vector<std::string>& pieces, std::string_view text, std::string_view separators,
                  bool keepEmpty, int32_t maximum)
{
    const size_t before = pieces.size();
    if (text.empty()) {
        return 0;
    }
    size_t start = 0;
    if (!separators.empty()) {
        for (size_t cut = text.find_first_of(separators); cut != std::string_view::npos;
             cut = text.find_first_of(separators, start)) {
            if (maximum >= 0 && maximum == 0) {
                break;
            }
            if (keepEmpty || cut > start) {
                pieces.emplace_back(text.substr(start, cut - start));
            }
            start = cut + 1;
            // Each separator uses up one split, even when its empty piece was dropped. With a
            // maximum of 1, "a,b,c" gives "a" and "b,c", while ",a,b" without keepEmpty gives just
            // "a,b".
            if (maximum > 0 && --maximum <= 0) {
                break;
            }
        }
    }
    if (start < text.size()) {
        pieces.emplace_back(text.substr(start));
    }
    return static_cast<int32_t>(pieces.size() - before);
}

std::string TrimText(std::string_view text, const char* characters, bool front, bool back)
{
    const std::string_view set = characters != nullptr && *characters != '\0' ? characters : " \t\r\n";
    size_t start = 0;
    size_t end = text.size();
    if (front) {
        while (start < end && set.find(text[start]) != std::string_view::npos) {
            ++start;
        }
    }
    if (back) {
        while (end > start && set.find(text[end - 1]) != std::string_view::npos) {
            --end;
        }
    }
    return std::string(text.substr(start, end - start));
}

JsonText TrimText(const JsonText& text, const char* characters, bool front, bool back)
{
    // A holder without text is returned as it is, so it does not turn into one that holds an empty
    // text.
    if (!text.HasText()) {
        return text;
    }
    return JsonText(TrimText(std::string_view(text.Utf8()), characters, front, back));
}

std::string JoinTexts(const std::vector<std::string>& texts, std::string_view separator, bool keepEmpty)
{
    std::string out;
    bool first = true;
    for (const std::string& text : texts) {
        if (text.empty() && !keepEmpty) {
            continue;
        }
        // The flag follows what was written, not the position, so skipped texts leave no stray
        // separator: "", "a", "b" gives "a,b" with a comma.
        if (!first) {
            out += separator;
        }
        out += text;
        first = false;
    }
    return out;
}

}  // namespace Halvorne::WyxDesktopSDK
