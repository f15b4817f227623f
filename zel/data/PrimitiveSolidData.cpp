/*
 * Builds the change-key texts of the primitive solids and the half-spaces, and defines their
 * constructors, destructors and visitor dispatch through macros. Each CheckSum appends to the
 * caller's key, the parent interface's text first and then the kind's own values, read through the
 * getters a producer implements. The primitive solids share a parent step that writes the
 * transform and list their dimensions in small tables. The half-spaces start from a base surface
 * and its agreement instead. The order of the values is part of the key, so reordering them
 * changes the key of an unchanged body.
 */
#include "zel/data/PrimitiveSolidData.h"

#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/DataClassDefinitions.h"
#include "zel/data/ICurveData.h"
#include "zel/data/ISurfaceData.h"
#include "zel/geometry/Matrix3d.h"

namespace Zel {

namespace {

using internal::Dimension;
using internal::DimensionsKey;
using internal::GetterKey;
using internal::OwnValuesKey;

// A procedural body starts a key and is never nested in another (see
// ProceduralBodyData.cpp).
constexpr internal::KeyNesting kStartsKey = internal::KeyNesting::kFlat;

using Primitive = IPrimitiveProceduralSolidData;

}  // namespace

// The second argument is the direct base and has to match the header.
// IPrimitiveProceduralSolidData has no accept line below and so stays abstract. The boxed and
// polygon-bounded half-spaces need their own accept lines, or they would inherit IHalfSpaceData's
// and be visited as plain half-spaces.
ZEL_DEFINE_DERIVED_DATA_CLASS(IPrimitiveProceduralSolidData, IProceduralBodyData)
ZEL_DEFINE_DERIVED_DATA_CLASS(IBlockSolidData, Primitive)
ZEL_DEFINE_DERIVED_DATA_CLASS(ICylinderSolidData, Primitive)
ZEL_DEFINE_DERIVED_DATA_CLASS(IConeSolidData, Primitive)
ZEL_DEFINE_DERIVED_DATA_CLASS(IPyramidSolidData, Primitive)
ZEL_DEFINE_DERIVED_DATA_CLASS(ISphereSolidData, Primitive)
ZEL_DEFINE_DERIVED_DATA_CLASS(IHalfSpaceData, IProceduralBodyData)
ZEL_DEFINE_DERIVED_DATA_CLASS(IBoxedHalfSpaceData, IHalfSpaceData)
ZEL_DEFINE_DERIVED_DATA_CLASS(IPolygonalBoundedHalfSpaceData, IHalfSpaceData)

ZEL_DEFINE_CONST_ACCEPT_VISITOR(IBlockSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ICylinderSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IConeSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IPyramidSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ISphereSolidData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IHalfSpaceData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IBoxedHalfSpaceData, ProceduralBodyDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IPolygonalBoundedHalfSpaceData, ProceduralBodyDataVisitor)

// Change-key texts

DataReturnCodeEnum IPrimitiveProceduralSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // IProceduralBodyData contributes no text, so the transform opens the key of the primitive
    // solids.
    return OwnValuesKey<IProceduralBodyData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        values.Value("Transform", *this, &IPrimitiveProceduralSolidData::Transform);
    });
}

DataReturnCodeEnum IBlockSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The row order is the order in the key. The entries point to pure virtual getters, so a call
    // through them reaches the producer's override.
    static constexpr Dimension<IBlockSolidData> kOwn[] = {
        {"Width", &IBlockSolidData::Width},
        {"Depth", &IBlockSolidData::Depth},
        {"Height", &IBlockSolidData::Height},
    };
    // Naming Primitive as the parent puts the transform before the table: a block 2 wide, 3 deep
    // and 4 high gives transform, 2, 3, 4.
    return DimensionsKey<Primitive>(*this, version, key, kOwn);
}

DataReturnCodeEnum ICylinderSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // Height comes before radius: radius 2 and height 5 give 5, then 2, after the transform.
    static constexpr Dimension<ICylinderSolidData> kOwn[] = {
        {"Height", &ICylinderSolidData::Height},
        {"Radius", &ICylinderSolidData::Radius},
    };
    return DimensionsKey<Primitive>(*this, version, key, kOwn);
}

DataReturnCodeEnum IConeSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    static constexpr Dimension<IConeSolidData> kOwn[] = {
        {"Height", &IConeSolidData::Height},
        {"BottomRadius", &IConeSolidData::BottomRadius},
    };
    return DimensionsKey<Primitive>(*this, version, key, kOwn);
}

DataReturnCodeEnum IPyramidSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    static constexpr Dimension<IPyramidSolidData> kOwn[] = {
        {"Width", &IPyramidSolidData::Width},
        {"Depth", &IPyramidSolidData::Depth},
        {"Height", &IPyramidSolidData::Height},
    };
    return DimensionsKey<Primitive>(*this, version, key, kOwn);
}

DataReturnCodeEnum ISphereSolidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The interface has no centre getter, so a sphere's place enters the key only through the
    // transform.
    static constexpr Dimension<ISphereSolidData> kOwn[] = {
        {"Radius", &ISphereSolidData::Radius},
    };
    return DimensionsKey<Primitive>(*this, version, key, kOwn);
}

DataReturnCodeEnum IHalfSpaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The capture is by reference because the agreement part also needs version and appends to key
    // directly, past the GetterKey.
    return OwnValuesKey<IProceduralBodyData>(*this, version, key, kStartsKey, [&](GetterKey& values) {
        values.Value("BaseSurface", *this, &IHalfSpaceData::BaseSurface);
        // No placeholder here: the answer itself is written, with the flag as a
        // number and the version, as stored keys have them.
        bool agreement = true;
        // The answer is kept as data and not tested, so a failure here neither cuts the key short
        // nor reaches the caller as a return code.
        const DataReturnCodeEnum answer = Agreement(agreement);
        ChangeKeyUtil::dump_description(key, "Agreement");
        // The enums' numeric values go into the text, so renumbering either enum would alter the
        // keys. At version 5, Ok with true gives 0, 1, 5.
        ChangeKeyUtil::Append(key, static_cast<double>(answer), agreement ? 1.0 : 0.0, static_cast<double>(version));
    });
}

DataReturnCodeEnum IBoxedHalfSpaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The half-space's text, then its base surface and agreement asked and
    // written once more; the box is not part of the key.
    for (int pass = 0; pass < 2; ++pass) {
        // The qualified name bypasses virtual dispatch; a plain CheckSum call would enter this
        // override again without end. Both passes append to the same key.
        const DataReturnCodeEnum code = IHalfSpaceData::CheckSum(version, key);
        if (code != kDataReturnCode_Ok) {
            return code;
        }
    }
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IPolygonalBoundedHalfSpaceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // With IHalfSpaceData as the parent, the agreement part lands in the middle of the key: base
    // surface, agreement, position, boundary.
    return OwnValuesKey<IHalfSpaceData>(*this, version, key, kStartsKey, [this](GetterKey& values) {
        values.Value("Position", *this, &IPolygonalBoundedHalfSpaceData::Position);
        values.Value("PolygonalBoundary", *this, &IPolygonalBoundedHalfSpaceData::PolygonalBoundary);
    });
}

}  // namespace Zel
