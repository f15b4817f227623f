// Test doubles of the topology data: one per level, each answering what a
// test (or a benchmark) sets in its public fields. Lists answer their size
// with `countCode` and fail the access to the indexes in `failing`:
//
//   auto body = std::make_unique<test::BodyDouble>();
//   auto* lump = new test::LumpDouble(body.get());     // freed with the body
//   body->lumps.items.push_back(lump);
//   body->lumps.countCode = kDataReturnCode_Failed;    // the count fails: no lumps
//
// A face's optional answers fall back on the library's defaults while they
// are unset; call a default directly (face.IFaceData::Loop(...)) to read it.
// Header-only and cheap per query, so that the body-checksum benchmark
// measures the walk rather than the doubles.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "zel/data/TopologyData.h"

namespace Zel::test {

// The child list behind the body, lump, shell, face, loop and wire doubles. Size and access are
// set apart: `countCode` has no effect on At, and `failing` has none on Count, so a test can break
// one and leave the other working. The pointers are plain and DataList deletes none of them; each
// item must stay alive for as long as it can be queried.
template <class Item>
struct DataList {
    std::vector<Item*> items;
    DataReturnCodeEnum countCode = kDataReturnCode_Ok;
    // Compared by value, so order and duplicates don't matter. The search is linear, which costs
    // next to nothing while the list is empty or short.
    std::vector<int32_t> failing;

    DataReturnCodeEnum Count(int32_t& count) const
    {
        // Written whatever the code is: three items with a failing `countCode` give count 3 and
        // the failure together, so a caller has to look at the code and not at the number.
        count = static_cast<int32_t>(items.size());
        return countCode;
    }
    DataReturnCodeEnum At(int32_t index, Item*& item) const
    {
        // With three items and `failing` = {1}, indexes 0 and 2 succeed, 1 fails by request, and
        // -1 and 3 fail as out of range.
        if (index < 0 || static_cast<size_t>(index) >= items.size() ||
            std::find(failing.begin(), failing.end(), index) != failing.end()) {
            // The caller's pointer keeps its earlier value here, unlike the vertex and surface
            // queries below, which write theirs even with a failing code.
            return kDataReturnCode_Failed;
        }
        // A null entry in `items` is handed out as it is, with the Ok code.
        item = items[static_cast<size_t>(index)];
        return kDataReturnCode_Ok;
    }
};

// Like the other doubles, it reads its public fields anew on each query, so a test can change them
// between two walks of the same object.
class BodyDouble : public IBodyData {
public:
    explicit BodyDouble(const IBaseData* owner = nullptr) : IBodyData(owner) {}
    DataList<ILumpData> lumps;

    DataReturnCodeEnum NumLumps(int32_t& count) const override { return lumps.Count(count); }
    DataReturnCodeEnum Lump(int32_t index, ILumpData*& lump) const override { return lumps.At(index, lump); }
};

class LumpDouble : public ILumpData {
public:
    explicit LumpDouble(const IBaseData* owner = nullptr) : ILumpData(owner) {}
    DataList<IShellData> shells;

    DataReturnCodeEnum NumShells(int32_t& count) const override { return shells.Count(count); }
    DataReturnCodeEnum Shell(int32_t index, IShellData*& shell) const override { return shells.At(index, shell); }
};

class ShellDouble : public IShellData {
public:
    explicit ShellDouble(const IBaseData* owner = nullptr) : IShellData(owner) {}
    DataList<IFaceData> faces;
    DataList<IWireData> wires;
    // By face index; IsFaceReversed writes nothing past its end.
    std::vector<bool> faceReversed;

    DataReturnCodeEnum NumWires(int32_t& count) const override { return wires.Count(count); }
    DataReturnCodeEnum Wire(int32_t index, IWireData*& wire) const override { return wires.At(index, wire); }
    DataReturnCodeEnum NumFaces(int32_t& count) const override { return faces.Count(count); }
    DataReturnCodeEnum Face(int32_t index, IFaceData*& face) const override { return faces.At(index, face); }
    DataReturnCodeEnum IsFaceReversed(int32_t index, bool& reversed) const override
    {
        // The limit is the size of `faceReversed`, not of `faces`: two faces with `faceReversed` =
        // {true} answer true for face 0 and fail for face 1. A test that adds faces must extend
        // both when it wants the flag to succeed.
        if (index < 0 || static_cast<size_t>(index) >= faceReversed.size()) {
            return kDataReturnCode_Failed;
        }
        reversed = faceReversed[static_cast<size_t>(index)];
        return kDataReturnCode_Ok;
    }
};

// Two sorts of answers live here: the plain fields answer directly, while the optional ones go to
// IFaceData until a test sets them. None is checked against another, so a test can set
// combinations that disagree, such as a parameter box together with loops.
class FaceDouble : public IFaceData {
public:
    explicit FaceDouble(const IBaseData* owner = nullptr) : IFaceData(owner) {}
    ISurfaceData* surface = nullptr;
    // Returned beside `surface`, which is written either way; left alone, the pair is Ok with a
    // null surface.
    DataReturnCodeEnum surfaceCode = kDataReturnCode_Ok;
    bool reversed = false;
    DataList<ILoopData> loops;
    // Unset: the library's defaults.
    std::optional<bool> firstLoopIsOuter;
    std::optional<std::array<double, 4>> parBox;   // set: a parameter-box face
    // The fallback is per index: with {true}, loop 0 answers true and loop 1 still gets the
    // library's default. The shell's `faceReversed` fails in that case instead.
    std::vector<bool> loopReversed;                 // empty: the default
    std::optional<bool> naturalBoundary;

