// The parameterized profiles: standard cross-sections given by a few
// dimensions and placed by the transform of IParameterizedProfileData
// (ProfileData.h). Rectangles (plain, hollow, rounded), circles (plain,
// hollow), an ellipse, a trapezium, and the structural shapes below
// IShapeProfileData (asymmetric I, C, I, L, T, U, Z).
//
// The producer implements Type, Transform and every dimension getter; each
// writes one double. Getters of different kinds are distinct operations even
// where they share a name (a rectangle's Width and a shape's Width).
//
//   class MyIBeam : public IIShapeProfileData {
//   public:
//       using IIShapeProfileData::IIShapeProfileData;
//       DataReturnCodeEnum WebThickness(double& value) const override;
//       ...
//   };
//
// A kind's key is its parent's key followed by its own dimensions in the
// order declared here, each as its change-key double text or "#" where the
// getter fails, with nothing between them; so every key begins with the
// type and the transform:
//
//   an I shape:  type, transform (16), Width, Depth, WebThickness,
//                FlangeThickness, FilletRadius, FlangeEdgeRadius, FlangeSlope
//
// Every CheckSum answers kDataReturnCode_Ok.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/ProfileData.h"

namespace Zel {

// A rectangle of the given width and height.
class ZEL_API IRectangleProfileData : public IParameterizedProfileData {
public:
    explicit IRectangleProfileData(const IBaseData* owner);
    ~IRectangleProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Width(double& value) const = 0;
    virtual DataReturnCodeEnum Height(double& value) const = 0;
};

// A rectangular tube: a rectangle with walls of one thickness and rounded
// inner and outer corners.
class ZEL_API IRectangleHollowProfileData : public IRectangleProfileData {
public:
    explicit IRectangleHollowProfileData(const IBaseData* owner);
    ~IRectangleHollowProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum WallThickness(double& value) const = 0;
    virtual DataReturnCodeEnum InnerFilletRadius(double& value) const = 0;
    virtual DataReturnCodeEnum OuterFilletRadius(double& value) const = 0;
};

// A rectangle with rounded corners.
class ZEL_API IRoundedRectangleProfileData : public IRectangleProfileData {
public:
    explicit IRoundedRectangleProfileData(const IBaseData* owner);
    ~IRoundedRectangleProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum RoundingRadius(double& value) const = 0;
};

// A circle of the given radius.
class ZEL_API ICircleProfileData : public IParameterizedProfileData {
public:
    explicit ICircleProfileData(const IBaseData* owner);
    ~ICircleProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Radius(double& value) const = 0;
};

// A circular tube. Its key is a circle's: type, transform and radius, and
// nothing of its own getter.
class ZEL_API ICircleHollowProfileData : public ICircleProfileData {
public:
    explicit ICircleHollowProfileData(const IBaseData* owner);
    ~ICircleHollowProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;

