// The topology of a boundary-represented body as the producer hands it out:
// a body has lumps, a lump shells, a shell faces and wires, a face one
// surface and loops, a loop or a wire coedges, a coedge one edge, an edge a
// curve and two vertices, a vertex a position.
//
// Edges and vertices are shared (several coedges lead to one edge, several
// edges to one vertex); their Id tells them apart within the body. Every
// object handed out belongs to the producer, normally to the body's owner
// tree (IDataResourceManager.h): callers never delete it. Indexes run from 0
// to the count minus 1:
//
//   int32_t faces = 0;
//   if (shell->NumFaces(faces) == kDataReturnCode_Ok) {
//       for (int32_t i = 0; i < faces; ++i) {
//           IFaceData* face = nullptr;
//           if (shell->Face(i, face) == kDataReturnCode_Ok && face != nullptr) { ... }
//       }
//   }
//
// The producer implements the pure queries: the way down and the core
// values. The later queries (mostly named _ex) have defaults that answer
// kDataReturnCode_NotImplemented and write nothing, unless noted. A caller
// treats a failing count or access as an empty level or a missing entry;
// the library itself reads the topology only in BodyDataChecksum.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/IBaseData.h"
#include "zel/data/IDataResourceManager.h"
#include "zel/data/MergeInfo.h"

namespace Zel {

class ICoEdgeData;
class ICurveData;
class IEdgeData;
class IFaceData;
class ILoopData;
class ILumpData;
class INurbsCurveData;
class IShellData;
class ISurfaceData;
class IVertexData;
class IWireData;

// The classifications of shells and loops are the producer's; the library
// only answers the value 0 by default.
enum ShellTypeEnum : int32_t {
    kShellType_Unspecified = 0,
};

enum LoopTypeEnum : int32_t {
    kLoopType_Unspecified = 0,
};

class ZEL_API IBodyData : public IBaseData, public IDataResourceManager {
public:
    // The kinds of merge record are the producer's; the library passes them
    // on unread.
    enum MergerTypeEnum : int32_t {};

    // A root unless given an owner.
    explicit IBodyData(const IBaseData* owner = nullptr);
    ~IBodyData() override;

    virtual DataReturnCodeEnum NumLumps(int32_t& count) const = 0;
    virtual DataReturnCodeEnum Lump(int32_t index, ILumpData*& lump) const = 0;
    // The body's edges and faces as flat lists.
    virtual DataReturnCodeEnum NumEdges_ex(int32_t& count) const;
    virtual DataReturnCodeEnum Edge_ex(int32_t index, IEdgeData*& edge) const;
    virtual DataReturnCodeEnum NumFaces_ex(int32_t& count) const;
    virtual DataReturnCodeEnum Face_ex(int32_t index, IFaceData*& face) const;
    // The two corners of the bounding box; how many values each array takes
    // is agreed between producer and consumer.
    virtual DataReturnCodeEnum BBox_ex(double* const low, double* const high) const;
    virtual DataReturnCodeEnum NumberOfMergers_ex(MergerTypeEnum type, uint64_t& count) const;
    virtual DataReturnCodeEnum Merger_ex(MergerTypeEnum type, uint64_t index, MergeInfo& info) const;
};

class ZEL_API ILumpData : public IBaseData, public IDataResourceManager {
public:
    explicit ILumpData(const IBaseData* owner);
    ~ILumpData() override;

    virtual DataReturnCodeEnum NumShells(int32_t& count) const = 0;
    virtual DataReturnCodeEnum Shell(int32_t index, IShellData*& shell) const = 0;
};

class ZEL_API IShellData : public IBaseData, public IDataResourceManager {
public:
    explicit IShellData(const IBaseData* owner);
    ~IShellData() override;

    virtual DataReturnCodeEnum NumWires(int32_t& count) const = 0;
    virtual DataReturnCodeEnum Wire(int32_t index, IWireData*& wire) const = 0;
    virtual DataReturnCodeEnum NumFaces(int32_t& count) const = 0;
    virtual DataReturnCodeEnum Face(int32_t index, IFaceData*& face) const = 0;
    // Whether face index is used reversed in this shell.
    virtual DataReturnCodeEnum IsFaceReversed(int32_t index, bool& reversed) const = 0;
    // Default kShellType_Unspecified.
    virtual ShellTypeEnum ShellType_ex() const;
    virtual DataReturnCodeEnum IsSheet_ex(bool& sheet) const;
};

class ZEL_API IFaceData : public IBaseData, public IDataResourceManager {
public:
    explicit IFaceData(const IBaseData* owner);
    ~IFaceData() override;

