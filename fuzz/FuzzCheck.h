// Checks shared by the fuzz targets: a failed property aborts, which libFuzzer
// reports as a crash together with the input that caused it.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "zel/core/UTFString.h"

namespace fuzz {

inline void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

inline bool SameBytes(const Zel::UTF8String& a, const Zel::UTF8String& b)
{
    return a.Length() == b.Length() && std::memcmp(a.Value(), b.Value(), a.Length()) == 0;
}

// For parsers that read files: one scratch file per fuzzing process, holding
// the current input, removed when the process exits.
inline const std::string& InputFile(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        char name[] = "/tmp/zel-fuzz-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0)
            ::close(fd);
        std::atexit([] { ::unlink(path.c_str()); });
        return std::string(name);
    }();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// The input read as UTF-16 units, low byte first; an odd last byte is left
// out.
inline Zel::UTF16String Utf16Units(const uint8_t* data, size_t size)
{
    std::vector<char16_t> units(size / 2 + 1, 0);
    std::memcpy(units.data(), data, size / 2 * 2);
    return Zel::UTF16String(units.data(), size / 2);
}

}  // namespace fuzz
