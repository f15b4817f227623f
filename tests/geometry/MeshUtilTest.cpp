// Planar triangulation: the split of quads, the triangulators' cases, winding,
// large coordinates, rejected input, a property check on random polygons and
// the orientation query.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "zel/events/NumericConverterException.h"
#include "zel/geometry/MeshUtil.h"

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

// The Newell normal of a loop: twice its vector area.
Xyz LoopNormal(const std::vector<Xyz>& points, const std::vector<uint32_t>& loop)
{
    Xyz n{0, 0, 0};
    for (size_t i = 0; i < loop.size(); ++i) {
        const Xyz c = Cross(points[loop[i]], points[loop[(i + 1) % loop.size()]]);
        for (int k = 0; k < 3; ++k) n[k] += c[k];
    }
    return n;
}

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

// Polygons with four square holes that the contour triangulator of VTK 9.1
// covers wrongly (a hole filled, or part of the polygon left out, while it
// reports success): the call refuses them and leaves the list alone. Each
// hole is given by its centre and half-width, wound against the outer loop.
TEST(MeshUtilTest, RefusesATriangulationThatDoesNotCoverThePolygon) {
    using Xy = std::array<double, 2>;
    const struct {
        const char* what;
        std::vector<Xy> outer;
        std::vector<Xy> holeCentres;
        double halfWidth;
    } cases[] = {
        {"aligned square", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, {{10, 10}, {30, 10}, {10, 30}, {30, 30}}, 3},
        {"star 1",
         {{1.04, 1.11}, {-0.42, 1.2}, {-1.51, 0.23}, {-1.88, -0.34}, {-0.82, -0.71}, {-0.01, -1.62},
          {0.12, -1.9}, {0.53, -1.86}, {0.65, -1.15}, {1.08, -0.91}, {1.22, -0.04}},
         {{-0.3, -0.31}, {0.29, -0.31}, {-0.29, 0.32}, {0.29, 0.3}},
         0.1},
        {"star 2",
         {{1.27, 0.37}, {1.52, 1.09}, {0.05, 1.77}, {-0.67, 1.63}, {-1.44, 1.03}, {-1.8, 0.39},
          {-1.64, -0.11}, {-1.73, -0.54}, {-0.09, -1.2}, {0.34, -0.96}, {1.92, -0.23}},
         {{-0.28, -0.3}, {0.3, -0.32}, {-0.32, 0.28}, {0.3, 0.31}},
         0.1},
        {"star 3",
         {{1.09, 1.31}, {0.8, 1.27}, {0.3, 1.68}, {-0.96, 1.01}, {-1.32, 0.06}, {-0.09, -1.22},
          {1.57, -1.07}, {1.58, -0.34}},
         {{-0.28, -0.29}, {0.31, -0.32}, {-0.3, 0.32}, {0.31, 0.3}},
         0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Xyz> points;
        std::vector<uint32_t> sizes = {static_cast<uint32_t>(c.outer.size())};
        for (const Xy& p : c.outer) points.push_back({p[0], p[1], 0});
        for (const Xy& m : c.holeCentres) {
            const double s = c.halfWidth;
            for (const Xy& p : {Xy{m[0] - s, m[1] - s}, Xy{m[0] - s, m[1] + s}, Xy{m[0] + s, m[1] + s},
                                Xy{m[0] + s, m[1] - s}})
                points.push_back({p[0], p[1], 0});
            sizes.push_back(4);
        }
        EXPECT_TRUE(Rejected(points, Sequence(static_cast<uint32_t>(points.size())), sizes));
        // The outer loop alone is triangulated.
        ExpectCover(points, Triangulate(points, Sequence(sizes[0]), {sizes[0]}), {0, 0, 1},
                    std::fabs(SignedArea2(c.outer)) / 2, 1e-9);
    }
}

// Star-shaped loops around the origin with square holes inside their kernel,
// tilted into a random plane and moved. With four holes the contour
// triangulator sometimes fills or loses one and the call refuses the result;
// whatever is answered true is covered.
TEST(MeshUtilTest, RandomPolygonsAreCoveredByTrianglesWoundLikeTheirOuterLoop) {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int tried = 0;
    int accepted = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        SCOPED_TRACE(trial);
        const uint32_t n = 3 + random() % 30;
        std::vector<double> angles(n);
        for (double& a : angles) a = unit(random) * 2 * M_PI;
        std::sort(angles.begin(), angles.end());
        const uint32_t holes = n >= 8 ? random() % 5 : 0;  // up to four
        // Gaps below a half turn keep the origin inside; below a quarter turn
        // every edge stays more than 0.7 from it, clear of the holes.
        const double widest = holes > 0 ? M_PI / 2 : M_PI * 0.9;
        bool starShaped = true;
        for (uint32_t i = 0; i < n; ++i) {
            const double gap = i + 1 < n ? angles[i + 1] - angles[i] : angles[0] + 2 * M_PI - angles[i];
            starShaped = starShaped && gap > 1e-3 && gap < widest;
        }
        if (!starShaped) continue;
        ++tried;
        const bool clockwise = random() % 2;
        std::vector<std::array<double, 2>> flat;
        for (uint32_t i = 0; i < n; ++i) {
            const double a = angles[clockwise ? n - 1 - i : i];
            const double r = 1.0 + unit(random);
            flat.push_back({r * std::cos(a), r * std::sin(a)});
        }
        std::vector<uint32_t> sizes = {n};
        double holeArea = 0.0;
        for (uint32_t h = 0; h < holes; ++h) {
            const double cx = ((h % 2) ? 0.3 : -0.3) + 0.05 * (unit(random) - 0.5), cy = ((h / 2) ? 0.3 : -0.3) + 0.05 * (unit(random) - 0.5), s = 0.1;
            const std::array<double, 2> q[4] = {{cx - s, cy - s}, {cx + s, cy - s}, {cx + s, cy + s},
                                                {cx - s, cy + s}};
            for (int k = 0; k < 4; ++k) flat.push_back(q[clockwise ? k : 3 - k]);
            sizes.push_back(4);
            holeArea += 4 * s * s;
        }
        double outerArea = 0.0;
        for (uint32_t i = 0; i < n; ++i)
            outerArea += flat[i][0] * flat[(i + 1) % n][1] - flat[(i + 1) % n][0] * flat[i][1];
        outerArea = std::fabs(outerArea) / 2;

        // A random orthonormal frame and offset.
        const Xyz axis0 = {unit(random) - 0.5, unit(random) - 0.5, unit(random) - 0.5};
        Xyz e1 = axis0, e2;
        double l = std::sqrt(Dot(e1, e1));
        for (double& c : e1) c /= l;
        e2 = Cross(e1, {0.3, 0.8, -0.5});
        l = std::sqrt(Dot(e2, e2));
        for (double& c : e2) c /= l;
        const Xyz offset = {unit(random) * 100, unit(random) * 100, unit(random) * 100};
        std::vector<Xyz> points;
        for (const auto& p : flat)
            points.push_back({offset[0] + p[0] * e1[0] + p[1] * e2[0],
                              offset[1] + p[0] * e1[1] + p[1] * e2[1],
                              offset[2] + p[0] * e1[2] + p[1] * e2[2]});

        const std::vector<uint32_t> loops = Sequence(static_cast<uint32_t>(points.size()));
        VertexIndexSet out;
        out.Append(99);
        if (!MeshUtil::TriangulatePolygon(Vertices(points), Indices(loops), Indices(sizes),
                                          trial % 2 ? kOther : kUnspecified, out)) {
            EXPECT_EQ(Read(out), Triples{99});
            continue;
        }
        ++accepted;
        Triples triangles = Read(out);
        triangles.erase(triangles.begin());
        ExpectCover(points, triangles, LoopNormal(points, Sequence(n)), outerArea - holeArea, 1e-7);
    }
    EXPECT_GT(tried, 300);
    EXPECT_GT(accepted, 300);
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
