// Fuzzes the change keys of a producer's data graph: a body whose topology,
// edge curves and face surfaces are wired by the input, with shared and
// colliding ids, failing counts and accesses, and curves and surfaces that
// nest each other in cycles.
//
// Every key must terminate without fault and be deterministic: two body
// checksums of the same graph, and a copy of one, give the same text, and a
// curve's key is the same when asked directly and through ChangeKeyUtil.
// The first eight bytes are also a double, whose key text must be printf's
// "%.6f" of it moved 1e-13 away from zero.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/DataGraphInput.h"
#include "fuzz/FuzzCheck.h"
#include "tests/support/CurveDataDoubles.h"
#include "tests/support/SurfaceDataDoubles.h"
#include "tests/support/TopologyDoubles.h"
#include "zel/data/BodyDataChecksum.h"
#include "zel/data/ChangeKeyUtil.h"

namespace {

using namespace Zel;
using fuzz::Check;

using Input = fuzz::DataGraphInput;

void CheckDoubleText(const uint8_t* data, size_t size)
{
    if (size < sizeof(double)) {
        return;
    }
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) {
        return;
    }
    const double moved = std::fabs(value) < 1e-13 ? 0.0 : value + (value < 0.0 ? -1e-13 : 1e-13);
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.6f", moved);
    UTF8String key;
    ChangeKeyUtil::Append(key, value);
    Check(key == expected);
}

// Adds a datum to its pool. The answers of a wired datum are later pointed
// at other members of the pool; a leaf's stay as they are.
constexpr bool kWired = true;
constexpr bool kLeaf = false;

template <class Data, class Double>
Double* Pool(std::vector<Data*>& pool, std::vector<test::DataAnswers*>& wiring, Double* datum, bool wired)
{
    pool.push_back(datum);
    wiring.push_back(wired ? &datum->answers : nullptr);
    return datum;
}

