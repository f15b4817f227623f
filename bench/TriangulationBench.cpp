// Triangulation cost per polygon over CAD-like classes, beside a fan
// triangulation of the same convex polygons (the least any triangulation of
// them can cost), so that the ratio can be read on a noisy machine. The ear
// clipper that the triangulation falls back on runs alone beside the VTK
// path on polygons that VTK covers, and on coastline-like and lake-like
// outlines of 100 to 100,000 vertices for its growth, beside a sort of as
// many numbers (whose growth is n log n).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "zel/geometry/MeshUtil.h"
// The ear clipper on its own, beside the whole call.
#include "zel/geometry/internal/EarClipTriangulator.h"
#include "tests/support/GeneratedOutlines.h"

namespace {

using namespace Zel;

struct Polygon {
    VertexSet vertices;
    VertexIndexSet loops;
    VertexIndexSet sizes;
};

void AddLoop(Polygon& p, const std::vector<std::array<double, 2>>& points)
{
    const uint32_t first = static_cast<uint32_t>(p.vertices.Size());
    for (const auto& xy : points) p.vertices.Append(PolygonVertex(xy[0], xy[1], 5.0));
    for (uint32_t i = 0; i < points.size(); ++i) p.loops.Append(first + i);
    p.sizes.Append(static_cast<uint32_t>(points.size()));
}

std::vector<std::array<double, 2>> RegularLoop(int n, double radius, double cx, double cy, bool ccw)
{
    std::vector<std::array<double, 2>> points;
    for (int i = 0; i < n; ++i) {
        const double a = (ccw ? i : -i) * 2 * M_PI / n;
        points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return points;
}

Polygon Convex(int n)
{
    Polygon p;
    AddLoop(p, RegularLoop(n, 10.0, 100.0, 50.0, true));
    return p;
}

// A comb: a bar with (n - 4) / 4 teeth, non-convex, n vertices (n = 4t + 4).
Polygon NonConvex(int n)
{
    Polygon p;
    std::vector<std::array<double, 2>> points = {{0, 0}};
    const int teeth = (n - 4) / 4;
    for (int t = 0; t < teeth; ++t) {
        points.push_back({2.0 * t + 1, 0});
        points.push_back({2.0 * t + 1, 5});
        points.push_back({2.0 * t + 2, 5});
        points.push_back({2.0 * t + 2, 0});
    }
    points.push_back({2.0 * teeth + 1, 0});
    points.push_back({2.0 * teeth + 1, -2});
    points.push_back({0, -2});
    AddLoop(p, points);
    return p;
}

Polygon Ell()
{
    Polygon p;
    AddLoop(p, {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    return p;
}

Polygon Holed(int holes)
{
    Polygon p;
    AddLoop(p, {{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    for (int h = 0; h < holes; ++h) {
        const double cx = 10 + 20 * (h % 2), cy = 10 + 20 * (h / 2);
        AddLoop(p, {{cx - 3, cy - 3}, {cx - 3, cy + 3}, {cx + 3, cy + 3}, {cx + 3, cy - 3}});
    }
    return p;
}

void Triangulate(benchmark::State& state, const Polygon& p)
{
    VertexIndexSet triangles;
    bool ok = false;
    for (auto _ : state) {
        triangles.Clear();
        ok = MeshUtil::TriangulatePolygon(
            p.vertices, p.loops, p.sizes, IPolygonMesh::kPolygonMeshOrientation_Unspecified, triangles);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["triangles"] = triangles.Size() / 3.0;
    // The aligned four-hole square is one the contour triangulator gets
    // wrong: its result is refused, and this shows it.
    state.counters["refused"] = ok ? 0.0 : 1.0;
}

// The baseline: a fan over the same lists, through the same set types.
void Fan(benchmark::State& state, const Polygon& p)
{
    VertexIndexSet triangles;
    for (auto _ : state) {
        triangles.Clear();
        const uint32_t n = p.loops.Size();
        for (uint32_t i = 1; i + 1 < n; ++i) {
            triangles.Append(p.loops[0]);
            triangles.Append(p.loops[i]);
            triangles.Append(p.loops[i + 1]);
        }
        benchmark::DoNotOptimize(triangles.Size());
    }
}

void BM_Triangle(benchmark::State& s) { static const Polygon p = Convex(3); Triangulate(s, p); }
void BM_FanTriangle(benchmark::State& s) { static const Polygon p = Convex(3); Fan(s, p); }
void BM_Quad(benchmark::State& s) { static const Polygon p = Convex(4); Triangulate(s, p); }
void BM_FanQuad(benchmark::State& s) { static const Polygon p = Convex(4); Fan(s, p); }
void BM_Convex(benchmark::State& s) { const Polygon p = Convex(static_cast<int>(s.range(0))); Triangulate(s, p); }
void BM_FanConvex(benchmark::State& s) { const Polygon p = Convex(static_cast<int>(s.range(0))); Fan(s, p); }
void BM_NonConvex(benchmark::State& s) { const Polygon p = NonConvex(static_cast<int>(s.range(0))); Triangulate(s, p); }
void BM_Ell(benchmark::State& s) { static const Polygon p = Ell(); Triangulate(s, p); }
void BM_Holed(benchmark::State& s) { const Polygon p = Holed(static_cast<int>(s.range(0))); Triangulate(s, p); }

// A circular flange: 64 outer vertices, holes of 16 on the bolt circle.
Polygon Flange(int holes)
{
    Polygon p;
    AddLoop(p, RegularLoop(64, 100.0, 0.0, 0.0, true));
    for (int h = 0; h < holes; ++h) {
        const double a = h * 2 * M_PI / holes + 0.1;
        AddLoop(p, RegularLoop(16, 6.0, 70 * std::cos(a), 70 * std::sin(a), false));
    }
    return p;
}

// A coastline-like outline of about n vertices: a ragged star-shaped outer
// loop of 60 % of them and lakes of 40 vertices each on a grid inside.
Polygon Coastline(int n, int lakes)
{
    std::mt19937 random(static_cast<unsigned>(n));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int outer = n - 40 * lakes;
    std::vector<std::array<double, 2>> loop;
    double r = 1000.0;
    for (int i = 0; i < outer; ++i) {
        const double a = (i + 0.8 * unit(random)) * 2 * M_PI / outer;
        r = std::fmin(1200.0, std::fmax(850.0, r + 40.0 * (unit(random) - 0.5)));
        loop.push_back({r * std::cos(a), r * std::sin(a)});
    }
    Polygon p;
    AddLoop(p, loop);
    const int side = static_cast<int>(std::ceil(std::sqrt(lakes)));
    const double cell = 1100.0 / side;
    for (int l = 0; l < lakes; ++l) {
        const double cx = -550.0 + cell * (l % side + 0.5), cy = -550.0 + cell * (l / side + 0.5);
        std::vector<std::array<double, 2>> lake;
        for (int i = 0; i < 40; ++i) {
            const double a = -(i + 0.5 * unit(random)) * 2 * M_PI / 40;
            const double lr = cell * (0.2 + 0.15 * unit(random));
            lake.push_back({cx + lr * std::cos(a), cy + lr * std::sin(a)});
        }
        AddLoop(p, lake);
    }
    return p;
}

// The polygon as the ear clipper gets it: its plane's points, one per loop
// entry, and the loops over them.
struct Flat {
    std::vector<internal::PlanePoint> points;
    std::vector<internal::LoopRange> loops;
};

Flat Flatten(const Polygon& p)
{
    Flat flat;
    for (uint32_t i = 0; i < p.loops.Size(); ++i) {
        const PolygonVertex& v = p.vertices[p.loops[i]];
        flat.points.push_back({v.x, v.y});
    }
    uint32_t offset = 0;
    for (uint32_t l = 0; l < p.sizes.Size(); ++l) {
        flat.loops.push_back({offset, p.sizes[l]});
        offset += p.sizes[l];
    }
    return flat;
}

// The ear clipper alone, without the projection and the checks around it.
void EarClip(benchmark::State& state, const Flat& flat)
{
    std::vector<uint32_t> triangles;
    bool ok = false;
    for (auto _ : state) {
        triangles.clear();
        ok = internal::EarClipTriangulate(flat.points, flat.loops, triangles);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["triangles"] = triangles.size() / 3.0;
    state.counters["refused"] = ok ? 0.0 : 1.0;
    state.SetComplexityN(static_cast<int64_t>(flat.points.size()));
}
void EarClip(benchmark::State& state, const Polygon& p) { EarClip(state, Flatten(p)); }

// Polygons that VTK covers, so that TriangulatePolygon answers VTK's
// triangles: the VTK path beside the ear clipper on the same polygon.
Polygon Covered(int which)
{
    switch (which) {
    case 0: return Flange(0);
    case 1: return Flange(1);
    case 2: return Flange(2);
    case 3: return NonConvex(32);
    default: return Ell();
    }
}
void BM_VtkPathCovered(benchmark::State& s) { const Polygon p = Covered(static_cast<int>(s.range(0))); Triangulate(s, p); }
void BM_EarClipCovered(benchmark::State& s) { const Polygon p = Covered(static_cast<int>(s.range(0))); EarClip(s, p); }

// Through the public call: VTK's triangles fail the cover check on these,
// and the ear clipper's are answered.
void BM_Flange(benchmark::State& s) { const Polygon p = Flange(static_cast<int>(s.range(0))); Triangulate(s, p); }
void BM_Coastline(benchmark::State& s)
{
    const Polygon p = Coastline(static_cast<int>(s.range(0)), static_cast<int>(s.range(1)));
    Triangulate(s, p);
}
void BM_EarClipFlange(benchmark::State& s) { const Polygon p = Flange(static_cast<int>(s.range(0))); EarClip(s, p); }
void BM_EarClipCoastline(benchmark::State& s)
{
    const Polygon p = Coastline(static_cast<int>(s.range(0)), static_cast<int>(s.range(1)));
    EarClip(s, p);
}

// Lakes with islands touching each other and the shore at single vertices
// and at several at once.
void BM_EarClipLake(benchmark::State& state)
{
    const testing::Outline lake = testing::Lake(static_cast<uint32_t>(state.range(0)),
                                                static_cast<uint32_t>(state.range(1)), 46);
    Flat flat;
    for (const auto& p : lake.points) flat.points.push_back({p.x, p.y});
    uint32_t offset = 0;
    for (const uint32_t size : lake.sizes) {
        flat.loops.push_back({offset, size});
        offset += size;
    }
    EarClip(state, flat);
}

// The growth baseline: sorting as many numbers as the outline has vertices.
void BM_SortBaseline(benchmark::State& state)
{
    std::mt19937 random(46);
    std::vector<double> values(static_cast<size_t>(state.range(0)));
    for (double& v : values) v = random();
    std::vector<double> work;
    for (auto _ : state) {
        work = values;
        std::sort(work.begin(), work.end());
        benchmark::DoNotOptimize(work.data());
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_Triangle);
BENCHMARK(BM_FanTriangle);
BENCHMARK(BM_Quad);
// Outlines of 100 to 100,000 vertices with one island per hundred, for the
// growth per tenfold size.
void Growth(benchmark::internal::Benchmark* b)
{
    for (const int64_t n : {100, 1000, 10000, 100000}) b->Args({n, n / 100});
    b->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oNLogN);
}

BENCHMARK(BM_FanQuad);
BENCHMARK(BM_Convex)->Arg(5)->Arg(8)->Arg(16)->Arg(32);
BENCHMARK(BM_FanConvex)->Arg(5)->Arg(8)->Arg(16)->Arg(32);
BENCHMARK(BM_Ell);
BENCHMARK(BM_NonConvex)->Arg(12)->Arg(20)->Arg(32);
BENCHMARK(BM_Holed)->Arg(1)->Arg(2)->Arg(3)->Arg(4);
BENCHMARK(BM_VtkPathCovered)->DenseRange(0, 4);
BENCHMARK(BM_EarClipCovered)->DenseRange(0, 4);
BENCHMARK(BM_Flange)->Arg(4)->Arg(8)->Arg(16);
BENCHMARK(BM_EarClipFlange)->Arg(4)->Arg(8)->Arg(16);
BENCHMARK(BM_Coastline)->Args({1000, 10})->Args({10000, 100})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EarClipCoastline)->Apply(Growth);
BENCHMARK(BM_EarClipLake)->Apply(Growth);
BENCHMARK(BM_SortBaseline)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