    // Default: writes nothing and answers kDataReturnCode_Failed.
    virtual DataReturnCodeEnum Loop(int32_t index, ILoopData*& loop) const;
    virtual DataReturnCodeEnum Surface(ISurfaceData*& surface) const = 0;
    // Whether the face is used against the sense of its surface.
    virtual bool Reversed() const = 0;
    virtual DataReturnCodeEnum NumLoops(int32_t& count) const = 0;
    // The four queries below default to writing false (and zeros) and
    // answering kDataReturnCode_Ok.
    virtual DataReturnCodeEnum IsOuterLoopNaturalBoundary(bool& natural) const;
    // Whether the face is bounded by a box of its parameter space, and that
    // box's four parameter values.
    virtual DataReturnCodeEnum ParBoxLoop(bool& isParBox, double& a, double& b, double& c, double& d) const;
    // Whether loop 0 is the outer loop.
    virtual DataReturnCodeEnum IsFirstLoopIsOuter(bool& first) const;
    virtual DataReturnCodeEnum IsLoopReversed(int32_t index, bool& reversed) const;
    virtual DataReturnCodeEnum ParameterRange_ex(double& a, double& b, double& c, double& d) const;
};

class ZEL_API ILoopData : public IBaseData, public IDataResourceManager {
public:
    explicit ILoopData(const IBaseData* owner);
    ~ILoopData() override;

    virtual DataReturnCodeEnum NumCoEdges(int32_t& count) const = 0;
    virtual DataReturnCodeEnum CoEdge(int32_t index, ICoEdgeData*& coedge) const = 0;
    virtual DataReturnCodeEnum IsOuter(bool& outer) const;
    // Default kLoopType_Unspecified.
    virtual LoopTypeEnum LoopType_ex() const;
};

class ZEL_API ICoEdgeData : public IBaseData, public IDataResourceManager {
public:
    explicit ICoEdgeData(const IBaseData* owner);
    ~ICoEdgeData() override;

    virtual DataReturnCodeEnum Edge(IEdgeData*& edge) const = 0;
    // Whether the coedge runs against its edge.
    virtual bool Reversed() const = 0;
    // The coedge's curve in the parameter space of its face.
    virtual DataReturnCodeEnum ParameterSpaceCurve_ex(INurbsCurveData*& curve) const;
};

class ZEL_API IEdgeData : public IBaseData, public IDataResourceManager {
public:
    explicit IEdgeData(const IBaseData* owner);
    ~IEdgeData() override;

    // Whether the edge runs against its curve.
    virtual bool Reversed() const = 0;
    virtual DataReturnCodeEnum StartVertex(IVertexData*& vertex) const = 0;
    virtual DataReturnCodeEnum EndVertex(IVertexData*& vertex) const = 0;
    virtual DataReturnCodeEnum Curve(ICurveData*& curve) const = 0;
    // Unique among the edges of the body.
    virtual uint32_t Id() const = 0;
    // Default false.
    virtual bool SetNonMergeable() const;
    // The edge's parameter range on its curve.
    virtual DataReturnCodeEnum EdgeRange_ex(double& start, double& end) const;
    virtual DataReturnCodeEnum LocalTolerance_ex(double& tolerance) const;
    virtual DataReturnCodeEnum IsFree_ex(bool& free) const;
};

class ZEL_API IVertexData : public IBaseData, public IDataResourceManager {
public:
    explicit IVertexData(const IBaseData* owner);
    ~IVertexData() override;

    virtual DataReturnCodeEnum Position(double& x, double& y, double& z) const = 0;
    // Unique among the vertices of the body.
    virtual uint32_t Id() const = 0;
    virtual DataReturnCodeEnum LocalTolerance_ex(double& tolerance) const;
};

class ZEL_API IWireData : public IBaseData, public IDataResourceManager {
public:
    explicit IWireData(const IBaseData* owner);
    ~IWireData() override;

    virtual DataReturnCodeEnum NumCoEdges(int32_t& count) const = 0;
    virtual DataReturnCodeEnum CoEdge(int32_t index, ICoEdgeData*& coedge) const = 0;
};

}  // namespace Zel
