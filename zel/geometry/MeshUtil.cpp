#include "zel/geometry/MeshUtil.h"

#include <vtkCellArray.h>
#include <vtkContourTriangulator.h>
#include <vtkDelaunay2D.h>
#include <vtkNew.h>
#include <vtkObject.h>
#include <vtkObjectFactory.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "zel/core/NumericConverter.h"
#include "zel/geometry/internal/EarClipTriangulator.h"
#include "zel/geometry/MathUtil.h"
#include "zel/geometry/MeshVertices.h"
#include "zel/geometry/UnitVector.h"

namespace Zel {

namespace {

constexpr double kZero = MathUtil::kZEROTOLERANCE;  // 1e-13
// 1e-4 as single precision holds it: the diagonal scores tie within it.
constexpr double kDiagonalTie = 9.999999747378752e-5;
// Coordinates from this magnitude on are handed to VTK relative to the first
// point, so that the triangulator's own tolerances see small numbers.
constexpr double kShiftFrom = 1e6;
constexpr double kDelaunayTolerance = 1e-10;
// Beyond this magnitude the squared distances and areas that the
// triangulators compare overflow, and their loops need not end.
constexpr double kLargestCoordinate = 1e150;

using Point2 = internal::PlanePoint;
// A loop of the index list: where its entries start and how many there are.
using Loop = internal::LoopRange;

// The polygon in its own plane: one point per vertex of the vertex list, so
// that vertex indices address both lists alike.
struct Projection {
    std::vector<Point2> points;
    // The outer loop has a positive signed area in the frame.
    bool outerPositive = false;
    // The outer loop's Newell normal with its sign reversed: it points to the
    // side from which the loop runs clockwise, and the frame turns about it.
    double normal[3] = {0.0, 0.0, 0.0};
    // The frame's axes.
    double u[3] = {0.0, 0.0, 0.0};
    double v[3] = {0.0, 0.0, 0.0};
};

bool InRange(double x) { return std::fabs(x) <= kLargestCoordinate; }  // false for NaN

bool IsFinite(double x, double y, double z) { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

// Twice the signed area of the closed run through the listed points. Taken
// about the run's first point, which gives the same sum without the
// cancellation that coordinates far from the origin would cause.
template <class Indices>
double SignedArea(const std::vector<Point2>& points, const Indices& run, size_t count)
{
    if (count == 0) return 0.0;
    const Point2& o = points[run[0]];
    double sum = 0.0;
    for (size_t i = 1; i + 1 < count; ++i) {
        const Point2& a = points[run[i]];
        const Point2& b = points[run[i + 1]];
        sum += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
    }
    return sum;
}

void ScaleToUnit(double v[3])
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length == 0.0) return;
    v[0] /= length;
    v[1] /= length;
    v[2] /= length;
}

// Projects every vertex into a frame built from the outer loop's normal. The
// loop indices are known to name vertices. Fails when the loop has no normal
// or a coordinate is not finite.
bool Project(const VertexSet& vertices, const std::vector<uint32_t>& indices, uint32_t outerSize,
             Projection& out)
{
    double a = 0.0, b = 0.0, c = 0.0;
    if (outerSize > 0) {
        PolygonVertex prev = vertices[indices[0]];
        for (uint32_t i = 1; i <= outerSize; ++i) {
            const PolygonVertex& cur = vertices[indices[i % outerSize]];
            a += (prev.z + cur.z) * (cur.y - prev.y);
            b += (prev.x + cur.x) * (cur.z - prev.z);
            c += (cur.x - prev.x) * (prev.y + cur.y);
            prev = cur;
        }
    }
    if (!IsFinite(a, b, c)) return false;
    if (MathUtil::IsEqual(a, 0.0, kZero) && MathUtil::IsEqual(b, 0.0, kZero) &&
        MathUtil::IsEqual(c, 0.0, kZero))
        return false;
    out.normal[0] = a;
    out.normal[1] = b;
    out.normal[2] = c;

    // The frame depends on the normal's direction only; scaling it to a
    // largest component of 1 keeps the products below from under- or
    // overflowing for tiny or huge polygons.
    const double largest = std::fmax(std::fabs(a), std::fmax(std::fabs(b), std::fabs(c)));
    a /= largest;
    b /= largest;
    c /= largest;

    const double cf = (a * b > 0.0 && c * b > 0.0) ? -c : c;
    double* u = out.u;
    u[0] = a * c - b * b;
    u[1] = a * b - cf * c;
    u[2] = cf * b - a * a;
    ScaleToUnit(u);
    double* v = out.v;
    v[0] = u[2] * b - u[1] * c;
    v[1] = u[0] * c - u[2] * a;
    v[2] = u[1] * a - u[0] * b;
    ScaleToUnit(v);

    const size_t count = vertices.Size();
    out.points.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const PolygonVertex& p = vertices[i];
        const double x = u[0] * p.x + u[1] * p.y + u[2] * p.z;
        const double y = v[0] * p.x + v[1] * p.y + v[2] * p.z;
        if (!InRange(p.x) || !InRange(p.y) || !InRange(p.z)) return false;
        out.points[i] = {x, y};
    }
    out.outerPositive = SignedArea(out.points, indices, outerSize) > 0.0;
    return true;
}

