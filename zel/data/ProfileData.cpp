/*
 * Supplies the behaviour that profile kinds share on top of the getters a producer implements:
 * visitor dispatch, the Type answers and the change-key texts. Some kinds answer Type with a
 * constant, while composite and derived profiles ask another profile and so may recurse through a
 * whole tree. CheckSum passes getters as member pointers to OwnValuesKey, which writes the common
 * profile text and then runs the lambda for the kind's own values. No result is cached, so each
 * call reads the producer's current data.
 */
#include "zel/data/ProfileData.h"

#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/ChecksumNesting.h"
#include "zel/data/internal/DataClassDefinitions.h"
#include "zel/geometry/Matrix3d.h"

namespace Zel {

namespace {

using internal::GetterKey;
using internal::OwnValuesKey;
// Kinds whose own values include curves or other profiles pass kNests, because whole keys are
// written inside theirs. kFlat is for a kind whose only own value is a matrix.
constexpr internal::KeyNesting kNests = internal::KeyNesting::kNestsData;
constexpr internal::KeyNesting kFlat = internal::KeyNesting::kFlat;

DataReturnCodeEnum WriteType(IProfileData::ProfileTypeEnum written, IProfileData::ProfileTypeEnum& type)
{
    type = written;
    return kDataReturnCode_Ok;
}

}  // namespace

#define ZEL_DEFINE_PROFILE_KIND(Class) \
    ZEL_DEFINE_DERIVED_DATA_CLASS(Class, IProfileData)

// IParameterizedProfileData is in this list but not in the accept list after it: it is an abstract
// root, and the visitor has no Visit overload for it.
ZEL_DEFINE_PROFILE_KIND(ICenterLineProfileData)
ZEL_DEFINE_PROFILE_KIND(IClosedProfileData)
ZEL_DEFINE_PROFILE_KIND(IOpenProfileData)
ZEL_DEFINE_PROFILE_KIND(IOpenCrossProfileData)
ZEL_DEFINE_PROFILE_KIND(ICompositeProfileData)
ZEL_DEFINE_PROFILE_KIND(IDerivedProfileData)
ZEL_DEFINE_PROFILE_KIND(IGenericProfileData)
ZEL_DEFINE_PROFILE_KIND(IParameterizedProfileData)

#undef ZEL_DEFINE_PROFILE_KIND

ZEL_DEFINE_CONST_ACCEPT_VISITOR(ICenterLineProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IClosedProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IOpenProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IOpenCrossProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(ICompositeProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IDerivedProfileData, ProfileDataVisitor)
ZEL_DEFINE_CONST_ACCEPT_VISITOR(IGenericProfileData, ProfileDataVisitor)

ProfileDataVisitor::~ProfileDataVisitor() = default;

// The empty bodies let a visitor override a single kind. A kind it leaves out returns normally, so
// the caller gets no sign that nothing handled it.
void ProfileDataVisitor::Visit(const IOpenCrossProfileData*) {}
void ProfileDataVisitor::Visit(const IGenericProfileData*) {}
void ProfileDataVisitor::Visit(const ICenterLineProfileData*) {}
void ProfileDataVisitor::Visit(const IRoundedRectangleProfileData*) {}
void ProfileDataVisitor::Visit(const IRectangleHollowProfileData*) {}
void ProfileDataVisitor::Visit(const IIShapeProfileData*) {}
void ProfileDataVisitor::Visit(const ILShapeProfileData*) {}
void ProfileDataVisitor::Visit(const IUShapeProfileData*) {}
void ProfileDataVisitor::Visit(const ITShapeProfileData*) {}
void ProfileDataVisitor::Visit(const IZShapeProfileData*) {}
void ProfileDataVisitor::Visit(const ICShapeProfileData*) {}
void ProfileDataVisitor::Visit(const IAsymmetricIShapeProfileData*) {}
void ProfileDataVisitor::Visit(const ICircleHollowProfileData*) {}
void ProfileDataVisitor::Visit(const ICircleProfileData*) {}
void ProfileDataVisitor::Visit(const ITrapeziumProfileData*) {}
void ProfileDataVisitor::Visit(const IEllipseProfileData*) {}
void ProfileDataVisitor::Visit(const IRectangleProfileData*) {}
void ProfileDataVisitor::Visit(const ICompositeProfileData*) {}
void ProfileDataVisitor::Visit(const IOpenProfileData*) {}
void ProfileDataVisitor::Visit(const IClosedProfileData*) {}
void ProfileDataVisitor::Visit(const IDerivedProfileData*) {}

// Types

DataReturnCodeEnum ICenterLineProfileData::Type(ProfileTypeEnum& type) const
{
    return WriteType(kProfileType_Area, type);
}

DataReturnCodeEnum IOpenProfileData::Type(ProfileTypeEnum& type) const
{
    return WriteType(kProfileType_Curve, type);
}

DataReturnCodeEnum IOpenCrossProfileData::Type(ProfileTypeEnum& type) const
{
    return WriteType(kProfileType_Curve, type);
}

DataReturnCodeEnum ICompositeProfileData::Type(ProfileTypeEnum& type) const
{
    // The guard is a named local so that it lives through the component's Type call below. A
    // composite that contains itself would otherwise recurse without end.
    const internal::ProfileTypeNesting nesting(this);
    if (!nesting.Entered()) {
        return kDataReturnCode_NotImplemented;
    }
    // The answer of the count getter is not looked at: if it fails without writing, count stays 0,
    // the loop is skipped and the result is NotImplemented.
    uint64_t count = 0;
    NumberOfComponentProfiles(count);
    for (uint64_t i = 0; i < count; ++i) {
        IProfileData* component = nullptr;
        if (ComponentProfileAt(i, component) == kDataReturnCode_Ok && component != nullptr) {
            // The first readable component decides, even if its own Type fails; later ones are not
            // tried. With three components, where index 0 fails and index 1 is an open profile,
            // the result is kProfileType_Curve and index 2 is never asked for.
            return component->Type(type);
        }
    }
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IDerivedProfileData::Type(ProfileTypeEnum& type) const
{
    // Same guard as in the composite, needed because a parent chain can pass through composites
    // and come back here.
    const internal::ProfileTypeNesting nesting(this);
    if (!nesting.Entered()) {
        return kDataReturnCode_NotImplemented;
    }
    IProfileData* parent = nullptr;
    if (ParentProfile(parent) != kDataReturnCode_Ok || parent == nullptr) {
        return kDataReturnCode_NotImplemented;
    }
    return parent->Type(type);
}

// Defaults

DataReturnCodeEnum IOpenCrossProfileData::NumberOfTags(uint64_t&) const
{
    // The count keeps whatever the caller had in it, so the return code must be tested before the
    // count is used.
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IOpenCrossProfileData::TagAt(uint64_t, UTF8String&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IOpenCrossProfileData::OffsetPoint(Position&) const
{
    return kDataReturnCode_NotImplemented;
}

// Change-key texts

DataReturnCodeEnum ICenterLineProfileData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return OwnValuesKey<IProfileData>(*this, version, key, kNests, [this](GetterKey& values) {
        // The order of these calls is the order of the text. Swapping them changes the key of a
        // profile whose data did not change.
        values.Value("Curve", *this, &ICenterLineProfileData::Curve);
        values.Value("Thickness", *this, &ICenterLineProfileData::Thickness);
    });
}

DataReturnCodeEnum IClosedProfileData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return OwnValuesKey<IProfileData>(*this, version, key, kNests, [this](GetterKey& values) {
        values.Value("OuterCurve", *this, &IClosedProfileData::OuterCurve);
        // The list needs both getters, one for the count and one per index. A profile without
        // inner curves writes "0", which stays distinct from the "#" of a failing count.
        values.List("InnerCurves", *this, &IClosedProfileData::NumberOfInnerCurves, &IClosedProfileData::InnerCurveAt);
    });
}

DataReturnCodeEnum IOpenProfileData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return OwnValuesKey<IProfileData>(*this, version, key, kNests, [this](GetterKey& values) {
        values.Value("Curve", *this, &IOpenProfileData::Curve);
    });
}

DataReturnCodeEnum ICompositeProfileData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return OwnValuesKey<IProfileData>(*this, version, key, kNests, [this](GetterKey& values) {
        // Components are written in index order, so the same components in another order give a
        // different key.
        values.List("ComponentProfiles", *this, &ICompositeProfileData::NumberOfComponentProfiles,
                    &ICompositeProfileData::ComponentProfileAt);
    });
}

DataReturnCodeEnum IDerivedProfileData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return OwnValuesKey<IProfileData>(*this, version, key, kNests, [this](GetterKey& values) {
        values.Value("ParentProfile", *this, &IDerivedProfileData::ParentProfile);
        // Two profiles derived from one parent share all the text before this value; the transform
        // is what tells them apart.
        values.Value("Transform", *this, &IDerivedProfileData::Transform);
    });
}

DataReturnCodeEnum IGenericProfileData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // There are no own values to add, so the common text is the whole key and OwnValuesKey is not
    // needed.
    return IProfileData::CheckSum(version, key);
}

DataReturnCodeEnum IParameterizedProfileData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return OwnValuesKey<IProfileData>(*this, version, key, kFlat, [this](GetterKey& values) {
        values.Value("Transform", *this, &IParameterizedProfileData::Transform);
    });
}

}  // namespace Zel
