/*
 * Answers queries about the library's release numbers, build identity and snapshot generation from
 * constants fixed at compile time. The four release macros feed both the numeric getters and the
 * dotted build id, so the two cannot disagree. The build stamp is checked first, then rearranged
 * into a constant array whose characters the date getter returns. Returned texts have static
 * storage, so callers must not free them.
 */
#include "zel/core/Version.h"

#include <array>
#include <cstddef>

#include "zel/core/BuildStamp.h"

// The numbers live as macros here only so that BuildId can be spelled from
// the very same tokens.
#define ZEL_RELEASE_MAJOR 14
#define ZEL_RELEASE_MINOR 30
#define ZEL_RELEASE_POINT 0
#define ZEL_RELEASE_BUILD 0
#define ZEL_TEXT_OF(x) #x
// The extra level makes the argument expand before # quotes it; ZEL_TEXT_OF(ZEL_RELEASE_MAJOR)
// alone would give the macro's name instead of "14".
#define ZEL_TEXT(x) ZEL_TEXT_OF(x)

namespace Zel {
namespace {

// ZEL_BUILD_TIMESTAMP is "YYYYMMDDhhmmss" in UTC; the date text is rearranged
// from it at compile time so that it costs nothing at run time.
constexpr std::array<char, 37> MakeBuildDate(const char (&stamp)[15]) {
    constexpr char kPrefix[] = "(dd/mm/yyyy) ";
    // 37 is exact: 13 prefix characters, 19 for date and time, 5 for " UTC" and the terminator.
    // Stamp "20240305140709" gives "(dd/mm/yyyy) 05/03/2024 14:07:09 UTC".
    std::array<char, 37> text{};
    size_t at = 0;
    auto put = [&](char c) { text[at++] = c; };
    auto copy = [&](size_t from, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            put(stamp[from + i]);
        }
    };
    for (size_t i = 0; kPrefix[i] != '\0'; ++i) {
        put(kPrefix[i]);
    }
    copy(6, 2);
    put('/');
    copy(4, 2);
    put('/');
    copy(0, 4);
    put(' ');
    copy(8, 2);
    put(':');
    copy(10, 2);
    put(':');
    copy(12, 2);
    for (char c : {' ', 'U', 'T', 'C', '\0'}) {
        put(c);
    }
    return text;
}

// Checks digits and terminator only; a month of 13 would pass.
constexpr bool IsDigits(const char (&stamp)[15]) {
    for (size_t i = 0; i < 14; ++i) {
        if (stamp[i] < '0' || stamp[i] > '9') {
            return false;
        }
    }
    return stamp[14] == '\0';
}

static_assert(IsDigits(ZEL_BUILD_TIMESTAMP), "the build stamp must be YYYYMMDDhhmmss");

constexpr std::array<char, 37> kBuildDate = MakeBuildDate(ZEL_BUILD_TIMESTAMP);

}  // namespace

int32_t Version::MajorVersion() { return ZEL_RELEASE_MAJOR; }
int32_t Version::MinorVersion() { return ZEL_RELEASE_MINOR; }
int32_t Version::PointVersion() { return ZEL_RELEASE_POINT; }
int32_t Version::BuildVersion() { return ZEL_RELEASE_BUILD; }

const char* Version::BuildId() {
    return ZEL_TEXT(ZEL_RELEASE_MAJOR) "." ZEL_TEXT(ZEL_RELEASE_MINOR) "." ZEL_TEXT(
        ZEL_RELEASE_POINT) "." ZEL_TEXT(ZEL_RELEASE_BUILD);
}

const char* Version::BuildDate() { return kBuildDate.data(); }

const char* Version::CompanyName() { return "Zel Developers"; }

const char* Version::ProductName() { return "Zel Data Translation Framework"; }

SnapshotVersionEnum Version::SnapshotVersion() { return kSnapshotVersion_5; }

SnapshotVersionEnum Version::SnapshotVersionFromMajorVersion(int32_t majorVersion) {
    struct Release {
        int32_t firstMajor;
        int32_t lastMajor;
        SnapshotVersionEnum generation;
    };
    // Both bounds are inclusive: 8 falls in 7 to 10 and gives kSnapshotVersion_4, while 3 or 15
    // matches no row. Raising ZEL_RELEASE_MAJOR past 14 needs a row covering it here.
    static constexpr Release kReleases[] = {
        {4, 4, kSnapshotVersion_1},
        {5, 5, kSnapshotVersion_2},
        {6, 6, kSnapshotVersion_3},
        {7, 10, kSnapshotVersion_4},
        {11, 14, kSnapshotVersion_5},
    };
    for (const Release& release : kReleases) {
        if (majorVersion >= release.firstMajor && majorVersion <= release.lastMajor) {
            return release.generation;
        }
    }
    return kSnapshotVersion_UnInitialized;
}

}  // namespace Zel