// Whether all points lie on one line, stepping through the list in order.
// Steps are compared with their signs: a zigzag of steps that differ only in
// sign encloses area.
bool IsCollinear(const std::vector<Point2>& points)
{
    const size_t count = points.size();
    if (count < 3) return true;
    size_t first = 0;
    while (first + 1 < count && MathUtil::IsEqual(points[first + 1].x, points[first].x, kZero) &&
           MathUtil::IsEqual(points[first + 1].y, points[first].y, kZero))
        ++first;
    if (first + 1 >= count) return true;
    const double dx = points[first + 1].x - points[first].x;
    const double dy = points[first + 1].y - points[first].y;
    for (size_t j = first + 2; j < count; ++j) {
        const double ex = points[j].x - points[j - 1].x;
        const double ey = points[j].y - points[j - 1].y;
        // The projected points have z = 0, so of the three cross-product
        // components only this one can be non-zero.
        if (std::fabs(ey * dx - ex * dy) > kZero) return false;
    }
    return true;
}

// Winds one triangle of vertex indices like the outer loop.
class Winding {
public:
    Winding(const Projection& projection, IPolygonMesh::PolygonMeshOrientationEnum orientation)
        : m_points(projection.points),
          m_zero(orientation == 0),
          m_keep(projection.outerPositive == m_zero)
    {
    }

    void Apply(uint32_t (&triangle)[3]) const
    {
        const bool positive = SignedArea(m_points, triangle, 3) > 0.0;
        if ((m_keep && positive != m_zero) || (!m_keep && positive == m_zero))
            std::swap(triangle[0], triangle[2]);
    }

private:
    const std::vector<Point2>& m_points;
    bool m_zero;  // the orientation is 0
    bool m_keep;  // the outer loop's sign matches the orientation flag
};

// unit(b - a) x unit(c - a) of three projected points.
Normal CornerNormal(const Point2& a, const Point2& b, const Point2& c)
{
    const UnitVector ab(b.x - a.x, b.y - a.y, 0.0);
    const UnitVector ac(c.x - a.x, c.y - a.y, 0.0);
    const double first[3] = {ab.X(), ab.Y(), ab.Z()};
    const double second[3] = {ac.X(), ac.Y(), ac.Z()};
    double cross[3];
    MathUtil::CrossProduct(first, second, cross);
    return Normal(cross[0], cross[1], cross[2]);
}

double DiagonalScore(const Normal& one, const Normal& two)
{
    if (one == Normal() || two == Normal()) return -2.0;
    return one.x * two.x + one.y * two.y + one.z * two.z;
}

