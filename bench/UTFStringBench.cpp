// Conversions and the hot value operations of the UTF strings, each beside a
// baseline: ICU's u_strFromUTF8 / u_strToUTF8 for the conversion
// constructors (into a caller-sized buffer, so the baseline pays no
// allocation), std::string / std::u16string for copy, == and < of ids.
#include <benchmark/benchmark.h>
#include <unicode/ustring.h>

#include <string>
#include <type_traits>
#include <vector>

#include "zel/core/UTFString.h"

namespace {

using Zel::UTF16String;
using Zel::UTF8String;

constexpr size_t kMiB = 1 << 20;

// The 48-byte piece is repeated past the target, then cut: 21,846 copies make 1,048,608 bytes and
// resize drops 32. Any cut is valid because each character is one byte.
std::string AsciiText()
{
    std::string text;
    while (text.size() < kMiB) {
        text += "Wall.Layer-17/Body_0042 position 12.5,0.0,3.25; ";
    }
    text.resize(kMiB);
    return text;
}

// ASCII with two- and three-byte characters and some four-byte ones.
std::string MixedText()
{
    // The literal breaks before "12" because a hex escape takes all hex digits that follow it:
    // \xAC12 would be read as one escape.
    const std::string piece = "Wand M\xC3\xBC" "ller \xC3\xA9t\xC3\xA9 \xE2\x82\xAC" "12 \xE5\xA3\x81\xE4\xBD\x93 "
                              "\xCE\xB1\xCE\xB2 part-7 \xF0\x9F\x98\x80 ";
    std::string text;
    // Only whole pieces are added, since a cut could split a multi-byte character. With 49-byte
    // pieces the text ends at 1,048,551 bytes, 25 short of kMiB.
    while (text.size() + piece.size() <= kMiB) {
        text += piece;
    }
    return text;
}

// 32-byte ids that differ only in their last bytes, as ids of one model do.
std::vector<std::string> Ids()
{
    std::vector<std::string> ids;
    for (int i = 0; i < 64; ++i) {
        std::string id = "0f3a9c1e-77b2-4d05-9e6a-5c31";
        // The 28-character prefix, two letters and "42" make exactly 32 bytes. The letters are the
        // base-26 digits of i, low digit first: 0 gives "aa", 27 "bb", 63 "lc".
        id += static_cast<char>('a' + i % 26);
        id += static_cast<char>('a' + i / 26);
        id += "42";
        ids.push_back(id.substr(0, 32));
    }
    return ids;
}

// All three texts are built on the first call and live until the program ends, so the returned
// reference stays valid.
const std::string& Text(int which)
{
    static const std::string ascii = AsciiText();
    static const std::string mixed = MixedText();
    static const std::string id = Ids()[0];
    return which == 0 ? ascii : which == 1 ? mixed : id;
}

void SetLabel(benchmark::State& state)
{
    // The names follow the order of Text's index; widening the DenseRange of the benchmarks needs
    // a new entry in both.
    static const char* const kNames[] = {"ascii 1 MiB", "mixed 1 MiB", "32-byte id"};
    state.SetLabel(kNames[state.range(0)]);
}

void UTF8ToUTF16_Zel(benchmark::State& state)
{
    const UTF8String source(Text(static_cast<int>(state.range(0))).c_str());
    for (auto _ : state) {
        UTF16String converted(source);
        benchmark::DoNotOptimize(converted.Value());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.Length()));
    SetLabel(state);
}

void UTF8ToUTF16_ICU(benchmark::State& state)
{
    const std::string& source = Text(static_cast<int>(state.range(0)));
    // One unit per source byte is enough: one to three bytes become one UTF-16 unit, four become
    // two. The extra unit leaves room for the terminating NUL.
    std::vector<UChar> out(source.size() + 1);
    for (auto _ : state) {
        int32_t length = 0;
        // ICU functions return at once when handed a failure status, so it is reset in each
        // iteration; a stale failure would leave nothing to time.
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8(out.data(), static_cast<int32_t>(out.size()), &length, source.data(),
                      static_cast<int32_t>(source.size()), &status);
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(length);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.size()));
    SetLabel(state);
}

void UTF16ToUTF8_Zel(benchmark::State& state)
{
    const UTF16String source(UTF8String(Text(static_cast<int>(state.range(0))).c_str()));
    for (auto _ : state) {
        UTF8String converted(source);
        benchmark::DoNotOptimize(converted.Value());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.Bytes()));
    SetLabel(state);
}

