/*
 * Supplies default answers for the surface getters, the change-key texts of the surface kinds and
 * a visitor that does nothing. A typical key build starts with the common surface text, stops with
 * that step's code if it is not ready, then queries getters into preset variables and appends the
 * results in a fixed order. Getter codes other than FixedAxisVertical's are dropped, so a preset,
 * or whatever a default getter wrote, can end up in the text. Surfaces built on curves, profiles
 * or other surfaces put those objects' keys inside their own. Changing an order, a preset or a
 * default value can therefore change keys of unchanged data.
 */
#include "zel/data/SurfaceData.h"

#include <cmath>

#include "zel/core/Interval.h"
#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/ChecksumNesting.h"
#include "zel/data/CurveData.h"
#include "zel/data/internal/DataClassDefinitions.h"
#include "zel/data/internal/KeyText.h"
#include "zel/data/IProfileData.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"

namespace Zel {

using internal::Append;
using internal::AppendDescribed;
using internal::Read;
using internal::Triple;

// Pairs each kind with SurfaceDataVisitor: AcceptVisitor comes from here, while the matching empty
// Visit stands at the end. A new surface kind needs both, plus its own CheckSum if it adds data to
// the key.
#define ZEL_DEFINE_SURFACE_KIND(Class) \
    ZEL_DEFINE_DATA_CLASS(Class)       \
    ZEL_DEFINE_ACCEPT_VISITOR(Class, SurfaceDataVisitor)

ZEL_DEFINE_SURFACE_KIND(IBlendSurfaceData)
ZEL_DEFINE_SURFACE_KIND(IConeData)
ZEL_DEFINE_SURFACE_KIND(IEvaluatedSurfaceData)
ZEL_DEFINE_SURFACE_KIND(IExtrudedSurfaceData)
ZEL_DEFINE_SURFACE_KIND(IGenericSurfaceData)
ZEL_DEFINE_SURFACE_KIND(INurbsSurfaceData)
ZEL_DEFINE_SURFACE_KIND(IOffsetSurfaceData)
ZEL_DEFINE_SURFACE_KIND(IPlaneData)
ZEL_DEFINE_SURFACE_KIND(IPlaneToCylinderDeformedSurfaceData)
ZEL_DEFINE_SURFACE_KIND(IPowerBasisSurfaceData)
ZEL_DEFINE_SURFACE_KIND(IRevolvedSurfaceData)
ZEL_DEFINE_SURFACE_KIND(IRuledSurfaceData)
ZEL_DEFINE_SURFACE_KIND(ISectionedSurfaceData)
ZEL_DEFINE_SURFACE_KIND(ISectionedSpineSurfaceData)
ZEL_DEFINE_SURFACE_KIND(ISphereData)
ZEL_DEFINE_SURFACE_KIND(ISubsettedSurfData)
ZEL_DEFINE_SURFACE_KIND(ITorusData)
ZEL_DEFINE_SURFACE_KIND(ITransformedSurfaceData)

#undef ZEL_DEFINE_SURFACE_KIND

namespace {

// Shared by getters whose default must leave defined coordinates behind. The code still says not
// implemented, so a caller that checks it does not take 0,0,0 for a real direction or point.
DataReturnCodeEnum WriteZeros(double& x, double& y, double& z)
{
    x = 0.0;
    y = 0.0;
    z = 0.0;
    return kDataReturnCode_NotImplemented;
}

}  // namespace

// Defaults

DataReturnCodeEnum IBlendSurfaceData::Evaluator(IEvaluatedSurfaceData*& evaluator, bool& flag) const
{
    evaluator = nullptr;
    flag = false;
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IBlendSurfaceData::ConstantRadius(double& radius) const
{
    // A negative value is no radius. CheckSum presets 0.0 but then calls this getter, so a blend
    // without an override has -1.0 in its key, not 0.0.
    radius = -1.0;
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IBlendSurfaceData::SpineCurve(ICurveData*& curve) const
{
    curve = nullptr;
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IBlendSurfaceData::SpringCurves(ICurveData*& first, ICurveData*& second) const
{
    first = nullptr;
    second = nullptr;
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IBlendSurfaceData::SupportingSurfaces(ISurfaceData*& first, ISurfaceData*& second) const
{
    first = nullptr;
    second = nullptr;
    return kDataReturnCode_NotImplemented;
}

// Unlike the blend defaults, this and the other cone defaults that answer not implemented leave
// their arguments alone; a caller must preset them or look at the code.
DataReturnCodeEnum IConeData::Expanding_ex(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IConeData::Hollow_ex(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

bool IConeData::IsCylindrical_ex() const
{
    // The 0.0 preset means that a ConeAngle which fails without writing counts as cylindrical. The
    // sign is ignored and the limit is exclusive: 5e-8 and -5e-8 give true, 1e-7 and 0.01 give
    // false.
    double angle = 0.0;
    ConeAngle(angle);
    return std::fabs(angle) < 1e-7;
}

DataReturnCodeEnum IConeData::Approximated_ex(INurbsSurfaceData*&, double, double, double, double) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IConeData::OriginUDerivativeDirection_ex(double&, double&, double&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IConeData::OriginVDerivativeDirection_ex(double&, double&, double&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IConeData::IsVEllipseSectionDirection(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IConeData::BaseEllipseRange(Interval&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IConeData::IsRightHandCoordSystem(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

// A usable default, answered with Ok: without an override the u parameter counts as unscaled.
DataReturnCodeEnum IConeData::UParameterScale(double& scale) const
{
    scale = 1.0;
    return kDataReturnCode_Ok;
}

// Answers Ok with cubic in both directions, so the key of an evaluated surface holds 3 and 3
// unless a producer overrides this.
DataReturnCodeEnum IEvaluatedSurfaceData::Degree(int32_t& degreeU, int32_t& degreeV) const
{
    degreeU = 3;
    degreeV = 3;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IExtrudedSurfaceData::EndOfExtrusion(double&, double&, double&) const
{
    return kDataReturnCode_NotImplemented;
}

// This getter is not const, so a version declared const in a derived class would be a separate
// function and this default would keep answering.
DataReturnCodeEnum INurbsSurfaceData::OriginalSurfaceData(int32_t&, int32_t&, double&, double&, double&, double&)
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IPlaneData::UAxis(double& x, double& y, double& z) const
{
    return WriteZeros(x, y, z);
}

// Unlike UAxis, leaves x, y and z as they were, so a caller reading both axes has to preset these.
DataReturnCodeEnum IPlaneData::VAxis_ex(double&, double&, double&) const
{
    return kDataReturnCode_NotImplemented;
}

// A plane neither closes on itself nor repeats, so false is a real answer here and the code is Ok;
// the same holds for IsPeriodic.
DataReturnCodeEnum IPlaneData::IsClosed(bool& closedU, bool& closedV) const
{
    closedU = false;
    closedV = false;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IPlaneData::IsPeriodic(bool& periodicU, bool& periodicV) const
{
    periodicU = false;
    periodicV = false;
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IPlaneToCylinderDeformedSurfaceData::StartPointOnProgenitor(double& x, double& y,
                                                                               double& z) const
{
    return WriteZeros(x, y, z);
}

DataReturnCodeEnum IPlaneToCylinderDeformedSurfaceData::EndPointOnProgenitor(double& x, double& y, double& z) const
{
    return WriteZeros(x, y, z);
}

DataReturnCodeEnum IPlaneToCylinderDeformedSurfaceData::DiscontinuityInfo(int32_t, int32_t, int32_t, double*,
                                                                          double*) const
{
    return kDataReturnCode_NotImplemented;
}

// Clears u and v, while the overload with the two buffers writes nothing. A class that overrides
// one overload hides the other by name unless it adds a using declaration.
DataReturnCodeEnum IPlaneToCylinderDeformedSurfaceData::DiscontinuityInfo(int32_t, int32_t& u, int32_t& v) const
{
    u = 0;
    v = 0;
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IPlaneToCylinderDeformedSurfaceData::Evaluate(double, double, int32_t, int32_t, int32_t& result,
                                                                 double*) const
{
    // The failure shows in the output as well as in the code; the double buffer is not touched.
    result = -1;
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IRuledSurfaceData::RuledSurfToPoint(int32_t& toPoint, double& x, double& y, double& z) const
{
    toPoint = 0;
    // Only the zeroing is taken from the helper. Its not-implemented code is dropped and Ok
    // answered, so a ruled surface without an override reports toPoint 0 together with a defined
    // point.
    WriteZeros(x, y, z);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IRuledSurfaceData::RuledDirectionExtension(double& start, double& end) const
{
    start = 0.0;
    end = 0.0;
    return kDataReturnCode_Ok;
}

// CheckSum reads this and PoleDirection, so a sphere that overrides neither has 0,0,0 for both
// directions in its key.
DataReturnCodeEnum ISphereData::OriginDirection(double& x, double& y, double& z) const
{
    return WriteZeros(x, y, z);
}

DataReturnCodeEnum ISphereData::PoleDirection(double& x, double& y, double& z) const
{
    return WriteZeros(x, y, z);
}

DataReturnCodeEnum ISphereData::Hollow_ex(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISphereData::VAxis_ex(double&, double&, double&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISphereData::IsVRevolveDirection(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISphereData::URange(Interval&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISphereData::VRange(Interval&) const
{
    return kDataReturnCode_NotImplemented;
}

// Forwards to the common surface answer, so a subsetted surface reports a range of its own only
// when a producer overrides this.
DataReturnCodeEnum ISubsettedSurfData::ParameterRange(ParameterBox& box) const
{
    return ISurfaceData::ParameterRange(box);
}

DataReturnCodeEnum ITorusData::OriginDirection(double& x, double& y, double& z) const
{
    return WriteZeros(x, y, z);
}

DataReturnCodeEnum ITorusData::Hollow_ex(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

// Leaves the flag alone; CheckSum presets it to false, so a torus without an override is keyed as
// not a lemon.
DataReturnCodeEnum ITorusData::IsLemon(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

// No code comes back here, so kTorusType_Unspecified is the sole sign that the type is not known.
// PassAssertionPoint runs on each call of this default.
TorusTypeEnum ITorusData::TorusType_ex() const
{
    internal::PassAssertionPoint();
    return kTorusType_Unspecified;
}

DataReturnCodeEnum ITorusData::VAxis_ex(double&, double&, double&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ITorusData::IsVRevolveDirection(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ITorusData::URange(Interval&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ITorusData::VRange(Interval&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ITorusData::IsRightHandCoordSystem(bool&) const
{
    return kDataReturnCode_NotImplemented;
}

// Change-key texts

namespace {

using KeyStart = internal::KindKeyStart<ISurfaceData>;
// kNests goes with the kinds that write the key of a curve, profile or other surface into their
// own, kFlat with those that append plain values alone. A flat kind that gains a nested object has
// to switch.
constexpr internal::KeyNesting kNests = internal::KeyNesting::kNestsData;
constexpr internal::KeyNesting kFlat = internal::KeyNesting::kFlat;

}  // namespace

DataReturnCodeEnum IBlendSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    // The flag goes right behind the evaluator and has no label of its own. The evaluator is cast
    // to ISurfaceData so that it is appended like any other surface.
    IEvaluatedSurfaceData* evaluator = nullptr;
    bool flag = false;
    Evaluator(evaluator, flag);
    AppendDescribed(key, "Evaluator", static_cast<const ISurfaceData*>(evaluator), version);
    ChangeKeyUtil::Append(key, flag);

    double radius = 0.0;
    ConstantRadius(radius);
    AppendDescribed(key, "ConstantRadius", radius);

    ICurveData* spine = nullptr;
    SpineCurve(spine);
    AppendDescribed(key, "SpineCurve", spine, version);

    // Both springs come from one call and only the first gets the label; the order first, second
    // is part of the text, as with the supports below.
    ICurveData* firstSpring = nullptr;
    ICurveData* secondSpring = nullptr;
    SpringCurves(firstSpring, secondSpring);
    AppendDescribed(key, "SpringCurves", firstSpring, version);
    ChangeKeyUtil::Append(key, secondSpring, version);

    ISurfaceData* firstSupport = nullptr;
    ISurfaceData* secondSupport = nullptr;
    SupportingSurfaces(firstSupport, secondSupport);
    AppendDescribed(key, "SupportingSurfaces", firstSupport, version);
    ChangeKeyUtil::Append(key, secondSupport, version);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IConeData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    const Triple center = Read(*this, &IConeData::Center);
    const Triple centerAxis = Read(*this, &IConeData::CenterAxis);
    double angle = 0.0;
    ConeAngle(angle);
    // 1.0 is the ratio of a circular section, so a ratio that is not written is keyed as a circle,
    // while the angle starts at 0.0.
    double ratio = 1.0;
    EllipticRatio(ratio);
    const Triple majorAxis = Read(*this, &IConeData::MajorAxis);
    AppendDescribed(key, "Center", center);
    AppendDescribed(key, "CenterAxis", centerAxis);
    AppendDescribed(key, "ConeAngle", angle);
    AppendDescribed(key, "EllipticRatio", ratio);
    AppendDescribed(key, "MajorAxis", majorAxis);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IEvaluatedSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    int32_t degreeU = 0;
    int32_t degreeV = 0;
    Degree(degreeU, degreeV);
    AppendDescribed(key, "Degree", degreeU);
    ChangeKeyUtil::Append(key, degreeV);
    // The stored keys hold the indexes 1 to 3, not 0.
    for (int32_t index = 1; index <= 3; ++index) {
        // Reset inside the loop, so an index whose query fails without writing gives 0 and 0
        // instead of the previous index's pair. The loop appends three pairs in all.
        int32_t u = 0;
        int32_t v = 0;
        DiscontinuityInfo(index, u, v);
        AppendDescribed(key, "DiscontinuityInfo", u);
        ChangeKeyUtil::Append(key, v);
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IExtrudedSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    const Triple end = Read(*this, &IExtrudedSurfaceData::EndOfExtrusion);
    const Triple vector = Read(*this, &IExtrudedSurfaceData::ExtrusionVector);
    double rangeStart = 0.0;
    double rangeEnd = 0.0;
    ExtrusionRange(rangeStart, rangeEnd);
    AppendDescribed(key, "EndOfExtrusion", end);
    AppendDescribed(key, "ExtrusionVector", vector);
    AppendDescribed(key, "ExtrusionRange", rangeStart, rangeEnd);

    ICurveData* profile = nullptr;
    ProfileCurve(profile);
    AppendDescribed(key, "ProfileCurve", profile, version);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IGenericSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // Adds no data of its own: generic surfaces with the same common surface text get the same
    // key.
    return ISurfaceData::CheckSum(version, key);
}

DataReturnCodeEnum INurbsSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    // The zero presets keep the loops below from running on garbage: a surface whose counts cannot
    // be read contributes its degrees, flag and tolerance but no knots or points.
    int32_t degreeU = 0;
    int32_t degreeV = 0;
    int32_t knotsU = 0;
    int32_t knotsV = 0;
    int32_t pointsU = 0;
    int32_t pointsV = 0;
    bool rational = false;
    double tolerance = 0.0;
    UDegree(degreeU);
    VDegree(degreeV);
    NumUKnots(knotsU);
    NumVKnots(knotsV);
    NumUControlPoints(pointsU);
    NumVControlPoints(pointsV);
    IsRational(rational);
    KnotTolerance(tolerance);
    AppendDescribed(key, "Degree", degreeU);
    ChangeKeyUtil::Append(key, degreeV);
    AppendDescribed(key, "IsRational", rational);
    AppendDescribed(key, "KnotTolerance", tolerance);

    ChangeKeyUtil::dump_description(key, "UKnots");
    internal::AppendEach(*this, &INurbsSurfaceData::UKnot, knotsU, key);
    ChangeKeyUtil::dump_description(key, "VKnots");
    internal::AppendEach(*this, &INurbsSurfaceData::VKnot, knotsV, key);
    for (int32_t u = 0; u < pointsU; ++u) {
        for (int32_t v = 0; v < pointsV; ++v) {
            // u is the outer index: with 2 by 3 points the order is (0,0), (0,1), (0,2), (1,0),
            // (1,1), (1,2). The weight is appended for non-rational surfaces too, as 0.0 if
            // ControlPoint does not write it.
            double x = 0.0;
            double y = 0.0;
            double z = 0.0;
            double w = 0.0;
            ControlPoint(u, v, x, y, z, w);
            AppendDescribed(key, "ControlPoint", x, y, z);
            ChangeKeyUtil::Append(key, w);
        }
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IOffsetSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    double distance = 0.0;
    OffsetDist(distance);
    AppendDescribed(key, "OffsetDist", distance);

    ISurfaceData* base = nullptr;
    BaseSurface(base);
    AppendDescribed(key, "BaseSurface", base, version);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IPlaneData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    // Only Center and Normal are queried. A change that touches UAxis or VAxis_ex alone leaves the
    // text appended here as it was.
    const Triple center = Read(*this, &IPlaneData::Center);
    const Triple normal = Read(*this, &IPlaneData::Normal);
    internal::KeyText text(key);
    ChangeKeyUtil::dump_description(key, "Center");
    text.Doubles(center.x, center.y, center.z);
    ChangeKeyUtil::dump_description(key, "Normal");
    text.Doubles(normal.x, normal.y, normal.z);
    text.Flush();
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IPlaneToCylinderDeformedSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    using Self = IPlaneToCylinderDeformedSurfaceData;
    // The default getters of both points write 0,0,0, so a surface that overrides neither still
    // has two points in its key.
    const Triple startPoint = Read(*this, &Self::StartPointOnProgenitor);
    const Triple endPoint = Read(*this, &Self::EndPointOnProgenitor);
    double inverseRadius = 0.0;
    InverseCylinderRadius(inverseRadius);
    bool provided = false;
    EvaluatorProvided(provided);
    AppendDescribed(key, "StartPointOnProgenitor", startPoint);
    AppendDescribed(key, "EndPointOnProgenitor", endPoint);
    AppendDescribed(key, "InverseCylinderRadius", inverseRadius);
    AppendDescribed(key, "EvaluatorProvided", provided);

    ISurfaceData* progenitor = nullptr;
    ProgenitorSurface(progenitor);
    AppendDescribed(key, "ProgenitorSurface", progenitor, version);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IPowerBasisSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    int32_t knotsU = 0;
    int32_t knotsV = 0;
    NumUKnots(knotsU);
    NumVKnots(knotsV);
    ChangeKeyUtil::dump_description(key, "UKnots");
    internal::AppendEach(*this, &IPowerBasisSurfaceData::UKnot, knotsU, key);
    ChangeKeyUtil::dump_description(key, "VKnots");
    internal::AppendEach(*this, &IPowerBasisSurfaceData::VKnot, knotsV, key);
    // One patch between each two neighbouring knots in each direction.
    for (int32_t u = 0; u + 1 < knotsU; ++u) {
        // Adding 1 on the left makes 0 or 1 knots give no patch. With 4 knots in u and 3 in v
        // there are 3 by 2, so 6 patches, taken with u outermost.
        for (int32_t v = 0; v + 1 < knotsV; ++v) {
            // Counts may differ from patch to patch, so they are reset and asked for anew; a patch
            // whose counts are not written adds no coefficients. Counts of 4 and 2 add 8
            // coefficients, i outermost.
            int32_t countU = 0;
            int32_t countV = 0;
            PatchCoefficientCounts(u, v, countU, countV);
            for (int32_t i = 0; i < countU; ++i) {
                for (int32_t j = 0; j < countV; ++j) {
                    Triple coefficient;
                    Coefficient(u, v, i, j, coefficient.x, coefficient.y, coefficient.z);
                    AppendDescribed(key, "Coefficient", coefficient);
                }
            }
        }
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IRevolvedSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    const Triple center = Read(*this, &IRevolvedSurfaceData::Center);
    const Triple centerAxis = Read(*this, &IRevolvedSurfaceData::CenterAxis);
    AppendDescribed(key, "Center", center);
    AppendDescribed(key, "CenterAxis", centerAxis);

    ICurveData* profile = nullptr;
    ProfileCurve(profile);
    AppendDescribed(key, "ProfileCurve", profile, version);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IRuledSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    // The default RuledSurfToPoint writes 0 and 0,0,0 and answers Ok, so these four values stand
    // in the key even when a producer does not override it.
    int32_t toPoint = 0;
    Triple point;
    RuledSurfToPoint(toPoint, point.x, point.y, point.z);
    AppendDescribed(key, "RuledSurfToPoint", toPoint);
    Append(key, point);

    // The curves keep their roles: swapping first and second gives a different text unless their
    // keys are equal.
    ICurveData* first = nullptr;
    FirstCurve(first);
    AppendDescribed(key, "FirstCurve", first, version);
    ICurveData* second = nullptr;
    SecondCurve(second);
    AppendDescribed(key, "SecondCurve", second, version);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ISectionedSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    ICurveData* directrix = nullptr;
    Directrix(directrix);
    AppendDescribed(key, "Directrix", directrix, version);

    // Sections and positions are counted apart, so the two lists may differ in length; both run
    // from index 0 in the producer's order. A count that is not written stays 0 and skips its
    // loop.
    uint64_t sections = 0;
    NumCrossSections(sections);
    for (uint64_t i = 0; i < sections; ++i) {
        // Declared inside the loop so that a failed query gives null rather than the profile of
        // the section before; the placement in the next loop is likewise built anew.
        IProfileData* profile = nullptr;
        CrossSection(i, profile);
        AppendDescribed(key, "CrossSection", profile, version);
    }

    uint64_t positions = 0;
    NumCrossSectionPositions(positions);
    for (uint64_t i = 0; i < positions; ++i) {
        Matrix3d placement;
        CrossSectionPosition(i, placement);
        AppendDescribed(key, "CrossSectionPosition", placement);
    }

    bool fixed = false;
    ChangeKeyUtil::dump_description(key, "FixedAxisVertical");
    // Here the getter's answer does count: an unspecified flag appends the placeholder, which
    // keeps it apart from a specified false.
    if (FixedAxisVertical(fixed) == kIsValueSpecified_Yes) {
        ChangeKeyUtil::Append(key, fixed);
    } else {
        ChangeKeyUtil::Append(key, ChangeKeyUtil::s_placeholder);
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ISphereData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    const Triple center = Read(*this, &ISphereData::Center);
    double radius = 0.0;
    Radius(radius);
    const Triple origin = Read(*this, &ISphereData::OriginDirection);
    const Triple pole = Read(*this, &ISphereData::PoleDirection);
    AppendDescribed(key, "Center", center);
    AppendDescribed(key, "Radius", radius);
    AppendDescribed(key, "OriginDirection", origin);
    AppendDescribed(key, "PoleDirection", pole);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ISubsettedSurfData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    // The two flags sit ahead of the base key and in a fixed order, so a base reversed in u gives
    // another text than the same base reversed in v.
    bool reversedU = false;
    bool reversedV = false;
    IsUReversed(reversedU);
    IsVReversed(reversedV);
    AppendDescribed(key, "IsUReversed", reversedU);
    AppendDescribed(key, "IsVReversed", reversedV);

    ISurfaceData* base = nullptr;
    BaseSurface(base);
    AppendDescribed(key, "BaseSurface", base, version);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ITorusData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    const Triple center = Read(*this, &ITorusData::Center);
    const Triple centerAxis = Read(*this, &ITorusData::CenterAxis);
    const Triple origin = Read(*this, &ITorusData::OriginDirection);
    // Major and minor share one label and are kept apart by order: radii 5 and 2 append 5 then 2.
    // TorusType_ex is not queried; IsLemon is what the key holds about the form.
    double major = 0.0;
    double minor = 0.0;
    bool lemon = false;
    MajorRadius(major);
    MinorRadius(minor);
    IsLemon(lemon);
    AppendDescribed(key, "Center", center);
    AppendDescribed(key, "CenterAxis", centerAxis);
    AppendDescribed(key, "OriginDirection", origin);
    AppendDescribed(key, "MajorRadius, MinorRadius", major, minor);
    AppendDescribed(key, "IsLemon", lemon);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ITransformedSurfaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const KeyStart common(*this, version, key, kNests);
    if (!common.Ready()) {
        return common.Code();
    }
    Transf transform;
    Transform(transform);
    // Built after the query, since the matrix takes the transform's value at this point and would
    // miss a later write.
    const Matrix3d matrix(transform);
    // Twice, as the stored keys have it.
    AppendDescribed(key, "Transform", matrix);
    ChangeKeyUtil::Append(key, matrix);

    ISurfaceData* base = nullptr;
    BaseSurface(base);
    AppendDescribed(key, "BaseSurface", base, version);
    return kDataReturnCode_Ok;
}

// The visitor

SurfaceDataVisitor::~SurfaceDataVisitor() = default;

// Empty bodies let a visitor override just the kinds it handles; the others pass without effect.
// Overriding one Visit hides the other overloads by name in the derived class, so a direct call
// there needs a using declaration, while calls through SurfaceDataVisitor still find them all.
void SurfaceDataVisitor::Visit(ISectionedSpineSurfaceData*) {}
void SurfaceDataVisitor::Visit(ISectionedSurfaceData*) {}
void SurfaceDataVisitor::Visit(ITransformedSurfaceData*) {}
void SurfaceDataVisitor::Visit(ITorusData*) {}
void SurfaceDataVisitor::Visit(ISubsettedSurfData*) {}
void SurfaceDataVisitor::Visit(ISphereData*) {}
void SurfaceDataVisitor::Visit(IRuledSurfaceData*) {}
void SurfaceDataVisitor::Visit(IRevolvedSurfaceData*) {}
void SurfaceDataVisitor::Visit(IPowerBasisSurfaceData*) {}
void SurfaceDataVisitor::Visit(IPlaneToCylinderDeformedSurfaceData*) {}
void SurfaceDataVisitor::Visit(IPlaneData*) {}
void SurfaceDataVisitor::Visit(IOffsetSurfaceData*) {}
void SurfaceDataVisitor::Visit(INurbsSurfaceData*) {}
void SurfaceDataVisitor::Visit(IGenericSurfaceData*) {}
void SurfaceDataVisitor::Visit(IExtrudedSurfaceData*) {}
void SurfaceDataVisitor::Visit(IEvaluatedSurfaceData*) {}
void SurfaceDataVisitor::Visit(IConeData*) {}
void SurfaceDataVisitor::Visit(IBlendSurfaceData*) {}

}  // namespace Zel
