// Normalisation and the parallel test against hand-written loops over raw
// arrays: the value types should cost nothing over plain doubles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"

namespace {

// The fixed seed makes each call return the same numbers, so the raw loops and the value types
// work on identical input. The layout is flat: the three components of vector n start at index 3n.
std::vector<double> RandomComponents(size_t count) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> value(-10.0, 10.0);
  std::vector<double> out(count * 3);
  for (double& v : out) v = value(random);
  return out;
}

constexpr size_t kCount = 4096;

void BM_NormaliseRawArrays(benchmark::State& state) {
  const std::vector<double> in = RandomComponents(kCount);
  std::vector<double> out(in.size());
  for (auto _ : state) {
    // The size is a multiple of three, so i + 2 stays in range: the last round starts at 12285 of
    // 12288.
    for (size_t i = 0; i < in.size(); i += 3) {
      const double s = in[i] * in[i] + in[i + 1] * in[i + 1] + in[i + 2] * in[i + 2];
      const double len = std::sqrt(s);
      out[i] = in[i] / len;
      out[i + 1] = in[i + 1] / len;
      out[i + 2] = in[i + 2] / len;
    }
    // Nothing else reads out; handing over its pointer keeps the compiler from dropping the
    // stores.
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_NormaliseRawArrays);

void BM_NormaliseUnitVector(benchmark::State& state) {
  const std::vector<double> in = RandomComponents(kCount);
  std::vector<double> out(in.size());
  for (auto _ : state) {
    for (size_t i = 0; i < in.size(); i += 3) Zel::UnitVector(&in[i]).AsArray(&out[i]);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_NormaliseUnitVector);

void BM_DotProductRawArrays(benchmark::State& state) {
  const std::vector<double> a = RandomComponents(kCount);
  for (auto _ : state) {
    double sum = 0.0;
    // Starts at the second vector because each is paired with the one before it, whose components
    // sit at i - 3, i - 2 and i - 1: 4095 pairs for 4096 vectors.
    for (size_t i = 3; i < a.size(); i += 3) {
      sum += a[i] * a[i - 3] + a[i + 1] * a[i - 2] + a[i + 2] * a[i - 1];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_DotProductRawArrays);

void BM_DotProductVector(benchmark::State& state) {
  const std::vector<double> a = RandomComponents(kCount);
  for (auto _ : state) {
    double sum = 0.0;
    for (size_t i = 3; i < a.size(); i += 3) sum += Zel::Vector(&a[i]) % Zel::Vector(&a[i - 3]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_DotProductVector);

// Walks the same neighbour pairs as the dot product loops, so its time can be read beside theirs.
void BM_ParallelTest(benchmark::State& state) {
  const std::vector<double> a = RandomComponents(kCount);
  for (auto _ : state) {
    int count = 0;
    for (size_t i = 3; i < a.size(); i += 3) {
      // Counting the answers makes the value given to DoNotOptimize depend on every call, so none
      // can be left out.
      count += Zel::Parallel(Zel::Vector(&a[i]), Zel::Vector(&a[i - 3]), 0.01) ? 1 : 0;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_ParallelTest);

}  // namespace
