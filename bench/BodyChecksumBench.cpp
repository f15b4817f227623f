// The change key of a body of about 10^5 faces (a cube whose sides are each
// divided into 129 x 129 square faces, every edge and vertex shared by its
// neighbours), composed by BodyDataChecksum and digested, beside digesting
// the same canonical text directly. Goal: the walk adds at most 2x.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include <benchmark/benchmark.h>

#include "tests/support/TopologyDoubles.h"
#include "zel/core/StringUtil.h"
#include "zel/data/BodyDataChecksum.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/CurveData.h"
#include "zel/data/SurfaceData.h"

namespace Zel {
namespace {

using Point = std::array<double, 3>;

// Producers answer from fields they hold; so do these.
class Line : public IStraightData {
public:
    Line(const IBaseData* owner, const Point& start, const Point& tangent)
        : IStraightData(owner), m_start(start), m_tangent(tangent)
    {
    }
    DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const override { return Write(m_start, x, y, z); }
    DataReturnCodeEnum Tangent(double& x, double& y, double& z) const override { return Write(m_tangent, x, y, z); }

    // Public and static so that Plane can use it too. It sets all three outputs and returns Ok for
    // any stored point.
    static DataReturnCodeEnum Write(const Point& p, double& x, double& y, double& z)
    {
        x = p[0];
        y = p[1];
        z = p[2];
        return kDataReturnCode_Ok;
    }

private:
    Point m_start;
    // Kept as given, not scaled to unit length. EdgeBetween passes the difference of the edge's
    // end points, so its length is one grid step, about 7.75.
    Point m_tangent;
};

class Plane : public IPlaneData {
public:
    Plane(const IBaseData* owner, const Point& center, const Point& normal)
        : IPlaneData(owner), m_center(center), m_normal(normal)
    {
    }
    DataReturnCodeEnum Center(double& x, double& y, double& z) const override { return Line::Write(m_center, x, y, z); }
    DataReturnCodeEnum Normal(double& x, double& y, double& z) const override { return Line::Write(m_normal, x, y, z); }

private:
    Point m_center;
    Point m_normal;
};

constexpr int kDivisions = 129;  // 6 * 129^2 = 99846 faces
// 1000 / 129 is no whole number, so a grid position strictly between the two ends has a long
// fraction for the text to print; only 0 and 1000 come out whole.
constexpr double kSide = 1000.0;

// The subdivided cube, built once; its owner tree frees it.
class CubeBody {
public:
    CubeBody()
    {
        // Each node gets the body as its owner, whatever its place in the topology. The place
        // itself is set separately, through the item lists here and in AddFace.
        auto* lump = new test::LumpDouble(body.get());
        auto* shell = new test::ShellDouble(body.get());
        body->lumps.items = {lump};
        lump->shells.items = {shell};

        // The six sides: a fixed axis at 0 or n, and the two running axes.
        for (int axis = 0; axis < 3; ++axis) {
            for (int side = 0; side <= 1; ++side) {
                // The running axes follow the fixed one cyclically: axis 1 gives u = 2 and v = 0.
                // The three indices always differ, so the three assignments below fill every
                // coordinate of a corner.
                const int u = (axis + 1) % 3;
                const int v = (axis + 2) % 3;
                for (int i = 0; i < kDivisions; ++i) {
                    for (int j = 0; j < kDivisions; ++j) {
                        Grid corners[4];
                        // The steps walk round the square, so neighbouring corners differ in one
                        // coordinate and corners 0 and 2 lie on a diagonal. AddFace needs both: it
                        // joins corner k to k + 1 and takes the centre from 0 and 2.
                        const int steps[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                        for (int c = 0; c < 4; ++c) {
                            // Positions stay whole numbers (0 or 129 here) until At converts them,
                            // so two sides that meet at an edge of the cube name its vertices by
                            // equal keys.
                            corners[c][axis] = side * kDivisions;
                            corners[c][u] = i + steps[c][0];
                            corners[c][v] = j + steps[c][1];
                        }
                        AddFace(*shell, corners, axis, side);
                    }
                }
            }
        }
    }

    size_t faces = 0;
    // The default initializer runs before the constructor's body, which already hands this pointer
    // out as owner. The maps below hold plain pointers into the tree and are destroyed before it.
    std::unique_ptr<test::BodyDouble> body = std::make_unique<test::BodyDouble>();

private:
    using Grid = std::array<int, 3>;

    static Point At(const Grid& g)
    {
        const double step = kSide / kDivisions;
        return {g[0] * step, g[1] * step, g[2] * step};
    }

    test::VertexDouble* VertexAt(const Grid& g)
    {
        // A single lookup both finds and inserts: the null is a placeholder, replaced at once when
        // the grid point is new, so no caller sees it.
        auto [found, added] = m_vertices.try_emplace(g, nullptr);
        if (added) {
            found->second = new test::VertexDouble(body.get());
            // The map already holds the new entry, so ids start at 1 and rise in order of
            // creation. Edge ids are made the same way.
            found->second->id = static_cast<uint32_t>(m_vertices.size());
            found->second->position = At(g);
        }
        return found->second;
    }

    // The edge between two vertices, made at its first use; answers whether
    // a coedge from a to b runs against it.
    test::EdgeDouble* EdgeBetween(test::VertexDouble* a, test::VertexDouble* b, const Grid& ga, const Grid& gb,
                                  bool& reversed)
    {
        // The lower id comes first in the key, so both faces beside an edge find the same one. A
        // coedge from vertex 7 to vertex 4 looks up (4, 7) and is reversed; the neighbour's, from
        // 4 to 7, is not.
        reversed = a->id > b->id;
        const auto key = reversed ? std::make_pair(b->id, a->id) : std::make_pair(a->id, b->id);
        auto [found, added] = m_edges.try_emplace(key, nullptr);
        if (added) {
            auto* edge = new test::EdgeDouble(body.get());
            edge->id = static_cast<uint32_t>(m_edges.size());
            // The edge runs from its lower to its higher vertex id, whichever face asks first. The
            // curve's two points below are swapped by the same test, and must be, or the line
            // would run against its edge.
            edge->start = reversed ? b : a;
            edge->end = reversed ? a : b;
            const Point from = At(reversed ? gb : ga);
            const Point to = At(reversed ? ga : gb);
            edge->curve = new Line(body.get(), from, {to[0] - from[0], to[1] - from[1], to[2] - from[2]});
            found->second = edge;
        }
        return found->second;
    }

    void AddFace(test::ShellDouble& shell, const Grid (&corners)[4], int axis, int side)
    {
        Point normal{0, 0, 0};
        // The normal points out of the cube on both sides: axis 0 gives (-1, 0, 0) at side 0 and
        // (1, 0, 0) at side 1.
        normal[static_cast<size_t>(axis)] = side == 0 ? -1.0 : 1.0;
        const Point a = At(corners[0]);
        const Point c = At(corners[2]);
        auto* face = new test::FaceDouble(body.get());
        face->surface = new Plane(body.get(), {(a[0] + c[0]) / 2, (a[1] + c[1]) / 2, (a[2] + c[2]) / 2}, normal);
        face->reversed = side == 0;
        face->firstLoopIsOuter = true;
        auto* loop = new test::LoopDouble(body.get());
        for (int k = 0; k < 4; ++k) {
            const Grid& from = corners[k];
            // The remainder closes the loop: for k = 3 the last edge runs from corner 3 back to
            // corner 0.
            const Grid& to = corners[(k + 1) % 4];
            auto* coedge = new test::CoEdgeDouble(body.get());
            // C++ leaves the order of the two VertexAt calls open, so either new vertex may get
            // the lower id. EdgeBetween compares the ids themselves, so the direction it writes
            // into the coedge fits in both cases.
            coedge->edge = EdgeBetween(VertexAt(from), VertexAt(to), from, to, coedge->reversed);
            loop->coedges.items.push_back(coedge);
        }
        face->loops.items = {loop};
        shell.faces.items.push_back(face);
        // Pushed together with the face, so that the two lists keep equal length and one index
        // means the same face in both.
        shell.faceReversed.push_back(false);
        ++faces;
    }

    std::map<Grid, test::VertexDouble*> m_vertices;
    std::map<std::pair<uint32_t, uint32_t>, test::EdgeDouble*> m_edges;
};

// Built at the first call and kept for later ones. Callers reach it before their timing loop, so
// building the cube is not measured.
const CubeBody& Cube()
{
    static const CubeBody cube;
    return cube;
}

// The text before digesting. The snapshot version must match the one in BM_BodyChecksum, or the
// two benchmarks would work on different texts.
UTF8String ComposedText()
{
    BodyDataChecksum checksum(Cube().body.get());
    UTF8String text;
    checksum.ToString(text, kSnapshotVersion_5);
    return text;
}

void BM_BodyChecksum(benchmark::State& state)
{
    const CubeBody& cube = Cube();
    // Composed once outside the timed loop, just to learn the text's length; the throughput then
    // counts canonical text and not the short digest, as the baseline's does.
    const size_t bytes = ComposedText().Length();
    for (auto _ : state) {
        BodyDataChecksum checksum(cube.body.get());
        UTF8String key;
        checksum.ToString(key, kSnapshotVersion_5);
        ChangeKeyUtil::ToSHA1(key);
        benchmark::DoNotOptimize(key.Value());
    }
    state.counters["faces"] = static_cast<double>(cube.faces);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BodyChecksum)->Unit(benchmark::kMillisecond);

// Baseline: the digest of the same canonical text, already composed.
void BM_DigestOfSameText(benchmark::State& state)
{
    const UTF8String text = ComposedText();
    for (auto _ : state) {
        UTF8String digest = StringUtil::AStringToSHA1(text);
        benchmark::DoNotOptimize(digest.Value());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.Length()));
}
BENCHMARK(BM_DigestOfSameText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Zel