    DataReturnCodeEnum Loop(int32_t index, ILoopData*& loop) const override { return loops.At(index, loop); }
    DataReturnCodeEnum Surface(ISurfaceData*& out) const override
    {
        out = surface;
        return surfaceCode;
    }
    bool Reversed() const override { return reversed; }
    DataReturnCodeEnum NumLoops(int32_t& count) const override { return loops.Count(count); }
    DataReturnCodeEnum IsOuterLoopNaturalBoundary(bool& natural) const override
    {
        // Tests whether a value is set, not what it is: a `naturalBoundary` holding false skips
        // the default and answers false.
        if (!naturalBoundary) {
            // The qualified name turns off virtual dispatch; a plain call would come back to this
            // override and recurse without end. The other fallbacks in this class rely on the same
            // thing.
            return IFaceData::IsOuterLoopNaturalBoundary(natural);
        }
        natural = *naturalBoundary;
        return kDataReturnCode_Ok;
    }
    DataReturnCodeEnum ParBoxLoop(bool& isParBox, double& a, double& b, double& c, double& d) const override
    {
        if (!parBox) {
            // The caller's own references are passed on, so the default alone decides what is
            // written to them.
            return IFaceData::ParBoxLoop(isParBox, a, b, c, d);
        }
        isParBox = true;
        // The four numbers go out in array order, with no check of their order or range.
        a = (*parBox)[0];
        b = (*parBox)[1];
        c = (*parBox)[2];
        d = (*parBox)[3];
        return kDataReturnCode_Ok;
    }
    DataReturnCodeEnum IsFirstLoopIsOuter(bool& first) const override
    {
        if (!firstLoopIsOuter) {
            return IFaceData::IsFirstLoopIsOuter(first);
        }
        first = *firstLoopIsOuter;
        return kDataReturnCode_Ok;
    }
    DataReturnCodeEnum IsLoopReversed(int32_t index, bool& out) const override
    {
        if (index < 0 || static_cast<size_t>(index) >= loopReversed.size()) {
            return IFaceData::IsLoopReversed(index, out);
        }
        out = loopReversed[static_cast<size_t>(index)];
        return kDataReturnCode_Ok;
    }
};

// Loops and wires list their coedges alike.
template <class Kind>
class CoEdgeListDouble : public Kind {
public:
    explicit CoEdgeListDouble(const IBaseData* owner = nullptr) : Kind(owner) {}
    DataList<ICoEdgeData> coedges;

    // One body serves both kinds because ILoopData and IWireData declare these two queries with
    // the same signature; `override` stops the build if either one changes.
    DataReturnCodeEnum NumCoEdges(int32_t& count) const override { return coedges.Count(count); }
    DataReturnCodeEnum CoEdge(int32_t index, ICoEdgeData*& coedge) const override
    {
        return coedges.At(index, coedge);
    }
};

using LoopDouble = CoEdgeListDouble<ILoopData>;
using WireDouble = CoEdgeListDouble<IWireData>;

class CoEdgeDouble : public ICoEdgeData {
public:
    explicit CoEdgeDouble(const IBaseData* owner = nullptr) : ICoEdgeData(owner) {}
    // While null, Edge still reports Ok with a null pointer. To make a coedge fail, list its index
    // in `failing` of the loop or wire that holds it.
    IEdgeData* edge = nullptr;
    // Independent of the edge's own `reversed`; the doubles report the two flags separately and
    // don't combine them.
    bool reversed = false;

    DataReturnCodeEnum Edge(IEdgeData*& out) const override
    {
        out = edge;
        return kDataReturnCode_Ok;
    }
    bool Reversed() const override { return reversed; }
};

class EdgeDouble : public IEdgeData {
public:
    explicit EdgeDouble(const IBaseData* owner = nullptr) : IEdgeData(owner) {}
    // Not made unique: edges left at 0 share that id, so a test that tells edges apart by id must
    // number them.
    uint32_t id = 0;
    bool reversed = false;
    ICurveData* curve = nullptr;
    IVertexData* start = nullptr;
    IVertexData* end = nullptr;
    // Each end has its own code, so one vertex query can fail while the other succeeds.
    DataReturnCodeEnum startCode = kDataReturnCode_Ok;
    DataReturnCodeEnum endCode = kDataReturnCode_Ok;

    bool Reversed() const override { return reversed; }
    DataReturnCodeEnum StartVertex(IVertexData*& vertex) const override
    {
        // Overwrites the caller's pointer even when `startCode` is a failure, with null if `start`
        // was not set. EndVertex does the same with `end` and `endCode`.
        vertex = start;
        return startCode;
    }
    DataReturnCodeEnum EndVertex(IVertexData*& vertex) const override
    {
        vertex = end;
        return endCode;
    }
    DataReturnCodeEnum Curve(ICurveData*& out) const override
    {
        // Has no code of its own: an edge without a curve is reported as Ok with null.
        out = curve;
        return kDataReturnCode_Ok;
    }
    uint32_t Id() const override { return id; }
};

class VertexDouble : public IVertexData {
public:
    explicit VertexDouble(const IBaseData* owner = nullptr) : IVertexData(owner) {}
    uint32_t id = 0;
    // Unset: Position fails and writes nothing.
    std::optional<std::array<double, 3>> position;

    DataReturnCodeEnum Position(double& x, double& y, double& z) const override
    {
        // Presence decides, not the numbers: a position set to {0, 0, 0} succeeds. The check comes
        // before the writes, so the caller gets all three coordinates or none.
        if (!position) {
            return kDataReturnCode_Failed;
        }
        x = (*position)[0];
        y = (*position)[1];
        z = (*position)[2];
        return kDataReturnCode_Ok;
    }
    uint32_t Id() const override { return id; }
};

}  // namespace Zel::test
