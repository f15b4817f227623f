// Planar triangulation: the split of quads, the triangulators' cases, winding,
// large coordinates, rejected input, a table of CAD and real-world faces, a
// property check on random polygons with many holes and the orientation
// query.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "zel/events/NumericConverterException.h"
#include "zel/geometry/MeshUtil.h"
// The ear clipper on its own, also on faces whose VTK triangles the library
// would answer.
#include "zel/geometry/internal/EarClipTriangulator.h"

namespace Zel {
namespace {

using Xyz = std::array<double, 3>;
using Triples = std::vector<uint32_t>;
constexpr auto kUnspecified = IPolygonMesh::kPolygonMeshOrientation_Unspecified;
const auto kOther = static_cast<IPolygonMesh::PolygonMeshOrientationEnum>(1);

VertexSet Vertices(const std::vector<Xyz>& points)
{
    VertexSet set;
    for (const Xyz& p : points) set.Append(PolygonVertex(p[0], p[1], p[2]));
    return set;
}

VertexIndexSet Indices(const std::vector<uint32_t>& values)
{
    VertexIndexSet set;
    for (uint32_t v : values) set.Append(v);
    return set;
}

Triples Read(const VertexIndexSet& set)
{
    Triples values;
    for (uint32_t i = 0; i < set.Size(); ++i) values.push_back(set[i]);
    return values;
}

std::vector<uint32_t> Sequence(uint32_t count, uint32_t from = 0)
{
    std::vector<uint32_t> values(count);
    for (uint32_t i = 0; i < count; ++i) values[i] = from + i;
    return values;
}

// Triangulates and answers the triples; fails the test when rejected.
Triples Triangulate(const std::vector<Xyz>& points, const std::vector<uint32_t>& loops,
                    const std::vector<uint32_t>& sizes,
                    IPolygonMesh::PolygonMeshOrientationEnum orientation = kUnspecified)
{
    VertexIndexSet out;
    EXPECT_TRUE(MeshUtil::TriangulatePolygon(Vertices(points), Indices(loops), Indices(sizes),
                                             orientation, out));
    return Read(out);
}

bool Rejected(const std::vector<Xyz>& points, const std::vector<uint32_t>& loops,
              const std::vector<uint32_t>& sizes)
{
    VertexIndexSet out;
    out.Append(99);
    const bool ok = MeshUtil::TriangulatePolygon(Vertices(points), Indices(loops), Indices(sizes),
                                                 kUnspecified, out);
    return !ok && Read(out) == Triples{99};
}

Xyz Sub(const Xyz& a, const Xyz& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Xyz Cross(const Xyz& a, const Xyz& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Dot(const Xyz& a, const Xyz& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Every index in range, every triangle facing like the outer loop's normal,
// and the triangles' areas adding up to the given area.
void ExpectCover(const std::vector<Xyz>& points, const Triples& triangles, const Xyz& outerNormal,
                 double area, double tolerance)
{
    ASSERT_EQ(triangles.size() % 3, 0u);
    const double length = std::sqrt(Dot(outerNormal, outerNormal));
    double sum = 0.0;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        ASSERT_LT(triangles[t], points.size());
        ASSERT_LT(triangles[t + 1], points.size());
        ASSERT_LT(triangles[t + 2], points.size());
        const Xyz& a = points[triangles[t]];
        const Xyz n = Cross(Sub(points[triangles[t + 1]], a), Sub(points[triangles[t + 2]], a));
        const double along = Dot(n, outerNormal) / length;
        EXPECT_GE(along, -tolerance) << "triangle " << t / 3 << " wound against the outer loop";
        sum += along / 2.0;
    }
    EXPECT_NEAR(sum, area, tolerance);
}

double SignedArea2(const std::vector<std::array<double, 2>>& loop)
{
    double sum = 0.0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const auto& a = loop[i];
        const auto& b = loop[(i + 1) % loop.size()];
        sum += a[0] * b[1] - b[0] * a[1];
    }
    return sum;
}

const std::vector<Xyz> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
// The unit... 2x2 square with a centred 1x1 hole wound the other way.
const std::vector<Xyz> kHoled = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},
                                 {0.5, 0.5, 0}, {0.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, 0.5, 0}};
const std::vector<Xyz> kEll = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};

