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

#include "zel/core/internal/UTFBounds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Zel {
namespace {

// The ASCII fast paths move 16 units per step: checked and widened or
// narrowed with SSE2 where the target has it, unit by unit otherwise.
constexpr size_t kAsciiBlock = 16;

bool IsAsciiBlock(const unsigned char* s)
{
#if defined(__SSE2__)
    return _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s))) == 0;
#else
    uint64_t a;
    uint64_t b;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + 8, 8);
    return ((a | b) & 0x8080808080808080ull) == 0;
#endif
}

bool IsAsciiBlock(const char16_t* s)
{
#if defined(__SSE2__)
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
    const __m128i high = _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(static_cast<short>(0xFF80)));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(high, _mm_setzero_si128())) == 0xFFFF;
#else
    uint64_t w[4];
    std::memcpy(w, s, sizeof w);
    return ((w[0] | w[1] | w[2] | w[3]) & 0xFF80FF80FF80FF80ull) == 0;
#endif
}

// Copies a run of ASCII units starting at s[i] (which is ASCII). Short runs,
// as in mixed text, go unit by unit; a run that has gone on for a block's
// length switches to whole blocks.
template <class In, class Sink>
void PutAsciiRun(const In* s, size_t n, size_t& i, Sink& sink)
{
    using Out = decltype(sink.Value());
    size_t run = 0;
    do {
        sink.Put(static_cast<Out>(s[i]));
        ++i;
        ++run;
    } while (i < n && s[i] < 0x80 && run < kAsciiBlock);
    if (run < kAsciiBlock) {
        return;
    }
    while (n - i >= kAsciiBlock && IsAsciiBlock(s + i)) {
        sink.PutAsciiBlock(s + i);
        i += kAsciiBlock;
    }
}

// Counts output units; the input is consumed as when storing.
template <class Out>
struct CountSink {
    size_t units = 0;
    static Out Value();
    void Put(Out) { ++units; }
    template <class In>
    void PutAsciiBlock(const In*) { units += kAsciiBlock; }
};

// Stores output units in turn.
template <class Out>
struct StoreSink {
    // A bumped pointer rather than base + count: stores through char* may
    // alias anything, and a count kept in memory would be reloaded and
    // stored again after every byte.
    Out* out;
    Out* cur = out;
    static Out Value();
    size_t Units() const { return static_cast<size_t>(cur - out); }
    void Put(Out u) { *cur++ = u; }
    template <class In>
    void PutAsciiBlock(const In* s)
    {
        Out* d = cur;
#if defined(__SSE2__)
        if constexpr (sizeof(In) == 1 && sizeof(Out) == 2) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(v, _mm_setzero_si128()));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_unpackhi_epi8(v, _mm_setzero_si128()));
            cur += kAsciiBlock;
            return;
        } else if constexpr (sizeof(In) == 2 && sizeof(Out) == 1) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(a, b));
            cur += kAsciiBlock;
            return;
        }
