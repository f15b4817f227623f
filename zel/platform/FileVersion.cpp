/*
 * Searches an ELF file, or the bytes of one held in memory, for the version note. Both entry
 * points wrap their input in an ImageReader and hand it to one search, which takes class and byte
 * order from the identification bytes, finds the section header table and scans its note sections
 * until one holds a match. Image bytes are fetched through range-checked reads and turned into
 * integers by a Decoder, so the host's own byte order plays no part. The caller's version is
 * written only on a match.
 */
#include "zel/platform/FileVersion.h"

#include <elf.h>

#include <cstring>
#include <vector>

#include "zel/platform/DescriptorIO.h"
#include "zel/platform/InputFile.h"

namespace Zel::platform {
namespace {

// Reads byte ranges of one file, refusing any that reach past its end.
class ImageReader {
public:
    virtual ~ImageReader() = default;
    virtual uint64_t Size() const = 0;
    virtual bool Read(uint64_t offset, void* buffer, size_t count) const = 0;

    // Compares by subtraction because offset + count could wrap: with 16 bytes, offset 10 and a
    // count of 2^64 - 1, the sum would be 9 and pass, while here the count is held against 6.
    bool Fits(uint64_t offset, uint64_t count) const { return offset <= Size() && count <= Size() - offset; }
};

class MemoryReader final : public ImageReader {
public:
    explicit MemoryReader(std::string_view bytes) : m_bytes(bytes) {}
    uint64_t Size() const override { return m_bytes.size(); }
    bool Read(uint64_t offset, void* buffer, size_t count) const override
    {
        if (!Fits(offset, count)) {
            return false;
        }
        std::memcpy(buffer, m_bytes.data() + offset, count);
        return true;
    }

private:
    // Borrowed: the bytes must outlive the reader.
    std::string_view m_bytes;
};

class FileReader final : public ImageReader {
public:
    FileReader(int fd, uint64_t size) : m_fd(fd), m_size(size) {}
    uint64_t Size() const override { return m_size; }
    bool Read(uint64_t offset, void* buffer, size_t count) const override
    {
        return Fits(offset, count) && ReadAllAt(m_fd, buffer, count, offset) == 0;
    }

private:
    // Borrowed and never closed here; ReadFileVersion keeps the owning InputFile alive until the
    // search returns.
    int m_fd;
    uint64_t m_size;
};

// Integers of the file's byte order.
struct Decoder {
    bool bigEndian = false;

    uint64_t Get(const unsigned char* p, size_t width) const
    {
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i) {
            // Takes the most significant byte first in either order: the bytes 01 02 give 0x0102
            // when big-endian and 0x0201 when little-endian.
            const size_t index = bigEndian ? i : width - 1 - i;
            value = (value << 8) | p[index];
        }
        return value;
    }
};

struct SectionHeader {
    uint32_t type = 0;
    uint64_t offset = 0;
    uint64_t size = 0;
    uint64_t alignment = 0;
};

// The fields of a section header that the search needs, for either class.
bool ReadSectionHeader(const ImageReader& image, const Decoder& decode, bool wide, uint64_t at, SectionHeader& header)
{
    // Sized for the 64-bit header, the larger of the two, so it holds either class.
    unsigned char raw[sizeof(Elf64_Shdr)];
    const size_t size = wide ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr);
    if (!image.Read(at, raw, size)) {
        return false;
    }
    header.type = static_cast<uint32_t>(decode.Get(raw + 4, 4));
    if (wide) {
        header.offset = decode.Get(raw + 24, 8);
        header.size = decode.Get(raw + 32, 8);
        header.alignment = decode.Get(raw + 48, 8);
    } else {
        header.offset = decode.Get(raw + 16, 4);
        header.size = decode.Get(raw + 20, 4);
        header.alignment = decode.Get(raw + 32, 4);
    }
    return true;
}

