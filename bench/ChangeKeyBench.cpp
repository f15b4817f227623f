// A change key of 10^6 doubles, digested, beside the same work done with
// snprintf("%.6f") into a std::string and libcrypto's SHA-1: the library's
// locale-free path must take at most the baseline's time.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "zel/data/ChangeKeyUtil.h"

namespace {

constexpr size_t kValues = 1000000;

// Coordinates of a model some metres across, in millimetres, and a few exact
// values of the kind producers write (0, 1, halves).
const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(20261227);
        std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
        std::vector<double> v(kValues);
        for (size_t i = 0; i < v.size(); ++i) {
            v[i] = i % 8 == 0 ? static_cast<double>(i % 3) * 0.5 : coordinate(random);
        }
        return v;
    }();
    return values;
}

void BM_ChangeKeyOfDoubles(benchmark::State& state)
{
    const auto& values = Values();
    for (auto _ : state) {
        Zel::UTF8String key;
        for (const double value : values) {
            Zel::ChangeKeyUtil::Append(key, value);
        }
        Zel::ChangeKeyUtil::ToSHA1(key);
        benchmark::DoNotOptimize(key);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_ChangeKeyOfDoubles)->Unit(benchmark::kMillisecond);

void BM_Baseline_SnprintfAndSHA1(benchmark::State& state)
{
    const auto& values = Values();
    for (auto _ : state) {
        std::string text;
        for (const double value : values) {
            char printed[350];
            const int length = std::snprintf(printed, sizeof printed, "%.6f", value);
            text.append(printed, static_cast<size_t>(length));
        }
        unsigned char digest[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_Baseline_SnprintfAndSHA1)->Unit(benchmark::kMillisecond);

}  // namespace
