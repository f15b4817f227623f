// The typed data of the frames of a keyframe animation: a transform per frame
// (IKeyframeTransformData) or a polygon mesh per frame
// (IKeyframePolygonMeshData, whose frames are IKeyframePolygonMeshDataPerFrame),
// dispatched over their kinds by KeyframeTypeDataVisitor.
//
// A transform frame is stored as its raw parts (scale, rotation angles in
// degrees, translation) with the data's pivots and rotation order; the
// Matrix3d overload of FrameDataAt composes them:
//
//   Matrix3d transform;
//   double time = 0.0;
//   data->FrameDataAt(index, time, transform);   // scale, then rotate, then translate
//
// A producer that overrides the raw FrameDataAt brings the composing overload
// back into scope (using IKeyframeTransformData::FrameDataAt;). Data handed
// out through a pointer stays owned by whoever hands it out.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSetSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/geometry/IPolygonMesh.h"
#include "zel/geometry/MeshVertices.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/Vector.h"

namespace Zel {

class ITextureVertexSet;
class KeyframeTypeDataVisitor;
class Matrix3d;

// The root of the frame-data kinds.
class ZEL_API IKeyframeTypeData {
public:
    IKeyframeTypeData() = default;
    IKeyframeTypeData(const IKeyframeTypeData&) = default;
    IKeyframeTypeData& operator=(const IKeyframeTypeData&) = default;
    virtual ~IKeyframeTypeData();

    // Calls the visitor's Visit overload of this data's kind; a null visitor
    // is ignored.
    virtual void AcceptVisitor(KeyframeTypeDataVisitor* visitor) = 0;
};

// A transform per frame.
class ZEL_API IKeyframeTransformData : public IKeyframeTypeData {
public:
    // The order in which the three axis rotations of a frame apply, told by
    // the axis applied first, second and third. Any other value applies no
    // rotation.
    enum RotationOrderEnum : int32_t {
        kRotationOrder_XYZ = 0,
        kRotationOrder_XZY = 1,
        kRotationOrder_YXZ = 2,
        kRotationOrder_YZX = 3,
        kRotationOrder_ZXY = 4,
        kRotationOrder_ZYX = 5,
    };

    IKeyframeTransformData() = default;
    IKeyframeTransformData(const IKeyframeTransformData&) = default;
    IKeyframeTransformData& operator=(const IKeyframeTransformData&) = default;
    ~IKeyframeTransformData() override;

    // Calls visitor->Visit(IKeyframeTransformData*).
    void AcceptVisitor(KeyframeTypeDataVisitor* visitor) override;

    virtual void Reserved1() = 0;
    // The raw data of the frame at index: its time, its scale factors per
    // axis, its rotation angles about x, y and z in degrees, and its
    // translation.
    virtual IsValueSpecifiedEnum FrameDataAt(uint32_t index, double& time, Vector& scale, Vector& rotation,
                                             Vector& translation) const;
    // Composes the frame's transform: scaling about the scaling pivot, then
    // the rotations about the rotation pivot in RotationOrder, then the
    // translation. A part within 1e-6 of neutral is left out. Nothing is
    // written unless RotationOrder and the raw FrameDataAt both answer 1;
    // pivots that PivotData does not write are the origin.
    virtual void FrameDataAt(uint32_t index, double& time, Matrix3d& transform) const;
    virtual IsValueSpecifiedEnum PivotData(Position& rotationPivot, Position& scalingPivot) const;
    virtual IsValueSpecifiedEnum RotationOrder(RotationOrderEnum& order) const;
    virtual void Reserved2() = 0;
};

// A polygon mesh per frame.
class ZEL_API IKeyframePolygonMeshData : public IKeyframeTypeData {
public:
    IKeyframePolygonMeshData() = default;
    IKeyframePolygonMeshData(const IKeyframePolygonMeshData&) = default;
    IKeyframePolygonMeshData& operator=(const IKeyframePolygonMeshData&) = default;
    ~IKeyframePolygonMeshData() override;

    // Calls visitor->Visit(IKeyframePolygonMeshData*).
    void AcceptVisitor(KeyframeTypeDataVisitor* visitor) override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
};

// The mesh of one frame, queried like a polygon mesh.
class ZEL_API IKeyframePolygonMeshDataPerFrame {
public:
    IKeyframePolygonMeshDataPerFrame() = default;
    IKeyframePolygonMeshDataPerFrame(const IKeyframePolygonMeshDataPerFrame&) = default;
    IKeyframePolygonMeshDataPerFrame& operator=(const IKeyframePolygonMeshDataPerFrame&) = default;
    virtual ~IKeyframePolygonMeshDataPerFrame();

    // Pure, with bodies that answer 0 and a default vertex for an
    // implementation to call.
    virtual uint32_t VertexCount() const = 0;
    virtual PolygonVertex VertexAt(uint32_t index) const = 0;
    virtual uint32_t VertexNormalCount() const;
    virtual Normal VertexNormalAt(uint32_t index) const;
    virtual uint32_t VertexTextureSetCount() const;
    // Owned by the frame; null by default.
    virtual ITextureVertexSet* VertexTextureSetAt(uint32_t index) const;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual IsValueSpecifiedEnum PolygonStyleAt(uint32_t index, uint32_t& style) const;
    virtual IsValueSpecifiedEnum PolygonStyles(IdSetSet& styles) const;
    virtual IPolygonMesh::PolygonMeshTypeEnum MeshType() const;
    virtual IPolygonMesh::PolygonMeshOrientationEnum MeshOrientation() const;
};

// The visitor over the frame-data kinds. Every Visit does nothing; frame data
// of a kind other than the two reaches Visit(IKeyframeTypeData*) only if its
// own AcceptVisitor calls it.
class ZEL_API KeyframeTypeDataVisitor {
public:
    KeyframeTypeDataVisitor() = default;
    KeyframeTypeDataVisitor(const KeyframeTypeDataVisitor&) = default;
    KeyframeTypeDataVisitor& operator=(const KeyframeTypeDataVisitor&) = default;
    virtual ~KeyframeTypeDataVisitor();

    virtual void Visit(IKeyframeTransformData* data);
    virtual void Visit(IKeyframePolygonMeshData* data);
    virtual void Visit(IKeyframeTypeData* data);
};

}  // namespace Zel
