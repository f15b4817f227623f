// The simplest procedural bodies: the primitive solids (block, cylinder,
// cone, pyramid, sphere), given by a transform and a few dimensions, and the
// half-space, the side of a surface, with a boxed and a polygon-bounded
// variant. They are procedural kinds (ProceduralBodyData.h), dispatched by
// ProceduralBodyDataVisitor, and follow its key rules: "#" where a getter
// fails or hands out null, nested data as its whole key.
//
//   class MyBlock : public IBlockSolidData {
//   public:
//       using IBlockSolidData::IBlockSolidData;
//       DataReturnCodeEnum Transform(Matrix3d& transform) const override;
//       DataReturnCodeEnum Width(double& width) const override;
//       ...
//   };
//
// A half-space's key ends in its agreement part, the one place in the
// profile and procedural keys where a failing getter writes no "#" and the
// version enters the text: Agreement is asked with a flag that starts true,
// and then three double texts are written whatever it answered: its answer
// code, the flag (1 or 0) and the snapshot version's number.
//
//   Agreement answering Ok with false, version 5:    "0.000000" "0.000000" "5.000000"
//   Agreement failing without writing, version 5:    "5.000000" "1.000000" "5.000000"  (answer 5)
#pragma once

#include "zel/core/Export.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/ProceduralBodyData.h"

namespace Zel {

class ICurveData;
class ISurfaceData;
class Matrix3d;

// The root of the primitive solids, placed by a transform.
// CheckSum: transform.
class ZEL_API IPrimitiveProceduralSolidData : public IProceduralBodyData {
public:
    explicit IPrimitiveProceduralSolidData(const IBaseData* owner);
    ~IPrimitiveProceduralSolidData() override;

    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Transform(Matrix3d& transform) const = 0;
};

// CheckSum: transform, width, depth, height.
class ZEL_API IBlockSolidData : public IPrimitiveProceduralSolidData {
public:
    explicit IBlockSolidData(const IBaseData* owner);
    ~IBlockSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Width(double& width) const = 0;
    virtual DataReturnCodeEnum Depth(double& depth) const = 0;
    virtual DataReturnCodeEnum Height(double& height) const = 0;
};

// CheckSum: transform, height, radius.
class ZEL_API ICylinderSolidData : public IPrimitiveProceduralSolidData {
public:
    explicit ICylinderSolidData(const IBaseData* owner);
    ~ICylinderSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Height(double& height) const = 0;
    virtual DataReturnCodeEnum Radius(double& radius) const = 0;
};

// CheckSum: transform, height, bottom radius.
class ZEL_API IConeSolidData : public IPrimitiveProceduralSolidData {
public:
    explicit IConeSolidData(const IBaseData* owner);
    ~IConeSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Height(double& height) const = 0;
    virtual DataReturnCodeEnum BottomRadius(double& radius) const = 0;
};

// CheckSum: transform, width, depth, height.
class ZEL_API IPyramidSolidData : public IPrimitiveProceduralSolidData {
public:
    explicit IPyramidSolidData(const IBaseData* owner);
    ~IPyramidSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Width(double& width) const = 0;
    virtual DataReturnCodeEnum Depth(double& depth) const = 0;
    virtual DataReturnCodeEnum Height(double& height) const = 0;
};

// CheckSum: transform, radius.
class ZEL_API ISphereSolidData : public IPrimitiveProceduralSolidData {
public:
    explicit ISphereSolidData(const IBaseData* owner);
    ~ISphereSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Radius(double& radius) const = 0;
};

// The part of space on the side of a base surface that Agreement names.
// CheckSum: the base surface's key, the agreement part.
class ZEL_API IHalfSpaceData : public IProceduralBodyData {
public:
    explicit IHalfSpaceData(const IBaseData* owner);
    ~IHalfSpaceData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum BaseSurface(ISurfaceData*& surface) const = 0;
    virtual DataReturnCodeEnum Agreement(bool& agreement) const = 0;
};

// A half-space limited to a box. CheckSum: the half-space text twice (base
// surface and agreement asked again); the box is not part of it.
class ZEL_API IBoxedHalfSpaceData : public IHalfSpaceData {
public:
    explicit IBoxedHalfSpaceData(const IBaseData* owner);
    ~IBoxedHalfSpaceData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    // The producer's own; the library never calls it.
    virtual void Reserved1() = 0;
};

// A half-space limited by a boundary polygon placed by Position.
// CheckSum: the half-space text, position, the boundary's key.
class ZEL_API IPolygonalBoundedHalfSpaceData : public IHalfSpaceData {
public:
    explicit IPolygonalBoundedHalfSpaceData(const IBaseData* owner);
    ~IPolygonalBoundedHalfSpaceData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Position(Matrix3d& position) const = 0;
    virtual DataReturnCodeEnum PolygonalBoundary(ICurveData*& boundary) const = 0;
};

}  // namespace Zel