void UTF16ToUTF8_ICU(benchmark::State& state)
{
    const UTF16String source(UTF8String(Text(static_cast<int>(state.range(0))).c_str()));
    // A UTF-16 unit needs at most three UTF-8 bytes, as the euro sign does; a surrogate pair takes
    // four, within the six reserved for its two units.
    std::vector<char> out(source.Length() * 3 + 1);
    const auto* units = reinterpret_cast<const UChar*>(source.Value());
    for (auto _ : state) {
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &length, units,
                    static_cast<int32_t>(source.Length()), &status);
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(length);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.Bytes()));
    SetLabel(state);
}

BENCHMARK(UTF8ToUTF16_Zel)->DenseRange(0, 2);
BENCHMARK(UTF8ToUTF16_ICU)->DenseRange(0, 2);
BENCHMARK(UTF16ToUTF8_Zel)->DenseRange(0, 2);
BENCHMARK(UTF16ToUTF8_ICU)->DenseRange(0, 2);

template <class S>
constexpr size_t UnitBytes()
{
    // The standard strings have no Unit member, so they fall through to value_type: 1 byte for
    // std::string, 2 for std::u16string.
    if constexpr (requires { typename S::Unit; }) {
        return sizeof(typename S::Unit);
    } else {
        return sizeof(typename S::value_type);
    }
}

template <class S>
std::vector<S> IdStrings()
{
    std::vector<S> out;
    for (const std::string& id : Ids()) {
        if constexpr (std::is_same_v<S, std::string>) {
            out.emplace_back(id);
        } else if constexpr (std::is_same_v<S, std::u16string>) {
            // Widens byte by byte, which equals a real conversion only because the ids are pure
            // ASCII.
            out.emplace_back(id.begin(), id.end());
        } else if constexpr (std::is_same_v<S, UTF8String>) {
            out.emplace_back(id.c_str());
        } else {
            out.emplace_back(UTF8String(id.c_str()));
        }
    }
    return out;
}

template <class S>
void IdCopy(benchmark::State& state)
{
    const std::vector<S> ids = IdStrings<S>();
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index over the 64 ids, so their number and the mask must change
        // together. At 32 characters an id outgrows the inline buffer of common std::string
        // implementations, so that copy allocates.
        S copy(ids[i++ & 63]);
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 32 * UnitBytes<S>()));
}

template <class S>
void IdEqual(benchmark::State& state)
{
    const std::vector<S> ids = IdStrings<S>();
    const std::vector<S> same = IdStrings<S>();
    size_t i = 0;
    for (auto _ : state) {
        // Equal texts in distinct buffers: the full 32 bytes are compared.
        bool equal = ids[i & 63] == same[i & 63];
        ++i;
        benchmark::DoNotOptimize(equal);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 32 * UnitBytes<S>()));
}

template <class S>
void IdLess(benchmark::State& state)
{
    const std::vector<S> ids = IdStrings<S>();
    size_t i = 0;
    for (auto _ : state) {
        // Neighbours share 28 characters and differ at the next: ids 0 and 1 compare 'a' with 'b',
        // giving true; 25 and 26 compare 'z' with 'a', giving false, as does the wrap from 63 to
        // 0.
        bool less = ids[i & 63] < ids[(i + 1) & 63];
        ++i;
        benchmark::DoNotOptimize(less);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 32 * UnitBytes<S>()));
}

}  // namespace

BENCHMARK_TEMPLATE(IdCopy, std::string);
BENCHMARK_TEMPLATE(IdCopy, Zel::UTF8String);
BENCHMARK_TEMPLATE(IdEqual, std::string);
BENCHMARK_TEMPLATE(IdEqual, Zel::UTF8String);
BENCHMARK_TEMPLATE(IdLess, std::string);
BENCHMARK_TEMPLATE(IdLess, Zel::UTF8String);
BENCHMARK_TEMPLATE(IdCopy, std::u16string);
BENCHMARK_TEMPLATE(IdCopy, Zel::UTF16String);
BENCHMARK_TEMPLATE(IdEqual, std::u16string);
BENCHMARK_TEMPLATE(IdEqual, Zel::UTF16String);
BENCHMARK_TEMPLATE(IdLess, std::u16string);
BENCHMARK_TEMPLATE(IdLess, Zel::UTF16String);