    // The producer's own; the library never calls it.
    virtual void Reserved2() = 0;
};

// An ellipse given by its two semi-axes.
class ZEL_API IEllipseProfileData : public IParameterizedProfileData {
public:
    explicit IEllipseProfileData(const IBaseData* owner);
    ~IEllipseProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum SemiXAxis(double& value) const = 0;
    virtual DataReturnCodeEnum SemiYAxis(double& value) const = 0;
};

// A trapezium: bottom and top widths, the top's offset along x and the
// height.
class ZEL_API ITrapeziumProfileData : public IParameterizedProfileData {
public:
    explicit ITrapeziumProfileData(const IBaseData* owner);
    ~ITrapeziumProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum BottomWidth(double& value) const = 0;
    virtual DataReturnCodeEnum TopWidth(double& value) const = 0;
    virtual DataReturnCodeEnum TopXOffset(double& value) const = 0;
    virtual DataReturnCodeEnum Height(double& value) const = 0;
};

// The root of the structural shapes: their overall width and depth. A shape
// kind's key continues with its own dimensions.
class ZEL_API IShapeProfileData : public IParameterizedProfileData {
public:
    explicit IShapeProfileData(const IBaseData* owner);
    ~IShapeProfileData() override;

    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Width(double& value) const = 0;
    virtual DataReturnCodeEnum Depth(double& value) const = 0;
};

// An I shape whose flanges differ.
class ZEL_API IAsymmetricIShapeProfileData : public IShapeProfileData {
public:
    explicit IAsymmetricIShapeProfileData(const IBaseData* owner);
    ~IAsymmetricIShapeProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum WebThickness(double& value) const = 0;
    virtual DataReturnCodeEnum BottomFlangeThickness(double& value) const = 0;
    virtual DataReturnCodeEnum BottomFlangeFilletRadius(double& value) const = 0;
    virtual DataReturnCodeEnum TopFlangeWidth(double& value) const = 0;
    virtual DataReturnCodeEnum TopFlangeThickness(double& value) const = 0;
    virtual DataReturnCodeEnum TopFlangeFilletRadius(double& value) const = 0;
    virtual DataReturnCodeEnum BottomFlangeEdgeRadius(double& value) const = 0;
    virtual DataReturnCodeEnum BottomFlangeSlope(double& value) const = 0;
    virtual DataReturnCodeEnum TopFlangeEdgeRadius(double& value) const = 0;
    virtual DataReturnCodeEnum TopFlangeSlope(double& value) const = 0;
};

// A C shape (a lipped channel).
class ZEL_API ICShapeProfileData : public IShapeProfileData {
public:
    explicit ICShapeProfileData(const IBaseData* owner);
    ~ICShapeProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum WallThickness(double& value) const = 0;
    virtual DataReturnCodeEnum Girth(double& value) const = 0;
    virtual DataReturnCodeEnum InternalFilletRadius(double& value) const = 0;
};

// A symmetric I shape.
class ZEL_API IIShapeProfileData : public IShapeProfileData {
public:
    explicit IIShapeProfileData(const IBaseData* owner);
    ~IIShapeProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum WebThickness(double& value) const = 0;
    virtual DataReturnCodeEnum FlangeThickness(double& value) const = 0;
    virtual DataReturnCodeEnum FilletRadius(double& value) const = 0;
    virtual DataReturnCodeEnum FlangeEdgeRadius(double& value) const = 0;
    virtual DataReturnCodeEnum FlangeSlope(double& value) const = 0;
};

// An L shape (an angle).
class ZEL_API ILShapeProfileData : public IShapeProfileData {
public:
    explicit ILShapeProfileData(const IBaseData* owner);
    ~ILShapeProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum Thickness(double& value) const = 0;
    virtual DataReturnCodeEnum FilletRadius(double& value) const = 0;
    virtual DataReturnCodeEnum EdgeRadius(double& value) const = 0;
    virtual DataReturnCodeEnum LegSlope(double& value) const = 0;
};

// A T shape.
class ZEL_API ITShapeProfileData : public IShapeProfileData {
public:
    explicit ITShapeProfileData(const IBaseData* owner);
    ~ITShapeProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum WebThickness(double& value) const = 0;
    virtual DataReturnCodeEnum FlangeThickness(double& value) const = 0;
    virtual DataReturnCodeEnum FilletRadius(double& value) const = 0;
    virtual DataReturnCodeEnum FlangeEdgeRadius(double& value) const = 0;
    virtual DataReturnCodeEnum WebEdgeRadius(double& value) const = 0;
    virtual DataReturnCodeEnum WebSlope(double& value) const = 0;
    virtual DataReturnCodeEnum FlangeSlope(double& value) const = 0;
};

// A U shape (a channel).
class ZEL_API IUShapeProfileData : public IShapeProfileData {
public:
    explicit IUShapeProfileData(const IBaseData* owner);
    ~IUShapeProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum WebThickness(double& value) const = 0;
    virtual DataReturnCodeEnum FlangeThickness(double& value) const = 0;
    virtual DataReturnCodeEnum FilletRadius(double& value) const = 0;
    virtual DataReturnCodeEnum EdgeRadius(double& value) const = 0;
    virtual DataReturnCodeEnum FlangeSlope(double& value) const = 0;
};

// A Z shape.
class ZEL_API IZShapeProfileData : public IShapeProfileData {
public:
    explicit IZShapeProfileData(const IBaseData* owner);
    ~IZShapeProfileData() override;

    void AcceptVisitor(ProfileDataVisitor* visitor) const override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;

    virtual DataReturnCodeEnum WebThickness(double& value) const = 0;
    virtual DataReturnCodeEnum FlangeThickness(double& value) const = 0;
    virtual DataReturnCodeEnum FilletRadius(double& value) const = 0;
    virtual DataReturnCodeEnum EdgeRadius(double& value) const = 0;
};

}  // namespace Zel
