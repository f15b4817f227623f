// The six UTF converters: their fixed arithmetic on well- and ill-formed
// input, cut-off sequences, measuring against writing, and the capacity rule.
#include "zel/core/UTFConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Zel::ConvertUTF16ToUTF32;
using Zel::ConvertUTF16ToUTF8;
using Zel::ConvertUTF32ToUTF16;
using Zel::ConvertUTF32ToUTF8;
using Zel::ConvertUTF8ToUTF16;
using Zel::ConvertUTF8ToUTF32;

using Bytes = std::vector<unsigned char>;
using Units16 = std::vector<char16_t>;
using Units32 = std::vector<unsigned int>;

// Measures, then converts into a buffer of exactly the measured size plus the
// terminator, checking that both agree and that the terminator is stored.
template <class Out, class In, class Fn>
std::vector<Out> Convert(Fn convert, const std::vector<In>& in)
{
    using Src = std::conditional_t<sizeof(In) == 1, char, In>;
    // The test vectors use unsigned char so that values such as 0xC3 fit in braces without
    // narrowing, while the converters take char for UTF-8. Wider units pass through with their
    // type unchanged.
    const auto* src = reinterpret_cast<const Src*>(in.data());
    // A null target with capacity 0 asks for the size alone. The answer is in bytes and leaves out
    // the terminator.
    const size_t measured = convert(src, in.size() * sizeof(In), nullptr, 0);
    // Checks here are EXPECT and not ASSERT, because a fatal assertion needs a function that
    // returns void.
    EXPECT_EQ(measured % sizeof(Out), 0u);
    // The filler is nonzero so that a terminator the converter failed to write cannot pass for
    // one. Empty input still gets one element, for the terminator.
    std::vector<Out> out(measured / sizeof(Out) + 1, Out(0x5A));
    using Dst = std::conditional_t<sizeof(Out) == 1, char, Out>;
    const size_t written = convert(src, in.size() * sizeof(In), reinterpret_cast<Dst*>(out.data()),
                                   out.size() * sizeof(Out));
    EXPECT_EQ(written, measured);
    EXPECT_EQ(out.back(), Out(0)) << "terminator";
    // Removes the terminator so that callers compare the converted units alone.
    out.pop_back();
    return out;
}

TEST(UTFConverter, UTF8ToUTF16Arithmetic)
{
    struct Case {
        const char* what;
        Bytes in;
        Units16 out;
    };
    // The pair follows from 0x1F600 - 0x10000 = 0xF600: the upper bits give 0xD800 + 0x3D =
    // 0xD83D, the lower ten give 0xDC00 + 0x200 = 0xDE00. The same sums explain the odd rows:
    // 0x200000 leaves 0x1F0000, whose upper part 0x7C0 gives 0xDFC0, outside the high surrogates.
    const Case cases[] = {
        {"ascii", {'a', 'b', 'c'}, {'a', 'b', 'c'}},
        {"two bytes", {0xC3, 0xA9}, {0xE9}},
        {"three bytes", {0xE2, 0x82, 0xAC}, {0x20AC}},
        {"four bytes give a pair", {0xF0, 0x9F, 0x98, 0x80}, {0xD83D, 0xDE00}},
        {"lone lead at the end is dropped", {'a', 0xC3}, {'a'}},
        {"cut three-byte sequence", {'a', 0xE2, 0x82}, {'a'}},
        {"overlong zero", {0xC0, 0x80}, {0x0000}},
        {"encoded surrogate", {0xED, 0xA0, 0x80}, {0xD800}},
        // A continuation byte in lead position starts a two-byte sequence
        // whose value wraps below zero and comes out as a cut pair.
        {"stray continuation", {0x80, 0x41}, {0xD7BB, 0xDFC1}},
        // F8 to FF count as four bytes here: F8 80 80 80 gives 0x200000.
        {"lead F8 counts as four bytes", {0xF8, 0x80, 0x80, 0x80}, {0xDFC0, 0xDC00}},
        {"ill-formed after an ascii word", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0x80, 0x41},
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0xD7BB, 0xDFC1}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Convert<char16_t>(ConvertUTF8ToUTF16, c.in), c.out) << c.what;
    }
}

