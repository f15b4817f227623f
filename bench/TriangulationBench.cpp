// Triangulation cost per polygon over CAD-like classes, beside a fan
// triangulation of the same convex polygons (the least any triangulation of
// them can cost), so that the ratio can be read on a noisy machine.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "zel/geometry/MeshUtil.h"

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

BENCHMARK(BM_Triangle);
BENCHMARK(BM_FanTriangle);
BENCHMARK(BM_Quad);
BENCHMARK(BM_FanQuad);
BENCHMARK(BM_Convex)->Arg(5)->Arg(8)->Arg(16)->Arg(32);
BENCHMARK(BM_FanConvex)->Arg(5)->Arg(8)->Arg(16)->Arg(32);
BENCHMARK(BM_Ell);
BENCHMARK(BM_NonConvex)->Arg(12)->Arg(20)->Arg(32);
BENCHMARK(BM_Holed)->Arg(1)->Arg(2)->Arg(3)->Arg(4);

}  // namespace
