// Text in UTF-8, UTF-16 and UTF-32: the value classes in which every call of
// the library passes text.
//
// The three classes share one shape and one set of operations; they differ in
// their code unit and in how Length and Bytes count:
//
//   UTF8String  id("part-17");             // Length 7, Bytes 7 (bytes)
//   UTF16String label(id);                 // Length 7, Bytes 14 (16-bit units)
//   UTF32String cps(label);                // Length 7, Bytes 28 (code points)
//
// A string owns its buffer and copies it deeply; an empty text allocates
// nothing, and appends grow the buffer geometrically. The buffer always holds
// Length() units followed by one zero unit; the units themselves may contain
// zeros (counted constructor, counted Append and Replace, Insert). Nothing
// checks that the units form well-formed text: conversions between the three
// classes decode and encode without validating (see UTFConverter.h).
//
// Positions and counts are in code units of the class. A position that is not
// found is reported as npos (all bits set). A string that has been moved from
// holds no buffer: it may only be destroyed or assigned to.
//
// Each object is exactly two pointers (its buffer and a debugger view of the
// current text); hosts and plug-ins construct and destroy strings across the
// library boundary, so this layout is part of the interface.
//
// Note on overloads: UTF8String(const char*, size_t) and the validating
// UTF8String(const char*, bool) both accept an int literal; pass a size_t
// count or a bool flag explicitly.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"

namespace Zel {

class UTF8String;
class UTF16String;
class UTF32String;

namespace internal {
struct StringAccess;
}

class ZEL_API UTF8String {
public:
    using Unit = char;
    static constexpr size_t npos = static_cast<size_t>(-1);

    UTF8String();
    UTF8String(const UTF8String& other);
    UTF8String(UTF8String&& other) noexcept;
    UTF8String(const char* text);
    UTF8String(const char* text, size_t count);
    UTF8String(const UTF16String& text);
    UTF8String(const UTF32String& text);
    // With check true, text that is not shaped like UTF-8 is taken as
    // multibyte text of the current global locale and converted.
    UTF8String(const char* text, bool check);
    ~UTF8String();

    UTF8String& operator=(const UTF8String& other);
    UTF8String& operator=(UTF8String&& other) noexcept;
    UTF8String& operator=(const char* text);

    // Byte comparisons, inline: ids are compared on every map lookup.
    bool operator==(const UTF8String& other) const
    {
        const size_t n = Length();
        return n == other.Length() && (n == 0 || std::memcmp(_buffer + 1, other._buffer + 1, n) == 0);
    }
    bool operator==(const char* text) const;
    bool operator!=(const UTF8String& other) const { return !(*this == other); }
    // Eight bytes at a time, in the caller: ids are short and a map lookup
    // makes a score of these, where the call into memcmp costs more than
    // the comparison.
    bool operator<(const UTF8String& other) const
    {
        const size_t mine = Length();
        const size_t theirs = other.Length();
        const size_t common = mine < theirs ? mine : theirs;
        if (common == 0) {
            return mine < theirs;  // a moved-from string has no buffer to point into
        }
        const unsigned char* a = reinterpret_cast<const unsigned char*>(_buffer + 1);
        const unsigned char* b = reinterpret_cast<const unsigned char*>(other._buffer + 1);
        size_t i = 0;
        for (; common - i >= 8; i += 8) {
            uint64_t x;
            uint64_t y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y) {
                if constexpr (std::endian::native == std::endian::little) {
                    x = __builtin_bswap64(x);
                    y = __builtin_bswap64(y);
                }
                return x < y;
            }
        }
        for (; i < common; ++i) {
            if (a[i] != b[i]) {
                return a[i] < b[i];
            }
        }
        return mine < theirs;
    }
    int Compare(const char* text) const;

    UTF8String operator+(const UTF8String& other) const;
    UTF8String operator+(const char* text) const;
    UTF8String& operator+=(const UTF8String& other);
    UTF8String& operator+=(const char* text);
    UTF8String& Append(const char* text);
    UTF8String& Append(const char* text, size_t count);

