// The accepted path of a range-checked narrowing against a plain cast: the
// check is one comparison, and the rejection machinery stays off this path.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "zel/core/NumericConverter.h"

namespace {

// Sums the same 4096 narrowed values per iteration through each conversion, so cases over one
// input type differ only in how a value is converted. Inputs are built before the timed loop, and
// item counts are iterations times 4096. The size_t values run from 1000 to 5095, so each fits a
// uint32_t and the sum, 12,482,560, cannot wrap.
std::vector<size_t> Sizes() {
    std::vector<size_t> sizes(4096);
    std::iota(sizes.begin(), sizes.end(), size_t{1000});
    return sizes;
}

void BM_StaticCastBaseline(benchmark::State& state) {
    const std::vector<size_t> sizes = Sizes();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (size_t s : sizes) {
            sum += static_cast<uint32_t>(s);
        }
        // Nothing else reads the sum, so without this the compiler could drop the whole loop.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sizes.size()));
}
BENCHMARK(BM_StaticCastBaseline);

// What any call into the library costs, without the range check.
[[gnu::noinline]] uint32_t PlainNarrowing(size_t s) { return static_cast<uint32_t>(s); }

// The noinline call keeps the cast from being folded into the loop, which separates the price of
// calling from the price of checking.
void BM_OutOfLineCastBaseline(benchmark::State& state) {
    const std::vector<size_t> sizes = Sizes();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (size_t s : sizes) {
            sum += PlainNarrowing(s);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sizes.size()));
}
BENCHMARK(BM_OutOfLineCastBaseline);

void BM_SizeToULong(benchmark::State& state) {
    const std::vector<size_t> sizes = Sizes();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (size_t s : sizes) {
            sum += Zel::NumericConverter::SizeToULong(s);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sizes.size()));
}
BENCHMARK(BM_SizeToULong);

void BM_DoubleToIntBaseline(benchmark::State& state) {
    std::vector<double> values(4096);
    // Steps of 1 give -2048.25 to 2046.75, all exact in a double. The cast truncates toward zero,
    // to -2048 and 2046, and the running int32_t sum never goes below -2,098,176.
    std::iota(values.begin(), values.end(), -2048.25);
    for (auto _ : state) {
        int32_t sum = 0;
        for (double v : values) {
            sum += static_cast<int32_t>(v);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_DoubleToIntBaseline);

void BM_DoubleToInt(benchmark::State& state) {
    std::vector<double> values(4096);
    // Keep this input equal to the baseline's, or the two times stop being comparable.
    std::iota(values.begin(), values.end(), -2048.25);
    for (auto _ : state) {
        int32_t sum = 0;
        for (double v : values) {
            sum += Zel::NumericConverter::DoubleToInt(v);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_DoubleToInt);

}  // namespace