// Splits a loop of four entries along the diagonal whose two triangles face
// most alike; ties go to the diagonal 0-2.
void SplitQuad(const std::vector<uint32_t>& loop, const std::vector<Point2>& points,
               const Winding& winding, std::vector<uint32_t>& out)
{
    const Point2& p0 = points[loop[0]];
    const Point2& p1 = points[loop[1]];
    const Point2& p2 = points[loop[2]];
    const Point2& p3 = points[loop[3]];
    const double d02 = DiagonalScore(CornerNormal(p0, p1, p2), CornerNormal(p0, p2, p3));
    const double d13 = DiagonalScore(CornerNormal(p1, p3, p0), CornerNormal(p1, p2, p3));
    const bool along02 = MathUtil::IsGreaterThan(d02, d13, kDiagonalTie) ||
                         MathUtil::IsEqual(d02, d13, kDiagonalTie);
    static constexpr uint32_t kSplit02[2][3] = {{0, 1, 2}, {0, 2, 3}};
    static constexpr uint32_t kSplit13[2][3] = {{0, 1, 3}, {1, 2, 3}};
    for (const auto& corners : along02 ? kSplit02 : kSplit13) {
        uint32_t triangle[3] = {loop[corners[0]], loop[corners[1]], loop[corners[2]]};
        winding.Apply(triangle);
        out.insert(out.end(), triangle, triangle + 3);
    }
}

// VTK's warnings are kept from the host's output while a triangulation runs
// and the host's setting is restored afterwards. The switch is process-wide,
// so concurrent triangulations share one "off" period: the first to start
// saves the setting and the last to finish puts it back.
class QuietVtkWarnings {
public:
    QuietVtkWarnings()
    {
        State& state = Shared();
        const std::lock_guard<std::mutex> lock(state.mutex);
        if (state.active++ == 0) {
            state.saved = vtkObject::GetGlobalWarningDisplay();
            vtkObject::SetGlobalWarningDisplay(0);
        }
    }
    ~QuietVtkWarnings()
    {
        State& state = Shared();
        const std::lock_guard<std::mutex> lock(state.mutex);
        if (--state.active == 0) vtkObject::SetGlobalWarningDisplay(state.saved);
    }
    QuietVtkWarnings(const QuietVtkWarnings&) = delete;
    QuietVtkWarnings& operator=(const QuietVtkWarnings&) = delete;

private:
    struct State {
        std::mutex mutex;
        int active = 0;
        int saved = 1;
    };
    static State& Shared()
    {
        static State state;
        return state;
    }
};

// The area that a triangulation of the loops must cover, and the scale of
// the rounding that a correct one may show: both from the points as handed
// to VTK (relative ones when shifted), so that large coordinates do not
// blur small features.
struct CoverTarget {
    double area = 0.0;  // the outer loop's minus the holes'
    double slack = 0.0;
};

// Relative to the loops' total area: far above the rounding of a correct
// cover, far below any lost or doubled part worth the name.
constexpr double kCoverTolerance = 1e-9;

CoverTarget TargetOf(const std::vector<Point2>& handed, const std::vector<Loop>& loops)
{
    CoverTarget target;
    double total = 0.0;
    std::vector<uint32_t> run;
    for (size_t l = 0; l < loops.size(); ++l) {
        run.resize(loops[l].size);
        for (uint32_t k = 0; k < loops[l].size; ++k) run[k] = loops[l].offset + k;
        const double area = std::fabs(SignedArea(handed, run, run.size())) / 2.0;
        target.area += l == 0 ? area : -area;
        total += area;
    }
    target.slack = kCoverTolerance * total;
    return target;
}

// The areas of a triangulation's triangles, apart by winding. A correct
// result has all triangles wound alike, so their areas add up to the
// polygon's with nothing to cancel.
class CoverSum {
public:
    void Add(double area) { (area > 0.0 ? m_positive : m_negative) += std::fabs(area); }

    bool Covers(const CoverTarget& target) const
    {
        const double against = std::fmin(m_positive, m_negative);
        const double along = std::fmax(m_positive, m_negative);
        return against <= target.slack && std::fabs(along - target.area) <= target.slack;
    }

private:
    double m_positive = 0.0;
    double m_negative = 0.0;
};