    IsValueSpecifiedEnum Find(const char* needle, size_t pos, size_t& found) const;
    IsValueSpecifiedEnum Find(char ch, size_t pos, size_t& found) const;
    IsValueSpecifiedEnum RFind(char ch, size_t& found) const;

    UTF8String& Insert(size_t pos, const UTF8String& other);
    UTF8String& Replace(size_t pos, size_t count, const UTF8String& other, size_t otherCount);
    UTF8String& Replace(size_t pos, size_t count, const UTF8String& other);
    UTF8String Substr(size_t pos, int32_t count) const;
    void LTrim(char ch);
    void RTrim(char ch);
    void Trim(char ch);
    void ToLower();
    void ToUpper();

    size_t Length() const { return _buffer == nullptr ? 0 : _buffer->length; }
    size_t Bytes() const { return Length() * sizeof(Unit); }
    bool IsEmpty() const { return Length() == 0; }
    const char* Value() const;

    // Export into a caller's buffer of `capacity` bytes. With a null buffer
    // the call only measures. The result is the size in bytes of the exported
    // text without its terminating zero unit; the buffer must hold that plus
    // one zero unit of the target encoding.
    size_t UTF8(char* buffer, size_t capacity) const;
    size_t UTF16(char16_t* buffer, size_t capacity) const;
    size_t UTF32(unsigned int* buffer, size_t capacity) const;

    // The text block: this header, then capacity + 1 units, the unit after
    // the text always zero. Defined here so that the size queries and the
    // comparisons of ids compile inline in the caller.
    struct Buffer {
        size_t length;    // units, terminator excluded
        size_t capacity;  // units the block holds, terminator excluded
    };

private:
    friend struct internal::StringAccess;

    void _create();
    void _set(const UTF16String& text);
    void _set(const UTF32String& text);
    void _updateDebugValue();

    Buffer* _buffer;
    const char* _debugValue;
};

class ZEL_API UTF16String {
public:
    using Unit = char16_t;
    static constexpr size_t npos = static_cast<size_t>(-1);

    UTF16String();
    UTF16String(const UTF16String& other);
    UTF16String(UTF16String&& other) noexcept;
    UTF16String(const char16_t* text);
    UTF16String(const char16_t* text, size_t count);
    UTF16String(const UTF8String& text);
    UTF16String(const UTF32String& text);
    ~UTF16String();

    UTF16String& operator=(const UTF16String& other);
    UTF16String& operator=(UTF16String&& other) noexcept;
    UTF16String& operator=(const char16_t* text);

    bool operator==(const UTF16String& other) const;
    bool operator==(const char16_t* text) const;
    bool operator!=(const UTF16String& other) const;
    bool operator<(const UTF16String& other) const;
    int Compare(const char16_t* text) const;

    UTF16String operator+(const UTF16String& other) const;
    UTF16String operator+(const char16_t* text) const;
    UTF16String& operator+=(const UTF16String& other);
    UTF16String& operator+=(const char16_t* text);
    UTF16String& Append(const char16_t* text);
    UTF16String& Append(const char16_t* text, size_t count);

    IsValueSpecifiedEnum Find(const char16_t* needle, size_t pos, size_t& found) const;
    IsValueSpecifiedEnum Find(char16_t ch, size_t pos, size_t& found) const;
    IsValueSpecifiedEnum RFind(char16_t ch, size_t& found) const;

    UTF16String& Insert(size_t pos, const UTF16String& other);
    UTF16String& Replace(size_t pos, size_t count, const UTF16String& other, size_t otherCount);
    UTF16String& Replace(size_t pos, size_t count, const UTF16String& other);
    UTF16String Substr(size_t pos, int32_t count) const;
    void LTrim(char16_t ch);
    void RTrim(char16_t ch);
    void Trim(char16_t ch);
    void ToLower();
    void ToUpper();

