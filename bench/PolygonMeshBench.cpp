// Building, reading and copying large polygon meshes, each beside flat
// std::vector vertex and index buffers doing the same work in the same run.
//
// - Build: a grid of 10^6 triangles made with PolygonFactory and added with
//   AddIPolygon (one heap polygon each), against filling the two buffers.
// - Read, corner by corner: every triangle through IPolygonMesh::PolygonAt
//   and each of its corners through VertexAt (virtual calls), against
//   indexing the buffers. And read as a writer reads: every vertex once
//   through VertexAt, then every polygon's corner indices. The goal is at
//   most 3 times the buffers.
// - Copy: PolygonMesh::Create from a mesh of 10^6 vertices and its
//   triangles, against copying the two buffers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "zel/core/IdSet.h"
#include "zel/geometry/PolygonFactory.h"
#include "zel/geometry/PolygonMesh.h"

namespace {

using Zel::IdSet;
using Zel::IPolygon;
using Zel::IPolygonMesh;
using Zel::PolygonFactory;
using Zel::PolygonMesh;
using Zel::PolygonVertex;

struct MeshDestroyer {
    void operator()(PolygonMesh* mesh) const { mesh->Destroy(); }
};
using MeshPtr = std::unique_ptr<PolygonMesh, MeshDestroyer>;

// A grid of columns x rows vertices, two triangles per cell.
struct Grid {
    uint32_t columns;
    uint32_t rows;

    uint32_t VertexCount() const { return columns * rows; }
    uint32_t TriangleCount() const { return 2 * (columns - 1) * (rows - 1); }