// Reads the triangles of a VTK cell array back as vertex indices, last id
// first, each wound like the outer loop. Answers whether they cover the
// polygon: VTK's triangulators are not always right with several holes or
// long straight runs (a hole filled, or part of the polygon left out).
bool CollectTriangles(vtkCellArray* cells, const std::vector<uint32_t>& pointMap,
                      const std::vector<Point2>& handed, const CoverTarget& target,
                      const Winding& winding, std::vector<uint32_t>& out)
{
    const vtkIdType count = cells == nullptr ? 0 : cells->GetNumberOfCells();
    out.reserve(out.size() + static_cast<size_t>(count) * 3);
    const auto known = [&](vtkIdType id) {
        return id >= 0 && static_cast<size_t>(id) < pointMap.size();
    };
    CoverSum sum;
    for (vtkIdType cell = 0; cell < count; ++cell) {
        vtkIdType size = 0;
        const vtkIdType* ids = nullptr;
        cells->GetCellAtId(cell, size, ids);
        // Both triangulators emit triangles only; anything else, or an id
        // that is not one of ours, is not a triangle of this polygon.
        if (size != 3 || !known(ids[0]) || !known(ids[1]) || !known(ids[2])) continue;
        const vtkIdType raw[3] = {ids[2], ids[1], ids[0]};
        sum.Add(SignedArea(handed, raw, 3) / 2.0);
        uint32_t triangle[3];
        for (int k = 0; k < 3; ++k) triangle[k] = pointMap[static_cast<size_t>(raw[k])];
        winding.Apply(triangle);
        out.insert(out.end(), triangle, triangle + 3);
    }
    return sum.Covers(target);
}

// VTK's convexity test of the outer loop, counter-clockwise in the frame, on
// the points as handed to VTK (relative ones when shifted, so that small
// features far from the origin keep their shape).
bool IsConvexLoop(vtkPoints* points, uint32_t size, bool outerPositive)
{
    std::vector<vtkIdType> ids(size);
    for (uint32_t k = 0; k < size; ++k) ids[k] = outerPositive ? k : size - 1 - k;
    return vtkPolygon::IsConvex(points, static_cast<int>(size), ids.data());
}

// Whether two of the points lie so close that VTK's Delaunay, whose
// tolerance is relative to the diagonal of their bounds, takes them for one:
// it then leaves one out and, recovering the loop's edges, reads the point it
// left out. Twice its tolerance, so that rounding in its own distances cannot
// slip a pair past this test. Sorted by x, a pair is looked for only among
// neighbours within the distance.
bool HasPointsVtkMerges(const std::vector<Point2>& handed, std::vector<Point2>& sorted)
{
    sorted.assign(handed.begin(), handed.end());
    double minX = sorted[0].x, maxX = minX, minY = sorted[0].y, maxY = minY;
    for (const Point2& p : sorted) {
        minX = std::fmin(minX, p.x);
        maxX = std::fmax(maxX, p.x);
        minY = std::fmin(minY, p.y);
        maxY = std::fmax(maxY, p.y);
    }
    const double near = 2.0 * kDelaunayTolerance * std::hypot(maxX - minX, maxY - minY);
    std::sort(sorted.begin(), sorted.end(), [](const Point2& a, const Point2& b) { return a.x < b.x; });
    for (size_t i = 0; i < sorted.size(); ++i) {
        for (size_t j = i + 1; j < sorted.size() && sorted[j].x - sorted[i].x <= near; ++j) {
            if (std::fabs(sorted[j].y - sorted[i].y) <= near) return true;
        }
    }
    return false;
}

// Whether the loop goes round once: VTK's convexity test only asks that
// every corner turn the same way, which a star drawn in one stroke also
// does, and Delaunay's recovery of such a loop's crossing edges never ends.
// Once round, the edges' x and y components each change sign twice.
bool WindsOnce(const std::vector<Point2>& loop)
{
    const size_t count = loop.size();
    const auto changes = [&](double Point2::*axis) {
        int last = 0;
        int first = 0;
        int changed = 0;
        for (size_t k = 0; k < count; ++k) {
            const double step = loop[(k + 1) % count].*axis - loop[k].*axis;
            const int sign = (step > 0) - (step < 0);
            if (sign == 0) continue;
            if (first == 0) first = sign;
            if (last != 0 && sign != last) ++changed;
            last = sign;
        }
        return changed + (last != 0 && last != first ? 1 : 0);
    };
    return changes(&Point2::x) <= 2 && changes(&Point2::y) <= 2;
}

