// SHA-1 digest text and Base64 beside the raw libcrypto digest, so the cost
// of the library's text handling can be read as a ratio.
//
// Baselines: SHA1() is libcrypto's one-shot call; SHA1_Init/Update/Final the
// direct low-level path, the fastest libcrypto offers. Both give bytes only,
// the library adds the 40 hex digits and the string.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "zel/core/StringUtil.h"

namespace {

std::string Text(size_t size)
{
    std::string text(size, '\0');
    uint32_t state = 12345;
    for (char& c : text) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>('a' + (state >> 16) % 26);
    }
    return text;
}

const int64_t kSizes[] = {64, 4 << 10, 64 << 10};

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int64_t size : kSizes) {
        b->Arg(size);
    }
}

void BM_AStringToSHA1(benchmark::State& state)
{
    const std::string text = Text(static_cast<size_t>(state.range(0)));
    const Zel::UTF8String input(text.data(), text.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zel::StringUtil::AStringToSHA1(input));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AStringToSHA1)->Apply(Sizes);

void BM_OpenSSL_SHA1OneShot(benchmark::State& state)
{
    const std::string text = Text(static_cast<size_t>(state.range(0)));
    unsigned char digest[SHA_DIGEST_LENGTH];
    for (auto _ : state) {
        SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenSSL_SHA1OneShot)->Apply(Sizes);

void BM_OpenSSL_SHA1LowLevel(benchmark::State& state)
{
    const std::string text = Text(static_cast<size_t>(state.range(0)));
    unsigned char digest[SHA_DIGEST_LENGTH];
    for (auto _ : state) {
        SHA_CTX context;
        SHA1_Init(&context);
        SHA1_Update(&context, text.data(), text.size());
        SHA1_Final(digest, &context);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenSSL_SHA1LowLevel)->Apply(Sizes);

void BM_ToBase64(benchmark::State& state)
{
    const std::string data = Text(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zel::StringUtil::ToBase64(data.data(), data.size()));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ToBase64)->Apply(Sizes);

// Baseline for both directions: one copy of the same bytes into a string.
void BM_CopyIntoUTF8String(benchmark::State& state)
{
    const std::string data = Text(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zel::UTF8String(data.data(), data.size()));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyIntoUTF8String)->Apply(Sizes);

// Bytes processed count the decoded output, so encode and decode compare.
void BM_FromBase64(benchmark::State& state)
{
    const std::string data = Text(static_cast<size_t>(state.range(0)));
    const Zel::UTF8String text = Zel::StringUtil::ToBase64(data.data(), data.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zel::StringUtil::FromBase64(text));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FromBase64)->Apply(Sizes);

}  // namespace
