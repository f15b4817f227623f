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

// Cuts holes into the ring. Horizontal bands over the polygon's height list
// the edges that reach into each band and the vertices in it, so that a
// hole's bridge is found from the band of its rightmost vertex and the bands
// of one triangle beside it, not from every edge. A hole's edges and vertices
// count only once it is cut in.
class HoleCutter {
public:
    HoleCutter(Ring& ring, uint32_t loopCount) : m_ring(ring), m_cut(loopCount, 0)
    {
        m_cut[0] = 1;
        const uint32_t count = static_cast<uint32_t>(ring.nodes.size());
        double low = ring.At(0).y, high = low, left = ring.At(0).x, right = left, rise = 0.0;
        for (uint32_t n = 0; n < count; ++n) {
            low = std::min(low, ring.At(n).y);
            high = std::max(high, ring.At(n).y);
            left = std::min(left, ring.At(n).x);
            right = std::max(right, ring.At(n).x);
            rise += std::fabs(ring.At(ring[n].next).y - ring.At(n).y);
        }
        m_touch = kTouch * std::max(right - left, high - low);
        // About four band entries per edge: edges that span many bands make
        // for fewer, taller bands.
        const double height = high - low;
        double bands = rise > 0.0 ? 3.0 * count * (height / rise) : 1.0;
        bands = std::max(1.0, std::min(bands, static_cast<double>(count)));
        m_bands = static_cast<uint32_t>(bands);
        m_low = low;
        m_scale = height > 0.0 ? m_bands / height : 0.0;

        // Each list in two passes: count per band, then fill.
        m_edgeStart.assign(m_bands + 1, 0);
        m_nodeStart.assign(m_bands + 1, 0);
        for (uint32_t n = 0; n < count; ++n) {
            const auto [from, to] = Span(n);
            for (uint32_t b = from; b <= to; ++b) ++m_edgeStart[b + 1];
            ++m_nodeStart[Band(ring.At(n).y) + 1];
        }
        for (uint32_t b = 0; b < m_bands; ++b) {
            m_edgeStart[b + 1] += m_edgeStart[b];
            m_nodeStart[b + 1] += m_nodeStart[b];
        }
        m_edges.resize(m_edgeStart[m_bands]);
        m_nodes.resize(m_nodeStart[m_bands]);
        std::vector<uint32_t> edgeFill(m_edgeStart.begin(), m_edgeStart.end() - 1);
        std::vector<uint32_t> nodeFill(m_nodeStart.begin(), m_nodeStart.end() - 1);
        for (uint32_t n = 0; n < count; ++n) {
            const auto [from, to] = Span(n);
            for (uint32_t b = from; b <= to; ++b) m_edges[edgeFill[b]++] = {n, ring[n].next};
            m_nodes[nodeFill[Band(ring.At(n).y)]++] = n;
        }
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
        if (touching && hit.vertex == kNone) return JoinOnEdge(m);
        const PlanePoint target = hit.vertex != kNone ? m_ring.At(hit.vertex) : Visible(at, hit);
        // The bridge leaves the ring towards m. Where the hole touches the ring
        // at m there is no bridge to follow: the hole itself must lie on the
        // ring's side there.
        const PlanePoint toward = touching ? IntoHole(m) : PlanePoint{at.x - target.x, at.y - target.y};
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

    uint32_t Band(double y) const
    {
        const double b = std::max(0.0, (y - m_low) * m_scale);
        return static_cast<uint32_t>(std::min(b, static_cast<double>(m_bands - 1)));
    }

    std::pair<uint32_t, uint32_t> Span(uint32_t n) const
    {
        const double y0 = m_ring.At(n).y;
        const double y1 = m_ring.At(m_ring[n].next).y;
        return {Band(std::min(y0, y1)), Band(std::max(y0, y1))};
    }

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
        std::vector<Split> splits;
        for (uint32_t n = 0; n < count; ++n) {
            const PlanePoint& o = m_ring.At(n);
            const uint32_t band = Band(o.y);
            for (uint32_t i = m_edgeStart[band]; i < m_edgeStart[band + 1]; ++i) {
                const Edge& e = m_edges[i];
                if (m_ring[e.from].loop == m_ring[n].loop) continue;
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
        // Along each edge in order. A vertex looks in one band, where an edge
        // is listed once.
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
            m_copies.push_back(c);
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
        const uint32_t band = Band(at.y);
        for (uint32_t i = m_edgeStart[band]; i < m_edgeStart[band + 1]; ++i)
            if (Live(m_edges[i].from)) consider(m_edges[i]);
        for (const Edge& e : m_bridges) consider(e);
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
        const uint32_t last = Band(high);
        for (uint32_t i = m_nodeStart[Band(low)]; i < m_nodeStart[last + 1]; ++i)
            if (Live(m_nodes[i])) consider(m_nodes[i]);
        for (const uint32_t n : m_copies)
            if (Live(n)) consider(n);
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
    uint32_t NodeAt(const PlanePoint& target, const PlanePoint& toward) const
    {
        uint32_t first = kNone;
        const auto consider = [&](uint32_t n) {
            if (!Same(m_ring.At(n), target)) return false;
            if (first == kNone) first = n;
            return m_ring.WedgeHolds(n, toward);
        };
        const uint32_t band = Band(target.y);
        for (uint32_t i = m_nodeStart[band]; i < m_nodeStart[band + 1]; ++i)
            if (Live(m_nodes[i]) && consider(m_nodes[i])) return m_nodes[i];
        for (const uint32_t n : m_copies)
            if (Live(n) && consider(n)) return n;
        return first;
    }

    // Joins m's ring into the ring's edge that m lies on, u-w, as u, m, ...
    // around the hole ..., m', w. The edge is looked for along the whole
    // ring: the edges that the bands list may have been split since.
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
        m_copies.push_back(m2);
        return true;
    }

    // Joins m's ring into t's through the bridge t-m, travelled both ways:
    // t, m, ... around the hole ..., m', t', and on from t's old successor.
    void Join(uint32_t t, uint32_t m)
    {
        const uint32_t t2 = m_ring.Copy(t);
        const uint32_t m2 = m_ring.Copy(m);
        const uint32_t after = m_ring[t].next;
        const uint32_t before = m_ring[m].prev;
        m_ring.Link(t, m);
        m_ring.Link(t2, after);
        m_ring.Link(m2, t2);
        m_ring.Link(before, m2);
        m_copies.push_back(t2);
        m_copies.push_back(m2);
        m_bridges.push_back({t, m});
        m_bridges.push_back({m2, t2});
    }

    // How far behind a hole's rightmost vertex an edge may be met: the
    // vertex touches it. Relative to the polygon's extent.
    static constexpr double kTouch = 1e-10;

    Ring& m_ring;
    std::vector<char> m_cut;  // per loop: cut into the ring (the outer loop is)
    double m_touch = 0.0;
    uint32_t m_bands = 1;
    double m_low = 0.0;
    double m_scale = 0.0;
    std::vector<uint32_t> m_edgeStart;
    std::vector<Edge> m_edges;
    std::vector<uint32_t> m_nodeStart;
    std::vector<uint32_t> m_nodes;
    // The bridges and the nodes copied for them or for touched edges, few
    // enough to scan.
    std::vector<Edge> m_bridges;
    std::vector<uint32_t> m_copies;
};

// Clips ears from one ring, counter-clockwise, until it is gone.
class EarClipper {
public:
    EarClipper(Ring& ring, uint32_t start, bool reverse, std::vector<uint32_t>& out)
        : m_ring(ring), m_start(start), m_reverse(reverse), m_out(out)
    {
        for (uint32_t n = ring[start].next; n != start; n = ring[n].next) ++m_count;
        ++m_count;
    }

    // False when the ring could not be taken apart: no vertex was an ear, not
    // even with vertices on the ear's edges allowed.
    bool Run()
    {
        uint32_t ear = Sweep(m_start, false);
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
                const uint32_t kept = Settle(a);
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
            if (stage == 2) return false;
            const uint32_t before = m_count;
            ear = Sweep(ear, true);
            stop = ear;
            stage = m_count < before ? 0 : 2;
        }
        return true;
    }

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
    // it and files the survivors' new angles. Answers a vertex of the ring.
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
        if (m_count >= 3) {
            Classify(n);
            Classify(m_ring[n].next);
        }
        return n;
    }

