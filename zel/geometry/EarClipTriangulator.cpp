#include "zel/geometry/internal/EarClipTriangulator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Zel::internal {

namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

// Twice the signed area of the triangle a, b, c: positive when it turns
// counter-clockwise.
double Cross(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Same(const PlanePoint& a, const PlanePoint& b) { return a.x == b.x && a.y == b.y; }

// Whether p lies in the counter-clockwise triangle a, b, c: on or inside its
// edges, or strictly inside them.
bool InTriangle(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c, const PlanePoint& p,
                bool withEdges)
{
    const double ab = Cross(a, b, p);
    const double bc = Cross(b, c, p);
    const double ca = Cross(c, a, p);
    return withEdges ? ab >= 0.0 && bc >= 0.0 && ca >= 0.0 : ab > 0.0 && bc > 0.0 && ca > 0.0;
}

// Whether p lies on the segment a, b.
bool OnSegment(const PlanePoint& a, const PlanePoint& b, const PlanePoint& p)
{
    return Cross(a, b, p) == 0.0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Whether p lies in the triangle a, b, c of either winding, edges included.
bool InAnyTriangle(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c, const PlanePoint& p)
{
    const double turn = Cross(a, b, c);
    if (turn > 0.0) return InTriangle(a, b, c, p, true);
    if (turn < 0.0) return InTriangle(a, c, b, p, true);
    return OnSegment(a, b, p) || OnSegment(b, c, p) || OnSegment(a, c, p);
}

// Whether q lies strictly within the wedge at o that turns counter-clockwise
// from the direction to next to the direction to prev.
bool InsideWedge(const PlanePoint& o, const PlanePoint& next, const PlanePoint& prev, const PlanePoint& q)
{
    const double turn = Cross(o, next, prev);
    const double fromNext = Cross(o, next, q);
    const double toPrev = Cross(o, q, prev);
    if (turn > 0.0) return fromNext > 0.0 && toPrev > 0.0;
    return fromNext > 0.0 || toPrev > 0.0;
}

// Twice the signed area of a loop, taken about its first point so that
// coordinates far from the origin do not cancel.
double LoopArea(const std::vector<PlanePoint>& points, const LoopRange& loop)
{
    if (loop.size < 3) return 0.0;
    const PlanePoint& o = points[loop.offset];
    double sum = 0.0;
    for (uint32_t k = 1; k + 1 < loop.size; ++k)
        sum += Cross(o, points[loop.offset + k], points[loop.offset + k + 1]);
    return sum;
}

// One vertex of the ring that the loops become.
struct Node {
    PlanePoint at;
    uint32_t point;  // position in the point list
    uint32_t loop;   // the loop it came from
    uint32_t prev;
    uint32_t next;
};

// The loops as closed rings of nodes; cutting the holes in joins them into one.
struct Ring {
    std::vector<Node> nodes;

    Node& operator[](uint32_t n) { return nodes[n]; }
    const Node& operator[](uint32_t n) const { return nodes[n]; }
    const PlanePoint& At(uint32_t n) const { return nodes[n].at; }

    // Closes the loop's points into a ring of their own, in their order or
    // the reverse. Answers its first node.
    uint32_t AddLoop(const std::vector<PlanePoint>& points, const LoopRange& loop, uint32_t id,
                     bool forward)
    {
        const uint32_t first = static_cast<uint32_t>(nodes.size());
        const uint32_t size = loop.size;
        for (uint32_t k = 0; k < size; ++k) {
            const uint32_t point = loop.offset + (forward ? k : size - 1 - k);
            nodes.push_back({points[point], point, id, first + (k + size - 1) % size, first + (k + 1) % size});
        }
        return first;
    }

    uint32_t Copy(uint32_t n)
    {
        nodes.push_back(nodes[n]);
        return static_cast<uint32_t>(nodes.size() - 1);
    }

    // Makes b follow a.
    void Link(uint32_t a, uint32_t b)
    {
        nodes[a].next = b;
        nodes[b].prev = a;
    }

    // Cuts along a-b travelled both ways, given copies a2 of a and b2 of b:
    // a leads to b, b's old predecessor to b2, b2 to a2, and a2 on to a's
    // old successor. Joins two rings into one, or splits one into two.
    void Splice(uint32_t a, uint32_t b, uint32_t a2, uint32_t b2)
    {
        const uint32_t afterA = nodes[a].next;
        const uint32_t beforeB = nodes[b].prev;
        Link(a, b);
        Link(beforeB, b2);
        Link(b2, a2);
        Link(a2, afterA);
    }

    // The nearest node after (or before) n at other coordinates; n itself
    // when every node of the ring shares them.
    uint32_t Distinct(uint32_t n, bool forward) const
    {
        uint32_t m = forward ? nodes[n].next : nodes[n].prev;
        while (m != n && Same(nodes[m].at, nodes[n].at)) m = forward ? nodes[m].next : nodes[m].prev;
        return m;
    }

    // Whether the direction d from n points into the polygon's side of n: the
    // wedge from the edge to the next node, turning counter-clockwise to the
    // edge to the previous one. Where the ring turns back along its own edge
    // (where a bridge runs along an edge) the wedge is empty.
    bool WedgeHolds(uint32_t n, const PlanePoint& d) const
    {
        const uint32_t a = Distinct(n, true);
        const uint32_t b = Distinct(n, false);
        if (a == n || b == n) return true;
        const PlanePoint& o = At(n);
        const PlanePoint e1{At(a).x - o.x, At(a).y - o.y};
        const PlanePoint e2{At(b).x - o.x, At(b).y - o.y};
        const PlanePoint zero{0.0, 0.0};
        const double turn = Cross(zero, e1, e2);
        if (turn == 0.0 && e1.x * e2.x + e1.y * e2.y > 0.0) return false;
        const double c1d = Cross(zero, e1, d);
        const double cd2 = Cross(zero, d, e2);
        if (turn > 0.0) return c1d >= 0.0 && cd2 >= 0.0;
        return c1d >= 0.0 || cd2 >= 0.0;
    }
};

// A uniform grid over a rectangle with about the given number of cells,
// nearly square ones, at most 4096 a side (for outlines of extreme aspect).
class Grid {
public:
    Grid() = default;
    Grid(double left, double right, double low, double high, uint32_t cells) : m_left(left), m_low(low)
    {
        const double width = right - left, height = high - low;
        const double wanted = std::max(1.0, static_cast<double>(cells));
        constexpr double kMost = 4096.0;
        double across = 1.0, down = 1.0;
        if (width > 0.0 && height > 0.0) {
            across = std::min(kMost, std::max(1.0, std::ceil(std::sqrt(wanted * (width / height)))));
            down = std::min(kMost, std::max(1.0, std::ceil(wanted / across)));
        } else if (width > 0.0) {
            across = std::min(kMost, wanted);
        } else if (height > 0.0) {
            down = std::min(kMost, wanted);
        }
        m_across = static_cast<uint32_t>(across);
        m_down = static_cast<uint32_t>(down);
        m_scaleX = width > 0.0 ? m_across / width : 0.0;
        m_scaleY = height > 0.0 ? m_down / height : 0.0;
    }

    size_t Cells() const { return static_cast<size_t>(m_across) * m_down; }
    uint32_t Across() const { return m_across; }
    uint32_t Cell(uint32_t column, uint32_t row) const { return row * m_across + column; }
    uint32_t Column(double x) const { return Index(x - m_left, m_scaleX, m_across); }
    uint32_t Row(double y) const { return Index(y - m_low, m_scaleY, m_down); }
    double ColumnStart(uint32_t c) const { return m_scaleX > 0.0 ? m_left + c / m_scaleX : m_left; }
    double Low() const { return m_low; }
    double ScaleX() const { return m_scaleX; }
    double RowHeight() const { return m_scaleY > 0.0 ? 1.0 / m_scaleY : 0.0; }

private:
    static uint32_t Index(double offset, double scale, uint32_t count)
    {
        const double i = std::max(0.0, offset * scale);  // NaN goes to 0
        return static_cast<uint32_t>(std::min(i, static_cast<double>(count - 1)));
    }

    double m_left = 0.0;
    double m_low = 0.0;
    uint32_t m_across = 1;
    uint32_t m_down = 1;
    double m_scaleX = 0.0;
    double m_scaleY = 0.0;
};

// Visits each cell of the grid that the segment p-q passes within the
// distance pad.
template <typename Visit>
void EachCell(const Grid& grid, const PlanePoint& p, const PlanePoint& q, double pad, Visit&& visit)
{
    const uint32_t c0 = grid.Column(std::min(p.x, q.x) - pad);
    const uint32_t c1 = grid.Column(std::max(p.x, q.x) + pad);
    for (uint32_t c = c0; c <= c1; ++c) {
        // The segment's heights within the column, pad to spare, the
        // column widened by pad too: a point that rounds into the column
        // lies on a steep segment far above or below its part inside.
        double y0 = std::min(p.y, q.y), y1 = std::max(p.y, q.y);
        if (c0 != c1 && p.x != q.x) {
            const double x0 = std::max(std::min(p.x, q.x), grid.ColumnStart(c) - pad);
            const double x1 = std::min(std::max(p.x, q.x), grid.ColumnStart(c + 1) + pad);
            const double ya = p.y + (x0 - p.x) / (q.x - p.x) * (q.y - p.y);
            const double yb = p.y + (x1 - p.x) / (q.x - p.x) * (q.y - p.y);
            y0 = std::max(y0, std::min(ya, yb));
            y1 = std::min(y1, std::max(ya, yb));
        }
        const uint32_t r1 = grid.Row(y1 + pad);
        for (uint32_t r = grid.Row(y0 - pad); r <= r1; ++r) visit(grid.Cell(c, r));
    }
}

// Per cell of a grid, a list of what was added after the grid's lists were
// built, in the order it was added: threaded through one array, so that
// adding costs no allocation of its own.
class CellLists {
public:
    explicit CellLists(size_t cells = 0) : m_head(cells, kNone), m_tail(cells, kNone) {}

    void Add(uint32_t cell, uint32_t item)
    {
        const uint32_t link = static_cast<uint32_t>(m_links.size());
        m_links.push_back({item, kNone});
        if (m_tail[cell] == kNone) m_head[cell] = link; else m_links[m_tail[cell]].next = link;
        m_tail[cell] = link;
    }

    template <typename Visit>
    void Each(uint32_t cell, Visit&& visit) const
    {
        for (uint32_t l = m_head[cell]; l != kNone; l = m_links[l].next) visit(m_links[l].item);
    }

private:
    struct Link {
        uint32_t item;
        uint32_t next;
    };
    std::vector<uint32_t> m_head;
    std::vector<uint32_t> m_tail;
    std::vector<Link> m_links;
};

// Cuts holes into the ring. A grid of about one cell per vertex lists the
// edges that pass each cell and the vertices in it, so that a hole's bridge
// is found from the cells that its ray passes up to the first edge and the
// cells of one triangle beside it, not from every edge: bands across the
// whole width would hold edges in proportion to the outline's length, and a
// lake with a thousand islands makes a thousand rays. A hole's edges and
// vertices count only once it is cut in.
class HoleCutter {
public:
    HoleCutter(Ring& ring, uint32_t loopCount) : m_ring(ring), m_cut(loopCount, 0)
    {
        m_cut[0] = 1;
        const uint32_t count = static_cast<uint32_t>(ring.nodes.size());
        double low = ring.At(0).y, high = low, left = ring.At(0).x, right = left;
        for (uint32_t n = 0; n < count; ++n) {
            low = std::min(low, ring.At(n).y);
            high = std::max(high, ring.At(n).y);
            left = std::min(left, ring.At(n).x);
            right = std::max(right, ring.At(n).x);
        }
        m_touch = kTouch * std::max(right - left, high - low);
        m_grid = Grid(left, right, low, high, count);

        // Each list in two passes: count per cell, then fill.
        const size_t cells = m_grid.Cells();
        m_edgeStart.assign(cells + 1, 0);
        m_nodeStart.assign(cells + 1, 0);
        for (uint32_t n = 0; n < count; ++n) {
            EachCell(m_grid, ring.At(n), ring.At(ring[n].next), m_touch, [&](uint32_t cell) { ++m_edgeStart[cell + 1]; });
            ++m_nodeStart[CellOf(ring.At(n)) + 1];
        }
        for (size_t c = 0; c < cells; ++c) {
            m_edgeStart[c + 1] += m_edgeStart[c];
            m_nodeStart[c + 1] += m_nodeStart[c];
        }
        m_edges.resize(m_edgeStart[cells]);
        m_nodes.resize(m_nodeStart[cells]);
        std::vector<uint32_t> edgeFill(m_edgeStart.begin(), m_edgeStart.end() - 1);
        std::vector<uint32_t> nodeFill(m_nodeStart.begin(), m_nodeStart.end() - 1);
        for (uint32_t n = 0; n < count; ++n) {
            const ListedEdge e{{n, ring[n].next}, ring[n].loop};
            EachCell(m_grid, ring.At(n), ring.At(ring[n].next), m_touch,
                     [&](uint32_t cell) { m_edges[edgeFill[cell]++] = e; });
            m_nodes[nodeFill[CellOf(ring.At(n))]++] = {n, ring[n].loop};
        }
        m_bridgeCells = CellLists(cells);
        m_copyCells = CellLists(cells);
        SplitTouchedEdges(count);
    }

    // Bridges the hole whose rightmost node is m to a node of the ring that
    // it can see and joins the two rings along the bridge. False when no edge
    // of the ring lies to the right of m: the hole is not inside.
    bool Cut(uint32_t m)
    {
        const PlanePoint at = m_ring.At(m);
        const Hit hit = CastRay(at);
        if (!hit.found) return false;
        // m lies on the ring (within rounding): the hole goes in where it
        // touches, not by a bridge along an edge.
        const bool touching = hit.x <= at.x + m_touch;
        // Where the edge is not found along the ring (split since it was
        // listed), the end of the edge the ray met is bridged to as usual.
        if (touching && hit.vertex == kNone && JoinOnEdge(m)) return true;
        const PlanePoint target = hit.vertex != kNone ? m_ring.At(hit.vertex) : Visible(at, hit);
        // The bridge leaves the ring towards m. Where the hole touches the ring
        // at m there is no bridge to follow: the hole itself must lie on the
        // ring's side there.
        const PlanePoint toward =
            touching && hit.vertex != kNone ? IntoHole(m) : PlanePoint{at.x - target.x, at.y - target.y};
        const uint32_t t = NodeAt(target, toward);
        if (t == kNone) return false;
        m_cut[m_ring[m].loop] = 1;
        Join(t, m);
        return true;
    }

private:
    struct Edge {
        uint32_t from;
        uint32_t to;
    };
    struct Hit {
        bool found = false;
        double x = 0.0;
        uint32_t vertex = kNone;  // the ray met this node
        Edge edge{kNone, kNone};  // or the inside of this edge
    };

    uint32_t CellOf(const PlanePoint& p) const { return m_grid.Cell(m_grid.Column(p.x), m_grid.Row(p.y)); }

    bool Live(uint32_t n) const { return m_cut[m_ring[n].loop] != 0; }

    // A vertex of one loop on an edge of another (a hole touching the outer
    // loop or another hole along an edge) lies a rounding inside or outside
    // the edge once the polygon is tilted. The edge gets a vertex of its own
    // at the same point, so that the touch is one of two vertices, which
    // the bridges and the ears treat exactly.
    void SplitTouchedEdges(uint32_t count)
    {
        struct Split {
            uint32_t edge;  // the edge's first node
            double along;   // where on the edge, from 0 to 1
            uint32_t vertex;
        };
        // The edges of the cells, listed within the touch distance of each
        // cell, so that a vertex meets the few edges near it whatever the
        // outline's shape, those of its own loop passed over by their loop.
        std::vector<Split> splits;
        for (uint32_t n = 0; n < count; ++n) {
            const PlanePoint& o = m_ring.At(n);
            const uint32_t cell = CellOf(o);
            const uint32_t loop = m_ring[n].loop;
            for (uint32_t i = m_edgeStart[cell]; i < m_edgeStart[cell + 1]; ++i) {
                if (m_edges[i].loop == loop) continue;
                const Edge e = m_edges[i].edge;
                const PlanePoint& p = m_ring.At(e.from);
                const PlanePoint& q = m_ring.At(e.to);
                const double dx = q.x - p.x, dy = q.y - p.y;
                const double length2 = dx * dx + dy * dy;
                if (length2 == 0.0) continue;
                const double along = ((o.x - p.x) * dx + (o.y - p.y) * dy) / length2;
                if (!(along > 0.0 && along < 1.0) || Same(o, p) || Same(o, q)) continue;
                const double off = std::fabs(Cross(p, q, o)) / std::sqrt(length2);
                if (off <= m_touch) splits.push_back({e.from, along, n});
            }
        }
        if (splits.empty()) return;
        // Along each edge in order. An edge is listed in every cell within
        // the touch distance of it, the vertex's own cell among them, and a
        // vertex looks in that one cell only: each pair is met once.
        std::sort(splits.begin(), splits.end(), [](const Split& a, const Split& b) {
            if (a.edge != b.edge) return a.edge < b.edge;
            if (a.along != b.along) return a.along < b.along;
            return a.vertex < b.vertex;
        });
        for (size_t i = 0; i < splits.size(); ++i) {
            // Behind the vertices put on this edge before.
            uint32_t u = splits[i].edge;
            for (size_t j = i; j > 0 && splits[j - 1].edge == splits[i].edge; --j) u = m_ring[u].next;
            const uint32_t c = m_ring.Copy(splits[i].vertex);
            const uint32_t w = m_ring[u].next;
            m_ring[c].loop = m_ring[u].loop;
            m_ring.Link(u, c);
            m_ring.Link(c, w);
            AddCopy(c);
        }
    }

    // The nearest crossing of the ray from at towards +x with an edge that
    // the ray meets from the polygon's side (an upward edge, the rings
    // running counter-clockwise). at's own hole is not cut in yet.
    Hit CastRay(const PlanePoint& at) const
    {
        Hit best;
        const auto consider = [&](const Edge& e) {
            const PlanePoint& p = m_ring.At(e.from);
            const PlanePoint& q = m_ring.At(e.to);
            if (!(p.y < q.y) || at.y < p.y || at.y > q.y) return;
            Hit hit;
            hit.found = true;
            if (at.y == p.y) {
                hit.x = p.x;
                hit.vertex = e.from;
            } else if (at.y == q.y) {
                hit.x = q.x;
                hit.vertex = e.to;
            } else {
                const double x = p.x + (at.y - p.y) / (q.y - p.y) * (q.x - p.x);
                hit.x = std::min(std::max(x, std::min(p.x, q.x)), std::max(p.x, q.x));
                hit.edge = e;
            }
            // A hole's vertex on an edge may lie a rounding outside it.
            if (hit.x < at.x - m_touch) return;
            hit.x = std::max(hit.x, at.x);
            if (!best.found || hit.x < best.x ||
                (hit.x == best.x && hit.vertex != kNone && best.vertex == kNone))
                best = hit;
        };
        // Cell by cell along the ray, up to the column of the nearest
        // crossing: an edge crossing further on is listed there too.
        const uint32_t row = m_grid.Row(at.y);
        for (uint32_t c = m_grid.Column(at.x - m_touch); c < m_grid.Across(); ++c) {
            const uint32_t cell = m_grid.Cell(c, row);
            for (uint32_t i = m_edgeStart[cell]; i < m_edgeStart[cell + 1]; ++i)
                if (m_cut[m_edges[i].loop] != 0) consider(m_edges[i].edge);
            m_bridgeCells.Each(cell, [&](uint32_t i) { consider(m_bridges[i]); });
            if (best.found && best.x < m_grid.ColumnStart(c + 1)) break;
        }
        return best;
    }

    // The ray from at crossed the inside of an edge: its end further right
    // is visible unless a vertex lies in the triangle of at, the crossing and
    // that end. Then the vertex seen at the smallest angle from the ray (the
    // nearest of equals) is visible: nothing can stand before it.
    PlanePoint Visible(const PlanePoint& at, const Hit& hit) const
    {
        const PlanePoint& p = m_ring.At(hit.edge.from);
        const PlanePoint& q = m_ring.At(hit.edge.to);
        const PlanePoint end = p.x > q.x ? p : q;
        const PlanePoint crossing{hit.x, at.y};
        const double low = std::min(at.y, end.y);
        const double high = std::max(at.y, end.y);
        PlanePoint best = end;
        double bestDx = end.x - at.x;
        double bestDy = std::fabs(end.y - at.y);
        const auto consider = [&](uint32_t n) {
            const PlanePoint& r = m_ring.At(n);
            if (r.y < low || r.y > high || r.x < at.x || r.x > end.x) return;
            if (!InAnyTriangle(at, crossing, end, r)) return;
            const double dx = r.x - at.x;
            const double dy = std::fabs(r.y - at.y);
            const double steeper = dy * bestDx;
            const double shallower = bestDy * dx;
            if (steeper < shallower || (steeper == shallower && dx + dy < bestDx + bestDy)) {
                best = r;
                bestDx = dx;
                bestDy = dy;
            }
        };
        const uint32_t c1 = m_grid.Column(end.x), r1 = m_grid.Row(high);
        for (uint32_t r = m_grid.Row(low); r <= r1; ++r) {
            for (uint32_t c = m_grid.Column(at.x); c <= c1; ++c) {
                const uint32_t cell = m_grid.Cell(c, r);
                for (uint32_t i = m_nodeStart[cell]; i < m_nodeStart[cell + 1]; ++i)
                    if (m_cut[m_nodes[i].loop] != 0) consider(m_nodes[i].node);
                m_copyCells.Each(cell, [&](uint32_t n) {
                    if (Live(n)) consider(n);
                });
            }
        }
        return best;
    }

    // A direction from the hole's rightmost node m into the hole: between its
    // two edges, which cannot open wider than a half turn there.
    PlanePoint IntoHole(uint32_t m) const
    {
        const PlanePoint& o = m_ring.At(m);
        PlanePoint sum{0.0, 0.0};
        for (const uint32_t n : {m_ring.Distinct(m, true), m_ring.Distinct(m, false)}) {
            const double dx = m_ring.At(n).x - o.x;
            const double dy = m_ring.At(n).y - o.y;
            const double length = std::hypot(dx, dy);
            if (length == 0.0) continue;
            sum.x += dx / length;
            sum.y += dy / length;
        }
        if (sum.x == 0.0 && sum.y == 0.0) return {-1.0, 0.0};  // a straight run through m
        return sum;
    }

    // The node at the given coordinates whose wedge holds the direction to
    // the hole. A point where the ring touches itself, or that a bridge
    // already ends at, has several nodes; one of them has the hole's side.
    // Where holes touch at the point without a bridge between them there,
    // the wedge of each passes over the others' (a hole's corner sees all
    // round it but its own angle), so several wedges hold the direction: the
    // hole's side is the one whose first edge lies nearest before it.
    uint32_t NodeAt(const PlanePoint& target, const PlanePoint& toward) const
    {
        uint32_t first = kNone, best = kNone;
        double bestTurn = 0.0;
        const auto consider = [&](uint32_t n) {
            if (!Same(m_ring.At(n), target)) return;
            if (first == kNone) first = n;
            if (!m_ring.WedgeHolds(n, toward)) return;
            const uint32_t next = m_ring.Distinct(n, true);
            const double turn =
                next == n ? 0.0 : TurnTo({m_ring.At(next).x - target.x, m_ring.At(next).y - target.y}, toward);
            if (best == kNone || turn < bestTurn) {
                best = n;
                bestTurn = turn;
            }
        };
        const uint32_t cell = CellOf(target);
        for (uint32_t i = m_nodeStart[cell]; i < m_nodeStart[cell + 1]; ++i)
            if (m_cut[m_nodes[i].loop] != 0) consider(m_nodes[i].node);
        m_copyCells.Each(cell, [&](uint32_t n) {
            if (Live(n)) consider(n);
        });
        return best != kNone ? best : first;
    }

    // The counter-clockwise turn from direction e to direction d, from 0 up
    // to a full turn.
    static double TurnTo(const PlanePoint& e, const PlanePoint& d)
    {
        const double turn = std::atan2(e.x * d.y - e.y * d.x, e.x * d.x + e.y * d.y);
        return turn < 0.0 ? turn + 2.0 * M_PI : turn;
    }

    // Joins m's ring into the ring's edge that m lies on, u-w, as u, m, ...
    // around the hole ..., m', w. The edge is looked for along the whole
    // ring: the edges that the grid lists may have been split since.
    bool JoinOnEdge(uint32_t m)
    {
        const PlanePoint at = m_ring.At(m);
        uint32_t best = kNone;
        double nearest = m_touch;
        uint32_t u = 0;
        do {
            const uint32_t w = m_ring[u].next;
            const PlanePoint& p = m_ring.At(u);
            const PlanePoint& q = m_ring.At(w);
            if (p.y < q.y && p.y <= at.y && at.y <= q.y) {
                const double x = p.x + (at.y - p.y) / (q.y - p.y) * (q.x - p.x);
                if (std::fabs(x - at.x) <= nearest) {
                    nearest = std::fabs(x - at.x);
                    best = u;
                }
            }
            u = w;
        } while (u != 0);
        if (best == kNone) return false;
        m_cut[m_ring[m].loop] = 1;
        const uint32_t m2 = m_ring.Copy(m);
        const uint32_t w = m_ring[best].next;
        const uint32_t before = m_ring[m].prev;
        m_ring.Link(best, m);
        m_ring.Link(before, m2);
        m_ring.Link(m2, w);
        AddCopy(m2);
        return true;
    }

    // Joins m's ring into t's through the bridge t-m, travelled both ways:
    // t, m, ... around the hole ..., m', t', and on from t's old successor.
    void Join(uint32_t t, uint32_t m)
    {
        const uint32_t t2 = m_ring.Copy(t);
        const uint32_t m2 = m_ring.Copy(m);
        m_ring.Splice(t, m, t2, m2);
        AddCopy(t2);
        AddCopy(m2);
        for (const Edge e : {Edge{t, m}, Edge{m2, t2}}) {
            const uint32_t i = static_cast<uint32_t>(m_bridges.size());
            EachCell(m_grid, m_ring.At(e.from), m_ring.At(e.to), m_touch, [&](uint32_t cell) { m_bridgeCells.Add(cell, i); });
            m_bridges.push_back(e);
        }
    }

    void AddCopy(uint32_t n) { m_copyCells.Add(CellOf(m_ring.At(n)), n); }

    // How far behind a hole's rightmost vertex an edge may be met: the
    // vertex touches it. Relative to the polygon's extent.
    static constexpr double kTouch = 1e-10;

    Ring& m_ring;
    std::vector<char> m_cut;  // per loop: cut into the ring (the outer loop is)
    double m_touch = 0.0;
    Grid m_grid;
    struct ListedEdge {
        Edge edge;
        uint32_t loop;
    };
    struct ListedNode {
        uint32_t node;
        uint32_t loop;
    };
    // Per cell, its first entry in the lists, as built; the loop beside
    // each entry so that those of holes not yet cut in are passed over
    // without reading their nodes.
    std::vector<uint32_t> m_edgeStart;
    std::vector<ListedEdge> m_edges;
    std::vector<uint32_t> m_nodeStart;
    std::vector<ListedNode> m_nodes;
    // The bridges, and the nodes copied for them or for touched edges.
    std::vector<Edge> m_bridges;
    CellLists m_bridgeCells;
    CellLists m_copyCells;
};

// Clips ears from one ring, counter-clockwise, until it is gone or no vertex
// is an ear.
class EarClipper {
public:
    // slots: per node, scratch that the clippers of one polygon share, so
    // that each ring's clipper costs in proportion to its ring.
    EarClipper(Ring& ring, uint32_t start, bool reverse, std::vector<uint32_t>& slots,
               std::vector<uint32_t>& out)
        : m_ring(ring), m_start(start), m_reverse(reverse), m_out(out), m_slot(slots)
    {
        for (uint32_t n = ring[start].next; n != start; n = ring[n].next) ++m_count;
        ++m_count;
    }

    // False when no vertex was an ear, not even with vertices on the ear's
    // edges allowed; Left() then names a node of the ring that is left.
    bool Run()
    {
        uint32_t ear = Sweep(m_start, false);
        m_left = ear;
        if (m_count < 3) return true;
        BuildGrid(ear);
        uint32_t stop = ear;
        // 0: an ear holds no other vertex, on its edges or inside; 1 (a full
        // turn without an ear): vertices on a straight run are dropped and
        // stage 0 tried again; 2: an ear holds no other vertex inside.
        int stage = 0;
        while (m_count >= 3) {
            const uint32_t a = m_ring[ear].prev;
            const uint32_t b = m_ring[ear].next;
            if (IsEar(ear, stage < 2)) {
                Emit(a, ear, b);
                Unlink(ear);
                const uint32_t kept = Settle(CloseCorridor(a, b));
                if (m_count < 3) break;
                // Moving on past the next vertex keeps the triangles from
                // fanning out of one vertex as slivers.
                ear = m_ring[m_ring[kept].next].next;
                stop = ear;
                stage = 0;
                continue;
            }
            ear = b;
            if (ear != stop) continue;
            if (stage == 2) {
                m_left = ear;
                return false;
            }
            const uint32_t before = m_count;
            ear = Sweep(ear, true);
            stop = ear;
            stage = m_count < before ? 0 : 2;
        }
        return true;
    }

    uint32_t Left() const { return m_left; }

    // Rings that came apart from this one as it was clipped, to be clipped
    // on their own.
    const std::vector<uint32_t>& Parted() const { return m_parted; }

private:
    const PlanePoint& At(uint32_t n) const { return m_ring.At(n); }
    double Turn(uint32_t n) const { return Cross(At(m_ring[n].prev), At(n), At(m_ring[n].next)); }

    // A vertex that adds nothing: it repeats a neighbour, or the ring turns
    // back at it along the same line (a spike, or a bridge of no length).
    bool Degenerate(uint32_t n) const
    {
        const PlanePoint& p = At(m_ring[n].prev);
        const PlanePoint& o = At(n);
        const PlanePoint& q = At(m_ring[n].next);
        if (Same(o, p) || Same(o, q)) return true;
        if (Cross(p, o, q) != 0.0) return false;
        return (o.x - p.x) * (q.x - o.x) + (o.y - p.y) * (q.y - o.y) <= 0.0;
    }

    void Unlink(uint32_t n)
    {
        Delist(n);
        m_ring.Link(m_ring[n].prev, m_ring[n].next);
        --m_count;
    }

    // After n's neighbourhood changed: drops the degenerate vertices around
    // it. Answers a vertex of the ring.
    uint32_t Settle(uint32_t n)
    {
        while (m_count >= 3) {
            if (Degenerate(n)) {
                const uint32_t p = m_ring[n].prev;
                Unlink(n);
                n = p;
                continue;
            }
            const uint32_t q = m_ring[n].next;
            if (Degenerate(q)) {
                Unlink(q);
                continue;
            }
            break;
        }
        return n;
    }

    // One turn of the ring, dropping degenerate vertices (with straight, also
    // those on a straight run), until a whole turn drops none.
    uint32_t Sweep(uint32_t n, bool straight)
    {
        uint32_t clean = 0;
        while (m_count >= 3 && clean < m_count) {
            if (Degenerate(n) || (straight && Turn(n) == 0.0 && !SharesPoint(n))) {
                const uint32_t p = m_ring[n].prev;
                Unlink(n);
                n = p;
                clean = 0;
                continue;
            }
            ++clean;
            n = m_ring[n].next;
        }
        return n;
    }

    // A grid of about one cell per vertex over the ring's bounds, listing
    // every vertex. Not only the non-convex ones can be in an ear's way: a
    // convex vertex on the ear's new edge, or another visit of a point where
    // the ring touches itself, is too. A vertex leaves its cell as it leaves
    // the ring, so that a cell holds only vertices still there.
    void BuildGrid(uint32_t start)
    {
        double minX = At(start).x, maxX = minX, minY = At(start).y, maxY = minY;
        uint32_t n = start;
        do {
            minX = std::min(minX, At(n).x);
            maxX = std::max(maxX, At(n).x);
            minY = std::min(minY, At(n).y);
            maxY = std::max(maxY, At(n).y);
            n = m_ring[n].next;
        } while (n != start);
        m_grid = Grid(minX, maxX, minY, maxY, m_count);
        // Cell by cell in one array, so that a cell's are read from
        // consecutive memory.
        const size_t cellCount = m_grid.Cells();
        // Every node of the ring gets its slot below; others are not asked.
        if (m_slot.size() < m_ring.nodes.size()) m_slot.resize(m_ring.nodes.size(), kNone);
        m_span.assign(cellCount, {0, 0});
        n = start;
        do {
            ++m_span[CellOf(At(n))].end;
            n = m_ring[n].next;
        } while (n != start);
        uint32_t listed = 0;
        for (Span& span : m_span) {
            span.begin = listed;
            listed += span.end;
            span.end = span.begin;
        }
        m_cells.resize(listed);
        do {
            uint32_t& end = m_span[CellOf(At(n))].end;
            m_slot[n] = end;
            m_cells[end++] = {At(n), n};
            n = m_ring[n].next;
        } while (n != start);
        m_gridReady = true;
    }

    uint32_t CellOf(const PlanePoint& p) const { return m_grid.Cell(m_grid.Column(p.x), m_grid.Row(p.y)); }

    // The new edge a-b may run back along another edge of the ring, b'-a':
    // where a pocket between two holes that touch at a and b is clipped to
    // nothing. The two edges then hold no area between them, and the ring
    // comes apart there into a ring through a and one through b; clipped as
    // one, an ear beside either edge would reach across the other. A bridge
    // to a hole also runs back along itself, but with the inside on both
    // sides: there the ring stays whole.
    // Answers the node to go on from: a, or b where the ring came apart and
    // a's part is the smaller, which is left for later.
    uint32_t CloseCorridor(uint32_t a, uint32_t b)
    {
        if (m_count < 6 || m_ring[a].next != b) return a;
        const PlanePoint pa = At(a), pb = At(b);
        const Span& span = m_span[CellOf(pb)];
        for (uint32_t i = span.begin; i < span.end; ++i) {
            const uint32_t b2 = m_cells[i].node;
            if (b2 == b || !Same(m_cells[i].at, pb)) continue;
            const uint32_t a2 = m_ring[b2].next;
            if (a2 == a || !Same(At(a2), pa)) continue;
            const uint32_t p = m_ring[a].prev, q = m_ring[b].next;
            const uint32_t r = m_ring[b2].prev, s = m_ring[a2].next;
            if (p == b2 || p == a2 || q == a2 || q == b2 || r == a || r == b || s == a || s == b || r == s) continue;
            if (InsideWedge(pa, At(s), At(p), pb) || InsideWedge(pb, At(q), At(r), pa)) continue;
            m_ring.Link(a, s);
            m_ring.Link(r, b);
            // The sizes, from walking both rings at once as far as the
            // smaller goes.
            uint32_t one = a, two = b, size = 0;
            while (true) {
                ++size;
                one = m_ring[one].next;
                two = m_ring[two].next;
                if (one == a || two == b) break;
            }
            if (size + 2 > m_count) {
                // Not two rings after all (the edges run back along each
                // other within one): as it was.
                m_ring.Link(a, b);
                m_ring.Link(b2, a2);
                m_ring.Link(a2, s);
                m_ring.Link(r, b2);
                continue;
            }
            Delist(a2);
            Delist(b2);
            // The part left for later leaves the grid, so that no edge of it
            // is taken for one of this ring's.
            const uint32_t parted = one == a ? a : b;
            uint32_t n = parted;
            do {
                Delist(n);
                n = m_ring[n].next;
            } while (n != parted);
            // Clipping goes on with the larger part, so that no node is
            // walked again more than the logarithm of its ring's size.
            m_count -= 2 + size;
            m_parted.push_back(parted);
            return one == a ? b : a;
        }
        return a;
    }

    // Whether another vertex of the ring lies at n's point. Such a vertex is
    // kept even on a straight run: the edge that dropping it would make
    // passes through the other visit.
    bool SharesPoint(uint32_t n) const
    {
        const Span& span = m_span[CellOf(At(n))];
        for (uint32_t i = span.begin; i < span.end; ++i)
            if (m_cells[i].node != n && Same(m_cells[i].at, At(n))) return true;
        return false;
    }

    // Takes n out of its cell: the cell's last entry moves into its place.
    void Delist(uint32_t n)
    {
        if (!m_gridReady) return;
        const uint32_t slot = m_slot[n];
        if (slot == kNone) return;
        const uint32_t last = --m_span[CellOf(At(n))].end;
        m_cells[slot] = m_cells[last];
        m_slot[m_cells[slot].node] = slot;
        m_slot[n] = kNone;
    }

    // Whether the vertex n at p is in the way of the ear a, t, b.
    bool Blocks(uint32_t n, const PlanePoint& p, uint32_t ia, uint32_t v, uint32_t ib, const PlanePoint& a,
                const PlanePoint& t, const PlanePoint& b, bool withEdges) const
    {
        if (n == ia || n == v || n == ib) return false;
        // Another visit of a corner's point is in the way where its edges
        // run into the ear's angle at that corner.
        if (Same(p, t)) return EntersAngle(n, a, t, b);
        if (Same(p, a)) return EntersAngle(n, b, a, t);
        if (Same(p, b)) return EntersAngle(n, t, b, a);
        return InTriangle(a, t, b, p, withEdges);
    }

    // Whether an edge of the ring from other, at v's point, runs into the
    // angle that the counter-clockwise triangle a, v, b takes at v.
    bool EntersAngle(uint32_t other, const PlanePoint& a, const PlanePoint& v, const PlanePoint& b) const
    {
        for (const uint32_t n : {m_ring.Distinct(other, true), m_ring.Distinct(other, false)}) {
            const PlanePoint& q = At(n);
            if (Cross(v, b, q) > 0.0 && Cross(v, q, a) > 0.0) return true;
        }
        return false;
    }

    // Whether v, convex, cuts off a triangle that holds no other vertex. The
    // cells are read row by row, each over the columns that the triangle
    // spans within the row.
    bool IsEar(uint32_t v, bool withEdges) const
    {
        const uint32_t ia = m_ring[v].prev;
        const uint32_t ib = m_ring[v].next;
        const PlanePoint& a = At(ia);
        const PlanePoint& t = At(v);
        const PlanePoint& b = At(ib);
        if (Cross(a, t, b) <= 0.0) return false;
        const double minX = std::min(a.x, std::min(t.x, b.x));
        const double maxX = std::max(a.x, std::max(t.x, b.x));
        const double minY = std::min(a.y, std::min(t.y, b.y));
        const double maxY = std::max(a.y, std::max(t.y, b.y));
        const uint32_t r0 = m_grid.Row(minY), r1 = m_grid.Row(maxY);
        const bool oneRow = r0 == r1;
        const double rowHeight = m_grid.RowHeight();
        // Where the columns are found by rounding, a cell's worth to spare.
        const double pad = m_grid.ScaleX() > 0.0 ? 0.5 / m_grid.ScaleX() : 0.0;
        for (uint32_t r = r0; r <= r1; ++r) {
            uint32_t c0 = m_grid.Column(minX), c1 = m_grid.Column(maxX);
            if (!oneRow) {
                const double y0 = std::max(minY, m_grid.Low() + r * rowHeight);
                const double y1 = std::min(maxY, m_grid.Low() + (r + 1) * rowHeight);
                double lo = maxX, hi = minX;
                const PlanePoint* corners[3] = {&a, &t, &b};
                for (int k = 0; k < 3; ++k) {
                    const PlanePoint& p = *corners[k];
                    const PlanePoint& q = *corners[(k + 1) % 3];
                    if (p.y >= y0 && p.y <= y1) {
                        lo = std::min(lo, p.x);
                        hi = std::max(hi, p.x);
                    }
                    for (const double y : {y0, y1}) {
                        if ((p.y - y) * (q.y - y) > 0.0 || p.y == q.y) continue;
                        const double x = p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x);
                        lo = std::min(lo, x);
                        hi = std::max(hi, x);
                    }
                }
                if (lo > hi) continue;
                c0 = m_grid.Column(std::max(minX, lo - pad));
                c1 = m_grid.Column(std::min(maxX, hi + pad));
            }
            for (uint32_t c = c0; c <= c1; ++c) {
                const Span span = m_span[m_grid.Cell(c, r)];
                for (uint32_t i = span.begin; i < span.end; ++i) {
                    const Listed& e = m_cells[i];
                    if (e.at.x < minX || e.at.x > maxX || e.at.y < minY || e.at.y > maxY) continue;
                    if (Blocks(e.node, e.at, ia, v, ib, a, t, b, withEdges)) return false;
                }
            }
        }
        return true;
    }

    void Emit(uint32_t a, uint32_t v, uint32_t b)
    {
        const uint32_t first = m_ring[m_reverse ? b : a].point;
        const uint32_t last = m_ring[m_reverse ? a : b].point;
        m_out.insert(m_out.end(), {first, m_ring[v].point, last});
    }

    Ring& m_ring;
    uint32_t m_start;
    bool m_reverse;  // the outer loop runs clockwise: triangles are emitted so
    std::vector<uint32_t>& m_out;
    uint32_t m_count = 0;  // nodes left in the ring
    uint32_t m_left = kNone;
    std::vector<uint32_t> m_parted;

    Grid m_grid;
    struct Listed {
        PlanePoint at;
        uint32_t node;
    };
    // Per cell, its entries in m_cells: both ends in one place, so that a
    // cell costs one read of memory that the caches may not hold.
    struct Span {
        uint32_t begin;
        uint32_t end;
    };
    std::vector<Span> m_span;
    std::vector<Listed> m_cells;
    bool m_gridReady = false;
    std::vector<uint32_t>& m_slot;  // per node of the ring, its entry in m_cells
};

// Takes apart a ring on which clipping got stuck, into rings that clipping
// can finish: at a point that the ring passes twice, where both parts go
// round the right way, or else along a diagonal between two vertices that
// see each other. Answers a node of each part, or nothing when the ring has
// neither (it crosses itself).
class Splitter {
public:
    explicit Splitter(Ring& ring) : m_ring(ring) {}

    bool Split(uint32_t start, uint32_t& one, uint32_t& two)
    {
        m_nodes.clear();
        uint32_t n = start;
        do {
            m_nodes.push_back(n);
            n = m_ring[n].next;
        } while (n != start);
        return AtTouch(one, two) || AlongDiagonal(one, two);
    }

private:
    const PlanePoint& At(uint32_t n) const { return m_ring.At(n); }

    // Twice the signed area of the run from first to last (its closing edge
    // included), taken about first.
    double RunArea(uint32_t first, uint32_t last) const
    {
        double sum = 0.0;
        const PlanePoint& o = At(first);
        for (uint32_t n = m_ring[first].next; n != last; n = m_ring[n].next)
            sum += Cross(o, At(n), At(m_ring[n].next));
        return sum;
    }

    bool AtTouch(uint32_t& one, uint32_t& two)
    {
        std::vector<uint32_t> order = m_nodes;
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            return At(a).x != At(b).x ? At(a).x < At(b).x : At(a).y < At(b).y;
        });
        int tries = 64;
        for (size_t i = 1; i < order.size(); ++i) {
            const uint32_t p = order[i - 1], q = order[i];
            if (!Same(At(p), At(q))) continue;
            // p ... before q, and q ... before p: each closes on itself.
            const uint32_t beforeQ = m_ring[q].prev, beforeP = m_ring[p].prev;
            if (beforeQ == p || beforeP == q) continue;
            // Each try walks the ring: a bounded number of them.
            if (tries-- == 0) return false;
            if (!(RunArea(p, beforeQ) > 0.0 && RunArea(q, beforeP) > 0.0)) continue;
            // Each part keeps to its own side of the point: neither's new
            // corner there holds an edge of the other.
            const PlanePoint& o = At(p);
            const PlanePoint& nextP = At(m_ring.Distinct(p, true));
            const PlanePoint& nextQ = At(m_ring.Distinct(q, true));
            const PlanePoint& prevP = At(m_ring.Distinct(q, false));  // after the split
            const PlanePoint& prevQ = At(m_ring.Distinct(p, false));
            if (InsideWedge(o, nextP, prevP, nextQ) || InsideWedge(o, nextP, prevP, prevQ) ||
                InsideWedge(o, nextQ, prevQ, nextP) || InsideWedge(o, nextQ, prevQ, prevP))
                continue;
            m_ring.Link(beforeQ, p);
            m_ring.Link(beforeP, q);
            one = p;
            two = q;
            return true;
        }
        return false;
    }

    // Whether the segment p-q leaves p into the ring's inside.
    bool Leaves(uint32_t p, const PlanePoint& q) const
    {
        const PlanePoint& o = At(p);
        return m_ring.WedgeHolds(p, {q.x - o.x, q.y - o.y});
    }

    // Whether the segment p-q meets no edge of the ring and passes through
    // no vertex, other than at its ends.
    bool Clear(uint32_t p, uint32_t q) const
    {
        const PlanePoint& a = At(p);
        const PlanePoint& b = At(q);
        for (const uint32_t n : m_nodes) {
            const PlanePoint& c = At(n);
            const PlanePoint& d = At(m_ring[n].next);
            if (Same(c, a) || Same(c, b)) {
                if (Same(d, a) || Same(d, b)) continue;
                // An edge from one end: in the way only where it runs along
                // the segment.
                const PlanePoint& o = Same(c, a) ? a : b;
                const PlanePoint& far = Same(c, a) ? b : a;
                if (Cross(o, far, d) == 0.0 && (d.x - o.x) * (far.x - o.x) + (d.y - o.y) * (far.y - o.y) > 0.0)
                    return false;
                continue;
            }
            if (Same(d, a) || Same(d, b)) continue;
            const double d1 = Cross(a, b, c), d2 = Cross(a, b, d);
            const double d3 = Cross(c, d, a), d4 = Cross(c, d, b);
            if (((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) && ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0)))
                return false;
            if (d1 == 0.0 && OnSegment(a, b, c)) return false;
        }
        return true;
    }

    // From the vertices where clipping got stuck on, a bounded number of
    // them and of full checks against the ring, so that a ring that has no
    // diagonal (one that crosses itself) costs in proportion to its size.
    bool AlongDiagonal(uint32_t& one, uint32_t& two)
    {
        constexpr size_t kFrom = 64;
        int checks = 64;
        for (size_t i = 0; i < std::min(kFrom, m_nodes.size()); ++i) {
            const uint32_t p = m_nodes[i];
            for (const uint32_t q : m_nodes) {
                if (q == p || q == m_ring[p].next || q == m_ring[p].prev || Same(At(p), At(q))) continue;
                if (!Leaves(p, At(q)) || !Leaves(q, At(p))) continue;
                if (checks-- == 0) return false;
                if (!Clear(p, q)) continue;
                // p ... q closed by q-p, and q' ... p' closed by p'-q'.
                const uint32_t p2 = m_ring.Copy(p);
                const uint32_t q2 = m_ring.Copy(q);
                m_ring.Splice(q, p, q2, p2);
                one = p;
                two = q2;
                return true;
            }
        }
        return false;
    }

    Ring& m_ring;
    std::vector<uint32_t> m_nodes;
};

}  // namespace

