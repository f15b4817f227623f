// Blob copies against byte copies: a Blob copy makes one small record and
// shares the bytes, where a std::vector copy allocates and copies them all;
// and equality of Blobs of different sizes, which reads no bytes, against
// std::vector equality of equal sizes, which reads them all.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "zel/core/Blob.h"

namespace {

std::vector<unsigned char> Bytes(size_t size)
{
    std::vector<unsigned char> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<unsigned char>(i * 31);
    }
    return bytes;
}

void BM_VectorCopy(benchmark::State& state)
{
    const std::vector<unsigned char> source = Bytes(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<unsigned char> copy(source);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_VectorCopy)->Arg(64)->Arg(64 << 10)->Arg(4 << 20);

void BM_BlobCopy(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = Bytes(static_cast<size_t>(state.range(0)));
    const Zel::Blob source(bytes.size(), bytes.data());
    for (auto _ : state) {
        Zel::Blob copy(source);
        benchmark::DoNotOptimize(copy.Buffer());
    }
}
BENCHMARK(BM_BlobCopy)->Arg(64)->Arg(64 << 10)->Arg(4 << 20);

void BM_VectorEqualSizes(benchmark::State& state)
{
    const std::vector<unsigned char> a = Bytes(4 << 20);
    const std::vector<unsigned char> b = a;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_VectorEqualSizes);

void BM_BlobEqualityOfDifferentSizes(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = Bytes(4 << 20);
    const Zel::Blob a(bytes.size(), bytes.data());
    const Zel::Blob b(bytes.size() - 1, bytes.data());
    for (auto _ : state) {
        benchmark::DoNotOptimize(a == b);
    }
}
BENCHMARK(BM_BlobEqualityOfDifferentSizes);

}  // namespace