    // One turn of the ring, dropping degenerate vertices (with straight, also
    // those on a straight run), until a whole turn drops none.
    uint32_t Sweep(uint32_t n, bool straight)
    {
        uint32_t clean = 0;
        while (m_count >= 3 && clean < m_count) {
            if (Degenerate(n) || (straight && Turn(n) == 0.0)) {
                const uint32_t p = m_ring[n].prev;
                const uint32_t q = m_ring[n].next;
                Unlink(n);
                if (m_gridReady) {
                    Classify(p);
                    Classify(q);
                }
                n = p;
                clean = 0;
                continue;
            }
            ++clean;
            n = m_ring[n].next;
        }
        return n;
    }

    // A grid of about one cell per non-convex vertex over the ring's bounds.
    void BuildGrid(uint32_t start)
    {
        double minX = At(start).x, maxX = minX, minY = At(start).y, maxY = minY;
        uint32_t reflex = 0;
        uint32_t n = start;
        do {
            minX = std::min(minX, At(n).x);
            maxX = std::max(maxX, At(n).x);
            minY = std::min(minY, At(n).y);
            maxY = std::max(maxY, At(n).y);
            if (Turn(n) <= 0.0) ++reflex;
            n = m_ring[n].next;
        } while (n != start);
        const double width = maxX - minX;
        const double height = maxY - minY;
        const double cells = std::max(1.0, static_cast<double>(reflex));
        constexpr double kMost = 4096.0;  // per axis, for outlines of extreme aspect
        double across = 1.0;
        if (width > 0.0 && height > 0.0)
            across = std::min(kMost, std::max(1.0, std::ceil(std::sqrt(cells * (width / height)))));
        const double down = std::min(kMost, std::max(1.0, std::ceil(cells / across)));
        m_across = static_cast<uint32_t>(across);
        m_down = static_cast<uint32_t>(down);
        m_minX = minX;
        m_minY = minY;
        m_scaleX = width > 0.0 ? m_across / width : 0.0;
        m_scaleY = height > 0.0 ? m_down / height : 0.0;
        // The non-convex vertices, cell by cell in one array, so that a
        // cell's are read from consecutive memory.
        m_state.assign(m_ring.nodes.size(), kUnlisted);
        m_cellStart.assign(static_cast<size_t>(m_across) * m_down + 1, 0);
        n = start;
        do {
            if (Turn(n) <= 0.0) ++m_cellStart[CellOf(At(n)) + 1];
            n = m_ring[n].next;
        } while (n != start);
        for (size_t c = 1; c < m_cellStart.size(); ++c) m_cellStart[c] += m_cellStart[c - 1];
        m_cells.resize(m_cellStart.back());
        std::vector<uint32_t> fill(m_cellStart.begin(), m_cellStart.end() - 1);
        do {
            if (Turn(n) <= 0.0) {
                m_cells[fill[CellOf(At(n))]++] = {At(n), n};
                m_state[n] = kListed;
            }
            n = m_ring[n].next;
        } while (n != start);
        m_gridReady = true;
    }

