/*
 * Implements the shared root of the procedural bodies, the swept and sectioned kinds, the
 * do-nothing visitor and the defaults of IProceduralSolid. A key is built by a chain of CheckSum
 * calls: each kind names its parent interface, whose text is appended first, and then adds its own
 * values through a GetterKey. The chain ends at IProceduralBodyData, which writes nothing.
 * Dispatch goes the other way, from a body's AcceptVisitor to the one Visit overload of its kind.
 * The getters are virtual, so the values come from the producer's class while the order is fixed
 * here.
 */
#include "zel/data/ProceduralBodyData.h"

#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/DataClassDefinitions.h"
#include "zel/data/ICurveData.h"
#include "zel/data/ISurfaceData.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"

namespace Zel {

namespace {

using internal::GetterKey;
using internal::OwnValuesKey;

// A procedural body starts a key and is never nested in another, so its kinds
// need no guard of their own: the data they nest is guarded where it is
// appended.
constexpr internal::KeyNesting kStartsKey = internal::KeyNesting::kFlat;

}  // namespace

// The owner is used twice: unchanged for IBaseData, and through TreeOwnerOf for the resource
// manager base, which takes its place in the ownership tree from it.
IProceduralBodyData::IProceduralBodyData(const IBaseData* owner)
    : IBaseData(owner), IDataResourceManager(internal::TreeOwnerOf(owner))
{
}

IProceduralBodyData::~IProceduralBodyData() = default;

// The end of every parent chain here. It leaves key untouched, so a direct child's text begins
// with that child's own first value, and a kind without an override, such as
// IGenericProceduralSolidData, adds nothing at all.
DataReturnCodeEnum IProceduralBodyData::CheckSum(SnapshotVersionEnum, UTF8String&) const
{
    return kDataReturnCode_Ok;
}

// ISweptAreaSolidData and IDirectrixCurveSweptAreaSolidData are defined here but have no accept
// line below, so they stay abstract. A concrete kind derived from another concrete kind needs its
// own accept line: without one, a tapered extrusion would be visited as a plain extrusion.
ZEL_DEFINE_DERIVED_DATA_CLASS(ISweptAreaSolidData, IProceduralBodyData)
ZEL_DEFINE_DERIVED_DATA_CLASS(IExtrudedAreaSolidData, ISweptAreaSolidData)
ZEL_DEFINE_DERIVED_DATA_CLASS(IExtrudedAreaSolidTaperedData, IExtrudedAreaSolidData)
ZEL_DEFINE_DERIVED_DATA_CLASS(IRevolvedAreaSolidData, ISweptAreaSolidData)
ZEL_DEFINE_DERIVED_DATA_CLASS(IDirectrixCurveSweptAreaSolidData, ISweptAreaSolidData)
ZEL_DEFINE_DERIVED_DATA_CLASS(ISurfaceCurveSweptAreaSolidData, IDirectrixCurveSweptAreaSolidData)
ZEL_DEFINE_DERIVED_DATA_CLASS(ISectionedSolidData, IProceduralBodyData)
ZEL_DEFINE_DERIVED_DATA_CLASS(ISectionedSolidHorizontalData, ISectionedSolidData)
ZEL_DEFINE_DERIVED_DATA_CLASS(ISectionedSpineSolidData, IProceduralBodyData)
ZEL_DEFINE_DERIVED_DATA_CLASS(ISweptDiskSolidData, IProceduralBodyData)
ZEL_DEFINE_DERIVED_DATA_CLASS(IGenericProceduralSolidData, IProceduralBodyData)

ZEL_DEFINE_CONST_ACCEPT_VISITOR(IExtrudedAreaSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IExtrudedAreaSolidTaperedData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IRevolvedAreaSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ISurfaceCurveSweptAreaSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ISectionedSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ISectionedSolidHorizontalData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ISectionedSpineSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ISweptDiskSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IGenericProceduralSolidData, ProceduralBodyDataVisitor)

ProceduralBodyDataVisitor::~ProceduralBodyDataVisitor() = default;

// The empty bodies let a visitor override only the kinds it handles. There is no fallback to a
// parent kind: a visitor that overrides only the IExtrudedAreaSolidData overload does nothing for
// a tapered extrusion.
void ProceduralBodyDataVisitor::Visit(const ISectionedSpineSolidData*) {}
// A forward declaration is enough for this kind and the next two, since the pointer is never
// dereferenced.
void ProceduralBodyDataVisitor::Visit(const IInclinedReferenceSweptAreaSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const IDirectrixDerivedReferenceSweptAreaSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const IFixedReferenceSweptAreaSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const ISectionedSolidHorizontalData*) {}
void ProceduralBodyDataVisitor::Visit(const ISectionedSolidData*) {}
// The half-space and primitive kinds from here to IBlockSolidData are declared in
// PrimitiveSolidData.h; as only pointers to them are taken, that header is not needed here.
void ProceduralBodyDataVisitor::Visit(const IPolygonalBoundedHalfSpaceData*) {}
void ProceduralBodyDataVisitor::Visit(const IBoxedHalfSpaceData*) {}
void ProceduralBodyDataVisitor::Visit(const IHalfSpaceData*) {}
void ProceduralBodyDataVisitor::Visit(const ISphereSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const IPyramidSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const ICylinderSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const IConeSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const IBlockSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const IGenericProceduralSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const ISweptDiskSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const ISurfaceCurveSweptAreaSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const IRevolvedAreaSolidData*) {}
void ProceduralBodyDataVisitor::Visit(const IExtrudedAreaSolidTaperedData*) {}
void ProceduralBodyDataVisitor::Visit(const IExtrudedAreaSolidData*) {}

// Defaults

DataReturnCodeEnum IExtrudedAreaSolidTaperedData::ExtrusionVector(Vector&) const
{
    // The vector is left as the caller had it, so its content means nothing after this answer.
    // Overriding the pure getter here also lets a tapered producer leave it out and still be
    // instantiable.
    return kDataReturnCode_NotImplemented;
}

IProceduralSolid::~IProceduralSolid() = default;

// Null is the default answer, so a caller has to test the pointer before using the body.
const IProceduralBodyData* IProceduralSolid::ProceduralBodyDI() const
{
    return nullptr;
}

// As in the three queries below, the output is not written with this answer. A caller must check
// for kIsValueSpecified_No before reading it, or it reads whatever its variable held before.
IsValueSpecifiedEnum IProceduralSolid::SourceSolidLengthUnit(UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IProceduralSolid::SourceSolidAngleUnit(UnitTypeEnum&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IProceduralSolid::SourceLinearTolerance(double&) const
{
    return kIsValueSpecified_No;
}

IsValueSpecifiedEnum IProceduralSolid::SourceAngularTolerance(double&) const
{
    return kIsValueSpecified_No;
}

// Change-key texts

DataReturnCodeEnum ISweptAreaSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The parent adds nothing, so the start profile's key comes first, followed by the transform.
    // The kinds derived from this one inherit that beginning.
    return OwnValuesKey<IProceduralBodyData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        values.Value("StartSweptArea", *this, &ISweptAreaSolidData::StartSweptArea);
        values.Value("Transform", *this, &ISweptAreaSolidData::Transform);
    });
}

