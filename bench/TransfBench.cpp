// Applying a transform to a million points and vectors, beside a plain 3x4
// affine multiply of the same data with the same coefficients. The Transf
// path reads its parts through two records and tests the identity flag per
// call; the goal is at most 1.5 times the plain loop.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"

namespace {

using Zel::Position;
using Zel::Transf;
using Zel::Vector;

constexpr size_t kCount = 1000000;

// A turn, a non-uniform scaling and a move: nothing the fast paths skip.
const Transf& SampleTransf() {
    static const Transf t = [] {
        const Position center(1, 2, 3);
        return Transf::RotateTransf(0.7, Vector(1, 2, 3), &center) * Transf::ScaleTransf(1.5, 2.0, 0.5) *
               Transf::TranslateTransf(Vector(10, -20, 30));
    }();
    return t;
}

// The column-vector 3x4 matrix of the same transform: x' = m[r][0..2] . p + m[r][3].
struct Affine3x4 {
    double m[3][4];
};

Affine3x4 PlainAffine() {
    const Zel::Matrix3d h(SampleTransf());
    Affine3x4 a{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) a.m[r][c] = h.Element(r, c);
    return a;
}

template <class T>
std::vector<T> RandomValues() {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
    std::vector<T> values;
    values.reserve(kCount);
    for (size_t i = 0; i < kCount; ++i) values.emplace_back(coordinate(random), coordinate(random), coordinate(random));
    return values;
}

void BM_Baseline_Affine3x4_Positions(benchmark::State& state) {
    const std::vector<Position> in = RandomValues<Position>();
    std::vector<Position> out(kCount);
    const Affine3x4 a = PlainAffine();
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i) {
            const double x = in[i].X(), y = in[i].Y(), z = in[i].Z();
            out[i] = Position(a.m[0][0] * x + a.m[0][1] * y + a.m[0][2] * z + a.m[0][3],
                              a.m[1][0] * x + a.m[1][1] * y + a.m[1][2] * z + a.m[1][3],
                              a.m[2][0] * x + a.m[2][1] * y + a.m[2][2] * z + a.m[2][3]);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_Baseline_Affine3x4_Positions)->Unit(benchmark::kMillisecond);

void BM_PositionTimesTransf(benchmark::State& state) {
    const std::vector<Position> in = RandomValues<Position>();
    std::vector<Position> out(kCount);
    const Transf& t = SampleTransf();
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i) out[i] = in[i] * t;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_PositionTimesTransf)->Unit(benchmark::kMillisecond);

// Vectors take the linear columns of the same 3x4 matrix: they ignore the move.
void BM_Baseline_Affine3x4_Vectors(benchmark::State& state) {
    const std::vector<Vector> in = RandomValues<Vector>();
    std::vector<Vector> out(kCount);
    const Affine3x4 a = PlainAffine();
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i) {
            const double x = in[i].X(), y = in[i].Y(), z = in[i].Z();
            out[i].Set(a.m[0][0] * x + a.m[0][1] * y + a.m[0][2] * z, a.m[1][0] * x + a.m[1][1] * y + a.m[1][2] * z,
                       a.m[2][0] * x + a.m[2][1] * y + a.m[2][2] * z);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_Baseline_Affine3x4_Vectors)->Unit(benchmark::kMillisecond);

void BM_VectorTimesTransf(benchmark::State& state) {
    const std::vector<Vector> in = RandomValues<Vector>();
    std::vector<Vector> out(kCount);
    const Transf& t = SampleTransf();
    for (auto _ : state) {
        for (size_t i = 0; i < kCount; ++i) out[i] = in[i] * t;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kCount));
}
BENCHMARK(BM_VectorTimesTransf)->Unit(benchmark::kMillisecond);

// In place, as meshes are transformed.
void BM_PositionTimesEqualsTransf(benchmark::State& state) {
    std::vector<Position> points = RandomValues<Position>();
    const Transf& t = SampleTransf();
    const Transf inverse = t.Inverse();
    for (auto _ : state) {
        for (Position& p : points) p *= t;
        for (Position& p : points) p *= inverse;
        benchmark::DoNotOptimize(points.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 2 * kCount));
}
BENCHMARK(BM_PositionTimesEqualsTransf)->Unit(benchmark::kMillisecond);

}  // namespace
