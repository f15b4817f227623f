/*
 * Gives the curve kinds their shared behaviour: default answers for optional queries, the text
 * each kind adds to a change key, and empty visitor methods. A key is built by CheckSum, which
 * starts with the text common to all curves, asks the producer's queries for the kind's own values
 * and appends them in a fixed order. Kinds built on other curves append those curves' keys through
 * ChangeKeyUtil, which calls CheckSum again on the nested object. Keys are stored and compared
 * across runs, so changing the order, a preset or a default here makes unchanged geometry look
 * changed. The code keeps no state of its own between calls.
 */
#include "zel/data/CurveData.h"

#include "zel/core/Interval.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/ChecksumNesting.h"
#include "zel/data/internal/DataClassDefinitions.h"
#include "zel/data/internal/KeyText.h"
#include "zel/data/SpiralData.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"

namespace Zel {

using internal::Append;
using internal::AppendDescribed;
using internal::Read;
using internal::Triple;

namespace {

using KeyStart = internal::KindKeyStart<ICurveData>;
// For kinds whose CheckSum appends the key of another curve, and which can therefore meet
// themselves again further down.
constexpr internal::KeyNesting kNests = internal::KeyNesting::kNestsData;
// For kinds that write only numbers and flags of their own. A kind that starts to append another
// curve's key has to move to kNests.
constexpr internal::KeyNesting kFlat = internal::KeyNesting::kFlat;

}  // namespace

// Supplies the members that have no body written out below: constructor, destructor and
// AcceptVisitor. CheckSum differs from kind to kind and is written by hand.
#define ZEL_DEFINE_CURVE_KIND(Class) \
    ZEL_DEFINE_DATA_CLASS(Class)     \
    ZEL_DEFINE_ACCEPT_VISITOR(Class, CurveDataVisitor)

// Each kind declared in CurveData.h stands here once; a new kind needs its own line as well as a
// CheckSum and a Visit overload.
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
    // The -1 reaches the key. A producer that keeps this default adds "-1" for each segment
    // written, while an override that fails without writing leaves CheckSum's preset and adds "0".
    continuity = -1;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IEvaluatedCurveData::Degree(int32_t& degree) const
{
    // With this default CheckSum writes "3" and then asks DiscontinuityInfo for indexes 0, 1 and
    // 2, so a producer that keeps it must be ready to answer those three.
    degree = 3;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IIntCurveData::FirstOwningSurface(ISurfaceData*&) const
{
    // The caller's pointer is left as it was, so it should be preset to null or the code checked.
    // CheckSum asks for neither owning surface.
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IIntCurveData::SecondOwningSurface(ISurfaceData*&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum INurbsCurveData::CurveContinuity(int32_t& continuity) const
{
    // CheckSum writes this as "-1" right after the degree: a cubic curve with the default
    // continues its key with "3-1".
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
    // The qualified name calls the base class's own version. An unqualified call would dispatch
    // back to this override and never end.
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
    // These two values stand when the range cannot be read, giving a length of 1.
    double start = 0.0;
    double end = 1.0;
    Interval range;
    if (ParameterRange(range) == kDataReturnCode_Ok) {
        range.StartPt(start);
        range.EndPt(end);
    }
    // Only the length of the range counts, because t is an offset from its start and not a
    // parameter value. For the range [2, 6] the length is 4: t = 1 compares 9 with 1 and gives the
    // start point, t = 2 compares 4 with 4 and gives the end point. A negative t gives the start
    // point for any range of positive length.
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
    // A named object, so that it lives until the function returns and still covers the nested keys
    // appended below; a temporary would be gone before the first segment.
    const KeyStart common(*this, version, key, kNests);
    // When the start is not ready, none of the kind's own values are appended and the caller gets
    // the code the start reports.
    if (!common.Ready()) {
        return common.Code();
    }
    int32_t count = 0;
    NumSegments(count);
    for (int32_t i = 0; i < count; ++i) {
        ICurveData* segment = nullptr;
        // A segment that cannot be read is skipped together with its flag, range and continuity,
        // so the key is the same as if the segment were not in the list.
        if (Segment(i, segment) != kDataReturnCode_Ok || segment == nullptr) {
            continue;
        }
        AppendDescribed(key, "Segment", segment, version);
        // Declared inside the loop so that each segment starts from the presets. Declared outside,
        // a failing query would write the previous segment's value. A segment that is not negated,
        // runs from 0 to 1 and has continuity -1 adds "00.0000001.000000-1" after its own key.
        bool negated = false;
        double start = 0.0;
        double end = 0.0;
        int32_t continuity = 0;
        ComponentNegated(i, negated);
        ComponentRange(i, start, end);
        TransitionContinuity(i, continuity);
        AppendDescribed(key, "ComponentNegated", negated);
        AppendDescribed(key, "ComponentRange", start, end);
        AppendDescribed(key, "TransitionContinuity", continuity);
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IConicData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    // The preset 0 also picks the branch below: if ConicType fails without writing, the conic is
    // read in its centre form.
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
    // Asking only for the values of the conic's own form keeps whatever a producer answers for the
    // other form out of the key.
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
    // Values of both forms are written whichever was read, so the fields keep their places. For
    // type 2 the centre and both axes come out as nine times "0.000000", followed by "2" and the
    // ratio "1.000000".
    AppendDescribed(key, "Center", center);
    AppendDescribed(key, "CenterAxis", centerAxis);
    AppendDescribed(key, "MajorAxis", majorAxis);
    AppendDescribed(key, "ConicType", type);
    AppendDescribed(key, "EllipticRatio", ratio);
    AppendDescribed(key, "StartPt", start);
    AppendDescribed(key, "PtOnConic", onConic);
    AppendDescribed(key, "EndPt", end);
    AppendDescribed(key, "StartTgt", startTangent);
    AppendDescribed(key, "EndTgt", endTangent);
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
    // If the query fails the key holds "1.000000", the same text as for a circle.
    double ratio = 1.0;
    EllipticRatio(ratio);
    AppendDescribed(key, "Center", center);
    AppendDescribed(key, "CenterAxis", centerAxis);
    AppendDescribed(key, "MajorAxis", majorAxis);
    AppendDescribed(key, "EllipticRatio", ratio);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IEvaluatedCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    // An overriding Degree that fails without writing leaves 0: the key gets "0" and the loop does
    // not run. The same holds for a negative degree, apart from the number written.
    int32_t degree = 0;
    Degree(degree);
    AppendDescribed(key, "Degree", degree);
    for (int32_t i = 0; i < degree; ++i) {
        int32_t value = 0;
        DiscontinuityInfo(i, value);
        AppendDescribed(key, "DiscontinuityInfo", value);
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IGenericCurveData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // Nothing is added to the common text, so no start object is needed here. The call must stay
    // qualified, or it would come back to this override.
    return ICurveData::CheckSum(version, key);
}

DataReturnCodeEnum IHelixData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    // The key's order is centre, direction, pitch, radial, taper, which is not the order in which
    // the class declares the queries. Sorting these lines to match would change every helix key.
    AppendDescribed(key, "Center", Read(*this, &IHelixData::Center));
    AppendDescribed(key, "Direction", Read(*this, &IHelixData::Direction));
    AppendDescribed(key, "Pitch", Read(*this, &IHelixData::Pitch));
    AppendDescribed(key, "Radial", Read(*this, &IHelixData::Radial));
    double taper = 0.0;
    Taper(taper);
    AppendDescribed(key, "Taper", taper);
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
    AppendDescribed(key, "ParameterSpaceCurvesReversed", firstReversed);
    // One label covers the pair, so the second value is appended without one. First reversed and
    // second not gives "10".
    ChangeKeyUtil::Append(key, secondReversed);

    ICurveData* modelSpace = nullptr;
    ICurveData* first = nullptr;
    ICurveData* second = nullptr;
    ModelSpaceCurve(modelSpace);
    ParameterSpaceCurves(first, second);
    AppendDescribed(key, "ModelSpaceCurve", modelSpace, version);
    AppendDescribed(key, "ParameterSpaceCurves", first, version);
    // As with the flags above, the label before the first curve stands for both. A null curve adds
    // no text.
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
    AppendDescribed(key, "Degree", degree);
    AppendDescribed(key, "CurveContinuity", continuity);

    int32_t knots = 0;
    int32_t controlPoints = 0;
    NumKnots(knots);
    NumControlPoints(controlPoints);
    bool rational = false;
    IsRational(rational);
    AppendDescribed(key, "IsRational", rational);
    double tolerance = 0.0;
    KnotTolerance(tolerance);
    AppendDescribed(key, "KnotTolerance", tolerance);

    ChangeKeyUtil::dump_description(key, "Knots");
    // The knots follow one another under a single label, in index order; their count is not part
    // of the text.
    internal::AppendEach(*this, &INurbsCurveData::Knot, knots, key);
    for (int32_t i = 0; i < controlPoints; ++i) {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        double w = 0.0;
        // The weight is written for every control point, even when the curve is not rational, so
        // what a producer returns as w for such a curve affects its key.
        ControlPoint(i, x, y, z, w);
        AppendDescribed(key, "ControlPoint", x, y, z);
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
    AppendDescribed(key, "OffsetDist", distance);
    AppendDescribed(key, "PlaneNormal", normal);

    // Only the base curve's own key follows; the offset itself is described entirely by the
    // distance and normal already written.
    ICurveData* base = nullptr;
    BaseCurve(base);
    AppendDescribed(key, "BaseCurve", base, version);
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
    // Unlike the composite and NURBS curves, a polyline writes its count, so one without points or
    // tangents still adds "00".
    AppendDescribed(key, "NumberOfPoints", count);
    // Only the flag enters the key; the tangents themselves are not asked for.
    AppendDescribed(key, "HasTangents", tangents);
    for (int32_t i = 0; i < count; ++i) {
        Triple point;
        Point(i, point.x, point.y, point.z);
        AppendDescribed(key, "Point", point);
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
    AppendDescribed(key, "NumberOfKnots", knots);
    AppendDescribed(key, "CurveContinuity", continuity);

    int32_t segments = 0;
    NumSegments(segments);
    for (int32_t segment = 0; segment < segments; ++segment) {
        // A segment of degree 4 adds "4" and then coefficients 0, 1 and 2. Degrees of 1 or less
        // add only their number.
        int32_t degree = 0;
        Degree(segment, degree);
        AppendDescribed(key, "Degree", degree);
        // degree - 1 coefficients, as the stored keys have them.
        for (int32_t i = 0; i + 1 < degree; ++i) {
            Triple coefficient;
            Coefficient(segment, i, coefficient.x, coefficient.y, coefficient.z);
            AppendDescribed(key, "Coefficient", coefficient);
        }
    }
    return kDataReturnCode_Ok;
}

namespace {

// The key text of a ray and of a line.
template <class Line>
DataReturnCodeEnum LineCheckSum(const Line& line, SnapshotVersionEnum version, UTF8String& key)
{
    // Shared by rays and lines, whose query names match; any difference between their keys has to
    // come from the common text.
    const KeyStart common(line, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    const Triple startPoint = Read(line, &Line::StartPoint);
    const Triple tangent = Read(line, &Line::Tangent);
    // The labels between the calls on text are given key but write nothing to it, so they cannot
    // disturb the order of the six numbers.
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
    // ChangeKeyUtil takes a Matrix3d, hence the conversion. If Transform fails without writing,
    // the identity is written, as for a curve that is not moved.
    AppendDescribed(key, "Transform", Matrix3d(transform));

    ICurveData* base = nullptr;
    BaseCurve(base);
    AppendDescribed(key, "BaseCurve", base, version);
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
    // The trimmed part is described by its end points and direction; the base curve's key comes
    // last and covers the whole curve, not just the part between the points.
    AppendDescribed(key, "StartPoint", start);
    AppendDescribed(key, "EndPoint", end);
    bool reversed = false;
    Reversed(reversed);
    AppendDescribed(key, "Reversed", reversed);

    ICurveData* base = nullptr;
    BaseCurve(base);
    AppendDescribed(key, "BaseCurve", base, version);
    return kDataReturnCode_Ok;
}

// The visitor and the procedural curve

CurveDataVisitor::~CurveDataVisitor() = default;

// Empty rather than pure, so a visitor overrides only the kinds it cares about. An override hides
// the other overloads when Visit is called on the derived type by name, but calls through
// CurveDataVisitor still reach all of them.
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
    // The matrix is not written, so a caller that ignores the code goes on with whatever it passed
    // in.
    return kDataReturnCode_NotImplemented;
}

}  // namespace Zel
