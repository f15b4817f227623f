// The profile kinds a producer hands out: bounded by curves (closed, open,
// open cross, centre line), built from other profiles (composite, derived),
// known only by the common queries (generic), and the root of the
// parameterized kinds, whose fifteen kinds are in ParameterizedProfileData.h.
// ProfileDataVisitor dispatches every concrete kind.
//
// A kind derives from IProfileData (and so from IBaseData and
// IDataResourceManager); the producer implements its pure queries. Every
// curve and profile handed out through a pointer belongs to the producer;
// callers never delete it.
//
//   class MyOpenProfile : public IOpenProfileData {
//   public:
//       using IOpenProfileData::IOpenProfileData;
//       DataReturnCodeEnum Curve(ICurveData*& curve) const override;
//   };
//
// Change keys of profiles and of the procedural bodies that hold them: a
// kind's CheckSum writes its parent interface's text (called directly, so a
// producer's override of the parent's CheckSum does not change a child
// kind's text), then its own values in a fixed order. Unlike the curve and
// surface keys, the getter's answer decides: a getter that does not answer
// kDataReturnCode_Ok writes the placeholder "#" in place of its value, and so
// does a null curve or profile from a getter that answered Ok. A nested curve
// or profile is written as its own whole key; one whose key is already being
// written further up (a cycle) writes nothing. A counted list is its count
// ("%llu") and then one value per index; a failing count writes "#" and no
// entry. Every CheckSum answers kDataReturnCode_Ok; the version is only
// handed on to nested keys.
//
//   an open profile whose Curve answers Ok with null:   "1" "#"
//   a closed profile with two inner curves, the first failing:
//                                    type, outer curve, "2" "#" <second curve's key>
//
// Code that holds only an IProfileData reaches the kind through a visitor:
//
//   class Areas : public ProfileDataVisitor {
//       void Visit(const IClosedProfileData* profile) override { ... }
//   };
//   Areas areas;
//   profile->AcceptVisitor(&areas);      // nothing for a kind not overridden
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/IProfileData.h"

namespace Zel {

class ICurveData;
class Matrix3d;
class Position;

class IAsymmetricIShapeProfileData;
class ICenterLineProfileData;
class ICircleHollowProfileData;
class ICircleProfileData;
class IClosedProfileData;
class ICompositeProfileData;
class ICShapeProfileData;
class IDerivedProfileData;
class IEllipseProfileData;
class IGenericProfileData;
class IIShapeProfileData;
class ILShapeProfileData;
class IOpenCrossProfileData;
class IOpenProfileData;
class IRectangleHollowProfileData;
class IRectangleProfileData;
class IRoundedRectangleProfileData;
class ITrapeziumProfileData;
class ITShapeProfileData;
class IUShapeProfileData;
class IZShapeProfileData;

// One Visit per concrete profile kind, each doing nothing unless overridden;
// the abstract kinds (IProfileData, IParameterizedProfileData,
// IShapeProfileData) have none.
class ZEL_API ProfileDataVisitor {
public:
    ProfileDataVisitor() = default;

    virtual void Visit(const IOpenCrossProfileData* profile);
    virtual void Visit(const IGenericProfileData* profile);
    virtual void Visit(const ICenterLineProfileData* profile);
    virtual void Visit(const IRoundedRectangleProfileData* profile);
    virtual void Visit(const IRectangleHollowProfileData* profile);
    virtual void Visit(const IIShapeProfileData* profile);
    virtual void Visit(const ILShapeProfileData* profile);
    virtual void Visit(const IUShapeProfileData* profile);
    virtual void Visit(const ITShapeProfileData* profile);
    virtual void Visit(const IZShapeProfileData* profile);
    virtual void Visit(const ICShapeProfileData* profile);
    virtual void Visit(const IAsymmetricIShapeProfileData* profile);
    virtual void Visit(const ICircleHollowProfileData* profile);
    virtual void Visit(const ICircleProfileData* profile);
    virtual void Visit(const ITrapeziumProfileData* profile);
    virtual void Visit(const IEllipseProfileData* profile);
    virtual void Visit(const IRectangleProfileData* profile);
    virtual void Visit(const ICompositeProfileData* profile);
    virtual void Visit(const IOpenProfileData* profile);
    virtual void Visit(const IClosedProfileData* profile);
    virtual void Visit(const IDerivedProfileData* profile);

    // The last slot of the visitor's table.
    virtual ~ProfileDataVisitor();

protected:
    // A visitor holds no state of its own to copy.
    ProfileDataVisitor(const ProfileDataVisitor&) = default;
    ProfileDataVisitor(ProfileDataVisitor&&) = default;
    ProfileDataVisitor& operator=(const ProfileDataVisitor&) = default;
    ProfileDataVisitor& operator=(ProfileDataVisitor&&) = default;
};

// An area given by a curve and a thickness along it. Type answers
// kProfileType_Area. CheckSum: type, curve, thickness.
class ZEL_API ICenterLineProfileData : public IProfileData {
public:
    explicit ICenterLineProfileData(const IBaseData* owner);
    ~ICenterLineProfileData() override;

