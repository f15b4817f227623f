// The curve kinds a producer hands out: analytic (straight, ray, ellipse,
// conic, helix), free-form (NURBS, power basis, polyline) and derived from
// other curves (composite, offset, transformed, trimmed, intersection,
// evaluated, generic); the spirals and alignment curves are in SpiralData.h.
//
// A kind derives from IBaseData, IDataResourceManager and ICurveData; the
// producer implements its pure queries over its own model. A point or a
// direction is written to three doubles x, y, z. Every object handed out
// through a pointer belongs to the producer; callers never delete it.
//
//   class MyLine : public IStraightData {
//   public:
//       using IStraightData::IStraightData;
//       DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const override;
//       DataReturnCodeEnum Tangent(double& x, double& y, double& z) const override;
//   };
//
// A kind's CheckSum appends the common curve text and then its own values
// in a fixed order. Each value is preset (numbers 0, flags false, ratios
// 1.0, pointers null, transforms the identity) before its query, and the
// query's code is not looked at: a failing query leaves its preset, which
// is written. Nested curves and surfaces are written as their own keys
// (nothing for null); a kind whose key is already being written further up
// (a base curve that is the curve itself) writes nothing the second time.
// The version is only passed on to nested keys. CheckSum answers
// kDataReturnCode_Ok.
//
// Code that holds only an ICurveData reaches the kind through a
// CurveDataVisitor:
//
//   class Lengths : public CurveDataVisitor {
//       void Visit(IStraightData* line) override { ... }
//   };
//   Lengths lengths;
//   curve->AcceptVisitor(&lengths);      // nothing for a kind not overridden
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/IBaseData.h"
#include "zel/data/ICurveData.h"
#include "zel/data/IDataResourceManager.h"

namespace Zel {

class ICosineSpiralData;
class IClothoidData;
class IGradientData;
class ISecondOrderPolynomialSpiralData;
class ISegmentedReferenceData;
class ISeventhOrderPolynomialSpiralData;
class ISineSpiralData;
class ISurfaceData;
class IThirdOrderPolynomialSpiralData;
class Matrix3d;
class Transf;

// A curve made of segments, each used over a range, possibly negated.
// CheckSum: for each segment that can be read and is not null, its key,
// then negated, start, end and continuity. The count is not written.
class ZEL_API ICompositeCurveData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit ICompositeCurveData(const IBaseData* owner);
    ~ICompositeCurveData() override;

    virtual DataReturnCodeEnum NumSegments(int32_t& count) const = 0;
    virtual DataReturnCodeEnum Segment(int32_t index, ICurveData*& segment) const = 0;
    virtual DataReturnCodeEnum ComponentNegated(int32_t index, bool& negated) const = 0;
    virtual DataReturnCodeEnum ComponentRange(int32_t index, double& start, double& end) const = 0;
    // Default: writes -1 and answers kDataReturnCode_Ok.
    virtual DataReturnCodeEnum TransitionContinuity(int32_t index, int32_t& continuity) const;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A conic given either by centre, axes and ratio (ConicType 0) or by end
// points, end tangents and a point on the conic (any other type).
// CheckSum: only the queries of the conic's form are asked; the values of
// both forms are written, the other form's at their presets: centre, centre
// axis, major axis, type, ratio, start, point on the conic, end, start
// tangent, end tangent.
class ZEL_API IConicData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IConicData(const IBaseData* owner);
    ~IConicData() override;