    uint32_t CellOf(const PlanePoint& p) const { return Row(p.y) * m_across + Column(p.x); }

    uint32_t Column(double x) const
    {
        const double c = std::max(0.0, (x - m_minX) * m_scaleX);
        return static_cast<uint32_t>(std::min(c, static_cast<double>(m_across - 1)));
    }
    uint32_t Row(double y) const
    {
        const double r = std::max(0.0, (y - m_minY) * m_scaleY);
        return static_cast<uint32_t>(std::min(r, static_cast<double>(m_down - 1)));
    }

    // Lists a non-convex vertex and takes a convex one out. Clipping ears
    // only narrows the angles of the vertices left, so a vertex that turns
    // non-convex later (by rounding) is rare; it goes to a short list of its
    // own.
    void Classify(uint32_t n)
    {
        if (Turn(n) > 0.0) {
            Delist(n);
            return;
        }
        if (m_state[n] == kListed) return;
        if (m_state[n] == kUnlisted) m_late.push_back(n);
        m_state[n] = kListed;
    }

    void Delist(uint32_t n)
    {
        if (m_gridReady && m_state[n] == kListed) m_state[n] = kGone;
    }

    // Whether the listed vertex n at p is in the way of the ear a, t, b.
    bool Blocks(uint32_t n, const PlanePoint& p, uint32_t ia, uint32_t v, uint32_t ib, const PlanePoint& a,
                const PlanePoint& t, const PlanePoint& b, bool withEdges) const
    {
        if (m_state[n] != kListed || n == ia || n == v || n == ib) return false;
        if (Same(p, t)) return EntersAngle(n, a, t, b);
        if (Same(p, a) || Same(p, b)) return false;
        return InTriangle(a, t, b, p, withEdges);
    }