    // Writes kProfileType_Area and answers kDataReturnCode_Ok.
    DataReturnCodeEnum Type(ProfileTypeEnum& type) const override;
    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Curve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum Thickness(double& thickness) const = 0;
};

// An area bounded by an outer curve, less the areas of its inner curves.
// CheckSum: type, outer curve, the inner curves as a counted list.
class ZEL_API IClosedProfileData : public IProfileData {
public:
    explicit IClosedProfileData(const IBaseData* owner);
    ~IClosedProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum OuterCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum NumberOfInnerCurves(uint64_t& count) const = 0;
    virtual DataReturnCodeEnum InnerCurveAt(uint64_t index, ICurveData*& curve) const = 0;
};

// A profile that is a curve. Type answers kProfileType_Curve.
// CheckSum: type, curve.
class ZEL_API IOpenProfileData : public IProfileData {
public:
    explicit IOpenProfileData(const IBaseData* owner);
    ~IOpenProfileData() override;

    // Writes kProfileType_Curve and answers kDataReturnCode_Ok.
    DataReturnCodeEnum Type(ProfileTypeEnum& type) const override;
    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Curve(ICurveData*& curve) const = 0;
};

// A curve profile across an alignment, with tags and an offset point. Type
// answers kProfileType_Curve. Its key is the common profile text only: no
// query of its own is part of it.
class ZEL_API IOpenCrossProfileData : public IProfileData {
public:
    explicit IOpenCrossProfileData(const IBaseData* owner);
    ~IOpenCrossProfileData() override;

    // Writes kProfileType_Curve and answers kDataReturnCode_Ok.
    DataReturnCodeEnum Type(ProfileTypeEnum& type) const override;
    void AcceptVisitor(ProfileDataVisitor* visitor) const override;

    // The producer's own; the library never calls them.
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    virtual void Reserved6() = 0;
    // Default: writes nothing, answers kDataReturnCode_NotImplemented.
    virtual DataReturnCodeEnum NumberOfTags(uint64_t& count) const;
    virtual DataReturnCodeEnum TagAt(uint64_t index, UTF8String& tag) const;
    virtual DataReturnCodeEnum OffsetPoint(Position& point) const;
};

// A profile made of component profiles. Its type is that of its first
// component that can be read: the first index whose ComponentProfileAt
// answers Ok with a profile decides with that profile's Type, answer and
// value; with none, Type answers kDataReturnCode_NotImplemented and writes
// nothing. CheckSum: type, the components as a counted list of whole keys.
class ZEL_API ICompositeProfileData : public IProfileData {
public:
    explicit ICompositeProfileData(const IBaseData* owner);
    ~ICompositeProfileData() override;

    DataReturnCodeEnum Type(ProfileTypeEnum& type) const override;
    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum NumberOfComponentProfiles(uint64_t& count) const = 0;
    virtual DataReturnCodeEnum ComponentProfileAt(uint64_t index, IProfileData*& profile) const = 0;
};

// A parent profile placed by a transform. Its type is the parent's (answer
// and value); without a parent that can be read, Type answers
// kDataReturnCode_NotImplemented and writes nothing.
// CheckSum: type, the parent's whole key, transform.
//
// A composite or derived profile whose type leads back to itself, or runs
// deeper than the library follows, answers kDataReturnCode_NotImplemented at
// the profile met again.
class ZEL_API IDerivedProfileData : public IProfileData {
public:
    explicit IDerivedProfileData(const IBaseData* owner);
    ~IDerivedProfileData() override;

    DataReturnCodeEnum Type(ProfileTypeEnum& type) const override;
    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum ParentProfile(IProfileData*& profile) const = 0;
    virtual DataReturnCodeEnum Transform(Matrix3d& transform) const = 0;
};

// A profile known only by the common queries. CheckSum: type.
class ZEL_API IGenericProfileData : public IProfileData {
public:
    explicit IGenericProfileData(const IBaseData* owner);
    ~IGenericProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// The root of the standard cross-sections given by their dimensions
// (ParameterizedProfileData.h), placed by a transform.
// CheckSum: type, transform.
class ZEL_API IParameterizedProfileData : public IProfileData {
public:
    explicit IParameterizedProfileData(const IBaseData* owner);
    ~IParameterizedProfileData() override;

    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Transform(Matrix3d& transform) const = 0;
};

}  // namespace Zel
