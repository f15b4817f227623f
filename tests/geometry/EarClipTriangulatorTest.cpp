// The triangulation's own ear clipper on generated outlines of 100 to 100,000
// vertices: lakes with up to 1,000 islands touching each other and the shore
// at single vertices and at several at once, and rings touching themselves
// at many vertices; alone and through the public call, flat and tilted.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "tests/support/GeneratedOutlines.h"
#include "zel/geometry/internal/EarClipTriangulator.h"
#include "zel/geometry/MeshUtil.h"

namespace Zel {
namespace {

using testing::Outline;

std::vector<internal::LoopRange> Ranges(const Outline& outline)
{
    std::vector<internal::LoopRange> loops;
    uint32_t offset = 0;
    for (const uint32_t size : outline.sizes) {
        loops.push_back({offset, size});
        offset += size;
    }
    return loops;
}

// True, every triangle wound like the outer loop, and the areas adding up to
// the polygon's within a billionth of all loops' areas.
void ExpectClipped(const Outline& outline)
{
    std::vector<internal::PlanePoint> points;
    for (const auto& p : outline.points) points.push_back({p.x, p.y});
    std::vector<uint32_t> triangles;
    ASSERT_TRUE(internal::EarClipTriangulate(points, Ranges(outline), triangles));
    ASSERT_EQ(triangles.size() % 3, 0u);
    const double sign = outline.Area2(0) > 0 ? 1.0 : -1.0;
    const double slack = 1e-9 * outline.TotalArea();
    double sum = 0.0, against = 0.0;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k) ASSERT_LT(triangles[t + k], points.size());
        const auto& a = points[triangles[t]];
        const auto& b = points[triangles[t + 1]];
        const auto& c = points[triangles[t + 2]];
        const double along = sign * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        if (along < 0) against -= along;
        sum += along;
    }
    EXPECT_LE(against, slack);
    EXPECT_NEAR(sum, outline.Area(), slack);
}

// Through the public call, the outline placed in the plane through origin
// spanned by u and v: true, indices in range, covered as above.
void ExpectTriangulated(const Outline& outline, const std::array<double, 3>& origin,
                        const std::array<double, 3>& u, const std::array<double, 3>& v)
{
    VertexSet vertices;
    VertexIndexSet indices, sizes, out;
    for (uint32_t i = 0; i < outline.points.size(); ++i) {
        const auto& p = outline.points[i];
        vertices.Append(PolygonVertex(origin[0] + p.x * u[0] + p.y * v[0], origin[1] + p.x * u[1] + p.y * v[1],
                                      origin[2] + p.x * u[2] + p.y * v[2]));
        indices.Append(i);
    }
    for (const uint32_t size : outline.sizes) sizes.Append(size);
    ASSERT_TRUE(MeshUtil::TriangulatePolygon(vertices, indices, sizes,
                                             IPolygonMesh::kPolygonMeshOrientation_Unspecified, out));
    ASSERT_EQ(out.Size() % 3, 0u);
    // Areas in the outline's own plane, from the same indices.
    const double sign = outline.Area2(0) > 0 ? 1.0 : -1.0;
    const double slack = 1e-9 * outline.TotalArea();
    double sum = 0.0, against = 0.0;
    for (uint32_t t = 0; t < out.Size(); t += 3) {
        ASSERT_LT(out[t + 2], outline.points.size());
        const auto& a = outline.points[out[t]];
        const auto& b = outline.points[out[t + 1]];
        const auto& c = outline.points[out[t + 2]];
        const double along = sign * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
        if (along < 0) against -= along;
        sum += along;
    }
    EXPECT_LE(against, slack);
    EXPECT_NEAR(sum, outline.Area(), slack);
}

// Turned or mirrored exactly: the hole cutter looks one way.
void Turn(Outline& outline, unsigned symmetry)
{
    for (auto& p : outline.points) {
        if (symmetry & 1) std::swap(p.x, p.y);
        if (symmetry & 2) p.x = -p.x;
        if (symmetry & 4) p.y = -p.y;
    }
}

TEST(EarClipTriangulatorTest, GeneratedLakesOfEverySizeAreCovered) {
    std::mt19937 random(4646);
    // Fewer of the larger ones, to stay quick under the sanitizers.
    const struct {
        uint32_t vertices;
        int cases;
    } sizes[] = {{100, 60}, {1000, 20}, {10000, 4}, {100000, 1}};
    for (const auto& size : sizes) {
        for (int c = 0; c < size.cases; ++c) {
            const uint32_t most = std::min<uint32_t>(1000, size.vertices / 100);
            const uint32_t holes = c == 0 ? most : static_cast<uint32_t>(random() % (most + 1));
            const uint32_t seed = static_cast<uint32_t>(random());
            const bool clockwise = random() % 2;
            SCOPED_TRACE(std::to_string(size.vertices) + " vertices, " + std::to_string(holes) + " holes, seed " +
                         std::to_string(seed) + (clockwise ? ", clockwise" : ""));
            Outline lake = testing::Lake(size.vertices, holes, seed, clockwise);
            Turn(lake, random() % 8);
            ExpectClipped(lake);
            if (HasFatalFailure()) return;
        }
    }
}

// Lakes where a shore island's bridge runs along a row of islands to the
// corner where four of them meet: of the ring's visits to that point, the
// wedges of those whose islands are not yet bridged there hold every
// direction but their own island's, and only one is the water the bridge
// comes through.
TEST(EarClipTriangulatorTest, BridgeToWhereFourIslandsMeetEntersThroughTheWater) {
    const struct {
        uint32_t vertices, holes, seed;
        bool clockwise;
        unsigned symmetry;
    } cases[] = {
        {1000, 6, 3823473466u, false, 4},
        {1000, 6, 3823473466u, true, 4},
        {1000, 8, 483462767u, true, 1},
        {1000, 8, 787078126u, true, 7},
        {10000, 73, 1674464917u, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vertices) + " vertices, " + std::to_string(c.holes) + " holes, seed " +
                     std::to_string(c.seed) + (c.clockwise ? ", clockwise" : "") + ", symmetry " +
                     std::to_string(c.symmetry));
        Outline lake = testing::Lake(c.vertices, c.holes, c.seed, c.clockwise);
        Turn(lake, c.symmetry);
        ExpectClipped(lake);
    }
}

TEST(EarClipTriangulatorTest, RingTouchingItselfAtManyVerticesIsCovered) {
    for (const uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const Outline ring = testing::SelfTouchingRing(2600, seed);
        ExpectClipped(ring);
        Outline reversed = ring;
        std::reverse(reversed.points.begin(), reversed.points.end());
        ExpectClipped(reversed);
    }
}

// As a plug-in hands them over: VTK first, the ear clipper where VTK's
// triangles do not cover the outline; flat and in a tilted plane far from
// the origin, where touching vertices round apart from the edges they touch.
TEST(EarClipTriangulatorTest, RealWorldSizedOutlinesTriangulateThroughThePublicCall) {
    const struct {
        const char* what;
        Outline outline;
    } cases[] = {
        {"lake of 2,500 vertices, 30 islands", testing::Lake(2500, 30, 7)},

        {"ring of 2,600 vertices touching itself", testing::SelfTouchingRing(2600, 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectTriangulated(c.outline, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
        ExpectTriangulated(c.outline, {3.1e5, -4.7e5, 2.3e5}, {2.0 / 7, 3.0 / 7, 6.0 / 7},
                           {3.0 / 7, -6.0 / 7, 2.0 / 7});
    }
}

}  // namespace
}  // namespace Zel
