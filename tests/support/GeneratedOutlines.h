// Outlines like the ones map and survey data hold, generated from a seed:
// water bodies with many islands (holes) that touch each other and the shore
// at single vertices or at several at once, and rings that touch themselves
// at many vertices. Shared by the triangulation's tests and benchmarks.
//
// Touching points are computed once from integer grid lines, so that every
// loop that meets there holds exactly the same coordinates.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace Zel::testing {

struct Outline {
    struct Xy {
        double x;
        double y;
    };
    std::vector<Xy> points;  // one per loop entry
    std::vector<uint32_t> sizes;  // outer loop first

    void Loop(const std::vector<Xy>& loop)
    {
        points.insert(points.end(), loop.begin(), loop.end());
        sizes.push_back(static_cast<uint32_t>(loop.size()));
    }

    // Twice the signed area of loop l.
    double Area2(size_t l) const
    {
        size_t offset = 0;
        for (size_t k = 0; k < l; ++k) offset += sizes[k];
        const Xy& o = points[offset];
        double sum = 0.0;
        for (size_t k = 1; k + 1 < sizes[l]; ++k) {
            const Xy& a = points[offset + k];
            const Xy& b = points[offset + k + 1];
            sum += (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
        }
        return sum;
    }

    // The area the triangles must cover, and the sum of all loops' areas.
    double Area() const
    {
        double area = 0.0;
        for (size_t l = 0; l < sizes.size(); ++l) area += (l == 0 ? 0.5 : -0.5) * std::fabs(Area2(l));
        return area;
    }
    double TotalArea() const
    {
        double total = 0.0;
        for (size_t l = 0; l < sizes.size(); ++l) total += 0.5 * std::fabs(Area2(l));
        return total;
    }
};

// A lake of about `vertices` vertices with `holes` islands. The islands sit
// in the cells of a square grid inside the shore; where two cells meet, the
// islands may touch at the middle of the side, at three points of it at
// once (with pockets of water between them), or four at a cell corner. Some
// small islands touch the shore at one of its vertices. The shore is a
// ragged circle wound counter-clockwise (clockwise when `clockwise`), the
// islands the other way.
inline Outline Lake(uint32_t vertices, uint32_t holes, uint32_t seed, bool clockwise = false)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Outline lake;
    const uint32_t grid = holes == 0 ? 0 : static_cast<uint32_t>(std::floor(std::sqrt(holes * 0.9)));
    const uint32_t inGrid = std::min(holes, grid * grid);
    const uint32_t shoreIslands = holes - inGrid;
    // Half the vertices to the islands of the grid, the rest to the shore.
    const uint32_t perHole = inGrid == 0 ? 0 : std::max<uint32_t>(12, vertices / 2 / inGrid);
    const uint32_t shore = std::max<uint32_t>(16, vertices - std::min(vertices, perHole * inGrid + 3 * shoreIslands));
    const double cell = grid == 0 ? 1.0 : 1000.0 / grid;
    const double low = -500.0;
    const auto line = [&](int64_t i) { return low + cell * static_cast<double>(i); };

    // Per cell side: 0 apart, 1 touching at its middle, 2 at three points;
    // per cell corner: touching there or not.
    const auto kindOf = [&](double p) { return p < 0.35 ? 0 : p < 0.75 ? 1 : 2; };
    std::vector<int> vertical((grid + 1) * grid), horizontal((grid + 1) * grid);
    for (int& k : vertical) k = kindOf(unit(random));
    for (int& k : horizontal) k = kindOf(unit(random));
    std::vector<char> corner((grid + 1) * (grid + 1));
    for (char& c : corner) c = unit(random) < 0.3;

    std::vector<Outline::Xy> shoreLoop;
    {
        double r = 800.0;
        for (uint32_t i = 0; i < shore; ++i) {
            const double a = (i + 0.6 * unit(random)) * 2 * M_PI / shore;
            r = std::min(880.0, std::max(720.0, r + 12.0 * (unit(random) - 0.5)));
            shoreLoop.push_back({r * std::cos(a), r * std::sin(a)});
        }
        // The wandering radius closes onto the first over the last tenth of
        // the shore: a jump there would make an edge that runs across the
        // island touching the first vertex.
        const double first = std::hypot(shoreLoop[0].x, shoreLoop[0].y);
        const double last = std::hypot(shoreLoop[shore - 1].x, shoreLoop[shore - 1].y);
        const uint32_t from = shore - std::max<uint32_t>(1, shore / 10);
        for (uint32_t i = from; i < shore; ++i) {
            Outline::Xy& p = shoreLoop[i];
            const double w = static_cast<double>(i - from + 1) / (shore - from + 1);
            const double old = std::hypot(p.x, p.y);
            const double wanted = std::min(880.0, std::max(720.0, old + w * (first - last)));
            p = {p.x * wanted / old, p.y * wanted / old};
        }
    }