    // Whether another visit of the ring at v's point runs into the angle
    // that the ear a, v, b takes at v: two holes that touch there, cut in
    // apart, make the ring pass there twice, one visit within the other's
    // wedge.
    bool EntersAngle(uint32_t other, const PlanePoint& a, const PlanePoint& v, const PlanePoint& b) const
    {
        for (const uint32_t n : {m_ring.Distinct(other, true), m_ring.Distinct(other, false)}) {
            const PlanePoint& q = At(n);
            if (Cross(v, b, q) > 0.0 && Cross(v, q, a) > 0.0) return true;
        }
        return false;
    }

    // Whether v, convex, cuts off a triangle that holds no other vertex. A
    // vertex at the coordinates of a corner is the same point met again (a
    // bridge's other side, a touching hole): at a and b it cannot be in the
    // way (its edges would have to cross the edge v-b or a-v to leave the
    // triangle), at v it is when its edges run into the ear's angle.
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
        const uint32_t c0 = Column(minX), c1 = Column(maxX);
        const uint32_t r1 = Row(maxY);
        for (uint32_t r = Row(minY); r <= r1; ++r) {
            const uint32_t end = m_cellStart[r * m_across + c1 + 1];
            for (uint32_t i = m_cellStart[r * m_across + c0]; i < end; ++i) {
                const Listed& e = m_cells[i];
                if (e.at.x < minX || e.at.x > maxX || e.at.y < minY || e.at.y > maxY) continue;
                if (Blocks(e.node, e.at, ia, v, ib, a, t, b, withEdges)) return false;
            }
        }
        for (const uint32_t n : m_late)
            if (Blocks(n, At(n), ia, v, ib, a, t, b, withEdges)) return false;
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

    bool m_gridReady = false;
    uint32_t m_across = 1;
    uint32_t m_down = 1;
    double m_minX = 0.0;
    double m_minY = 0.0;
    double m_scaleX = 0.0;
    double m_scaleY = 0.0;
    // Per node: not in the grid, listed, or in the grid but convex by now
    // (or gone from the ring).
    static constexpr uint8_t kUnlisted = 0;
    static constexpr uint8_t kListed = 1;
    static constexpr uint8_t kGone = 2;
    struct Listed {
        PlanePoint at;
        uint32_t node;
    };
    std::vector<uint8_t> m_state;
    std::vector<uint32_t> m_cellStart;  // per cell, its first entry in m_cells
    std::vector<Listed> m_cells;
    std::vector<uint32_t> m_late;  // listed after the grid was built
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
    return EarClipper(ring, 0, outerArea < 0.0, triangles).Run();
}

}  // namespace Zel::internal