// Rounds up to a multiple, so 5 becomes 8 with alignment 4. The alignment must not be 0;
// SearchImage passes only 4 or 8.
uint64_t AlignUp(uint64_t value, uint64_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

// Walks the notes of one section for ours.
bool FindNote(const std::vector<unsigned char>& notes, const Decoder& decode, uint64_t alignment, uint64_t& version)
{
    uint64_t at = 0;
    while (notes.size() - at >= 12) {
        const uint64_t nameSize = decode.Get(&notes[at], 4);
        const uint64_t descriptorSize = decode.Get(&notes[at + 4], 4);
        const uint64_t type = decode.Get(&notes[at + 8], 4);
        // The sizes are 32-bit values added in 64 bits, so these sums cannot wrap. For the macro's
        // note at 0 with alignment 4, the name is at 12, the descriptor at 16 and the next note at
        // 28.
        const uint64_t name = at + 12;
        const uint64_t descriptor = name + AlignUp(nameSize, alignment);
        const uint64_t next = descriptor + AlignUp(descriptorSize, alignment);
        // Must come before the name and descriptor are touched. It also keeps `at` within the
        // section, so the subtraction in the loop condition never goes below zero.
        if (next > notes.size()) {
            return false;
        }
        if (type == kFileVersionNoteType && nameSize == 4 && std::memcmp(&notes[name], "Zel", 4) == 0 &&
            descriptorSize >= 12 && decode.Get(&notes[descriptor], 4) == kFileVersionSignature) {
            version = (decode.Get(&notes[descriptor + 4], 4) << 32) | decode.Get(&notes[descriptor + 8], 4);
            return true;
        }
        at = next;
    }
    return false;
}

bool SearchImage(const ImageReader& image, uint64_t& version)
{
    unsigned char ident[EI_NIDENT];
    if (!image.Read(0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) {
        return false;
    }
    const bool wide = ident[EI_CLASS] == ELFCLASS64;
    if (!wide && ident[EI_CLASS] != ELFCLASS32) {
        return false;
    }
    if (ident[EI_DATA] != ELFDATA2LSB && ident[EI_DATA] != ELFDATA2MSB) {
        return false;
    }
    const Decoder decode{ident[EI_DATA] == ELFDATA2MSB};

    unsigned char header[sizeof(Elf64_Ehdr)];
    if (!image.Read(0, header, wide ? sizeof(Elf64_Ehdr) : sizeof(Elf32_Ehdr))) {
        return false;
    }
    const uint64_t tableOffset = wide ? decode.Get(header + 40, 8) : decode.Get(header + 32, 4);
    const uint64_t entrySize = decode.Get(header + (wide ? 58 : 46), 2);
    uint64_t count = decode.Get(header + (wide ? 60 : 48), 2);
    // Entries longer than the known header are accepted, since the table is stepped through by
    // entrySize. Refusing shorter ones also keeps the division below from dividing by zero.
    if (tableOffset == 0 || entrySize < (wide ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr))) {
        return false;
    }
    SectionHeader first;
    if (count == 0) {
        // More sections than the header's field holds: the count is the size
        // of section 0.
        if (!ReadSectionHeader(image, decode, wide, tableOffset, first)) {
            return false;
        }
        count = first.size;
    }
    // The division comes first so that count * entrySize cannot overflow in the check after it.
    if (count > image.Size() / entrySize || !image.Fits(tableOffset, count * entrySize)) {
        return false;
    }
    // Shared by all note sections of the image. A section too big for what is left is skipped, and
    // a smaller one after it may still be read: after 900 KiB, one of 200 KiB is passed over but
    // one of 28 bytes is not.
    size_t budget = kMaxNoteBytes;
    for (uint64_t i = 0; i < count; ++i) {
        SectionHeader section;
        if (!ReadSectionHeader(image, decode, wide, tableOffset + i * entrySize, section)) {
            return false;
        }
        if (section.type != SHT_NOTE || section.size == 0 || section.size > budget ||
            !image.Fits(section.offset, section.size)) {
            continue;
        }
        budget -= static_cast<size_t>(section.size);
        std::vector<unsigned char> notes(static_cast<size_t>(section.size));
        if (!image.Read(section.offset, notes.data(), notes.size())) {
            continue;
        }
        // Any alignment other than 8, including 0, is treated as 4.
        if (FindNote(notes, decode, section.alignment == 8 ? 8 : 4, version)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool ReadFileVersion(const std::string& path, uint64_t& version)
{
    // Module paths come from outside too: a FIFO in one's place must not
    // stall the reader in its open.
    const InputFile file = OpenInputFile(path.c_str());
    return file.error == 0 && SearchImage(FileReader(file.descriptor.Get(), file.size), version);
}

bool ReadFileVersionFromImage(std::string_view image, uint64_t& version)
{
    return SearchImage(MemoryReader(image), version);
}

}  // namespace Zel::platform