TEST(UTFConverter, UTF8ToUTF32Arithmetic)
{
    struct Case {
        const char* what;
        Bytes in;
        Units32 out;
    };
    // Ill-formed input is pinned as strictly as good input. C3 29 gives 3 * 64 + 0x29 = 0xE9, the
    // same as C3 A9, since the marker bits of the second byte are dropped. The stray 80 41 gives 1
    // here, unlike the UTF-16 converter's wrapped pair, so the two must not be assumed to agree on
    // such input.
    const Case cases[] = {
        {"ascii", {'a', 'b'}, {'a', 'b'}},
        {"four bytes", {0xF0, 0x9F, 0x98, 0x80}, {0x1F600}},
        {"lone lead at the end is dropped", {0xC3}, {}},
        {"stray continuation keeps five bits", {0x80, 0x41}, {0x01}},
        {"continuation bits are not checked", {0xC3, 0x29}, {0xE9}},
        {"five bytes", {0xF8, 0x88, 0x80, 0x80, 0x80}, {0x200000}},
        {"six bytes", {0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}, {0x7FFFFFFF}},
        {"lead FF", {0xFF, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}, {0xFFFFFFFF}},
        {"cut six-byte sequence", {'x', 0xFC, 0x80, 0x80}, {'x'}},
        {"zero byte is a unit", {'a', 0x00, 'b'}, {'a', 0, 'b'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Convert<unsigned int>(ConvertUTF8ToUTF32, c.in), c.out) << c.what;
    }
}

TEST(UTFConverter, UTF16Decoding)
{
    struct Case {
        const char* what;
        Units16 in;
        Bytes utf8;
        Units32 utf32;
    };
    // A high surrogate is combined with whatever follows: D800 0041 gives 0x10000 + 0x41 - 0xDC00
    // = 0x2441. With nothing after it, it is dropped. A low surrogate on its own passes through as
    // a plain value and becomes three UTF-8 bytes.
    const Case cases[] = {
        {"ascii", {'a', 'b'}, {'a', 'b'}, {'a', 'b'}},
        {"two bytes", {0x7FF}, {0xDF, 0xBF}, {0x7FF}},
        {"pair", {0xD83D, 0xDE00}, {0xF0, 0x9F, 0x98, 0x80}, {0x1F600}},
        {"high surrogate takes any next unit", {0xD800, 0x0041}, {0xE2, 0x91, 0x81}, {0x2441}},
        {"lone low surrogate", {0xDC00}, {0xED, 0xB0, 0x80}, {0xDC00}},
        {"high surrogate last is dropped", {'a', 0xD83D}, {'a'}, {'a'}},
        {"zero unit", {'a', 0, 'b'}, {'a', 0, 'b'}, {'a', 0, 'b'}},
        {"empty", {}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Convert<unsigned char>(ConvertUTF16ToUTF8, c.in), c.utf8) << c.what;
        EXPECT_EQ(Convert<unsigned int>(ConvertUTF16ToUTF32, c.in), c.utf32) << c.what;
    }
}

TEST(UTFConverter, UTF32Encoding)
{
    struct Case {
        const char* what;
        Units32 in;
        Bytes utf8;
        Units16 utf16;
    };
    // Values too large for a pair are cut to 16 bits per unit. For 0x110000 the upper part is
    // 0x400, and 0xD800 + 0x400 = 0xDC00, so both units come out as 0xDC00. 0x7FFFFFFF and
    // 0xFFFFFFFF collapse into the same pair, so UTF-16 output cannot tell them apart.
    const Case cases[] = {
        {"pair", {0x1F600}, {0xF0, 0x9F, 0x98, 0x80}, {0xD83D, 0xDE00}},
        {"six bytes", {0x7FFFFFFF}, {0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}, {0xD7BF, 0xDFFF}},
        {"five bytes", {0x200000}, {0xF8, 0x88, 0x80, 0x80, 0x80}, {0xDFC0, 0xDC00}},
        {"beyond 0x10FFFF", {0x110000}, {0xF4, 0x90, 0x80, 0x80}, {0xDC00, 0xDC00}},
        {"all bits", {0xFFFFFFFF}, {0xFF, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF}, {0xD7BF, 0xDFFF}},
        // UTF-8 output stops at a zero; UTF-16 output converts it and goes on.
        {"zero in the middle", {'a', 0, 'b'}, {'a'}, {'a', 0, 'b'}},
        {"empty", {}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Convert<unsigned char>(ConvertUTF32ToUTF8, c.in), c.utf8) << c.what;
        EXPECT_EQ(Convert<char16_t>(ConvertUTF32ToUTF16, c.in), c.utf16) << c.what;
    }
}

TEST(UTFConverter, RoundTrips)
{
    const Bytes emoji = {0xF0, 0x9F, 0x98, 0x80};
    EXPECT_EQ(Convert<unsigned char>(ConvertUTF16ToUTF8, Convert<char16_t>(ConvertUTF8ToUTF16, emoji)), emoji);
    EXPECT_EQ(Convert<unsigned char>(ConvertUTF32ToUTF8, Convert<unsigned int>(ConvertUTF8ToUTF32, emoji)), emoji);
    // The six-byte form is taken through UTF-32 alone, because a surrogate pair has too few bits
    // to carry 0x7FFFFFFF back.
    const Bytes six = {0xFD, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF};
    EXPECT_EQ(Convert<unsigned int>(ConvertUTF8ToUTF32, six), Units32{0x7FFFFFFF});
    EXPECT_EQ(Convert<unsigned char>(ConvertUTF32ToUTF8, Units32{0x7FFFFFFF}), six);
}

TEST(UTFConverter, SizesAreInBytesAndRemaindersIgnored)
{
    const char16_t units[] = {'a', 'b'};
    char out[8];
    // Three bytes hold one whole 16-bit unit and a spare byte, so just 'a' is converted.
    EXPECT_EQ(ConvertUTF16ToUTF8(units, 3, out, sizeof out), 1u);
    EXPECT_STREQ(out, "a");
    const unsigned int cps[] = {'a', 'b'};
    char16_t out16[8];
    // Seven bytes hold one whole 32-bit value. The result 2 is the size of one UTF-16 unit in
    // bytes, not a count of units.
    EXPECT_EQ(ConvertUTF32ToUTF16(cps, 7, out16, sizeof out16), 2u);
    EXPECT_EQ(out16[0], u'a');
    EXPECT_EQ(out16[1], 0);
    // Three ASCII characters become three units of two bytes each; the four-byte character on the
    // next line becomes one pair, also four bytes.
    EXPECT_EQ(ConvertUTF8ToUTF16("abc", 3, nullptr, 0), 6u);
    EXPECT_EQ(ConvertUTF8ToUTF16("\xF0\x9F\x98\x80", 4, nullptr, 0), 4u);
}

// Long well-formed texts cross-checked through UTF-32, whose converters have
// no fast path: a multi-byte character at every offset around the 8-unit
// words of the ASCII fast paths.
TEST(UTFConverter, FastPathsAgreeWithScalarDecoding)
{
    const std::string pieces[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    for (const std::string& piece : pieces) {
        // Offsets 0 to 23 move the character through three whole words of eight, so it starts once
        // at each position within a word.
        for (size_t offset = 0; offset < 24; ++offset) {
            std::string text(offset, 'x');
            text += piece;
            // Nineteen trailing characters make two more words and three left over, so text after
            // the character also covers both whole words and a remainder.
            text += std::string(19, 'y');
            const Bytes in(text.begin(), text.end());
            const Units16 direct = Convert<char16_t>(ConvertUTF8ToUTF16, in);
            const Units16 viaUTF32 = Convert<char16_t>(ConvertUTF32ToUTF16, Convert<unsigned int>(ConvertUTF8ToUTF32, in));
            // Fatal on the first mismatch, with the offset in the message; the later checks build
            // on direct being right.
            ASSERT_EQ(direct, viaUTF32) << offset;
            const Bytes back = Convert<unsigned char>(ConvertUTF16ToUTF8, direct);
            const Bytes backViaUTF32 =
                Convert<unsigned char>(ConvertUTF32ToUTF8, Convert<unsigned int>(ConvertUTF16ToUTF32, direct));
            ASSERT_EQ(back, in) << offset;
            ASSERT_EQ(backViaUTF32, in) << offset;
        }
    }
}

TEST(UTFConverter, UTF32ToUTF8SkipsWhatDoesNotFit)
{
    const unsigned int text[] = {'a', 0xE9, 'b'};
    char out[3] = {'#', '#', '#'};
    // 'a' takes one byte. 0xE9 needs two more plus the terminator, four in all, so it is skipped,
    // and 'b' then fits. The output can therefore lack characters from the middle, not just from
    // the end.
    EXPECT_EQ(ConvertUTF32ToUTF8(text, sizeof text, out, 3), 2u);
    // The explicit length 3 keeps the terminator in the comparison; without it the literal would
    // end at the zero.
    EXPECT_EQ(std::string(out, 3), std::string("ab\0", 3));

    // With a single byte there is room for the terminator and nothing else, so even 'a' is left
    // out.
    char one = '#';
    EXPECT_EQ(ConvertUTF32ToUTF8(text, sizeof text, &one, 1), 0u);
    EXPECT_EQ(one, '\0') << "the terminator always fits in one byte";
}

TEST(UTFConverter, EmptyInputWritesOnlyTheTerminator)
{
    char out8[2] = {'#', '#'};
    EXPECT_EQ(ConvertUTF8ToUTF32("", 0, nullptr, 0), 0u);
    EXPECT_EQ(ConvertUTF16ToUTF8(u"", 0, out8, sizeof out8), 0u);
    EXPECT_EQ(out8[0], '\0');
    // The second element keeps its filler, which shows that one terminator was written and not the
    // whole buffer cleared.
    EXPECT_EQ(out8[1], '#');
    unsigned int out32[2] = {7, 7};
    EXPECT_EQ(ConvertUTF8ToUTF32("", 0, out32, sizeof out32), 0u);
    // The terminator is one full output unit, here a whole unsigned int.
    EXPECT_EQ(out32[0], 0u);
    EXPECT_EQ(out32[1], 7u);
}

// Every capacity from 0 to beyond the need: nothing is written past the
// capacity; a capacity that holds the result and its terminator gets exactly
// the measured result; a smaller one gets 0 and an untouched buffer (except
// UTF-32 to UTF-8, which stores what fits).
template <class Out, class In, class Fn>
void CheckEveryCapacity(Fn convert, const std::vector<In>& in, bool skipsWhatDoesNotFit)
{
    using Src = std::conditional_t<sizeof(In) == 1, char, In>;
    using Dst = std::conditional_t<sizeof(Out) == 1, char, Out>;
    const auto* src = reinterpret_cast<const Src*>(in.data());
    const size_t sourceBytes = in.size() * sizeof(In);
    const size_t measured = convert(src, sourceBytes, nullptr, 0);
    // The reference result comes from a buffer of exactly the right size, which Convert checks on
    // the way.
    const std::vector<Out> expected = Convert<Out>(convert, in);
    constexpr unsigned char kGuard = 0xA5;
    // Steps by single bytes, so capacities that are no multiple of sizeof(Out) are tried too. For
    // 34 measured bytes of UTF-16, 35 is still too small and 36 is the first that fits.
    for (size_t capacity = 0; capacity <= measured + sizeof(Out) + 8; ++capacity) {
        // A fresh buffer for each capacity, with at least sixteen guard bytes beyond it, so that
        // an overrun lands in memory the test owns and can inspect.
        std::vector<unsigned char> raw(capacity + 16 + sizeof(Out), kGuard);
        Dst* out = reinterpret_cast<Dst*>(raw.data());
        const size_t result = convert(src, sourceBytes, out, capacity);
        for (size_t k = capacity; k < raw.size(); ++k) {
            ASSERT_EQ(raw[k], kGuard) << "write past capacity " << capacity;
        }
        if (capacity >= measured + sizeof(Out)) {
            ASSERT_EQ(result, measured) << capacity;
            ASSERT_EQ(std::memcmp(raw.data(), expected.data(), measured), 0) << capacity;
            Out terminator;
            // Copied out bytewise because raw is a byte buffer; reading it as Out directly would
            // break the aliasing rules for wider units.
            std::memcpy(&terminator, raw.data() + measured, sizeof(Out));
            ASSERT_EQ(terminator, Out(0)) << capacity;
        } else if (skipsWhatDoesNotFit) {
            // Capacity 0 has no room even for a terminator, so there is nothing to check beyond
            // the guard bytes.
            if (capacity != 0) {
                ASSERT_LT(result, capacity);
                // The result counts bytes and Out is one byte wide in this mode, so it is also the
                // index of the terminator.
                ASSERT_EQ(raw[result], 0) << capacity;
            }
        } else {
            // For non-empty text, 0 tells the caller that the buffer was too small, and the loop
            // below confirms that no partial text was left behind.
            ASSERT_EQ(result, 0u) << capacity;
            for (size_t k = 0; k < capacity; ++k) {
                ASSERT_EQ(raw[k], kGuard) << "short buffer was written, capacity " << capacity;
            }
        }
    }
}

TEST(UTFConverter, NoWriteBeyondCapacity)
{
    // The literal is split after \xAC because a hex escape takes in as many hex digits as follow,
    // and would swallow 0123456789. The text mixes one- to four-byte characters with an ASCII run
    // longer than one eight-unit word.
    const std::string mixed = "ab\xC3\xA9\xE2\x82\xAC" "0123456789\xF0\x9F\x98\x80z";
    const Bytes utf8(mixed.begin(), mixed.end());
    const Units16 utf16 = Convert<char16_t>(ConvertUTF8ToUTF16, utf8);
    const Units32 utf32 = Convert<unsigned int>(ConvertUTF8ToUTF32, utf8);
    CheckEveryCapacity<char16_t>(ConvertUTF8ToUTF16, utf8, false);
    CheckEveryCapacity<unsigned int>(ConvertUTF8ToUTF32, utf8, false);
    CheckEveryCapacity<unsigned char>(ConvertUTF16ToUTF8, utf16, false);
    CheckEveryCapacity<unsigned int>(ConvertUTF16ToUTF32, utf16, false);
    CheckEveryCapacity<char16_t>(ConvertUTF32ToUTF16, utf32, false);
    // The one converter that fills a short buffer with what fits, hence true.
    CheckEveryCapacity<unsigned char>(ConvertUTF32ToUTF8, utf32, true);
}

}  // namespace