    std::vector<std::vector<Outline::Xy>> islands;
    uint32_t made = 0;
    for (uint32_t gy = 0; gy < grid && made < inGrid; ++gy) {
        for (uint32_t gx = 0; gx < grid && made < inGrid; ++gx, ++made) {
            // Boundary points in counter-clockwise order of angle about the
            // cell's centre, then filled with points inside between them.
            struct Anchor {
                double angle;
                Outline::Xy at;
            };
            std::vector<Anchor> anchors;
            const double cx = line(gx) + cell / 2, cy = line(gy) + cell / 2;
            const auto add = [&](double x, double y) { anchors.push_back({std::atan2(y - cy, x - cx), {x, y}}); };
            const auto side = [&](int kind, bool isVertical, int64_t fixed, int64_t from) {
                if (kind == 0) return;
                const double f = line(fixed);
                for (const double t : kind == 1 ? std::vector<double>{0.5} : std::vector<double>{0.3, 0.5, 0.7}) {
                    // From the two grid lines, so both neighbours compute the
                    // same coordinate.
                    const double along = line(from) * (1 - t) + line(from + 1) * t;
                    if (isVertical) add(f, along); else add(along, f);
                }
            };
            side(vertical[gy * (grid + 1) + gx], true, gx, gy);
            side(vertical[gy * (grid + 1) + gx + 1], true, gx + 1, gy);
            side(horizontal[gx * (grid + 1) + gy], false, gy, gx);
            side(horizontal[gx * (grid + 1) + gy + 1], false, gy + 1, gx);
            for (uint32_t dy = 0; dy < 2; ++dy)
                for (uint32_t dx = 0; dx < 2; ++dx)
                    if (corner[(gy + dy) * (grid + 1) + gx + dx]) add(line(gx + dx), line(gy + dy));
            std::sort(anchors.begin(), anchors.end(), [](const Anchor& a, const Anchor& b) { return a.angle < b.angle; });
            // Points strictly inside the cell, at least one between two
            // anchors, so that no edge runs along the cell's side.
            const uint32_t fill = perHole > anchors.size() ? perHole - static_cast<uint32_t>(anchors.size()) : 0;
            std::vector<Outline::Xy> loop;
            const size_t count = anchors.size();
            const auto inner = [&](double a) {
                const double r = cell / 2 * (0.45 + 0.45 * unit(random));
                return Outline::Xy{cx + r * std::cos(a), cy + r * std::sin(a)};
            };
            if (count == 0) {
                for (uint32_t i = 0; i < std::max<uint32_t>(fill, 3); ++i)
                    loop.push_back(inner((i + 0.5 * unit(random)) * 2 * M_PI / std::max<uint32_t>(fill, 3)));
            } else {
                for (size_t k = 0; k < count; ++k) {
                    loop.push_back(anchors[k].at);
                    const double a0 = anchors[k].angle;
                    double a1 = k + 1 < count ? anchors[k + 1].angle : anchors[0].angle + 2 * M_PI;
                    const uint32_t between = std::max<uint32_t>(1, static_cast<uint32_t>(fill / count));
                    for (uint32_t i = 0; i < between; ++i) loop.push_back(inner(a0 + (a1 - a0) * (i + 1) / (between + 1)));
                }
            }
            if (!clockwise) std::reverse(loop.begin(), loop.end());
            islands.push_back(loop);
        }
    }
    // Small islands touching the shore at one of its vertices, reaching in.
    for (uint32_t i = 0; i < shoreIslands; ++i) {
        const Outline::Xy& v = shoreLoop[(i * shore) / std::max<uint32_t>(1, shoreIslands)];
        const double r = std::hypot(v.x, v.y);
        const double a = std::atan2(v.y, v.x);
        const double spread = 0.4 * M_PI / shore;
        // Clear of the grid, whose corners lie 707 from the centre.
        const double depth = std::min(40.0, r - 710.0);
        std::vector<Outline::Xy> loop = {v,
                                         {(r - depth) * std::cos(a - spread), (r - depth) * std::sin(a - spread)},
                                         {(r - depth) * std::cos(a + spread), (r - depth) * std::sin(a + spread)}};
        if (clockwise) std::reverse(loop.begin(), loop.end());
        islands.push_back(loop);
    }
    if (clockwise) std::reverse(shoreLoop.begin(), shoreLoop.end());
    lake.Loop(shoreLoop);
    for (const auto& loop : islands) lake.Loop(loop);
    return lake;
}

// A ring of about `vertices` vertices that touches itself at many of them:
// along a ragged circle, bays that the ring enters and leaves through one
// point (pockets of the outside reached through it) and lobes joined to the
// ring at one point.
inline Outline SelfTouchingRing(uint32_t vertices, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Outline::Xy> loop;
    const uint32_t segments = std::max<uint32_t>(8, vertices / 6);
    const double step = 2 * M_PI / segments;
    // The radius wanders slowly, so that the bays and lobes (at least 8 deep)
    // stay clear of the ring's edges beside them.
    double r = 1000.0;
    for (uint32_t s = 0; s < segments; ++s) {
        const double a = s * step;
        r = std::min(1030.0, std::max(970.0, r + 2.0 * (unit(random) - 0.5)));
        // Back to the first radius over the last tenth: a jump there would
        // make the closing edge cross the first bay or lobe.
        const uint32_t tail = std::max<uint32_t>(1, segments / 10);
        if (s + tail >= segments) r += (1000.0 - r) * (s + tail + 1 - segments) / tail;
        const Outline::Xy at{r * std::cos(a), r * std::sin(a)};
        const auto polar = [&](double radius, double angle) {
            return Outline::Xy{radius * std::cos(angle), radius * std::sin(angle)};
        };
        loop.push_back(at);
        const double kind = unit(random);
        const double d = 8.0 + 10.0 * unit(random);
        // A bay inside the ring entered through at, wound clockwise so that
        // the ring's inside stays on its left; or a lobe outside it,
        // counter-clockwise.
        const double side = kind < 0.4 ? -1.0 : 1.0;
        if (kind < 0.8) {
            loop.push_back(polar(r + side * d, a - 0.3 * step));
            loop.push_back(polar(r + side * 1.5 * d, a));
            loop.push_back(polar(r + side * d, a + 0.3 * step));
            loop.push_back(at);
        }
        loop.push_back(polar(r + 2.0 * (unit(random) - 0.5), a + 0.5 * step));
    }
    Outline ring;
    ring.Loop(loop);
    return ring;
}

}  // namespace Zel::testing