    template <class VertexSink, class TriangleSink>
    void Emit(VertexSink&& vertex, TriangleSink&& triangle) const
    {
        for (uint32_t r = 0; r < rows; ++r) {
            for (uint32_t c = 0; c < columns; ++c) vertex(PolygonVertex(c, r, 0.001 * (c ^ r)));
        }
        for (uint32_t r = 0; r + 1 < rows; ++r) {
            for (uint32_t c = 0; c + 1 < columns; ++c) {
                const uint32_t a = r * columns + c;
                const uint32_t b = a + 1;
                const uint32_t d = a + columns;
                const uint32_t e = d + 1;
                triangle(a, b, e);
                triangle(a, e, d);
            }
        }
    }
};

constexpr Grid kMillionTriangles{1001, 501};   // 10^6 triangles
constexpr Grid kMillionVertices{1000, 1000};   // 10^6 vertices, 1 996 002 triangles

struct FlatMesh {
    std::vector<PolygonVertex> vertices;
    std::vector<uint32_t> indices;
};

FlatMesh BuildFlat(const Grid& grid)
{
    FlatMesh flat;
    flat.vertices.reserve(grid.VertexCount());
    flat.indices.reserve(3 * size_t{grid.TriangleCount()});
    grid.Emit([&](const PolygonVertex& v) { flat.vertices.push_back(v); },
              [&](uint32_t a, uint32_t b, uint32_t c) {
                  flat.indices.push_back(a);
                  flat.indices.push_back(b);
                  flat.indices.push_back(c);
              });
    return flat;
}

MeshPtr BuildMesh(const Grid& grid)
{
    MeshPtr mesh(PolygonMesh::Create("grid", u"Grid"));
    mesh->ReserveVertexVector(grid.VertexCount());
    mesh->ReservePolygonVector(grid.TriangleCount());
    const IdSet noStyles;
    grid.Emit([&](const PolygonVertex& v) { mesh->AddVertex(v); },
              [&](uint32_t a, uint32_t b, uint32_t c) {
                  Zel::EditablePolygon* triangle = PolygonFactory::Create(3);
                  const uint32_t corners[3] = {a, b, c};
                  triangle->SetVertexIndices(3, corners);
                  mesh->AddIPolygon(triangle, noStyles);
              });
    return mesh;
}

void BM_Baseline_FlatBuild(benchmark::State& state)
{
    for (auto _ : state) {
        FlatMesh flat = BuildFlat(kMillionTriangles);
        benchmark::DoNotOptimize(flat.indices.data());
    }
    state.SetItemsProcessed(state.iterations() * kMillionTriangles.TriangleCount());
}
BENCHMARK(BM_Baseline_FlatBuild)->Unit(benchmark::kMillisecond);

void BM_PolygonMeshBuild(benchmark::State& state)
{
    for (auto _ : state) {
        MeshPtr mesh = BuildMesh(kMillionTriangles);
        benchmark::DoNotOptimize(mesh.get());
    }
    state.SetItemsProcessed(state.iterations() * kMillionTriangles.TriangleCount());
}
BENCHMARK(BM_PolygonMeshBuild)->Unit(benchmark::kMillisecond);

// Both read loops write what they read to an output buffer, as a consumer
// that converts the mesh does, rather than into one running sum: a sum
// carried across the calls would live in memory and make the benchmark time
// its own dependency chain.
void BM_Baseline_FlatRead(benchmark::State& state)
{
    const FlatMesh flat = BuildFlat(kMillionTriangles);
    std::vector<PolygonVertex> soup(flat.indices.size());
    for (auto _ : state) {
        const size_t triangles = flat.indices.size() / 3;
        PolygonVertex* out = soup.data();
        for (size_t t = 0; t < triangles; ++t) {
            const uint32_t* corners = &flat.indices[3 * t];
            for (int k = 0; k < 3; ++k) *out++ = flat.vertices[corners[k]];
        }
        benchmark::DoNotOptimize(soup.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMillionTriangles.TriangleCount());
}
BENCHMARK(BM_Baseline_FlatRead)->Unit(benchmark::kMillisecond);

void BM_PolygonMeshRead(benchmark::State& state)
{
    const MeshPtr owner = BuildMesh(kMillionTriangles);
    const IPolygonMesh& mesh = *owner;
    std::vector<PolygonVertex> soup(3 * size_t{kMillionTriangles.TriangleCount()});
    for (auto _ : state) {
        PolygonVertex* out = soup.data();
        const uint32_t polygons = mesh.PolygonCount();
        for (uint32_t p = 0; p < polygons; ++p) {
            IPolygon* polygon = nullptr;
            if (!mesh.PolygonAt(p, polygon)) continue;
            const uint32_t* corners = polygon->VertexIndices();
            const uint32_t count = polygon->VertexCount();
            for (uint32_t k = 0; k < count; ++k) *out++ = mesh.VertexAt(corners[k]);
        }
        benchmark::DoNotOptimize(soup.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMillionTriangles.TriangleCount());
}
BENCHMARK(BM_PolygonMeshRead)->Unit(benchmark::kMillisecond);

// The way a consumer that writes a mesh out reads it: every vertex once,
// then every polygon's corner indices.
void BM_Baseline_FlatReadVerticesThenPolygons(benchmark::State& state)
{
    const FlatMesh flat = BuildFlat(kMillionTriangles);
    std::vector<PolygonVertex> vertices(flat.vertices.size());
    std::vector<uint32_t> indices(flat.indices.size());
    for (auto _ : state) {
        for (size_t i = 0; i < flat.vertices.size(); ++i) vertices[i] = flat.vertices[i];
        for (size_t i = 0; i < flat.indices.size(); ++i) indices[i] = flat.indices[i];
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMillionTriangles.TriangleCount());
}
BENCHMARK(BM_Baseline_FlatReadVerticesThenPolygons)->Unit(benchmark::kMillisecond);

void BM_PolygonMeshReadVerticesThenPolygons(benchmark::State& state)
{
    const MeshPtr owner = BuildMesh(kMillionTriangles);
    const IPolygonMesh& mesh = *owner;
    std::vector<PolygonVertex> vertices(kMillionTriangles.VertexCount());
    std::vector<uint32_t> indices(3 * size_t{kMillionTriangles.TriangleCount()});
    for (auto _ : state) {
        const uint32_t vertexCount = mesh.VertexCount();
        for (uint32_t i = 0; i < vertexCount; ++i) vertices[i] = mesh.VertexAt(i);
        uint32_t* out = indices.data();
        const uint32_t polygons = mesh.PolygonCount();
        for (uint32_t p = 0; p < polygons; ++p) {
            IPolygon* polygon = nullptr;
            if (!mesh.PolygonAt(p, polygon)) continue;
            const uint32_t* corners = polygon->VertexIndices();
            const uint32_t count = polygon->VertexCount();
            for (uint32_t k = 0; k < count; ++k) *out++ = corners[k];
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMillionTriangles.TriangleCount());
}
BENCHMARK(BM_PolygonMeshReadVerticesThenPolygons)->Unit(benchmark::kMillisecond);

void BM_Baseline_FlatCopy(benchmark::State& state)
{
    const FlatMesh flat = BuildFlat(kMillionVertices);
    for (auto _ : state) {
        FlatMesh copy = flat;
        benchmark::DoNotOptimize(copy.indices.data());
    }
    state.SetItemsProcessed(state.iterations() * kMillionVertices.VertexCount());
}
BENCHMARK(BM_Baseline_FlatCopy)->Unit(benchmark::kMillisecond);

void BM_PolygonMeshCopy(benchmark::State& state)
{
    const MeshPtr source = BuildMesh(kMillionVertices);
    for (auto _ : state) {
        MeshPtr copy(PolygonMesh::Create(source.get(), "copy", true));
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetItemsProcessed(state.iterations() * kMillionVertices.VertexCount());
}
BENCHMARK(BM_PolygonMeshCopy)->Unit(benchmark::kMillisecond);

}  // namespace