    size_t Length() const { return _buffer == nullptr ? 0 : _buffer->length; }
    size_t Bytes() const { return Length() * sizeof(Unit); }
    bool IsEmpty() const { return Length() == 0; }
    const char16_t* Value() const;

    size_t UTF8(char* buffer, size_t capacity) const;
    size_t UTF16(char16_t* buffer, size_t capacity) const;
    size_t UTF32(unsigned int* buffer, size_t capacity) const;

    // The text block: this header, then capacity + 1 units, the unit after
    // the text always zero. Defined here so that the size queries and the
    // comparisons of ids compile inline in the caller.
    struct Buffer {
        size_t length;    // units, terminator excluded
        size_t capacity;  // units the block holds, terminator excluded
    };

private:
    void _create();
    void _set(const UTF8String& text);
    void _set(const UTF32String& text);
    void _updateDebugValue();

    Buffer* _buffer;
    const char16_t* _debugValue;
};

class ZEL_API UTF32String {
public:
    using Unit = unsigned int;
    static constexpr size_t npos = static_cast<size_t>(-1);

    UTF32String();
    UTF32String(const UTF32String& other);
    UTF32String(UTF32String&& other) noexcept;
    UTF32String(const unsigned int* text);
    UTF32String(const unsigned int* text, size_t count);
    UTF32String(const UTF8String& text);
    UTF32String(const UTF16String& text);
    ~UTF32String();

    UTF32String& operator=(const UTF32String& other);
    UTF32String& operator=(UTF32String&& other) noexcept;
    UTF32String& operator=(const unsigned int* text);

    bool operator==(const UTF32String& other) const;
    bool operator==(const unsigned int* text) const;
    bool operator!=(const UTF32String& other) const;
    bool operator<(const UTF32String& other) const;
    int Compare(const unsigned int* text) const;

    UTF32String operator+(const UTF32String& other) const;
    UTF32String operator+(const unsigned int* text) const;
    UTF32String& operator+=(const UTF32String& other);
    UTF32String& operator+=(const unsigned int* text);
    UTF32String& Append(const unsigned int* text);
    UTF32String& Append(const unsigned int* text, size_t count);

    IsValueSpecifiedEnum Find(const unsigned int* needle, size_t pos, size_t& found) const;
    IsValueSpecifiedEnum Find(unsigned int ch, size_t pos, size_t& found) const;
    IsValueSpecifiedEnum RFind(unsigned int ch, size_t& found) const;

    UTF32String& Insert(size_t pos, const UTF32String& other);
    UTF32String& Replace(size_t pos, size_t count, const UTF32String& other, size_t otherCount);
    UTF32String& Replace(size_t pos, size_t count, const UTF32String& other);
    UTF32String Substr(size_t pos, int32_t count) const;
    void LTrim(unsigned int ch);
    void RTrim(unsigned int ch);
    void Trim(unsigned int ch);
    void ToLower();
    void ToUpper();

    size_t Length() const { return _buffer == nullptr ? 0 : _buffer->length; }
    size_t Bytes() const { return Length() * sizeof(Unit); }
    bool IsEmpty() const { return Length() == 0; }
    const unsigned int* Value() const;

    size_t UTF8(char* buffer, size_t capacity) const;
    size_t UTF16(char16_t* buffer, size_t capacity) const;
    size_t UTF32(unsigned int* buffer, size_t capacity) const;

    // The text block: this header, then capacity + 1 units, the unit after
    // the text always zero. Defined here so that the size queries and the
    // comparisons of ids compile inline in the caller.
    struct Buffer {
        size_t length;    // units, terminator excluded
        size_t capacity;  // units the block holds, terminator excluded
    };

private:
    void _create();
    void _set(const UTF8String& text);
    void _set(const UTF16String& text);
    void _updateDebugValue();

    Buffer* _buffer;
    const unsigned int* _debugValue;
};

}  // namespace Zel
