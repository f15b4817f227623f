// Procedural bodies: solids described by the operation that makes them
// rather than by their faces. A profile swept along a line, around an axis or
// along a curve; cross-sections along a curve; a disk swept along a curve;
// and the primitive solids and half-spaces of PrimitiveSolidData.h.
// ProceduralBodyDataVisitor dispatches every concrete kind, and
// IProceduralSolid is how a solid hands out its procedural body with the
// units and tolerances of its source.
//
// A kind derives from IProceduralBodyData (and so from IBaseData and
// IDataResourceManager); the producer implements its pure queries. Every
// profile, curve and surface handed out through a pointer belongs to the
// producer; callers never delete it.
//
//   class MyExtrusion : public IExtrudedAreaSolidData {
//   public:
//       using IExtrudedAreaSolidData::IExtrudedAreaSolidData;
//       DataReturnCodeEnum StartSweptArea(IProfileData*& profile) const override;
//       DataReturnCodeEnum Transform(Matrix3d& transform) const override;
//       DataReturnCodeEnum ExtrusionVector(Vector& vector) const override;
//   };
//
// CheckSum follows the rules of the profile keys (ProfileData.h): the parent
// interface's text first (IProceduralBodyData writes nothing), then the
// kind's own values, "#" where a getter fails or hands out null, nested
// profiles, curves and surfaces as their whole keys, counted lists as count
// and entries. Every CheckSum answers kDataReturnCode_Ok.
//
//   a revolved solid:  start profile's key, transform (16), axis start (3),
//                      axis direction (3), angle
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/IBaseData.h"
#include "zel/data/IDataResourceManager.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel {

class ICurveData;
class IProfileData;
class ISurfaceData;
class Matrix3d;
class Position;
class UnitVector;
class Vector;

class IBlockSolidData;
class IBoxedHalfSpaceData;
class IConeSolidData;
class ICylinderSolidData;
class IExtrudedAreaSolidData;
class IExtrudedAreaSolidTaperedData;
class IGenericProceduralSolidData;
class IHalfSpaceData;
class IPolygonalBoundedHalfSpaceData;
class IPyramidSolidData;
class IRevolvedAreaSolidData;
class ISectionedSolidData;
class ISectionedSolidHorizontalData;
class ISectionedSpineSolidData;
class ISphereSolidData;
class ISurfaceCurveSweptAreaSolidData;
class ISweptDiskSolidData;
// Named by the visitor only: the library defines no such kind, and none of
// its kinds dispatches to their overloads.
class IDirectrixDerivedReferenceSweptAreaSolidData;
class IFixedReferenceSweptAreaSolidData;
class IInclinedReferenceSweptAreaSolidData;

// One Visit per concrete procedural kind, each doing nothing unless
// overridden; the abstract kinds (IProceduralBodyData, ISweptAreaSolidData,
// IDirectrixCurveSweptAreaSolidData, IPrimitiveProceduralSolidData) have
// none.
class ZEL_API ProceduralBodyDataVisitor {
public:
    ProceduralBodyDataVisitor() = default;

    virtual void Visit(const ISectionedSpineSolidData* body);
    virtual void Visit(const IInclinedReferenceSweptAreaSolidData* body);
    virtual void Visit(const IDirectrixDerivedReferenceSweptAreaSolidData* body);
    virtual void Visit(const IFixedReferenceSweptAreaSolidData* body);
    virtual void Visit(const ISectionedSolidHorizontalData* body);
    virtual void Visit(const ISectionedSolidData* body);
    virtual void Visit(const IPolygonalBoundedHalfSpaceData* body);
    virtual void Visit(const IBoxedHalfSpaceData* body);
    virtual void Visit(const IHalfSpaceData* body);
    virtual void Visit(const ISphereSolidData* body);
    virtual void Visit(const IPyramidSolidData* body);
    virtual void Visit(const ICylinderSolidData* body);
    virtual void Visit(const IConeSolidData* body);
    virtual void Visit(const IBlockSolidData* body);
    virtual void Visit(const IGenericProceduralSolidData* body);
    virtual void Visit(const ISweptDiskSolidData* body);
    virtual void Visit(const ISurfaceCurveSweptAreaSolidData* body);
    virtual void Visit(const IRevolvedAreaSolidData* body);
    virtual void Visit(const IExtrudedAreaSolidTaperedData* body);
    virtual void Visit(const IExtrudedAreaSolidData* body);

