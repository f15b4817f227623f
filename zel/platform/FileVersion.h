// File versions of shared objects, in place of the version resource of a
// Windows module: an ELF note of our own that a library carries.
//
// The note lives in a section of type SHT_NOTE (named ".note.zel.version"
// where ZEL_FILE_VERSION_NOTE puts it); its owner name is "Zel", its type 1
// and its descriptor three 32-bit words in the file's byte order: the
// signature 0xFEEF04BD, then the most and the least significant halves of
// the version, 16 bits per part:
//
//   ZEL_FILE_VERSION_NOTE(3, 0, 12, 7);   // at namespace scope of one source
//
//   uint64_t version = 0;
//   Zel::platform::ReadFileVersion("libfoo.so", version);   // 0x0003'0000'000C'0007
//
// Files are outside input: every offset and size is checked against the
// file before it is used, and at most kMaxNoteBytes of notes are read.
// Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "zel/core/Export.h"

namespace Zel::platform {

inline constexpr uint32_t kFileVersionSignature = 0xFEEF04BD;
inline constexpr uint32_t kFileVersionNoteType = 1;
inline constexpr size_t kMaxNoteBytes = size_t{1} << 20;

// The note as it lies in the file (native byte order).
struct FileVersionNote {
    uint32_t nameSize;
    uint32_t descriptorSize;
    uint32_t type;
    char name[4];
    uint32_t signature;
    uint32_t versionMS;
    uint32_t versionLS;
};

// True with the version when the file is an ELF file that carries the note;
// false (version untouched) for any other file, or one that cannot be read.
ZEL_API bool ReadFileVersion(const std::string& path, uint64_t& version);

// The same over the bytes of a whole file.
ZEL_API bool ReadFileVersionFromImage(std::string_view image, uint64_t& version);

}  // namespace Zel::platform

#define ZEL_FILE_VERSION_NOTE(major, minor, build, revision)                                      \
    __attribute__((section(".note.zel.version"), used, aligned(4)))                               \
    static const ::Zel::platform::FileVersionNote zelFileVersionNote = {                          \
        4, 12, ::Zel::platform::kFileVersionNoteType, {'Z', 'e', 'l', '\0'},                      \
        ::Zel::platform::kFileVersionSignature,                                                   \
        (uint32_t{major} << 16) | uint32_t{minor}, (uint32_t{build} << 16) | uint32_t{revision}}
