// The surface kinds a producer hands out: analytic (plane, cone, sphere,
// torus), free-form (NURBS, power basis), swept and derived (extruded,
// revolved, ruled, offset, transformed, subsetted, blend, evaluated,
// sectioned, sectioned along a spine, plane-to-cylinder deformed, generic).
//
// A kind derives from IBaseData, IDataResourceManager and ISurfaceData; the
// producer implements its pure queries. A point or a direction is written to
// three doubles x, y, z. Defaults not described write nothing and answer
// kDataReturnCode_NotImplemented. Every object handed out through a pointer
// belongs to the producer; callers never delete it.
//
// A kind's CheckSum appends the common surface text and then its own values
// by the rules of CurveData.h: presets (numbers 0, flags false, ratios 1.0,
// pointers null, matrices and transforms the identity) written where a
// query fails, nested curves, surfaces and profiles as their own keys, a
// surface already being written further up writing nothing again, and
// kDataReturnCode_Ok.
//
// Code that holds only an ISurfaceData reaches the kind through a
// SurfaceDataVisitor:
//
//   class Areas : public SurfaceDataVisitor {
//       void Visit(IPlaneData* plane) override { ... }
//   };
//   Areas areas;
//   surface->AcceptVisitor(&areas);      // nothing for a kind not overridden
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/IBaseData.h"
#include "zel/data/IDataResourceManager.h"
#include "zel/data/ISurfaceData.h"

namespace Zel {

class ICurveData;
class Interval;
class IProfileData;
class Matrix3d;
class Transf;

class IBlendSurfaceData;
class IConeData;
class IEvaluatedSurfaceData;
class IExtrudedSurfaceData;
class IGenericSurfaceData;
class INurbsSurfaceData;
class IOffsetSurfaceData;
class IPlaneData;
class IPlaneToCylinderDeformedSurfaceData;
class IPowerBasisSurfaceData;
class IRevolvedSurfaceData;
class IRuledSurfaceData;
class ISectionedSpineSurfaceData;
class ISectionedSurfaceData;
class ISphereData;
class ISubsettedSurfData;
class ITorusData;
class ITransformedSurfaceData;

// The classification of tori is the producer's; the library only answers
// the value 0 by default.
enum TorusTypeEnum : int32_t {
    kTorusType_Unspecified = 0,
};

// One Visit per surface kind, each doing nothing unless overridden.
class ZEL_API SurfaceDataVisitor {
public:
    SurfaceDataVisitor() = default;
    virtual ~SurfaceDataVisitor();

    virtual void Visit(ISectionedSpineSurfaceData* surface);
    virtual void Visit(ISectionedSurfaceData* surface);
    virtual void Visit(ITransformedSurfaceData* surface);
    virtual void Visit(ITorusData* surface);
    virtual void Visit(ISubsettedSurfData* surface);
    virtual void Visit(ISphereData* surface);
    virtual void Visit(IRuledSurfaceData* surface);
    virtual void Visit(IRevolvedSurfaceData* surface);
    virtual void Visit(IPowerBasisSurfaceData* surface);
    virtual void Visit(IPlaneToCylinderDeformedSurfaceData* surface);
    virtual void Visit(IPlaneData* surface);
    virtual void Visit(IOffsetSurfaceData* surface);
    virtual void Visit(INurbsSurfaceData* surface);
    virtual void Visit(IGenericSurfaceData* surface);
    virtual void Visit(IExtrudedSurfaceData* surface);
    virtual void Visit(IEvaluatedSurfaceData* surface);
    virtual void Visit(IConeData* surface);
    virtual void Visit(IBlendSurfaceData* surface);

protected:
    // A visitor holds no state of its own to copy.
    SurfaceDataVisitor(const SurfaceDataVisitor&) = default;
    SurfaceDataVisitor(SurfaceDataVisitor&&) = default;
    SurfaceDataVisitor& operator=(const SurfaceDataVisitor&) = default;
    SurfaceDataVisitor& operator=(SurfaceDataVisitor&&) = default;
};

// A rolling-ball blend between two supporting surfaces. Every query
// defaults to writing nulls, false or -1.0 and answering
// kDataReturnCode_NotImplemented. CheckSum: the evaluator's key and the
// flag, the radius, the keys of the spine, the two spring curves and the two
// supporting surfaces.
class ZEL_API IBlendSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit IBlendSurfaceData(const IBaseData* owner);
    ~IBlendSurfaceData() override;