    // The last slot of the visitor's table.
    virtual ~ProceduralBodyDataVisitor();

protected:
    // A visitor holds no state of its own to copy.
    ProceduralBodyDataVisitor(const ProceduralBodyDataVisitor&) = default;
    ProceduralBodyDataVisitor(ProceduralBodyDataVisitor&&) = default;
    ProceduralBodyDataVisitor& operator=(const ProceduralBodyDataVisitor&) = default;
    ProceduralBodyDataVisitor& operator=(ProceduralBodyDataVisitor&&) = default;
};

// The root of the procedural kinds.
class ZEL_API IProceduralBodyData : public IBaseData, public IDataResourceManager {
public:
    // Joins the owner's tree when the owner is managed (IDataResourceManager.h).
    explicit IProceduralBodyData(const IBaseData* owner);
    ~IProceduralBodyData() override;

    // Every concrete kind calls the visitor's Visit overload for its own kind
    // and ignores a null visitor.
    virtual void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const = 0;
    // Appends nothing and answers kDataReturnCode_Ok: the kinds write
    // everything of their keys.
    virtual DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const;
};

// A profile swept to a solid, placed by a transform.
// CheckSum: the start profile's key, transform.
class ZEL_API ISweptAreaSolidData : public IProceduralBodyData {
public:
    explicit ISweptAreaSolidData(const IBaseData* owner);
    ~ISweptAreaSolidData() override;

    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum StartSweptArea(IProfileData*& profile) const = 0;
    virtual DataReturnCodeEnum Transform(Matrix3d& transform) const = 0;
};

// A profile swept along a straight line. CheckSum: the swept-area text,
// extrusion vector.
class ZEL_API IExtrudedAreaSolidData : public ISweptAreaSolidData {
public:
    explicit IExtrudedAreaSolidData(const IBaseData* owner);
    ~IExtrudedAreaSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum ExtrusionVector(Vector& vector) const = 0;
};

// An extrusion from a start profile to another end profile. CheckSum: the
// extrusion's text, the end profile's key; a producer that keeps the default
// ExtrusionVector has "#" in its place.
class ZEL_API IExtrudedAreaSolidTaperedData : public IExtrudedAreaSolidData {
public:
    explicit IExtrudedAreaSolidTaperedData(const IBaseData* owner);
    ~IExtrudedAreaSolidTaperedData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
    // Default: writes nothing, answers kDataReturnCode_NotImplemented.
    DataReturnCodeEnum ExtrusionVector(Vector& vector) const override;

    virtual DataReturnCodeEnum EndSweptArea(IProfileData*& profile) const = 0;
};

// A profile revolved around an axis. CheckSum: the swept-area text, axis
// start, axis direction, angle.
class ZEL_API IRevolvedAreaSolidData : public ISweptAreaSolidData {
public:
    explicit IRevolvedAreaSolidData(const IBaseData* owner);
    ~IRevolvedAreaSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum AxisStart(Position& start) const = 0;
    virtual DataReturnCodeEnum AxisDirection(UnitVector& direction) const = 0;
    virtual DataReturnCodeEnum RevolveAngle(double& angle) const = 0;
};

// A profile swept along a range of a directrix curve. CheckSum: the
// swept-area text, the directrix's key, start and end parameters.
class ZEL_API IDirectrixCurveSweptAreaSolidData : public ISweptAreaSolidData {
public:
    explicit IDirectrixCurveSweptAreaSolidData(const IBaseData* owner);
    ~IDirectrixCurveSweptAreaSolidData() override;

    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum DirectrixCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum StartParam(double& parameter) const = 0;
    virtual DataReturnCodeEnum EndParam(double& parameter) const = 0;
};