// Points whose bounds are found in one pass on the calling thread. VTK's own
// search hands even five points to its thread pool, whose wake-up costs a
// hundred times the search; the minima and maxima are the same either way.
class SerialBoundsPoints : public vtkPoints {
public:
    static SerialBoundsPoints* New();
    vtkTypeMacro(SerialBoundsPoints, vtkPoints);

    void ComputeBounds() override
    {
        if (GetMTime() <= ComputeTime) return;
        const vtkIdType count = GetNumberOfPoints();
        if (count == 0) {
            vtkPoints::ComputeBounds();
            return;
        }
        double p[3];
        GetPoint(0, p);
        for (int k = 0; k < 3; ++k) Bounds[2 * k] = Bounds[2 * k + 1] = p[k];
        for (vtkIdType i = 1; i < count; ++i) {
            GetPoint(i, p);
            for (int k = 0; k < 3; ++k) {
                Bounds[2 * k] = std::fmin(Bounds[2 * k], p[k]);
                Bounds[2 * k + 1] = std::fmax(Bounds[2 * k + 1], p[k]);
            }
        }
        ComputeTime.Modified();
    }

protected:
    SerialBoundsPoints() = default;
    ~SerialBoundsPoints() override = default;
};
vtkStandardNewMacro(SerialBoundsPoints);

// The VTK objects of one thread, kept from call to call: making them anew
// costs more than the triangulation of a small polygon. VTK objects are not
// safe to share between threads, hence one set per thread.
struct VtkScratch {
    VtkScratch()
    {
        points->SetDataTypeToDouble();
        delaunay->SetTolerance(kDelaunayTolerance);
        delaunay->SetInputData(delaunayInput);
        delaunay->SetSourceData(delaunayInput);
    }

    vtkNew<SerialBoundsPoints> points;
    vtkNew<vtkCellArray> lines;
    vtkNew<vtkPolyData> contours;  // the loops as lines
    vtkNew<vtkCellArray> triangles;
    vtkNew<vtkCellArray> polygonCell;
    vtkNew<vtkPolyData> delaunayInput;  // the loop as one polygon cell
    vtkNew<vtkDelaunay2D> delaunay;
    std::vector<Point2> handed;
    std::vector<Point2> sorted;  // the handed points by x, for the merge test
};

VtkScratch& Scratch()
{
    thread_local VtkScratch scratch;
    return scratch;
}

// The points as the triangulators get them, one per loop entry.
void HandOver(const VertexSet& vertices, const std::vector<uint32_t>& indices,
              const Projection& projection, std::vector<Point2>& handed)
{
    const size_t count = indices.size();
    const Point2& first = projection.points[indices[0]];
    const bool shift = std::fabs(first.x) >= kShiftFrom || std::fabs(first.y) >= kShiftFrom;
    handed.resize(count);
    if (shift) {
        // Relative to the first point, differenced before the projection: the
        // offsets of nearby points are exact, where differences of projected
        // coordinates would keep the rounding of the large ones.
        const PolygonVertex origin = vertices[indices[0]];
        const double* u = projection.u;
        const double* v = projection.v;
        for (size_t pos = 0; pos < count; ++pos) {
            const PolygonVertex& p = vertices[indices[pos]];
            const double d[3] = {p.x - origin.x, p.y - origin.y, p.z - origin.z};
            handed[pos] = {u[0] * d[0] + u[1] * d[1] + u[2] * d[2],
                           v[0] * d[0] + v[1] * d[1] + v[2] * d[2]};
        }
    } else {
        for (size_t pos = 0; pos < count; ++pos) handed[pos] = projection.points[indices[pos]];
    }
}