TEST(MeshUtilTest, TheCasesOfTheTriangulation) {
    // A triangle is its own triangle, in its own winding.
    EXPECT_EQ(Triangulate({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, {3}), (Triples{0, 1, 2}));
    EXPECT_EQ(Triangulate({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {2, 1, 0}, {3}), (Triples{2, 1, 0}));

    // Quads: both diagonals score alike on a square; a collinear corner
    // forces the other diagonal.
    EXPECT_EQ(Triangulate(kSquare, {0, 1, 2, 3}, {4}), (Triples{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(Triangulate({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {0, 1, 2, 3}, {4}),
              (Triples{0, 1, 3, 1, 2, 3}));

    // A square with a hole, and a non-convex L, go to the contour triangulator.
    const Triples holed = Triangulate(kHoled, Sequence(8), {4, 4});
    EXPECT_FALSE(holed.empty());
    ExpectCover(kHoled, holed, {0, 0, 1}, 3.0, 1e-9);

    const Triples ell = Triangulate(kEll, Sequence(6), {6});
    EXPECT_EQ(ell.size(), 12u);
    ExpectCover(kEll, ell, {0, 0, 1}, 3.0, 1e-9);

    // A convex pentagon goes to Delaunay.
    const std::vector<Xyz> pentagon = {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 3, 0}, {-1, 1, 0}};
    const Triples convex = Triangulate(pentagon, Sequence(5), {5});
    EXPECT_EQ(convex.size(), 9u);
    ExpectCover(pentagon, convex, {0, 0, 1}, 7.0, 1e-9);
}

TEST(MeshUtilTest, ConvexLoopsWithPointsDelaunayWouldMergeStillTriangulate) {
    // Two corners closer than Delaunay's tolerance of the bounds' diagonal.
    const std::vector<Xyz> close = {{0, 0, 0}, {1e-9, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    ExpectCover(close, Triangulate(close, Sequence(5), {5}), {0, 0, 1}, 16.0, 1e-9);

    // A corner repeated apart in the loop, far from a corner 2e10 away:
    // Delaunay read the corner it had dropped. Whatever the answer, it
    // names whole triangles of the vertices.
    const std::vector<Xyz> far = {{0, 9.75, -3.25}, {6.5, -3, -4}, {-1.5, 14.25, 0}, {1, 3, -1},
                                  {22548578303.999996, 0, 0}};
    VertexIndexSet out;
    MeshUtil::TriangulatePolygon(Vertices(far), Indices({4, 0, 1, 2, 0}), Indices({5}), kUnspecified, out);
    const Triples triangles = Read(out);
    EXPECT_EQ(triangles.size() % 3, 0u);
    for (const uint32_t index : triangles) EXPECT_LT(index, far.size());
}

TEST(MeshUtilTest, LoopWhoseCornersAllTurnOneWayButThatGoesRoundTwiceEnds) {
    // Delaunay's recovery of its crossing edges grew without end.
    const std::vector<Xyz> points = {
        {-3.25, 12.25, 6}, {-4, -4, -4},    {6.5, 9.75, -1.5}, {5.75, -0.5, 9},    {-2, -0.5, 12.5},
        {10, 2.25, -2},    {13.5, 4.5, 2},  {1.75, 4.5, 3.75}, {3.75, 3, 3.75},    {6, -1, 6},
        {7.5, -1, 7.25},   {2, 9.75, 0.75}, {9.75, 2, 4.5},    {9.75, 4.5, 4.5}};
    for (const auto orientation : {kUnspecified, kOther}) {
        VertexIndexSet out;
        MeshUtil::TriangulatePolygon(Vertices(points), Indices(Sequence(14)), Indices({14}), orientation, out);
        const Triples triangles = Read(out);
        EXPECT_EQ(triangles.size() % 3, 0u);
        for (const uint32_t index : triangles) EXPECT_LT(index, points.size());
    }
}

TEST(MeshUtilTest, OppositeWindingGivesOppositeTrianglesWhateverTheOrientation) {
    const struct {
        const char* what;
        std::vector<Xyz> points;
        std::vector<uint32_t> forward, reversed, sizes;
        double area;
    } cases[] = {
        {"square", kSquare, {0, 1, 2, 3}, {3, 2, 1, 0}, {4}, 1.0},
        {"L", kEll, Sequence(6), {5, 4, 3, 2, 1, 0}, {6}, 3.0},
        {"holed", kHoled, Sequence(8), {3, 2, 1, 0, 7, 6, 5, 4}, {4, 4}, 3.0},
        {"pentagon",
         {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 3, 0}, {-1, 1, 0}},
         Sequence(5),
         {4, 3, 2, 1, 0},
         {5},
         7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Triples up = Triangulate(c.points, c.forward, c.sizes);
        const Triples down = Triangulate(c.points, c.reversed, c.sizes);
        ExpectCover(c.points, up, {0, 0, 1}, c.area, 1e-9);
        ExpectCover(c.points, down, {0, 0, -1}, c.area, 1e-9);
        EXPECT_EQ(Triangulate(c.points, c.forward, c.sizes, kOther), up);
        EXPECT_EQ(Triangulate(c.points, c.reversed, c.sizes, kOther), down);
    }
}

TEST(MeshUtilTest, FarFromTheOriginGivesTheSameTriplesAsNearIt) {
    const std::vector<Xyz> shapes[] = {
        {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {2, 1, 0}, {0, 3, 0}},          // non-convex
        {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 3, 0}, {-1, 1, 0}},         // convex
        // A millimetre-sized non-convex part; dyadic, so that it is exact far away.
        {{0, 0, 0}, {0x1p-10, 0, 0}, {0x1p-10, 0x1p-10, 0}, {0x1p-11, 0x1p-12, 0}, {0, 0x1p-10, 0}},
    };
    for (const auto& near : shapes) {
        SCOPED_TRACE(near[1][0]);
        std::vector<Xyz> far = near;
        for (Xyz& p : far) {
            p[0] += 1.2e7;
            p[1] += 3.4e7;
        }
        const Triples expected = Triangulate(near, Sequence(5), {5});
        EXPECT_EQ(expected.size(), 9u);
        EXPECT_EQ(Triangulate(far, Sequence(5), {5}), expected);
    }
}

TEST(MeshUtilTest, QuadSplitScoresTheNamedPointsAndOnlyForOneLoopOfFour) {
    // The loop names vertices 1 to 4 of five; 1, 2, 3 are collinear.
    const std::vector<Xyz> five = {{9, 9, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}};
    EXPECT_EQ(Triangulate(five, {1, 2, 3, 4}, {4}), (Triples{1, 2, 4, 2, 3, 4}));
    // A four-vertex list whose loop has three entries is a triangle.
    EXPECT_EQ(Triangulate(kSquare, {1, 2, 3}, {3}), (Triples{1, 2, 3}));
    // A zero-size hole is skipped: still the quad split.
    EXPECT_EQ(Triangulate(kSquare, {0, 1, 2, 3}, {4, 0}), (Triples{0, 1, 2, 0, 2, 3}));
}

TEST(MeshUtilTest, AppendsAfterExistingEntries) {
    VertexIndexSet out = Indices({7, 8});
    ASSERT_TRUE(MeshUtil::TriangulatePolygon(Vertices(kSquare), Indices({0, 1, 2, 3}),
                                             Indices({4}), kUnspecified, out));
    EXPECT_EQ(Read(out), (Triples{7, 8, 0, 1, 2, 0, 2, 3}));
}

TEST(MeshUtilTest, RejectsInputWithoutAreaOrOutOfRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(Rejected({}, {}, {}));
    EXPECT_TRUE(Rejected(kSquare, {}, {4}));
    EXPECT_TRUE(Rejected(kSquare, {0, 1, 2, 3}, {}));
    EXPECT_TRUE(Rejected(kSquare, {0}, {1}));                    // no normal
    EXPECT_TRUE(Rejected(kSquare, {0, 0, 0, 0}, {4}));           // one point repeated
    EXPECT_TRUE(Rejected(kSquare, {4, 1, 2}, {3}));              // first index past the end
    EXPECT_TRUE(Rejected(kSquare, {0, 1, 2, 9}, {4}));           // a later index past the end
    EXPECT_TRUE(Rejected(kHoled, Sequence(8), {4, 3}));          // sizes short of the list
    EXPECT_TRUE(Rejected(kHoled, Sequence(8), {4, 4, 1}));       // sizes beyond it
    EXPECT_TRUE(Rejected(kHoled, Sequence(8), {0, 8}));          // an empty outer loop
    EXPECT_TRUE(Rejected({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}, Sequence(5), {5}));
    EXPECT_TRUE(Rejected({{0, 0, 0}, {1, 0, 0}, {nan, 1, 0}}, {0, 1, 2}, {3}));
    EXPECT_TRUE(Rejected({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, inf}}, Sequence(4),
                         {4}));  // even an unused vertex
    EXPECT_TRUE(Rejected({{0, 0, 0}, {1e300, 0, 0}, {0, 1e300, 0}}, {0, 1, 2}, {3}));
    // Huge but finite: the contour triangulator would not come back.
    EXPECT_TRUE(Rejected({{0, 3.2e178, 0}, {4, 0, 0}, {4, 4, 0}, {1, 0, 4}, {1, 0, 2}, {1, 0, 0},
                          {2, 2, 0}, {2, 1, 0}},
                         Sequence(8), {4, 4}));
    // A figure eight: its halves cancel.
    EXPECT_TRUE(Rejected({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0.5, 0.5, 0}}, {0, 1, 2, 3},
                         {4}));
}

TEST(MeshUtilTest, ZigzagOfSignFlippedStepsIsNotCollinear) {
    // Every edge runs at 45 degrees: steps that differ only in sign.
    const std::vector<Xyz> arrow = {{0, 0, 0}, {1, -1, 0}, {2, 0, 0}, {3, -1, 0}, {4, 0, 0},
                                    {2, 2, 0}};
    ExpectCover(arrow, Triangulate(arrow, Sequence(6), {6}), {0, 0, 1}, 6.0, 1e-9);
}

TEST(MeshUtilTest, LoopSizeBeyondIntThrows) {
    VertexIndexSet out;
    EXPECT_THROW(MeshUtil::TriangulatePolygon(Vertices(kSquare), Indices({0, 1, 2, 3}),
                                              Indices({4, 0x80000000u}), kUnspecified, out),
                 NumericConverterException);
    EXPECT_TRUE(out.IsEmpty());
}

// Faces as plug-ins meet them, built in a plane and then placed in space:
// loops of indices into one point list, so that loops can share a vertex.
using Xy = std::array<double, 2>;

struct Face {
    std::vector<Xy> points;
    std::vector<std::vector<uint32_t>> loops;  // outer first

    // Appends the points as a new loop.
    Face& Loop(const std::vector<Xy>& loop)
    {
        std::vector<uint32_t> entries;
        for (const Xy& p : loop) {
            entries.push_back(static_cast<uint32_t>(points.size()));
            points.push_back(p);
        }
        loops.push_back(entries);
        return *this;
    }
};

double LoopArea(const Face& face, const std::vector<uint32_t>& loop)
{
    std::vector<Xy> run;
    for (const uint32_t i : loop) run.push_back(face.points[i]);
    return SignedArea2(run) / 2;
}

std::vector<Xy> Circle(int n, double r, Xy centre, bool ccw)
{
    std::vector<Xy> loop;
    for (int i = 0; i < n; ++i) {
        const double a = (ccw ? i : -i) * 2 * M_PI / n;
        loop.push_back({centre[0] + r * std::cos(a), centre[1] + r * std::sin(a)});
    }
    return loop;
}

// A circular flange: 64 outer vertices, holes of 16 on the bolt circle.
Face Flange(int holes)
{
    Face face;
    face.Loop(Circle(64, 100, {0, 0}, true));
    for (int h = 0; h < holes; ++h) {
        const double a = h * 2 * M_PI / holes + 0.1;
        face.Loop(Circle(16, 6, {70 * std::cos(a), 70 * std::sin(a)}, false));
    }
    return face;
}

// The points of a straight run from a to b in steps, b left out.
std::vector<Xy> Straight(Xy a, Xy b, int steps)
{
    std::vector<Xy> run;
    for (int i = 0; i < steps; ++i)
        run.push_back({a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps});
    return run;
}

std::vector<Xy> Joined(std::initializer_list<std::vector<Xy>> runs)
{
    std::vector<Xy> loop;
    for (const auto& run : runs) loop.insert(loop.end(), run.begin(), run.end());
    return loop;
}

Face Comb(int teeth)
{
    std::vector<Xy> loop = {{0, 0}};
    for (int t = 0; t < teeth; ++t)
        for (const Xy& p : {Xy{2.0 * t + 1, 0}, Xy{2.0 * t + 1, 5}, Xy{2.0 * t + 2, 5}, Xy{2.0 * t + 2, 0}})
            loop.push_back(p);
    loop.push_back({2.0 * teeth + 1, 0});
    loop.push_back({2.0 * teeth + 1, -2});
    loop.push_back({0, -2});
    return Face().Loop(loop);
}

// A band wound three times about the origin.
Face Spiral()
{
    std::vector<Xy> outer, inner;
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const double a = i * 6 * M_PI / steps;
        const double r = 2 + a;
        outer.push_back({(r + 2) * std::cos(a), (r + 2) * std::sin(a)});
        inner.push_back({r * std::cos(a), r * std::sin(a)});
    }
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return Face().Loop(outer);
}

// The plane a face is placed in: an origin and two orthonormal axes.
struct Placement {
    const char* what;
    Xyz origin, u, v;
};

const Placement kPlacements[] = {
    {"flat", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
    // A general plane far from the origin: (2, 3, 6) / 7 and (3, -6, 2) / 7
    // are orthonormal.
    {"tilted and far", {3.1e6, -4.7e6, 2.3e6}, {2.0 / 7, 3.0 / 7, 6.0 / 7}, {3.0 / 7, -6.0 / 7, 2.0 / 7}},
};

std::vector<Xyz> Place(const std::vector<Xy>& points, const Placement& at)
{
    std::vector<Xyz> placed;
    for (const Xy& p : points) {
        Xyz q;
        for (int k = 0; k < 3; ++k) q[k] = at.origin[k] + p[0] * at.u[k] + p[1] * at.v[k];
        placed.push_back(q);
    }
    return placed;
}

// Triangulates the placed face: true, every index in range, every triangle
// facing like the outer loop, and the areas adding up to the outer loop's
// minus the holes' within a billionth of all loops' areas.
void ExpectFaceCovered(const Face& face, const Placement& at,
                       IPolygonMesh::PolygonMeshOrientationEnum orientation = kUnspecified)
{
    SCOPED_TRACE(at.what);
    std::vector<uint32_t> entries, sizes;
    double area = 0.0, total = 0.0;
    for (size_t l = 0; l < face.loops.size(); ++l) {
        entries.insert(entries.end(), face.loops[l].begin(), face.loops[l].end());
        sizes.push_back(static_cast<uint32_t>(face.loops[l].size()));
        const double a = std::fabs(LoopArea(face, face.loops[l]));
        area += l == 0 ? a : -a;
        total += a;
    }
    const std::vector<Xyz> points = Place(face.points, at);
    VertexIndexSet out;
    ASSERT_TRUE(MeshUtil::TriangulatePolygon(Vertices(points), Indices(entries), Indices(sizes),
                                             orientation, out));
    Xyz normal = Cross(at.u, at.v);
    if (LoopArea(face, face.loops[0]) < 0)
        for (double& c : normal) c = -c;
    ExpectCover(points, Read(out), normal, area, 1e-9 * total);
}

std::vector<std::pair<std::string, Face>> TableFaces()
{
    const auto square = [](double x0, double y0, double x1, double y1) {
        return std::vector<Xy>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    };
    std::vector<std::pair<std::string, Face>> faces;
    for (int holes = 0; holes <= 16; ++holes) faces.emplace_back("flange " + std::to_string(holes), Flange(holes));

    // A hole touching the outer loop at one vertex: a vertex of both loops,
    // or two vertices at the same place. At (10, 10) the hole's rightmost
    // vertex touches; at (0, 5), on a straight run of the outer loop, its
    // leftmost.
    {
        Face shared = Face().Loop(square(0, 0, 10, 10));
        shared.points.insert(shared.points.end(), {{6, 8}, {8, 6}});
        shared.loops.push_back({2, 4, 5});
        faces.emplace_back("hole sharing a corner vertex", shared);
        faces.emplace_back("hole touching a corner",
                           Face().Loop(square(0, 0, 10, 10)).Loop({{10, 10}, {6, 8}, {8, 6}}));
        faces.emplace_back("hole touching a vertex on a side",
                           Face().Loop({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}}).Loop({{0, 5}, {4, 6}, {4, 4}}));
    }
    faces.emplace_back("two holes touching at a vertex",
                       Face().Loop(square(0, 0, 10, 10)).Loop(square(2, 2, 5, 5)).Loop(square(5, 5, 8, 8)));
    // Vertices of holes on edges of the outer loop and of each other, which
    // tilting moves a rounding off the edge.
    faces.emplace_back("holes touching edges",
                       Face()
                           .Loop(square(0, 0, 12, 12))
                           .Loop({{0, 6}, {3, 3}, {6, 6}, {3, 9}})
                           .Loop({{6, 6}, {9, 3}, {12, 6}, {9, 9}})
                           .Loop({{6, 0}, {7, 2}, {5, 2}})
                           .Loop({{6, 12}, {7, 10}, {5, 10}}));
    faces.emplace_back("three holes touching each other and the outer loop",
                       Face()
                           .Loop({{0, 0}, {12, 0}, {12, 6}, {12, 12}, {0, 12}, {0, 6}})
                           .Loop({{0, 6}, {3, 3}, {6, 6}, {3, 9}})
                           .Loop({{6, 6}, {9, 3}, {12, 6}, {9, 9}})
                           .Loop({{6, 6}, {7, 11}, {5, 11}}));
    faces.emplace_back("collinear runs on the outer loop and a hole",
                       Face()
                           .Loop(Joined({Straight({0, 0}, {10, 0}, 10), Straight({10, 0}, {10, 10}, 7),
                                         Straight({10, 10}, {0, 10}, 13), Straight({0, 10}, {0, 0}, 5)}))
                           .Loop(Joined({Straight({3, 3}, {3, 7}, 8), Straight({3, 7}, {7, 7}, 8), Straight({7, 7}, {7, 3}, 3),
                                         Straight({7, 3}, {3, 3}, 8)})));
    faces.emplace_back("repeated consecutive points",
                       Face()
                           .Loop({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})
                           .Loop({{2, 2}, {2, 8}, {2, 8}, {2, 8}, {8, 8}, {8, 2}})
                           .Loop({{9, 9}, {9, 9.5}, {9.5, 9.5}, {9, 9}}));
    faces.emplace_back("comb", Comb(25));
    faces.emplace_back("spiral", Spiral());
    faces.emplace_back("L with a hole",
                       Face().Loop({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}).Loop(square(2, 2, 8, 8)));
    // A ring that touches itself: a pocket reached through one point, and
    // two lobes meeting at one.
    faces.emplace_back("self-tangent pocket",
                       Face().Loop({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {4, 7}, {4, 3}, {0, 5}}));
    faces.emplace_back("self-tangent lobes", Face().Loop({{0, 0}, {2, 1}, {4, 0}, {4, 2}, {2, 1}, {0, 2}}));

    // Holes that VTK 9.1's contour triangulator fills or loses while
    // reporting success.
    Face grid = Face().Loop(square(0, 0, 40, 40));
    for (const Xy& m : {Xy{10, 10}, Xy{30, 10}, Xy{10, 30}, Xy{30, 30}})
        grid.Loop({{m[0] - 3, m[1] - 3}, {m[0] - 3, m[1] + 3}, {m[0] + 3, m[1] + 3}, {m[0] + 3, m[1] - 3}});
    faces.emplace_back("four aligned square holes", grid);
    Face star = Face().Loop({{1.04, 1.11}, {-0.42, 1.2}, {-1.51, 0.23}, {-1.88, -0.34}, {-0.82, -0.71},
                             {-0.01, -1.62}, {0.12, -1.9}, {0.53, -1.86}, {0.65, -1.15}, {1.08, -0.91},
                             {1.22, -0.04}});
    for (const Xy& m : {Xy{-0.3, -0.31}, Xy{0.29, -0.31}, Xy{-0.29, 0.32}, Xy{0.29, 0.3}})
        star.Loop({{m[0] - 0.1, m[1] - 0.1}, {m[0] - 0.1, m[1] + 0.1}, {m[0] + 0.1, m[1] + 0.1},
                   {m[0] + 0.1, m[1] - 0.1}});
    faces.emplace_back("star with four holes", star);
    return faces;
}

TEST(MeshUtilTest, FacesOfCadAndRealWorldOutlinesAreCovered) {
    for (const auto& [what, face] : TableFaces()) {
        SCOPED_TRACE(what);
        for (const Placement& at : kPlacements) ExpectFaceCovered(face, at);
        // Wound the other way round, every loop.
        Face reversed = face;
        for (auto& loop : reversed.loops) std::reverse(loop.begin(), loop.end());
        ExpectFaceCovered(reversed, kPlacements[0], kOther);
    }
}

TEST(MeshUtilTest, EarClipperAloneCoversEveryFace) {
    for (const auto& [what, original] : TableFaces()) {
        SCOPED_TRACE(what);
        Face face = original;
        for (int pass = 0; pass < 2; ++pass) {
            // Its points are one per loop entry, as the library hands them over.
            std::vector<internal::PlanePoint> points;
            std::vector<internal::LoopRange> loops;
            double area = 0.0, total = 0.0;
            for (size_t l = 0; l < face.loops.size(); ++l) {
                loops.push_back({static_cast<uint32_t>(points.size()), static_cast<uint32_t>(face.loops[l].size())});
                for (const uint32_t i : face.loops[l]) points.push_back({face.points[i][0], face.points[i][1]});
                const double a = std::fabs(LoopArea(face, face.loops[l]));
                area += l == 0 ? a : -a;
                total += a;
            }
            const double outerSign = LoopArea(face, face.loops[0]) > 0 ? 1.0 : -1.0;
            std::vector<uint32_t> triangles;
            ASSERT_TRUE(internal::EarClipTriangulate(points, loops, triangles));
            ASSERT_EQ(triangles.size() % 3, 0u);
            double sum = 0.0;
            for (size_t t = 0; t < triangles.size(); t += 3) {
                for (size_t k = 0; k < 3; ++k) ASSERT_LT(triangles[t + k], points.size());
                const auto& a = points[triangles[t]];
                const auto& b = points[triangles[t + 1]];
                const auto& c = points[triangles[t + 2]];
                const double along = outerSign * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
                EXPECT_GT(along, 0.0) << "triangle " << t / 3;
                sum += along;
            }
            EXPECT_NEAR(sum, area, 1e-9 * total);
            for (auto& loop : face.loops) std::reverse(loop.begin(), loop.end());
        }
    }
}

// Star-shaped outer loops with up to 20 star-shaped holes, each in a cell of
// its own inside the outer loop's kernel, placed in random planes: every one
// is triangulated and covered.
TEST(MeshUtilTest, RandomPolygonsWithManyHolesAreCovered) {
    std::mt19937 random(20261227);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto star = [&](int n, double r0, double r1, Xy centre, bool ccw) {
        std::vector<double> angles(n);
        for (double& a : angles) a = unit(random) * 2 * M_PI;
        std::sort(angles.begin(), angles.end());
        // Spread out, so that no gap reaches a third of a turn.
        for (int i = 0; i < n; ++i) angles[i] = 0.5 * angles[i] + M_PI * i / n;
        std::vector<Xy> loop;
        for (int i = 0; i < n; ++i) {
            const double a = angles[ccw ? i : n - 1 - i];
            const double r = r0 + (r1 - r0) * unit(random);
            loop.push_back({centre[0] + r * std::cos(a), centre[1] + r * std::sin(a)});
        }
        return loop;
    };
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        const bool ccw = random() % 2;
        // Every outer vertex lies 10 to 15 from the origin with gaps below a
        // third of a turn, so the disc of radius 8.6 is inside.
        Face face = Face().Loop(star(8 + random() % 50, 10, 15, {0, 0}, ccw));
        // Holes in distinct cells of a 5 x 5 grid over [-6, 6]^2.
        std::vector<int> cells(25);
        for (int c = 0; c < 25; ++c) cells[c] = c;
        std::shuffle(cells.begin(), cells.end(), random);
        const int holes = random() % 21;
        for (int h = 0; h < holes; ++h) {
            const Xy centre = {-6 + 2.4 * (cells[h] % 5 + 0.5), -6 + 2.4 * (cells[h] / 5 + 0.5)};
            face.Loop(star(3 + random() % 14, 0.3, 1.1, centre, random() % 2));
        }
        // A random plane: two orthonormal axes from a random rotation.
        Xyz u = {unit(random) - 0.5, unit(random) - 0.5, unit(random) - 0.5};
        double l = std::sqrt(Dot(u, u));
        for (double& c : u) c /= l;
        Xyz v = Cross(u, {unit(random) - 0.5, unit(random) - 0.5, unit(random) - 0.5});
        l = std::sqrt(Dot(v, v));
        for (double& c : v) c /= l;
        const double far = trial % 3 == 0 ? 1e7 : 100;
        const Placement at{"random plane", {far * unit(random), far * unit(random), far * unit(random)}, u, v};
        ExpectFaceCovered(face, at, trial % 2 ? kOther : kUnspecified);
        if (HasFatalFailure()) return;
    }
}

TEST(MeshUtilTest, WarningDisplayIsRestored) {
    using Get = int (*)();
    using Set = void (*)(int);
    const auto get = reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "_ZN9vtkObject23GetGlobalWarningDisplayEv"));
    const auto set = reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, "_ZN9vtkObject23SetGlobalWarningDisplayEi"));
    ASSERT_NE(get, nullptr);
    ASSERT_NE(set, nullptr);
    for (int host : {1, 0}) {
        set(host);
        Triangulate(kEll, Sequence(6), {6});
        Triangulate({{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 3, 0}, {-1, 1, 0}}, Sequence(5), {5});
        EXPECT_EQ(get(), host);
    }
    set(1);
}