    // The flag's meaning is agreed between producer and consumer.
    virtual DataReturnCodeEnum Evaluator(IEvaluatedSurfaceData*& evaluator, bool& flag) const;
    virtual DataReturnCodeEnum ConstantRadius(double& radius) const;
    virtual DataReturnCodeEnum SpineCurve(ICurveData*& curve) const;
    virtual DataReturnCodeEnum SpringCurves(ICurveData*& first, ICurveData*& second) const;
    virtual DataReturnCodeEnum SupportingSurfaces(ISurfaceData*& first, ISurfaceData*& second) const;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: centre, centre axis, cone angle, ratio, major axis.
class ZEL_API IConeData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit IConeData(const IBaseData* owner);
    ~IConeData() override;

    virtual DataReturnCodeEnum Center(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum CenterAxis(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum MajorAxis(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum EllipticRatio(double& ratio) const = 0;
    virtual DataReturnCodeEnum ConeAngle(double& angle) const = 0;
    virtual DataReturnCodeEnum Expanding_ex(bool& expanding) const;
    virtual DataReturnCodeEnum Hollow_ex(bool& hollow) const;
    // Whether the cone angle is below 1e-7 in size; an angle that cannot be
    // read counts as 0.
    virtual bool IsCylindrical_ex() const;
    // The four values are agreed between producer and consumer.
    virtual DataReturnCodeEnum Approximated_ex(INurbsSurfaceData*& nurbs, double a, double b, double c,
                                               double d) const;
    virtual DataReturnCodeEnum OriginUDerivativeDirection_ex(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum OriginVDerivativeDirection_ex(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum IsVEllipseSectionDirection(bool& direction) const;
    virtual DataReturnCodeEnum BaseEllipseRange(Interval& range) const;
    virtual DataReturnCodeEnum IsRightHandCoordSystem(bool& rightHanded) const;
    // Default: writes 1.0 and answers kDataReturnCode_Ok.
    virtual DataReturnCodeEnum UParameterScale(double& scale) const;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the two degrees, then the u and v discontinuity values of the
// indexes 1, 2 and 3.
class ZEL_API IEvaluatedSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit IEvaluatedSurfaceData(const IBaseData* owner);
    ~IEvaluatedSurfaceData() override;

    // Default: writes 3 and 3 and answers kDataReturnCode_Ok.
    virtual DataReturnCodeEnum Degree(int32_t& degreeU, int32_t& degreeV) const;
    virtual void Reserved1() = 0;
    virtual DataReturnCodeEnum DiscontinuityInfo(int32_t index, int32_t& u, int32_t& v) const = 0;
    virtual void Reserved2() = 0;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: end of extrusion, vector, range, then the profile's key.
class ZEL_API IExtrudedSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit IExtrudedSurfaceData(const IBaseData* owner);
    ~IExtrudedSurfaceData() override;

    virtual DataReturnCodeEnum ProfileCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum ExtrusionVector(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum ExtrusionRange(double& start, double& end) const = 0;
    virtual DataReturnCodeEnum EndOfExtrusion(double& x, double& y, double& z) const;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A surface known only by the common queries. CheckSum: the common text.
class ZEL_API IGenericSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit IGenericSurfaceData(const IBaseData* owner);
    ~IGenericSurfaceData() override;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the two degrees, rational, tolerance, each u knot, each v knot,
// then x, y, z and w of each control point, v running fastest. The counts
// are not written.
class ZEL_API INurbsSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit INurbsSurfaceData(const IBaseData* owner);
    ~INurbsSurfaceData() override;

    virtual DataReturnCodeEnum UDegree(int32_t& degree) const = 0;
    virtual DataReturnCodeEnum VDegree(int32_t& degree) const = 0;
    virtual DataReturnCodeEnum NumUKnots(int32_t& count) const = 0;
    virtual DataReturnCodeEnum NumVKnots(int32_t& count) const = 0;
    virtual DataReturnCodeEnum NumUControlPoints(int32_t& count) const = 0;
    virtual DataReturnCodeEnum NumVControlPoints(int32_t& count) const = 0;
    virtual DataReturnCodeEnum IsRational(bool& rational) const = 0;
    virtual DataReturnCodeEnum UKnot(int32_t index, double& value) const = 0;
    virtual DataReturnCodeEnum VKnot(int32_t index, double& value) const = 0;
    virtual DataReturnCodeEnum ControlPoint(int32_t u, int32_t v, double& x, double& y, double& z,
                                            double& w) const = 0;
    virtual DataReturnCodeEnum KnotTolerance(double& tolerance) const = 0;
    // The values are agreed between producer and consumer.
    virtual DataReturnCodeEnum OriginalSurfaceData(int32_t& a, int32_t& b, double& c, double& d, double& e,
                                                   double& f);

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the distance, then the base surface's key.
class ZEL_API IOffsetSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit IOffsetSurfaceData(const IBaseData* owner);
    ~IOffsetSurfaceData() override;

    virtual DataReturnCodeEnum BaseSurface(ISurfaceData*& surface) const = 0;
    virtual DataReturnCodeEnum OffsetDist(double& distance) const = 0;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A plane: never closed or periodic. CheckSum: centre, normal.
class ZEL_API IPlaneData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit IPlaneData(const IBaseData* owner);
    ~IPlaneData() override;

    virtual DataReturnCodeEnum Center(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum Normal(double& x, double& y, double& z) const = 0;
    // Default: writes zeros and answers kDataReturnCode_NotImplemented.
    virtual DataReturnCodeEnum UAxis(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum VAxis_ex(double& x, double& y, double& z) const;

    // Write false twice and answer kDataReturnCode_Ok.
    DataReturnCodeEnum IsClosed(bool& closedU, bool& closedV) const override;
    DataReturnCodeEnum IsPeriodic(bool& periodicU, bool& periodicV) const override;
    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A plane deformed onto a cylinder. CheckSum: the start and end points on
// the progenitor, the inverse radius, whether an evaluator is provided, then
// the progenitor's key.
class ZEL_API IPlaneToCylinderDeformedSurfaceData : public IBaseData,
                                                     public IDataResourceManager,
                                                     public ISurfaceData {
public:
    explicit IPlaneToCylinderDeformedSurfaceData(const IBaseData* owner);
    ~IPlaneToCylinderDeformedSurfaceData() override;

    virtual DataReturnCodeEnum ProgenitorSurface(ISurfaceData*& surface) const = 0;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual DataReturnCodeEnum InverseCylinderRadius(double& inverseRadius) const = 0;
    // Default: writes zeros and answers kDataReturnCode_NotImplemented.
    virtual DataReturnCodeEnum StartPointOnProgenitor(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum EndPointOnProgenitor(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum EvaluatorProvided(bool& provided) const = 0;
    // The arrays are agreed between producer and consumer.
    virtual DataReturnCodeEnum DiscontinuityInfo(int32_t a, int32_t b, int32_t c, double* d, double* e) const;
    // Default: writes 0 and 0 and answers kDataReturnCode_NotImplemented.
    virtual DataReturnCodeEnum DiscontinuityInfo(int32_t index, int32_t& u, int32_t& v) const;
    // Default: writes -1 to result and answers kDataReturnCode_NotImplemented.
    virtual DataReturnCodeEnum Evaluate(double u, double v, int32_t a, int32_t b, int32_t& result,
                                        double* values) const;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: each u knot, each v knot, then for each patch (u below the u
// knot count - 1, v inside below the v knot count - 1) its coefficients,
// j running fastest. Counts are not written.
class ZEL_API IPowerBasisSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit IPowerBasisSurfaceData(const IBaseData* owner);
    ~IPowerBasisSurfaceData() override;

    virtual DataReturnCodeEnum NumUKnots(int32_t& count) const = 0;
    virtual DataReturnCodeEnum NumVKnots(int32_t& count) const = 0;
    virtual DataReturnCodeEnum UKnot(int32_t index, double& value) const = 0;
    virtual DataReturnCodeEnum VKnot(int32_t index, double& value) const = 0;
    virtual DataReturnCodeEnum PatchCoefficientCounts(int32_t u, int32_t v, int32_t& countU,
                                                      int32_t& countV) const = 0;
    virtual DataReturnCodeEnum Coefficient(int32_t u, int32_t v, int32_t i, int32_t j, double& x, double& y,
                                           double& z) const = 0;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: centre, centre axis, then the profile's key.
class ZEL_API IRevolvedSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit IRevolvedSurfaceData(const IBaseData* owner);
    ~IRevolvedSurfaceData() override;

    virtual DataReturnCodeEnum ProfileCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum Center(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum CenterAxis(double& x, double& y, double& z) const = 0;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: whether the surface runs to a point, that point, then the keys
// of the two curves.
class ZEL_API IRuledSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit IRuledSurfaceData(const IBaseData* owner);
    ~IRuledSurfaceData() override;

    // Default: writes 0 and zeros and answers kDataReturnCode_Ok.
    virtual DataReturnCodeEnum RuledSurfToPoint(int32_t& toPoint, double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum FirstCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum SecondCurve(ICurveData*& curve) const = 0;
    virtual void Reserved1() = 0;
    // Default: writes 0.0 and 0.0 and answers kDataReturnCode_Ok.
    virtual DataReturnCodeEnum RuledDirectionExtension(double& start, double& end) const;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A surface swept along a directrix through cross-section profiles.
// CheckSum: the directrix's key, each cross-section's key, each
// cross-section placement (16 values), then the fixed-axis flag, or "#"
// when FixedAxisVertical does not answer kIsValueSpecified_Yes.
class ZEL_API ISectionedSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit ISectionedSurfaceData(const IBaseData* owner);
    ~ISectionedSurfaceData() override;

    virtual DataReturnCodeEnum Directrix(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum NumCrossSections(uint64_t& count) const = 0;
    virtual DataReturnCodeEnum CrossSection(uint64_t index, IProfileData*& profile) const = 0;
    virtual DataReturnCodeEnum NumCrossSectionPositions(uint64_t& count) const = 0;
    virtual DataReturnCodeEnum CrossSectionPosition(uint64_t index, Matrix3d& placement) const = 0;
    virtual IsValueSpecifiedEnum FixedAxisVertical(bool& fixed) const = 0;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A surface sectioned along a spine. It is a SurfaceDataVisitor too, with
// the visitor's empty Visit defaults. Its key is the common text.
class ZEL_API ISectionedSpineSurfaceData : public IBaseData,
                                           public IDataResourceManager,
                                           public ISurfaceData,
                                           public SurfaceDataVisitor {
public:
    explicit ISectionedSpineSurfaceData(const IBaseData* owner);
    ~ISectionedSpineSurfaceData() override;

    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
};

// The defaults below answer kDataReturnCode_NotImplemented; the origin and
// pole directions first write zeros. CheckSum: centre, radius, origin
// direction, pole direction.
class ZEL_API ISphereData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit ISphereData(const IBaseData* owner);
    ~ISphereData() override;

    virtual DataReturnCodeEnum Radius(double& radius) const = 0;
    virtual DataReturnCodeEnum Center(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum OriginDirection(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum PoleDirection(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum Hollow_ex(bool& hollow) const;
    virtual DataReturnCodeEnum VAxis_ex(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum IsVRevolveDirection(bool& direction) const;
    virtual DataReturnCodeEnum URange(Interval& range) const;
    virtual DataReturnCodeEnum VRange(Interval& range) const;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A part of a base surface. CheckSum: whether u and v are reversed, then
// the base surface's key.
class ZEL_API ISubsettedSurfData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit ISubsettedSurfData(const IBaseData* owner);
    ~ISubsettedSurfData() override;

    virtual DataReturnCodeEnum BaseSurface(ISurfaceData*& surface) const = 0;
    virtual DataReturnCodeEnum IsUReversed(bool& reversed) const = 0;
    virtual DataReturnCodeEnum IsVReversed(bool& reversed) const = 0;

    // kDataReturnCode_UnspecifiedParameterRange, box unchanged.
    DataReturnCodeEnum ParameterRange(ParameterBox& box) const override;
    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: centre, centre axis, origin direction, the two radii, lemon.
class ZEL_API ITorusData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit ITorusData(const IBaseData* owner);
    ~ITorusData() override;

    virtual DataReturnCodeEnum Center(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum CenterAxis(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum MajorRadius(double& radius) const = 0;
    virtual DataReturnCodeEnum MinorRadius(double& radius) const = 0;
    // Default: writes zeros and answers kDataReturnCode_NotImplemented.
    virtual DataReturnCodeEnum OriginDirection(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum Hollow_ex(bool& hollow) const;
    virtual DataReturnCodeEnum IsLemon(bool& lemon) const;
    // Default kTorusType_Unspecified.
    virtual TorusTypeEnum TorusType_ex() const;
    virtual DataReturnCodeEnum VAxis_ex(double& x, double& y, double& z) const;
    virtual DataReturnCodeEnum IsVRevolveDirection(bool& direction) const;
    virtual DataReturnCodeEnum URange(Interval& range) const;
    virtual DataReturnCodeEnum VRange(Interval& range) const;
    virtual DataReturnCodeEnum IsRightHandCoordSystem(bool& rightHanded) const;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the transform's 16 matrix values twice (as the stored keys have
// them), then the base surface's key.
class ZEL_API ITransformedSurfaceData : public IBaseData, public IDataResourceManager, public ISurfaceData {
public:
    explicit ITransformedSurfaceData(const IBaseData* owner);
    ~ITransformedSurfaceData() override;

    virtual DataReturnCodeEnum BaseSurface(ISurfaceData*& surface) const = 0;
    virtual DataReturnCodeEnum Transform(Transf& transform) const = 0;

    void AcceptVisitor(SurfaceDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

}  // namespace Zel