// Hands the loops to VTK and collects the triangles; false when they do not
// cover the polygon. A convex single loop that goes round once, of points
// VTK keeps apart, goes to constrained Delaunay; holes and other loops to
// the contour triangulator, called directly
// rather than through its pipeline, which would only add the pipeline's cost
// to the same computation.
bool TriangulateWithVtk(VtkScratch& scratch, const std::vector<uint32_t>& indices,
                        const std::vector<Loop>& loops, const Projection& projection,
                        const CoverTarget& target, const Winding& winding, std::vector<uint32_t>& out)
{
    const std::vector<Point2>& handed = scratch.handed;
    const size_t count = handed.size();
    vtkPoints* points = scratch.points;
    points->SetNumberOfPoints(static_cast<vtkIdType>(count));
    for (size_t pos = 0; pos < count; ++pos)
        points->SetPoint(static_cast<vtkIdType>(pos), handed[pos].x, handed[pos].y, 0.0);
    points->Modified();

    const bool delaunay = loops.size() == 1 && IsConvexLoop(points, loops[0].size, projection.outerPositive) &&
                          WindsOnce(handed) && !HasPointsVtkMerges(handed, scratch.sorted);
    const QuietVtkWarnings quiet;
    if (delaunay) {
        // One polygon cell, counter-clockwise in the frame: Delaunay fills
        // the inside of counter-clockwise constraint polygons.
        const uint32_t size = loops[0].size;
        vtkCellArray* cell = scratch.polygonCell;
        cell->Reset();
        cell->InsertNextCell(static_cast<vtkIdType>(size));
        for (uint32_t k = 0; k < size; ++k)
            cell->InsertCellPoint(projection.outerPositive ? k : size - 1 - k);
        vtkPolyData* input = scratch.delaunayInput;
        // Initialize drops what the last call left cached (cell map, links).
        input->Initialize();
        input->SetPoints(points);
        input->SetPolys(cell);
        scratch.delaunay->Update();
        return CollectTriangles(scratch.delaunay->GetOutput()->GetPolys(), indices, handed, target,
                                winding, out);
    }

    vtkIdType lineCount = 0;
    for (const Loop& loop : loops) lineCount += loop.size;
    vtkCellArray* lines = scratch.lines;
    lines->Reset();
    lines->AllocateExact(lineCount, lineCount * 2);
    for (const Loop& loop : loops) {
        for (uint32_t k = 1; k <= loop.size; ++k) {
            const vtkIdType line[2] = {loop.offset + k - 1, loop.offset + k % loop.size};
            lines->InsertNextCell(2, line);
        }
    }
    vtkPolyData* contours = scratch.contours;
    contours->Initialize();
    contours->SetPoints(points);
    contours->SetLines(lines);
    vtkCellArray* triangles = scratch.triangles;
    triangles->Reset();
    // What the filter's update runs on its input (which has no vertex cells,
    // so the lines start at cell 0). A failure to fill every part still
    // leaves the triangles that were made; the cover check refuses them.
    vtkContourTriangulator::TriangulateContours(contours, 0, lineCount, triangles, nullptr);
    return CollectTriangles(triangles, indices, handed, target, winding, out);
}

// Our own ear clipper on the same points, checked the same way. Its
// triangles come out wound like the outer loop.
bool TriangulateByEarClipping(const std::vector<Point2>& handed, const std::vector<uint32_t>& pointMap,
                              const std::vector<Loop>& loops, const CoverTarget& target,
                              std::vector<uint32_t>& out)
{
    std::vector<uint32_t> positions;
    positions.reserve(3 * (handed.size() + 2 * loops.size()));
    if (!internal::EarClipTriangulate(handed, loops, positions)) return false;
    CoverSum sum;
    for (size_t t = 0; t < positions.size(); t += 3) sum.Add(SignedArea(handed, &positions[t], 3) / 2.0);
    if (!sum.Covers(target)) return false;
    out.reserve(positions.size());
    for (const uint32_t position : positions) out.push_back(pointMap[position]);
    return true;
}