#endif
        for (size_t k = 0; k < kAsciiBlock; ++k) {
            d[k] = static_cast<Out>(s[k]);
        }
        cur += kAsciiBlock;
    }
};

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
    constexpr uint32_t kOffset2 = 0x3080u;
    constexpr uint32_t kOffset3 = 0xE2080u;
    constexpr uint32_t kOffset4 = 0x3C82080u;
    size_t i = 0;
    while (i < n) {
        const uint32_t b = s[i];
        if (b < 0x80) {
            PutAsciiRun(s, n, i, sink);
            continue;
        }
        // The length comes from the high four bits only: F0 to FF start four
        // bytes, E0 to EF three, everything else from 0x80 two.
        if (b < 0xE0) {
            if (n - i < 2) {
                return;
            }
            PutUTF16(b * 64 + s[i + 1] - kOffset2, sink);
            i += 2;
        } else if (b < 0xF0) {
            if (n - i < 3) {
                return;
            }
            PutUTF16((b * 64 + s[i + 1]) * 64 + s[i + 2] - kOffset3, sink);
            i += 3;
        } else {
            if (n - i < 4) {
                return;
            }
            PutUTF16(((b * 64 + s[i + 1]) * 64 + s[i + 2]) * 64 + s[i + 3] - kOffset4, sink);
            i += 4;
        }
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
void DecodeUTF16ToUTF8(const char16_t* s, size_t n, Sink& result)
{
    // A local copy of the sink lives in registers; byte stores through the
    // caller's sink could alias its own pointer and force a reload per byte.
    Sink sink = result;
    size_t i = 0;
    size_t asciiRun = 0;
    while (i < n) {
        const uint32_t u = s[i];
        if (u < 0x80) {
            // Mixed text has short ASCII runs, taken unit by unit; a run
            // that has lasted a block's length switches to whole blocks.
            sink.Put(static_cast<char>(u));
            ++i;
            if (++asciiRun >= kAsciiBlock) {
                while (n - i >= kAsciiBlock && IsAsciiBlock(s + i)) {
                    sink.PutAsciiBlock(s + i);
                    i += kAsciiBlock;
                }
                asciiRun = 0;
            }
            continue;
        }
        asciiRun = 0;
        if (u < 0x800) {
            sink.Put(static_cast<char>(0xC0 | (u >> 6)));
            sink.Put(static_cast<char>(0x80 | (u & 0x3F)));
            ++i;
            continue;
        }
        if (u < 0xD800 || u > 0xDBFF) {
            sink.Put(static_cast<char>(0xE0 | (u >> 12)));
            sink.Put(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            sink.Put(static_cast<char>(0x80 | (u & 0x3F)));
            ++i;
            continue;
        }
        uint32_t v;
        if (!ReadUTF16(s, n, i, v)) {
            break;
        }
        // A high surrogate with any next unit gives 0x2400 to 0x111FFF.
        EncodeUTF8(v, v < 0x800 ? 2 : v < 0x10000 ? 3 : 4, sink);
    }
    result = sink;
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
// capacity holds an upper bound of the result (plus terminator) the decoder
// writes at once; otherwise it measures first and, when the result and
// terminator do not fit, returns 0 with nothing written, so that a short
// buffer never looks like a successful (silently cut) conversion.
template <size_t worstPerUnit, class Out, class In, class Bound, class Decode>
size_t Convert(const In* source, size_t units, Out* output, size_t capacity, Bound bound, Decode decode)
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
    const bool worstFits = units <= (capacityUnits - 1) / worstPerUnit;
    if (!worstFits && bound(source, units) > capacityUnits - 1) {
        CountSink<Out> counter;
        decode(source, units, counter);
        if (counter.units > capacityUnits - 1) {
            return 0;
        }
    }
    StoreSink<Out> store{output};
    decode(source, units, store);
    output[store.Units()] = Out(0);
    return store.Units() * sizeof(Out);
}

// No bound tighter than the worst case.
constexpr auto kWorstCase = [](const auto*, size_t) { return SIZE_MAX; };

}  // namespace

namespace internal {

size_t UTF8BoundOfUTF16(const char16_t* s, size_t n)
{
    if (s == nullptr) {
        return 0;
    }
    size_t bytes = 0;
    size_t i = 0;
#if defined(__SSE2__)
    // Eight units at a time: each lane counts -1 for a unit below 0x80 and
    // -1 for one below 0x800, so 3 - (its two marks) is its bound. Lanes are
    // folded into the total before they could overflow.
    const __m128i zero = _mm_setzero_si128();
    const __m128i above7F = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i above7FF = _mm_set1_epi16(static_cast<short>(0xF800));
    while (n - i >= 8) {
        const size_t blocks = std::min<size_t>((n - i) / 8, 16383);
        __m128i marks = zero;
        for (size_t k = 0; k < blocks; ++k, i += 8) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            marks = _mm_add_epi16(marks, _mm_cmpeq_epi16(_mm_and_si128(x, above7F), zero));
            marks = _mm_add_epi16(marks, _mm_cmpeq_epi16(_mm_and_si128(x, above7FF), zero));
        }
        // Each lane holds minus its count (at most 2 * 16383): widen and sum.
        const __m128i counts = _mm_sub_epi16(zero, marks);
        const __m128i wide = _mm_add_epi32(_mm_unpacklo_epi16(counts, zero), _mm_unpackhi_epi16(counts, zero));
        alignas(16) uint32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), wide);
        bytes += 3 * 8 * blocks - (size_t{lanes[0]} + lanes[1] + lanes[2] + lanes[3]);
    }
#endif
    for (; i < n; ++i) {
        bytes += 1 + (s[i] >= 0x80) + (s[i] >= 0x800);
    }
    return bytes;
}

size_t ConvertUTF16ToUTF8WithinBound(const char16_t* source, size_t units, char* output)
{
    StoreSink<char> store{output};
    DecodeUTF16ToUTF8(source, units, store);
    output[store.Units()] = '\0';
    return store.Units();
}

}  // namespace internal

size_t ConvertUTF8ToUTF32(const char* source, size_t sourceBytes, unsigned int* output, size_t capacity)
{
    return Convert<1>(reinterpret_cast<const unsigned char*>(source), sourceBytes, output, capacity, kWorstCase,
                   [](const unsigned char* s, size_t n, auto& sink) { DecodeUTF8ToUTF32(s, n, sink); });
}

size_t ConvertUTF8ToUTF16(const char* source, size_t sourceBytes, char16_t* output, size_t capacity)
{
    // At most one unit per input byte: a four-byte sequence gives two units.
    return Convert<1>(reinterpret_cast<const unsigned char*>(source), sourceBytes, output, capacity, kWorstCase,
                   [](const unsigned char* s, size_t n, auto& sink) { DecodeUTF8ToUTF16(s, n, sink); });
}

size_t ConvertUTF16ToUTF8(const char16_t* source, size_t sourceBytes, char* output, size_t capacity)
{
    // A unit on its own gives at most three bytes; a pair gives four. The
    // per-unit bound is one cheap pass, so a caller that sized its buffer by
    // it (as the string classes do) is written in one decoding pass.
    return Convert<3>(source, sourceBytes / 2, output, capacity, internal::UTF8BoundOfUTF16,
                   [](const char16_t* s, size_t n, auto& sink) { DecodeUTF16ToUTF8(s, n, sink); });
}

size_t ConvertUTF16ToUTF32(const char16_t* source, size_t sourceBytes, unsigned int* output, size_t capacity)
{
    return Convert<1>(source, sourceBytes / 2, output, capacity, kWorstCase,
                   [](const char16_t* s, size_t n, auto& sink) { DecodeUTF16ToUTF32(s, n, sink); });
}

size_t ConvertUTF32ToUTF16(const unsigned int* source, size_t sourceBytes, char16_t* output, size_t capacity)
{
    return Convert<2>(source, sourceBytes / 4, output, capacity, kWorstCase,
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
        if (bytes < capacity - store.Units()) {
            EncodeUTF8(source[i], bytes, store);
        }
    }
    output[store.Units()] = '\0';
    return store.Units();
}

}  // namespace Zel
