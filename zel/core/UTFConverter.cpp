// The six converters between UTF-8, UTF-16 and UTF-32.
//
// Each direction is one decoding loop written once as a template over its
// output sink: a counting sink measures, a storing sink writes. Measuring and
// writing therefore consume the input by exactly the same steps, and a
// measured size always equals the written size.
//
// The arithmetic is fixed and deliberately unvalidating (see UTFConverter.h);
// the ASCII fast paths only batch units that the scalar step would copy
// unchanged, so they never alter a result.
#include "zel/core/UTFConverter.h"

#include <cstdint>
#include <cstring>

namespace Zel {
namespace {

constexpr uint64_t kHighBitOfEachByte = 0x8080808080808080ull;
constexpr uint64_t kNonAsciiBitsOfEachUnit16 = 0xFF80FF80FF80FF80ull;

// Counts output units; the input is consumed as when storing.
template <class Out>
struct CountSink {
    size_t units = 0;
    void Put(Out) { ++units; }
    void PutAscii(const unsigned char*, size_t n) { units += n; }
    template <class In>
    void PutNarrowed(const In*, size_t n) { units += n; }
};

// Stores output units in turn.
template <class Out>
struct StoreSink {
    Out* out;
    size_t units = 0;
    void Put(Out u) { out[units++] = u; }
    void PutAscii(const unsigned char* s, size_t n)
    {
        Out* d = out + units;
        for (size_t k = 0; k < n; ++k) {
            d[k] = static_cast<Out>(s[k]);
        }
        units += n;
    }
    template <class In>
    void PutNarrowed(const In* s, size_t n)
    {
        Out* d = out + units;
        for (size_t k = 0; k < n; ++k) {
            d[k] = static_cast<Out>(s[k]);
        }
        units += n;
    }
};

uint64_t Load64(const void* p)
{
    uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The UTF-8 bytes of v once its byte count is known: a lead byte carrying the
// bits above the continuation bytes, then six bits per continuation byte.
template <class Sink>
void EncodeUTF8(uint32_t v, unsigned bytes, Sink& sink)
{
    static constexpr unsigned char kLead[7] = {0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    if (bytes == 1) {
        sink.Put(static_cast<char>(v));
        return;
    }
    const unsigned shift = 6 * (bytes - 1);
    sink.Put(static_cast<char>(kLead[bytes] | static_cast<unsigned char>(v >> shift)));
    for (unsigned s = shift; s != 0;) {
        s -= 6;
        sink.Put(static_cast<char>(0x80 | ((v >> s) & 0x3F)));
    }
}

unsigned UTF8Bytes(uint32_t v)
{
    if (v < 0x80) return 1;
    if (v < 0x800) return 2;
    if (v < 0x10000) return 3;
    if (v < 0x200000) return 4;
    if (v < 0x4000000) return 5;
    return 6;
}

// Values above 0xFFFF become a surrogate pair; each unit is cut to 16 bits,
// which is what makes out-of-range values wrap instead of failing.
template <class Sink>
void PutUTF16(uint32_t v, Sink& sink)
{
    if (v <= 0xFFFF) {
        sink.Put(static_cast<char16_t>(v));
        return;
    }
    sink.Put(static_cast<char16_t>(((v - 0x10000) >> 10) + 0xD800));
    sink.Put(static_cast<char16_t>((v & 0x3FF) + 0xDC00));
}

template <class Sink>
void DecodeUTF8ToUTF32(const unsigned char* s, size_t n, Sink& sink)
{
    size_t i = 0;
    while (i < n) {
        const uint32_t b = s[i];
        if (b < 0x80) {
            sink.Put(b);
            ++i;
            continue;
        }
        size_t len;
        uint32_t v;
        if (b < 0xE0) {
            len = 2;
            v = b & 0x1F;
        } else if (b < 0xF0) {
            len = 3;
            v = b & 0x0F;
        } else if (b < 0xF8) {
            len = 4;
            v = b & 0x07;
        } else {
            len = b < 0xFC ? 5 : 6;
            v = b & 0x03;
        }
        if (len > n - i) {
            return;
        }
        for (size_t k = 1; k < len; ++k) {
            v = (v << 6) | (s[i + k] & 0x3Fu);
        }
        sink.Put(v);
        i += len;
    }
}

template <class Sink>
void DecodeUTF8ToUTF16(const unsigned char* s, size_t n, Sink& sink)
{
    // Subtracting these removes the length marks of the lead byte and the
    // 0x80 of each continuation byte in one step (v = v * 64 + c form).
    static constexpr uint32_t kOffset[5] = {0, 0, 0x3080u, 0xE2080u, 0x3C82080u};
    size_t i = 0;
    while (i < n) {
        if (n - i >= 8 && (Load64(s + i) & kHighBitOfEachByte) == 0) {
            sink.PutAscii(s + i, 8);
            i += 8;
            continue;
        }
        const uint32_t b = s[i];
        if (b < 0x80) {
            sink.Put(static_cast<char16_t>(b));
            ++i;
            continue;
        }
        const size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        if (len > n - i) {
            return;
        }
        uint32_t v = b;
        for (size_t k = 1; k < len; ++k) {
            v = v * 64 + s[i + k];
        }
        PutUTF16(v - kOffset[len], sink);
        i += len;
    }
}

// Reads one value from UTF-16: a high surrogate takes the next unit whatever
// it is. Returns false when a high surrogate is the last unit.
bool ReadUTF16(const char16_t* s, size_t n, size_t& i, uint32_t& v)
{
    const uint32_t u = s[i];
    if (u >= 0xD800 && u <= 0xDBFF) {
        if (i + 1 >= n) {
            return false;
        }
        const uint32_t w = s[i + 1];
        v = ((u - 0xD800) << 10) + (w - 0xDC00) + 0x10000;
        i += 2;
        return true;
    }
    v = u;
    ++i;
    return true;
}

template <class Sink>
void DecodeUTF16ToUTF8(const char16_t* s, size_t n, Sink& sink)
{
    size_t i = 0;
    while (i < n) {
        if (n - i >= 8 && ((Load64(s + i) | Load64(s + i + 4)) & kNonAsciiBitsOfEachUnit16) == 0) {
            sink.PutNarrowed(s + i, 8);
            i += 8;
            continue;
        }
        if (s[i] < 0x80) {
            sink.Put(static_cast<char>(s[i]));
            ++i;
            continue;
        }
        uint32_t v;
        if (!ReadUTF16(s, n, i, v)) {
            return;
        }
        EncodeUTF8(v, v < 0x800 ? 2 : v < 0x10000 ? 3 : 4, sink);
    }
}

template <class Sink>
void DecodeUTF16ToUTF32(const char16_t* s, size_t n, Sink& sink)
{
    size_t i = 0;
    while (i < n) {
        uint32_t v;
        if (!ReadUTF16(s, n, i, v)) {
            return;
        }
        sink.Put(v);
    }
}

template <class Sink>
void EncodeUTF32ToUTF16(const unsigned int* s, size_t n, Sink& sink)
{
    for (size_t i = 0; i < n; ++i) {
        PutUTF16(s[i], sink);
    }
}

// Runs a decoder whose output the caller's capacity may not hold. When the
// capacity holds the worst case (plus terminator) the decoder writes at once;
// otherwise it measures first and, when the result and terminator do not fit,
// returns 0 with nothing written, so that a short buffer never looks like a
// successful (silently cut) conversion.
template <class Out, class In, class Decode>
size_t Convert(const In* source, size_t units, Out* output, size_t capacity, size_t worstUnitsPerInput,
               Decode decode)
{
    if (source == nullptr) {
        units = 0;
    }
    if (output == nullptr) {
        CountSink<Out> counter;
        decode(source, units, counter);
        return counter.units * sizeof(Out);
    }
    const size_t capacityUnits = capacity / sizeof(Out);
    if (capacityUnits == 0) {
        return 0;
    }
    if ((capacityUnits - 1) / worstUnitsPerInput < units) {
        CountSink<Out> counter;
        decode(source, units, counter);
        if (counter.units > capacityUnits - 1) {
            return 0;
        }
    }
    StoreSink<Out> store{output};
    decode(source, units, store);
    output[store.units] = Out(0);
    return store.units * sizeof(Out);
}

}  // namespace

size_t ConvertUTF8ToUTF32(const char* source, size_t sourceBytes, unsigned int* output, size_t capacity)
{
    return Convert(reinterpret_cast<const unsigned char*>(source), sourceBytes, output, capacity, 1,
                   [](const unsigned char* s, size_t n, auto& sink) { DecodeUTF8ToUTF32(s, n, sink); });
}

size_t ConvertUTF8ToUTF16(const char* source, size_t sourceBytes, char16_t* output, size_t capacity)
{
    // At most one unit per input byte: a four-byte sequence gives two units.
    return Convert(reinterpret_cast<const unsigned char*>(source), sourceBytes, output, capacity, 1,
                   [](const unsigned char* s, size_t n, auto& sink) { DecodeUTF8ToUTF16(s, n, sink); });
}

size_t ConvertUTF16ToUTF8(const char16_t* source, size_t sourceBytes, char* output, size_t capacity)
{
    // A unit on its own gives at most three bytes; a pair gives four.
    return Convert(source, sourceBytes / 2, output, capacity, 3,
                   [](const char16_t* s, size_t n, auto& sink) { DecodeUTF16ToUTF8(s, n, sink); });
}

size_t ConvertUTF16ToUTF32(const char16_t* source, size_t sourceBytes, unsigned int* output, size_t capacity)
{
    return Convert(source, sourceBytes / 2, output, capacity, 1,
                   [](const char16_t* s, size_t n, auto& sink) { DecodeUTF16ToUTF32(s, n, sink); });
}

size_t ConvertUTF32ToUTF16(const unsigned int* source, size_t sourceBytes, char16_t* output, size_t capacity)
{
    return Convert(source, sourceBytes / 4, output, capacity, 2,
                   [](const unsigned int* s, size_t n, auto& sink) { EncodeUTF32ToUTF16(s, n, sink); });
}

size_t ConvertUTF32ToUTF8(const unsigned int* source, size_t sourceBytes, char* output, size_t capacity)
{
    const size_t n = source == nullptr ? 0 : sourceBytes / 4;
    size_t stored = 0;
    if (output == nullptr) {
        for (size_t i = 0; i < n && source[i] != 0; ++i) {
            stored += UTF8Bytes(source[i]);
        }
        return stored;
    }
    if (capacity == 0) {
        return 0;
    }
    // A code point goes in only together with room for the terminator; one
    // that does not fit is skipped and a later, shorter one may still fit.
    StoreSink<char> store{output};
    for (size_t i = 0; i < n && source[i] != 0; ++i) {
        const unsigned bytes = UTF8Bytes(source[i]);
        if (bytes < capacity - store.units) {
            EncodeUTF8(source[i], bytes, store);
        }
    }
    output[store.units] = '\0';
    return store.units;
}

}  // namespace Zel