bool EarClipTriangulate(const std::vector<PlanePoint>& points, const std::vector<LoopRange>& loops,
                        std::vector<uint32_t>& triangles)
{
    if (loops.empty()) return false;
    const double outerArea = LoopArea(points, loops[0]);
    if (!(outerArea != 0.0)) return false;

    // The outer loop runs counter-clockwise in the ring, the holes clockwise.
    Ring ring;
    size_t total = 0;
    for (const LoopRange& loop : loops) total += loop.size + 2;
    ring.nodes.reserve(total);
    ring.AddLoop(points, loops[0], 0, outerArea > 0.0);
    struct Hole {
        PlanePoint rightmost;
        uint32_t node;
    };
    std::vector<Hole> holes;
    for (uint32_t l = 1; l < loops.size(); ++l) {
        const double area = LoopArea(points, loops[l]);
        if (area == 0.0) continue;
        const uint32_t first = ring.AddLoop(points, loops[l], l, area < 0.0);
        uint32_t right = first;
        for (uint32_t k = 1; k < loops[l].size; ++k)
            if (ring.At(first + k).x > ring.At(right).x) right = first + k;
        holes.push_back({ring.At(right), right});
    }

    if (!holes.empty()) {
        std::sort(holes.begin(), holes.end(), [](const Hole& a, const Hole& b) {
            if (a.rightmost.x != b.rightmost.x) return a.rightmost.x > b.rightmost.x;
            if (a.rightmost.y != b.rightmost.y) return a.rightmost.y > b.rightmost.y;
            return a.node < b.node;
        });
        HoleCutter cutter(ring, static_cast<uint32_t>(loops.size()));
        for (const Hole& hole : holes)
            if (!cutter.Cut(hole.node)) return false;
    }
    // Rings still to clip: the one the loops became, and the parts of any
    // that clipping got stuck on.
    std::vector<uint32_t> rings = {0};
    Splitter splitter(ring);
    std::vector<uint32_t> slots;
    while (!rings.empty()) {
        const uint32_t start = rings.back();
        rings.pop_back();
        EarClipper clipper(ring, start, outerArea < 0.0, slots, triangles);
        const bool done = clipper.Run();
        rings.insert(rings.end(), clipper.Parted().begin(), clipper.Parted().end());
        if (done) continue;
        uint32_t one = kNone, two = kNone;
        if (!splitter.Split(clipper.Left(), one, two)) return false;
        rings.push_back(one);
        rings.push_back(two);
    }
    return true;
}

}  // namespace Zel::internal