UTF8String BodyText(IBodyData* body)
{
    BodyDataChecksum checksum(body);
    UTF8String key;
    checksum.ToString(key, kSnapshotVersion_5);
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckDoubleText(data, size);
    Input in(data, size);
    auto body = std::make_unique<test::BodyDouble>();
    const IBaseData* owner = body.get();

    // Curves: lines, and trimmed, offset and composite curves whose bases
    // and segments are any curves of the pool, themselves included.
    const size_t curveCount = 1 + in.Below(6);
    std::vector<ICurveData*> curves;
    std::vector<test::DataAnswers*> curveAnswers;
    for (size_t i = 0; i < curveCount; ++i) {
        switch (in.Below(4)) {
        case 0:
            Pool(curves, curveAnswers, new test::TrimmedCurveDouble(owner), kWired);
            break;
        case 1:
            Pool(curves, curveAnswers, new test::OffsetCurveDouble(owner), kWired)
                ->answers.Set("OffsetDist", {static_cast<double>(in.Byte()) / 7.0});
            break;
        case 2:
            Pool(curves, curveAnswers, new test::CompositeCurveDouble(owner), kWired);
            break;
        default:
            Pool(curves, curveAnswers, new test::StraightDouble(owner), kLeaf)
                ->answers.Set("StartPoint", {static_cast<double>(in.Byte()), 0.5, -1.25});
            break;
        }
    }
    for (size_t i = 0; i < curveCount; ++i) {
        if (curveAnswers[i] == nullptr) {
            continue;
        }
        curveAnswers[i]->SetObjects<ICurveData*>("BaseCurve", curves[in.Below(curveCount)]);
        const size_t segments = in.Below(4);
        curveAnswers[i]->Set("NumSegments", {static_cast<double>(segments)});
        for (size_t s = 0; s < segments; ++s) {
            curveAnswers[i]->SetObjects<ICurveData*>(test::At("Segment", static_cast<long long>(s)),
                                                     curves[in.Below(curveCount)]);
        }
    }

    // Surfaces: planes, and offset and subsetted surfaces of any surface.
    const size_t surfaceCount = 1 + in.Below(4);
    std::vector<ISurfaceData*> surfaces;
    std::vector<test::DataAnswers*> surfaceAnswers;
    for (size_t i = 0; i < surfaceCount; ++i) {
        switch (in.Below(3)) {
        case 0:
            Pool(surfaces, surfaceAnswers, new test::OffsetSurfaceDouble(owner), kWired);
            break;
        case 1:
            Pool(surfaces, surfaceAnswers, new test::SubsettedSurfaceDouble(owner), kWired);
            break;
        default:
            Pool(surfaces, surfaceAnswers, new test::PlaneDouble(owner), kLeaf)->answers.Set("Normal", {0, 0, 1});
            break;
        }
    }
    for (size_t i = 0; i < surfaceCount; ++i) {
        if (surfaceAnswers[i] != nullptr) {
            surfaceAnswers[i]->SetObjects<ISurfaceData*>("BaseSurface", surfaces[in.Below(surfaceCount)]);
        }
    }

    // Vertices and edges with ids from a small range, so that they collide.
    std::vector<test::VertexDouble*> vertices;
    for (size_t i = 0, n = 1 + in.Below(6); i < n; ++i) {
        auto* vertex = new test::VertexDouble(owner);
        vertex->id = in.Below(8);
        if (in.Byte() % 4 != 0) {
            vertex->position = {{static_cast<double>(i), -0.5, 1e-14}};
        }
        vertices.push_back(vertex);
    }
    std::vector<test::EdgeDouble*> edges;
    for (size_t i = 0, n = 1 + in.Below(8); i < n; ++i) {
        auto* edge = new test::EdgeDouble(owner);
        edge->id = in.Below(10);
        edge->reversed = in.Byte() % 2 != 0;
        edge->curve = in.Byte() % 3 == 0 ? nullptr : curves[in.Below(curveCount)];
        edge->start = vertices[in.Below(vertices.size())];
        edge->end = vertices[in.Below(vertices.size())];
        edge->startCode = in.Code();
        edge->endCode = in.Code();
        edges.push_back(edge);
    }
    auto coedges = [&](auto& list) {
        list.countCode = in.Code();
        for (size_t i = 0, n = in.Below(5); i < n; ++i) {
            auto* coedge = new test::CoEdgeDouble(owner);
            coedge->edge = edges[in.Below(edges.size())];
            coedge->reversed = in.Byte() % 2 != 0;
            list.items.push_back(coedge);
        }
        if (in.Byte() % 4 == 0) {
            list.failing.push_back(0);
        }
    };

    body->lumps.countCode = in.Code();
    for (size_t l = 0, lumps = 1 + in.Below(2); l < lumps; ++l) {
        auto* lump = new test::LumpDouble(owner);
        body->lumps.items.push_back(lump);
        for (size_t s = 0, shells = in.Below(3); s < shells; ++s) {
            auto* shell = new test::ShellDouble(owner);
            lump->shells.items.push_back(shell);
            shell->faces.countCode = in.Code();
            shell->wires.countCode = in.Code();
            for (size_t f = 0, faces = in.Below(4); f < faces; ++f) {
                auto* face = new test::FaceDouble(owner);
                face->surface = in.Byte() % 4 == 0 ? nullptr : surfaces[in.Below(surfaceCount)];
                face->reversed = in.Byte() % 2 != 0;
                if (in.Byte() % 3 == 0) {
                    face->parBox = {{0.0, 1.0, -2.0, 0.0000005}};
                }
                for (size_t k = 0, loops = in.Below(3); k < loops; ++k) {
                    auto* loop = new test::LoopDouble(owner);
                    coedges(loop->coedges);
                    face->loops.items.push_back(loop);
                }
                shell->faces.items.push_back(face);
                shell->faceReversed.push_back(in.Byte() % 2 != 0);
            }
            for (size_t w = 0, wires = in.Below(2); w < wires; ++w) {
                auto* wire = new test::WireDouble(owner);
                coedges(wire->coedges);
                shell->wires.items.push_back(wire);
            }
        }
    }

    const UTF8String first = BodyText(body.get());
    Check(fuzz::SameBytes(first, BodyText(body.get())));
    BodyDataChecksum checksum(body.get());
    UTF8String key;
    checksum.ToString(key, kSnapshotVersion_1);
    BodyDataChecksum copy(checksum);
    UTF8String again;
    copy.ToString(again, kSnapshotVersion_2);
    Check(fuzz::SameBytes(first, key) && fuzz::SameBytes(first, again));

    for (ICurveData* curve : curves) {
        UTF8String direct;
        curve->CheckSum(kSnapshotVersion_5, direct);
        UTF8String forwarded;
        ChangeKeyUtil::Append(forwarded, static_cast<const ICurveData*>(curve), kSnapshotVersion_5);
        Check(fuzz::SameBytes(direct, forwarded));
    }
    return 0;
}