    virtual DataReturnCodeEnum ConicType(uint32_t& type) const = 0;
    virtual DataReturnCodeEnum Center(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum CenterAxis(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum MajorAxis(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum EllipticRatio(double& ratio) const = 0;
    virtual DataReturnCodeEnum StartPt(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum EndPt(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum StartTgt(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum EndTgt(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum PtOnConic(double& x, double& y, double& z) const = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: centre, centre axis, major axis, ratio.
class ZEL_API IEllipseData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IEllipseData(const IBaseData* owner);
    ~IEllipseData() override;

    virtual DataReturnCodeEnum Center(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum CenterAxis(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum MajorAxis(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum EllipticRatio(double& ratio) const = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A curve the producer evaluates itself. CheckSum: the degree, then the
// discontinuity value of each index from 0 to degree - 1.
class ZEL_API IEvaluatedCurveData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IEvaluatedCurveData(const IBaseData* owner);
    ~IEvaluatedCurveData() override;

    // Default: writes 3 and answers kDataReturnCode_Ok.
    virtual DataReturnCodeEnum Degree(int32_t& degree) const;
    virtual void Reserved1() = 0;
    virtual DataReturnCodeEnum DiscontinuityInfo(int32_t index, int32_t& value) const = 0;
    virtual void Reserved2() = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A curve known only by the common queries. CheckSum: the common text.
class ZEL_API IGenericCurveData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IGenericCurveData(const IBaseData* owner);
    ~IGenericCurveData() override;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: centre, direction, pitch, radial, taper.
class ZEL_API IHelixData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IHelixData(const IBaseData* owner);
    ~IHelixData() override;

    virtual DataReturnCodeEnum Center(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum Pitch(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum Radial(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum Direction(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum Taper(double& taper) const = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// The intersection curve of two surfaces. CheckSum: whether each
// parameter-space curve is reversed, then the keys of the model-space curve
// and of the two parameter-space curves.
class ZEL_API IIntCurveData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IIntCurveData(const IBaseData* owner);
    ~IIntCurveData() override;

    virtual DataReturnCodeEnum ModelSpaceCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum ParameterSpaceCurves(ICurveData*& first, ICurveData*& second) const = 0;
    virtual DataReturnCodeEnum FirstOwningSurface(ISurfaceData*& surface) const;
    virtual DataReturnCodeEnum SecondOwningSurface(ISurfaceData*& surface) const;
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual DataReturnCodeEnum ParameterSpaceCurvesReversed(bool& first, bool& second) const = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: degree, continuity, rational, knot tolerance, each knot, then
// x, y, z and w of each control point. The counts are not written.
class ZEL_API INurbsCurveData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit INurbsCurveData(const IBaseData* owner);
    ~INurbsCurveData() override;

    virtual DataReturnCodeEnum Degree(int32_t& degree) const = 0;
    virtual DataReturnCodeEnum NumKnots(int32_t& count) const = 0;
    virtual DataReturnCodeEnum NumControlPoints(int32_t& count) const = 0;
    virtual DataReturnCodeEnum IsRational(bool& rational) const = 0;
    virtual DataReturnCodeEnum Knot(int32_t index, double& value) const = 0;
    virtual DataReturnCodeEnum ControlPoint(int32_t index, double& x, double& y, double& z, double& w) const = 0;
    virtual DataReturnCodeEnum KnotTolerance(double& tolerance) const = 0;
    // Default: writes -1 and answers kDataReturnCode_Ok.
    virtual DataReturnCodeEnum CurveContinuity(int32_t& continuity) const;
    virtual DataReturnCodeEnum Negate_ex();

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: distance, plane normal, then the base curve's key.
class ZEL_API IOffsetCurveData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IOffsetCurveData(const IBaseData* owner);
    ~IOffsetCurveData() override;

    virtual DataReturnCodeEnum BaseCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum OffsetDist(double& distance) const = 0;
    virtual DataReturnCodeEnum PlaneNormal(double& x, double& y, double& z) const = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the point count, whether there are tangents, then each point.
class ZEL_API IPolyLineData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IPolyLineData(const IBaseData* owner);
    ~IPolyLineData() override;

    virtual DataReturnCodeEnum HasTangents(bool& has) const = 0;
    virtual DataReturnCodeEnum NumberOfPoints(int32_t& count) const = 0;
    virtual DataReturnCodeEnum Point(int32_t index, double& x, double& y, double& z) const = 0;
    virtual void Reserved1() = 0;
    // Whether the points lie in one plane, placed by plane (as agreed between
    // producer and consumer). Default false, plane untouched.
    virtual bool IsPlanar_ex(Matrix3d& plane) const;
    // Default false.
    virtual bool IsSelfIntersect_ex() const;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: knot count, continuity, then for each segment its degree and
// its coefficients 0 to degree - 2 (degree - 1 of them, none below degree
// 2). The segment count is not written.
class ZEL_API IPowerBasisCurveData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IPowerBasisCurveData(const IBaseData* owner);
    ~IPowerBasisCurveData() override;

    virtual DataReturnCodeEnum Degree(int32_t segment, int32_t& degree) const = 0;
    virtual DataReturnCodeEnum NumberOfKnots(int32_t& count) const = 0;
    virtual DataReturnCodeEnum NumSegments(int32_t& count) const = 0;
    virtual void Reserved1() = 0;
    virtual DataReturnCodeEnum Coefficient(int32_t segment, int32_t index, double& x, double& y,
                                           double& z) const = 0;
    // Default: writes -1 and answers kDataReturnCode_Ok.
    virtual DataReturnCodeEnum CurveContinuity(int32_t& continuity) const;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A half-line: never closed or periodic, without a parameter range.
// CheckSum: start point, tangent.
class ZEL_API IRayData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IRayData(const IBaseData* owner);
    ~IRayData() override;

    virtual DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum Tangent(double& x, double& y, double& z) const = 0;

    // kDataReturnCode_UnspecifiedParameterRange, range unchanged.
    DataReturnCodeEnum ParameterRange(Interval& range) const override;
    // Write false and answer kDataReturnCode_Ok.
    DataReturnCodeEnum IsClosed(bool& closed) const override;
    DataReturnCodeEnum IsPeriodic(bool& periodic) const override;
    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A line: never closed or periodic. CheckSum: start point, tangent.
class ZEL_API IStraightData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IStraightData(const IBaseData* owner);
    ~IStraightData() override;

    virtual DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum Tangent(double& x, double& y, double& z) const = 0;

    // Write false and answer kDataReturnCode_Ok.
    DataReturnCodeEnum IsClosed(bool& closed) const override;
    DataReturnCodeEnum IsPeriodic(bool& periodic) const override;
    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the transform's 16 matrix values, then the base curve's key.
class ZEL_API ITransformedCurveData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit ITransformedCurveData(const IBaseData* owner);
    ~ITransformedCurveData() override;

    virtual DataReturnCodeEnum BaseCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum Transform(Transf& transform) const = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: start point, end point, reversed, then the base curve's key.
class ZEL_API ITrimmedCurveData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit ITrimmedCurveData(const IBaseData* owner);
    ~ITrimmedCurveData() override;

    virtual DataReturnCodeEnum BaseCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum StartPoint(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum EndPoint(double& x, double& y, double& z) const = 0;
    virtual DataReturnCodeEnum Reversed(bool& reversed) const = 0;
    // The end point nearer to the parameter offset t, measured from the
    // start of the parameter range (a range that cannot be read counts as
    // [0, 1]); a tie gives the end point. Answers the code of StartPoint or
    // EndPoint:
    //
    //   range [0, 1]:   t 0.3 -> StartPoint,  t 0.5 -> EndPoint
    virtual DataReturnCodeEnum EvalPointOnCurve(double t, double& x, double& y, double& z) const;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// One Visit per curve kind, each doing nothing unless overridden.
class ZEL_API CurveDataVisitor {
public:
    CurveDataVisitor() = default;
    virtual ~CurveDataVisitor();

    virtual void Visit(IGenericCurveData* curve);
    virtual void Visit(ISegmentedReferenceData* curve);
    virtual void Visit(IGradientData* curve);
    virtual void Visit(IClothoidData* curve);
    virtual void Visit(ISineSpiralData* curve);
    virtual void Visit(ICosineSpiralData* curve);
    virtual void Visit(ISeventhOrderPolynomialSpiralData* curve);
    virtual void Visit(IThirdOrderPolynomialSpiralData* curve);
    virtual void Visit(ISecondOrderPolynomialSpiralData* curve);
    virtual void Visit(ITrimmedCurveData* curve);
    virtual void Visit(IEvaluatedCurveData* curve);
    virtual void Visit(IOffsetCurveData* curve);
    virtual void Visit(IHelixData* curve);
    virtual void Visit(ITransformedCurveData* curve);
    virtual void Visit(IIntCurveData* curve);
    virtual void Visit(IConicData* curve);
    virtual void Visit(IPowerBasisCurveData* curve);
    virtual void Visit(ICompositeCurveData* curve);
    virtual void Visit(INurbsCurveData* curve);
    virtual void Visit(IEllipseData* curve);
    virtual void Visit(IPolyLineData* curve);
    virtual void Visit(IRayData* curve);
    virtual void Visit(IStraightData* curve);

protected:
    // A visitor holds no state of its own to copy.
    CurveDataVisitor(const CurveDataVisitor&) = default;
    CurveDataVisitor(CurveDataVisitor&&) = default;
    CurveDataVisitor& operator=(const CurveDataVisitor&) = default;
    CurveDataVisitor& operator=(CurveDataVisitor&&) = default;
};

// What an object whose curve is defined procedurally hands out: that
// curve's data and its placement.
class ZEL_API IProceduralCurveData {
public:
    IProceduralCurveData() = default;
    virtual ~IProceduralCurveData();

    // Default null.
    virtual const ICurveData* ProceduralData() const;
    // Default kDataReturnCode_NotImplemented, transform unchanged.
    virtual DataReturnCodeEnum Transform(Matrix3d& transform) const;
};

}  // namespace Zel