DataReturnCodeEnum IExtrudedAreaSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The parent step runs the swept-area text, which gives start profile, transform, extrusion
    // vector.
    return OwnValuesKey<ISweptAreaSolidData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        // The call is virtual, so for a tapered extrusion this line asks its override and gets "#"
        // when the default is kept.
        values.Value("ExtrusionVector", *this, &IExtrudedAreaSolidData::ExtrusionVector);
    });
}

DataReturnCodeEnum IExtrudedAreaSolidTaperedData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // Going through IExtrudedAreaSolidData keeps the vector's place even when it is "#": start
    // profile, transform, vector or "#", end profile. The two profiles are therefore never
    // adjacent.
    return OwnValuesKey<IExtrudedAreaSolidData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        values.Value("EndSweptArea", *this, &IExtrudedAreaSolidTaperedData::EndSweptArea);
    });
}

DataReturnCodeEnum IRevolvedAreaSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // When every getter succeeds, 23 numbers follow the start profile's key: 16 for the transform,
    // 3 for the axis start, 3 for its direction and 1 for the angle.
    return OwnValuesKey<ISweptAreaSolidData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        values.Value("AxisStart", *this, &IRevolvedAreaSolidData::AxisStart);
        values.Value("AxisDirection", *this, &IRevolvedAreaSolidData::AxisDirection);
        values.Value("RevolveAngle", *this, &IRevolvedAreaSolidData::RevolveAngle);
    });
}

DataReturnCodeEnum IDirectrixCurveSweptAreaSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The curve's whole key comes before the two parameters that bound the sweep on it, so a
    // change to the curve alone changes the text even if the range stays the same.
    return OwnValuesKey<ISweptAreaSolidData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        values.Value("DirectrixCurve", *this, &IDirectrixCurveSweptAreaSolidData::DirectrixCurve);
        values.Value("StartParam", *this, &IDirectrixCurveSweptAreaSolidData::StartParam);
        values.Value("EndParam", *this, &IDirectrixCurveSweptAreaSolidData::EndParam);
    });
}

DataReturnCodeEnum ISurfaceCurveSweptAreaSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // Three levels contribute in turn: profile and transform, then directrix with its start and
    // end parameters, then the reference surface.
    return OwnValuesKey<IDirectrixCurveSweptAreaSolidData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        values.Value("ReferenceSurface", *this, &ISurfaceCurveSweptAreaSolidData::ReferenceSurface);
    });
}

DataReturnCodeEnum ISectionedSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return OwnValuesKey<IProceduralBodyData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        values.Value("DirectrixCurve", *this, &ISectionedSolidData::DirectrixCurve);
        // The count getter and the indexed getter work as a pair. Three cross-sections give the
        // count and then three profile keys, so the count marks where the list ends and later text
        // begins.
        values.List("CrossSections", *this, &ISectionedSolidData::NumberOfCrossSections,
                    &ISectionedSolidData::CrossSectionAt);
    });
}

DataReturnCodeEnum ISectionedSolidHorizontalData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The parent's text already holds the directrix and the cross-sections; only the placements
    // are added.
    return OwnValuesKey<ISectionedSolidData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        // The placements have a count of their own, and this method does not compare it with the
        // number of cross-sections. Three sections with two placements give a count of three and
        // three profile keys, then a count of two and two matrices.
        values.List("CrossSectionPositions", *this, &ISectionedSolidHorizontalData::NumberOfCrossSectionPositions,
                    &ISectionedSolidHorizontalData::CrossSectionPositionAt);
    });
}

DataReturnCodeEnum ISweptDiskSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The parent is the root and not the swept-area kind, so a swept disk has neither a start
    // profile nor a transform in its key.
    return OwnValuesKey<IProceduralBodyData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        values.Value("DirectrixCurve", *this, &ISweptDiskSolidData::DirectrixCurve);
        values.Value("Radius", *this, &ISweptDiskSolidData::Radius);
        // A producer that fails this getter still fills the slot with "#", so the two parameters
        // after it keep their places.
        values.Value("InnerRadius", *this, &ISweptDiskSolidData::InnerRadius);
        values.Value("StartParam", *this, &ISweptDiskSolidData::StartParam);
        values.Value("EndParam", *this, &ISweptDiskSolidData::EndParam);
    });
}

}  // namespace Zel
