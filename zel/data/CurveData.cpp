#include "zel/data/CurveData.h"

#include "zel/core/Interval.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/ChecksumNesting.h"
#include "zel/data/DataClassDefinitions.h"
#include "zel/data/KeyText.h"
#include "zel/data/SpiralData.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"

namespace Zel {

using internal::Append;
using internal::Read;
using internal::Triple;

namespace {

using KeyStart = internal::KindKeyStart<ICurveData>;
constexpr internal::KeyNesting kNests = internal::KeyNesting::kNestsData;
constexpr internal::KeyNesting kFlat = internal::KeyNesting::kFlat;

}  // namespace

#define ZEL_DEFINE_CURVE_KIND(Class) \
    ZEL_DEFINE_DATA_CLASS(Class)     \
    ZEL_DEFINE_ACCEPT_VISITOR(Class, CurveDataVisitor)

ZEL_DEFINE_CURVE_KIND(ICompositeCurveData)
ZEL_DEFINE_CURVE_KIND(IConicData)
ZEL_DEFINE_CURVE_KIND(IEllipseData)
ZEL_DEFINE_CURVE_KIND(IEvaluatedCurveData)
ZEL_DEFINE_CURVE_KIND(IGenericCurveData)
ZEL_DEFINE_CURVE_KIND(IHelixData)
ZEL_DEFINE_CURVE_KIND(IIntCurveData)
ZEL_DEFINE_CURVE_KIND(INurbsCurveData)
ZEL_DEFINE_CURVE_KIND(IOffsetCurveData)
ZEL_DEFINE_CURVE_KIND(IPolyLineData)
ZEL_DEFINE_CURVE_KIND(IPowerBasisCurveData)
ZEL_DEFINE_CURVE_KIND(IRayData)
ZEL_DEFINE_CURVE_KIND(IStraightData)
ZEL_DEFINE_CURVE_KIND(ITransformedCurveData)
ZEL_DEFINE_CURVE_KIND(ITrimmedCurveData)

#undef ZEL_DEFINE_CURVE_KIND

// Defaults

DataReturnCodeEnum ICompositeCurveData::TransitionContinuity(int32_t, int32_t& continuity) const
{
    continuity = -1;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IEvaluatedCurveData::Degree(int32_t& degree) const
{
    degree = 3;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IIntCurveData::FirstOwningSurface(ISurfaceData*&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IIntCurveData::SecondOwningSurface(ISurfaceData*&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum INurbsCurveData::CurveContinuity(int32_t& continuity) const
{
    continuity = -1;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum INurbsCurveData::Negate_ex()
{
    return kDataReturnCode_NotImplemented;
}

bool IPolyLineData::IsPlanar_ex(Matrix3d&) const
{
    return false;
}

bool IPolyLineData::IsSelfIntersect_ex() const
{
    return false;
}

DataReturnCodeEnum IPowerBasisCurveData::CurveContinuity(int32_t& continuity) const
{
    continuity = -1;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IRayData::ParameterRange(Interval& range) const
{
    return ICurveData::ParameterRange(range);
}

DataReturnCodeEnum IRayData::IsClosed(bool& closed) const
{
    closed = false;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IRayData::IsPeriodic(bool& periodic) const
{
    periodic = false;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IStraightData::IsClosed(bool& closed) const
{
    closed = false;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IStraightData::IsPeriodic(bool& periodic) const
{
    periodic = false;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ITrimmedCurveData::EvalPointOnCurve(double t, double& x, double& y, double& z) const
{
    double start = 0.0;
    double end = 1.0;
    Interval range;
    if (ParameterRange(range) == kDataReturnCode_Ok) {
        range.StartPt(start);
        range.EndPt(end);
    }
    const double length = end - start;
    // The squared distances to the two ends; a tie goes to the end point.
    if ((t - length) * (t - length) > t * t) {
        return StartPoint(x, y, z);
    }
    return EndPoint(x, y, z);
}

// Change-key texts

DataReturnCodeEnum ICompositeCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    int32_t count = 0;
    NumSegments(count);
    for (int32_t i = 0; i < count; ++i) {
        ICurveData* segment = nullptr;
        if (Segment(i, segment) != kDataReturnCode_Ok || segment == nullptr) {
            continue;
        }
        ChangeKeyUtil::dump_description(key, "Segment");
        ChangeKeyUtil::Append(key, segment, version);
        bool negated = false;
        double start = 0.0;
        double end = 0.0;
        int32_t continuity = 0;
        ComponentNegated(i, negated);
        ComponentRange(i, start, end);
        TransitionContinuity(i, continuity);
        ChangeKeyUtil::dump_description(key, "ComponentNegated");
        ChangeKeyUtil::Append(key, negated);
        ChangeKeyUtil::dump_description(key, "ComponentRange");
        ChangeKeyUtil::Append(key, start, end);
        ChangeKeyUtil::dump_description(key, "TransitionContinuity");
        ChangeKeyUtil::Append(key, continuity);
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IConicData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    uint32_t type = 0;
    ConicType(type);
    Triple center;
    Triple centerAxis;
    Triple majorAxis;
    double ratio = 1.0;
    Triple start;
    Triple end;
    Triple onConic;
    Triple startTangent;
    Triple endTangent;
    if (type == 0) {
        center = Read(*this, &IConicData::Center);
        centerAxis = Read(*this, &IConicData::CenterAxis);
        EllipticRatio(ratio);
        majorAxis = Read(*this, &IConicData::MajorAxis);
    } else {
        start = Read(*this, &IConicData::StartPt);
        end = Read(*this, &IConicData::EndPt);
        onConic = Read(*this, &IConicData::PtOnConic);
        startTangent = Read(*this, &IConicData::StartTgt);
        endTangent = Read(*this, &IConicData::EndTgt);
    }
    ChangeKeyUtil::dump_description(key, "Center");
    Append(key, center);
    ChangeKeyUtil::dump_description(key, "CenterAxis");
    Append(key, centerAxis);
    ChangeKeyUtil::dump_description(key, "MajorAxis");
    Append(key, majorAxis);
    ChangeKeyUtil::dump_description(key, "ConicType");
    ChangeKeyUtil::Append(key, type);
    ChangeKeyUtil::dump_description(key, "EllipticRatio");
    ChangeKeyUtil::Append(key, ratio);
    ChangeKeyUtil::dump_description(key, "StartPt");
    Append(key, start);
    ChangeKeyUtil::dump_description(key, "PtOnConic");
    Append(key, onConic);
    ChangeKeyUtil::dump_description(key, "EndPt");
    Append(key, end);
    ChangeKeyUtil::dump_description(key, "StartTgt");
    Append(key, startTangent);
    ChangeKeyUtil::dump_description(key, "EndTgt");
    Append(key, endTangent);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IEllipseData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    const Triple center = Read(*this, &IEllipseData::Center);
    const Triple centerAxis = Read(*this, &IEllipseData::CenterAxis);
    const Triple majorAxis = Read(*this, &IEllipseData::MajorAxis);
    double ratio = 1.0;
    EllipticRatio(ratio);
    ChangeKeyUtil::dump_description(key, "Center");
    Append(key, center);
    ChangeKeyUtil::dump_description(key, "CenterAxis");
    Append(key, centerAxis);
    ChangeKeyUtil::dump_description(key, "MajorAxis");
    Append(key, majorAxis);
    ChangeKeyUtil::dump_description(key, "EllipticRatio");
    ChangeKeyUtil::Append(key, ratio);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IEvaluatedCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    int32_t degree = 0;
    Degree(degree);
    ChangeKeyUtil::dump_description(key, "Degree");
    ChangeKeyUtil::Append(key, degree);
    for (int32_t i = 0; i < degree; ++i) {
        int32_t value = 0;
        DiscontinuityInfo(i, value);
        ChangeKeyUtil::dump_description(key, "DiscontinuityInfo");
        ChangeKeyUtil::Append(key, value);
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IGenericCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return ICurveData::CheckSum(version, key);
}

DataReturnCodeEnum IHelixData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    ChangeKeyUtil::dump_description(key, "Center");
    Append(key, Read(*this, &IHelixData::Center));
    ChangeKeyUtil::dump_description(key, "Direction");
    Append(key, Read(*this, &IHelixData::Direction));
    ChangeKeyUtil::dump_description(key, "Pitch");
    Append(key, Read(*this, &IHelixData::Pitch));
    ChangeKeyUtil::dump_description(key, "Radial");
    Append(key, Read(*this, &IHelixData::Radial));
    double taper = 0.0;
    Taper(taper);
    ChangeKeyUtil::dump_description(key, "Taper");
    ChangeKeyUtil::Append(key, taper);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IIntCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    bool firstReversed = false;
    bool secondReversed = false;
    ParameterSpaceCurvesReversed(firstReversed, secondReversed);
    ChangeKeyUtil::dump_description(key, "ParameterSpaceCurvesReversed");
    ChangeKeyUtil::Append(key, firstReversed);
    ChangeKeyUtil::Append(key, secondReversed);

    ICurveData* modelSpace = nullptr;
    ICurveData* first = nullptr;
    ICurveData* second = nullptr;
    ModelSpaceCurve(modelSpace);
    ParameterSpaceCurves(first, second);
    ChangeKeyUtil::dump_description(key, "ModelSpaceCurve");
    ChangeKeyUtil::Append(key, modelSpace, version);
    ChangeKeyUtil::dump_description(key, "ParameterSpaceCurves");
    ChangeKeyUtil::Append(key, first, version);
    ChangeKeyUtil::Append(key, second, version);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum INurbsCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    int32_t degree = 0;
    int32_t continuity = 0;
    Degree(degree);
    CurveContinuity(continuity);
    ChangeKeyUtil::dump_description(key, "Degree");
    ChangeKeyUtil::Append(key, degree);
    ChangeKeyUtil::dump_description(key, "CurveContinuity");
    ChangeKeyUtil::Append(key, continuity);

    int32_t knots = 0;
    int32_t controlPoints = 0;
    NumKnots(knots);
    NumControlPoints(controlPoints);
    bool rational = false;
    IsRational(rational);
    ChangeKeyUtil::dump_description(key, "IsRational");
    ChangeKeyUtil::Append(key, rational);
    double tolerance = 0.0;
    KnotTolerance(tolerance);
    ChangeKeyUtil::dump_description(key, "KnotTolerance");
    ChangeKeyUtil::Append(key, tolerance);

    ChangeKeyUtil::dump_description(key, "Knots");
    internal::AppendEach(*this, &INurbsCurveData::Knot, knots, key);
    for (int32_t i = 0; i < controlPoints; ++i) {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        double w = 0.0;
        ControlPoint(i, x, y, z, w);
        ChangeKeyUtil::dump_description(key, "ControlPoint");
        ChangeKeyUtil::Append(key, x, y, z);
        ChangeKeyUtil::Append(key, w);
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IOffsetCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    double distance = 0.0;
    OffsetDist(distance);
    const Triple normal = Read(*this, &IOffsetCurveData::PlaneNormal);
    ChangeKeyUtil::dump_description(key, "OffsetDist");
    ChangeKeyUtil::Append(key, distance);
    ChangeKeyUtil::dump_description(key, "PlaneNormal");
    Append(key, normal);

    ICurveData* base = nullptr;
    BaseCurve(base);
    ChangeKeyUtil::dump_description(key, "BaseCurve");
    ChangeKeyUtil::Append(key, base, version);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IPolyLineData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    int32_t count = 0;
    bool tangents = false;
    NumberOfPoints(count);
    HasTangents(tangents);
    ChangeKeyUtil::dump_description(key, "NumberOfPoints");
    ChangeKeyUtil::Append(key, count);
    ChangeKeyUtil::dump_description(key, "HasTangents");
    ChangeKeyUtil::Append(key, tangents);
    for (int32_t i = 0; i < count; ++i) {
        Triple point;
        Point(i, point.x, point.y, point.z);
        ChangeKeyUtil::dump_description(key, "Point");
        Append(key, point);
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IPowerBasisCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    int32_t knots = 0;
    int32_t continuity = 0;
    NumberOfKnots(knots);
    CurveContinuity(continuity);
    ChangeKeyUtil::dump_description(key, "NumberOfKnots");
    ChangeKeyUtil::Append(key, knots);
    ChangeKeyUtil::dump_description(key, "CurveContinuity");
    ChangeKeyUtil::Append(key, continuity);

    int32_t segments = 0;
    NumSegments(segments);
    for (int32_t segment = 0; segment < segments; ++segment) {
        int32_t degree = 0;
        Degree(segment, degree);
        ChangeKeyUtil::dump_description(key, "Degree");
        ChangeKeyUtil::Append(key, degree);
        // degree - 1 coefficients, as the stored keys have them.
        for (int32_t i = 0; i + 1 < degree; ++i) {
            Triple coefficient;
            Coefficient(segment, i, coefficient.x, coefficient.y, coefficient.z);
            ChangeKeyUtil::dump_description(key, "Coefficient");
            Append(key, coefficient);
        }
    }
    return kDataReturnCode_Ok;
}

namespace {

// The key text of a ray and of a line.
template <class Line>
DataReturnCodeEnum LineCheckSum(const Line& line, SnapshotVersionEnum version, UTF8String& key)
{
    const KeyStart common(line, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    const Triple startPoint = Read(line, &Line::StartPoint);
    const Triple tangent = Read(line, &Line::Tangent);
    internal::KeyText text(key);
    ChangeKeyUtil::dump_description(key, "StartPoint");
    text.Doubles(startPoint.x, startPoint.y, startPoint.z);
    ChangeKeyUtil::dump_description(key, "Tangent");
    text.Doubles(tangent.x, tangent.y, tangent.z);
    text.Flush();
    return kDataReturnCode_Ok;
}

}  // namespace

DataReturnCodeEnum IRayData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return LineCheckSum(*this, version, key);
}

DataReturnCodeEnum IStraightData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return LineCheckSum(*this, version, key);
}

DataReturnCodeEnum ITransformedCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    Transf transform;
    Transform(transform);
    ChangeKeyUtil::dump_description(key, "Transform");
    ChangeKeyUtil::Append(key, Matrix3d(transform));

    ICurveData* base = nullptr;
    BaseCurve(base);
    ChangeKeyUtil::dump_description(key, "BaseCurve");
    ChangeKeyUtil::Append(key, base, version);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ITrimmedCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    const Triple start = Read(*this, &ITrimmedCurveData::StartPoint);
    const Triple end = Read(*this, &ITrimmedCurveData::EndPoint);
    ChangeKeyUtil::dump_description(key, "StartPoint");
    Append(key, start);
    ChangeKeyUtil::dump_description(key, "EndPoint");
    Append(key, end);
    bool reversed = false;
    Reversed(reversed);
    ChangeKeyUtil::dump_description(key, "Reversed");
    ChangeKeyUtil::Append(key, reversed);

    ICurveData* base = nullptr;
    BaseCurve(base);
    ChangeKeyUtil::dump_description(key, "BaseCurve");
    ChangeKeyUtil::Append(key, base, version);
    return kDataReturnCode_Ok;
}

// The visitor and the procedural curve

CurveDataVisitor::~CurveDataVisitor() = default;

void CurveDataVisitor::Visit(IGenericCurveData*) {}
void CurveDataVisitor::Visit(ISegmentedReferenceData*) {}
void CurveDataVisitor::Visit(IGradientData*) {}
void CurveDataVisitor::Visit(IClothoidData*) {}
void CurveDataVisitor::Visit(ISineSpiralData*) {}
void CurveDataVisitor::Visit(ICosineSpiralData*) {}
void CurveDataVisitor::Visit(ISeventhOrderPolynomialSpiralData*) {}
void CurveDataVisitor::Visit(IThirdOrderPolynomialSpiralData*) {}
void CurveDataVisitor::Visit(ISecondOrderPolynomialSpiralData*) {}
void CurveDataVisitor::Visit(ITrimmedCurveData*) {}
void CurveDataVisitor::Visit(IEvaluatedCurveData*) {}
void CurveDataVisitor::Visit(IOffsetCurveData*) {}
void CurveDataVisitor::Visit(IHelixData*) {}
void CurveDataVisitor::Visit(ITransformedCurveData*) {}
void CurveDataVisitor::Visit(IIntCurveData*) {}
void CurveDataVisitor::Visit(IConicData*) {}
void CurveDataVisitor::Visit(IPowerBasisCurveData*) {}
void CurveDataVisitor::Visit(ICompositeCurveData*) {}
void CurveDataVisitor::Visit(INurbsCurveData*) {}
void CurveDataVisitor::Visit(IEllipseData*) {}
void CurveDataVisitor::Visit(IPolyLineData*) {}
void CurveDataVisitor::Visit(IRayData*) {}
void CurveDataVisitor::Visit(IStraightData*) {}

IProceduralCurveData::~IProceduralCurveData() = default;

const ICurveData* IProceduralCurveData::ProceduralData() const
{
    return nullptr;
}

DataReturnCodeEnum IProceduralCurveData::Transform(Matrix3d&) const
{
    return kDataReturnCode_NotImplemented;
}

}  // namespace Zel