TEST(MeshUtilTest, IsPolygonCcwLooksFromThePositiveDominantAxis) {
    const struct {
        const char* what;
        std::vector<Xyz> points;
        bool ccw;
    } cases[] = {
        {"xy, counter-clockwise", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true},
        {"xy, clockwise", {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}, false},
        {"yz seen from +x", {{5, 0, 0}, {5, 1, 0}, {5, 1, 1}, {5, 0, 1}}, true},
        {"zx seen from +y", {{0, 2, 0}, {0, 2, 1}, {1, 2, 1}}, true},
        {"zx reversed", {{1, 2, 1}, {0, 2, 1}, {0, 2, 0}}, false},
        {"tilted, mostly facing -z", {{0, 0, 0}, {0, 1, 0.1}, {1, 1, 0.2}, {1, 0, 0.1}}, false},
        {"triangle in 3d", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool ccw = !c.ccw;
        EXPECT_TRUE(MeshUtil::IsPolygonCcw(Vertices(c.points), ccw));
        EXPECT_EQ(ccw, c.ccw);
    }
    for (const auto& bad : std::vector<std::vector<Xyz>>{
             {}, {{1, 2, 3}}, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {{0, 0, 0}, {1, 0, 0}, {NAN, 1, 0}}}) {
        bool ccw = true;
        EXPECT_FALSE(MeshUtil::IsPolygonCcw(Vertices(bad), ccw));
        EXPECT_TRUE(ccw);
    }
}

}  // namespace
}  // namespace Zel