// A sweep along a directrix that lies on a reference surface. CheckSum: the
// directrix sweep's text, the surface's key.
class ZEL_API ISurfaceCurveSweptAreaSolidData : public IDirectrixCurveSweptAreaSolidData {
public:
    explicit ISurfaceCurveSweptAreaSolidData(const IBaseData* owner);
    ~ISurfaceCurveSweptAreaSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum ReferenceSurface(ISurfaceData*& surface) const = 0;
};

// Cross-section profiles along a directrix curve. CheckSum: the directrix's
// key, the cross-sections as a counted list of whole keys.
class ZEL_API ISectionedSolidData : public IProceduralBodyData {
public:
    explicit ISectionedSolidData(const IBaseData* owner);
    ~ISectionedSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum DirectrixCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum NumberOfCrossSections(uint64_t& count) const = 0;
    virtual DataReturnCodeEnum CrossSectionAt(uint64_t index, IProfileData*& profile) const = 0;
};

// A sectioned solid with a placement per cross-section. CheckSum: the
// sectioned text (whatever became of its cross-section count), then the
// placements as a counted list.
class ZEL_API ISectionedSolidHorizontalData : public ISectionedSolidData {
public:
    explicit ISectionedSolidHorizontalData(const IBaseData* owner);
    ~ISectionedSolidHorizontalData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum NumberOfCrossSectionPositions(uint64_t& count) const = 0;
    virtual DataReturnCodeEnum CrossSectionPositionAt(uint64_t index, Matrix3d& position) const = 0;
    // The producer's own; the library never calls it.
    virtual void Reserved1() = 0;
};

// Cross-sections along a spine. Its key is IProceduralBodyData's: nothing.
class ZEL_API ISectionedSpineSolidData : public IProceduralBodyData {
public:
    explicit ISectionedSpineSolidData(const IBaseData* owner);
    ~ISectionedSpineSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;

    // The producer's own; the library never calls them.
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
};

// A disk, possibly hollow, swept along a range of a directrix curve.
// CheckSum: the directrix's key, radius, inner radius, start and end
// parameters.
class ZEL_API ISweptDiskSolidData : public IProceduralBodyData {
public:
    explicit ISweptDiskSolidData(const IBaseData* owner);
    ~ISweptDiskSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum DirectrixCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum Radius(double& radius) const = 0;
    virtual DataReturnCodeEnum InnerRadius(double& radius) const = 0;
    virtual DataReturnCodeEnum StartParam(double& parameter) const = 0;
    virtual DataReturnCodeEnum EndParam(double& parameter) const = 0;
};

// A procedural body known by nothing more. Its key is empty.
class ZEL_API IGenericProceduralSolidData : public IProceduralBodyData {
public:
    explicit IGenericProceduralSolidData(const IBaseData* owner);
    ~IGenericProceduralSolidData() override;

    void AcceptVisitor(ProceduralBodyDataVisitor* visitor) const override;
};

// What a solid that is defined procedurally hands out: its procedural body,
// which stays the solid's, and the units and tolerances of its source. A
// consumer that meets such a solid finds this interface on it by a cast.
// Defaults: a null body; every query answers kIsValueSpecified_No and
// writes nothing.
class ZEL_API IProceduralSolid {
public:
    IProceduralSolid() = default;
    IProceduralSolid(const IProceduralSolid&) = default;
    IProceduralSolid& operator=(const IProceduralSolid&) = default;

    virtual const IProceduralBodyData* ProceduralBodyDI() const;
    virtual IsValueSpecifiedEnum SourceSolidLengthUnit(UnitTypeEnum& unit) const;
    virtual IsValueSpecifiedEnum SourceSolidAngleUnit(UnitTypeEnum& unit) const;
    virtual IsValueSpecifiedEnum SourceLinearTolerance(double& tolerance) const;
    virtual IsValueSpecifiedEnum SourceAngularTolerance(double& tolerance) const;

    // The last slot of the table.
    virtual ~IProceduralSolid();
};

}  // namespace Zel