// Polygons with holes or of five and more entries. VTK's triangles are kept
// wherever they cover the polygon; where they do not (VTK answers none,
// fills a hole or leaves a part out, most often with several holes), the
// ear clipper's are taken instead.
bool TriangulateGeneral(const VertexSet& vertices, const std::vector<uint32_t>& indices,
                        const std::vector<Loop>& loops, const Projection& projection,
                        const Winding& winding, std::vector<uint32_t>& out)
{
    VtkScratch& scratch = Scratch();
    HandOver(vertices, indices, projection, scratch.handed);
    const CoverTarget target = TargetOf(scratch.handed, loops);
    if (TriangulateWithVtk(scratch, indices, loops, projection, target, winding, out)) return true;
    out.clear();
    return TriangulateByEarClipping(scratch.handed, indices, loops, target, out);
}

std::vector<uint32_t> ToVector(const VertexIndexSet& set)
{
    const uint32_t size = set.Size();
    std::vector<uint32_t> values(size);
    for (uint32_t i = 0; i < size; ++i) values[i] = set[i];
    return values;
}

// The loops of the index list, zero-size holes left out. Fails unless the
// sizes add up to the list's length and every index names a vertex.
bool ReadLoops(const std::vector<uint32_t>& indices, const VertexIndexSet& loopSizes,
               size_t vertexCount, std::vector<Loop>& loops)
{
    if (indices.empty() || loopSizes.IsEmpty()) return false;
    for (const uint32_t index : indices)
        if (index >= vertexCount) return false;
    const uint32_t loopCount = loopSizes.Size();
    uint64_t total = 0;
    for (uint32_t l = 0; l < loopCount; ++l) {
        const uint32_t size = loopSizes[l];
        NumericConverter::ULongToInt(size);  // a loop size must fit VTK's int sizes
        if (size == 0 && l > 0) continue;
        loops.push_back({static_cast<uint32_t>(total), size});
        total += size;
    }
    return total == indices.size();
}

}  // namespace

bool MeshUtil::TriangulatePolygon(const VertexSet& vertices, const VertexIndexSet& loopIndices,
                                  const VertexIndexSet& loopSizes,
                                  IPolygonMesh::PolygonMeshOrientationEnum orientation,
                                  VertexIndexSet& triangles)
{
    const std::vector<uint32_t> indices = ToVector(loopIndices);
    NumericConverter::SizeToULong(vertices.Size());
    std::vector<Loop> loops;
    if (!ReadLoops(indices, loopSizes, vertices.Size(), loops)) return false;

    Projection projection;
    if (!Project(vertices, indices, loops[0].size, projection)) return false;
    const Winding winding(projection, orientation);

    std::vector<uint32_t> out;
    if (loops.size() == 1 && loops[0].size == 4) {
        SplitQuad(indices, projection.points, winding, out);
    } else {
        if (IsCollinear(projection.points)) return false;
        if (loops.size() == 1 && loops[0].size == 3) {
            // Delaunay of three points is the triangle itself.
            uint32_t triangle[3] = {indices[0], indices[1], indices[2]};
            winding.Apply(triangle);
            out.assign(triangle, triangle + 3);
        } else {
            if (!TriangulateGeneral(vertices, indices, loops, projection, winding, out)) return false;
        }
    }
    for (const uint32_t index : out) triangles.Append(index);
    return true;
}

bool MeshUtil::IsPolygonCcw(const VertexSet& vertices, bool& isCcw)
{
    const uint32_t count = NumericConverter::SizeToULong(vertices.Size());
    if (count == 0) return false;
    std::vector<uint32_t> indices(count);
    for (uint32_t i = 0; i < count; ++i) indices[i] = i;
    Projection projection;
    if (!Project(vertices, indices, count, projection)) return false;
    // The Newell normal points to the side from which the loop runs
    // counter-clockwise; projection.normal is its reverse.
    const double* n = projection.normal;
    int dominant = 0;
    for (int axis = 1; axis < 3; ++axis)
        if (std::fabs(n[axis]) > std::fabs(n[dominant])) dominant = axis;
    isCcw = n[dominant] < 0.0;
    return true;
}

}  // namespace Zel
