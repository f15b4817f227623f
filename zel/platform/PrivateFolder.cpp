/*
 * Draws random names and creates owner-only folders as two independent steps, which a caller joins
 * by putting the name into the path.
 */
#include "zel/platform/PrivateFolder.h"

#include "zel/platform/RandomBytes.h"

#include <atomic>
#include <cerrno>
#include <cstdint>

#include <sys/stat.h>

namespace Zel::platform {
namespace {

constinit std::atomic<RandomNameSource> g_nameSource{nullptr};

int KernelRandomName(std::string& name) {
    unsigned char bytes[16];
    if (const int error = ReadKernelRandom(bytes, sizeof bytes); error != 0) {
        return error;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * sizeof bytes);
    for (const unsigned char b : bytes) {
        // High half first: byte 0x3f becomes "3f", and 16 bytes make 32 digits.
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0f]);
    }
    name = std::move(text);
    return 0;
}

}  // namespace

int CreatePrivateFolder(const std::string& path) {
    return ::mkdir(path.c_str(), S_IRWXU) == 0 ? 0 : errno;
}

int RandomName(std::string& name) {
    // Loaded once, so the test and the call use the same pointer even if SetRandomNameSource runs
    // in between.
    const RandomNameSource source = g_nameSource.load(std::memory_order_acquire);
    return source != nullptr ? source(name) : KernelRandomName(name);
}

void SetRandomNameSource(RandomNameSource source) {
    g_nameSource.store(source, std::memory_order_release);
}

}  // namespace Zel::platform
