// The curves of road and rail alignments: transition spirals given by their
// polynomial or trigonometric terms, and the alignment curves built from a
// base curve and a run of segments placed at both ends.
//
// The five spiral kinds derive from IBaseData, IDataResourceManager and
// ISpiralData; the two alignment kinds from IBaseData, IDataResourceManager
// and ICurveData. They are curve kinds like those of CurveData.h: the same
// visitor (CurveDataVisitor) and the same change-key rules (presets, codes
// not looked at, nested keys, kDataReturnCode_Ok).
//
//   class MyClothoid : public IClothoidData {
//   public:
//       using IClothoidData::IClothoidData;
//       DataReturnCodeEnum ClothoidConstant(double& value) const override;
//   };
#pragma once

#include "zel/core/Export.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
#include "zel/data/CurveData.h"
#include "zel/data/DataReturnCodeEnum.h"
#include "zel/data/IBaseData.h"
#include "zel/data/ICurveData.h"
#include "zel/data/IDataResourceManager.h"

namespace Zel {

class Matrix3d;

// The mix-in of the spirals, through which a producer may also hand out a
// NURBS approximation.
class ZEL_API ISpiralData : public ICurveData {
public:
    ~ISpiralData() override;

    // The common curve text; answers kDataReturnCode_Ok.
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
    // The spiral as a NURBS curve, owned by the producer. Default null.
    virtual INurbsCurveData* ToSplineData() const;

protected:
    ISpiralData() = default;
    ISpiralData(const ISpiralData&) = default;
    ISpiralData& operator=(const ISpiralData&) = default;
};

// CheckSum: the constant.
class ZEL_API IClothoidData : public IBaseData, public IDataResourceManager, public ISpiralData {
public:
    explicit IClothoidData(const IBaseData* owner);
    ~IClothoidData() override;

    virtual DataReturnCodeEnum ClothoidConstant(double& value) const = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the cosine and the constant term.
class ZEL_API ICosineSpiralData : public IBaseData, public IDataResourceManager, public ISpiralData {
public:
    explicit ICosineSpiralData(const IBaseData* owner);
    ~ICosineSpiralData() override;

    virtual DataReturnCodeEnum CosineTerm(double& value) const = 0;
    virtual DataReturnCodeEnum ConstantTerm(double& value) const = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the sine, linear and constant terms.
class ZEL_API ISineSpiralData : public IBaseData, public IDataResourceManager, public ISpiralData {
public:
    explicit ISineSpiralData(const IBaseData* owner);
    ~ISineSpiralData() override;

    virtual DataReturnCodeEnum SineTerm(double& value) const = 0;
    virtual DataReturnCodeEnum LinearTerm(double& value) const = 0;
    virtual DataReturnCodeEnum ConstantTerm(double& value) const = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the quadratic, linear and constant terms.
class ZEL_API ISecondOrderPolynomialSpiralData : public IBaseData, public IDataResourceManager, public ISpiralData {
public:
    explicit ISecondOrderPolynomialSpiralData(const IBaseData* owner);
    ~ISecondOrderPolynomialSpiralData() override;

    virtual DataReturnCodeEnum QuadraticTerm(double& value) const = 0;
    virtual DataReturnCodeEnum LinearTerm(double& value) const = 0;
    virtual DataReturnCodeEnum ConstantTerm(double& value) const = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the cubic, quadratic and linear terms; the stored keys have no
// constant term.
class ZEL_API IThirdOrderPolynomialSpiralData : public IBaseData, public IDataResourceManager, public ISpiralData {
public:
    explicit IThirdOrderPolynomialSpiralData(const IBaseData* owner);
    ~IThirdOrderPolynomialSpiralData() override;

    virtual DataReturnCodeEnum CubicTerm(double& value) const = 0;
    virtual DataReturnCodeEnum QuadraticTerm(double& value) const = 0;
    virtual DataReturnCodeEnum LinearTerm(double& value) const = 0;
    virtual void Reserved1() = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// CheckSum: the septic down to the linear term; the stored keys have no
// constant term.
class ZEL_API ISeventhOrderPolynomialSpiralData : public IBaseData,
                                                   public IDataResourceManager,
                                                   public ISpiralData {
public:
    explicit ISeventhOrderPolynomialSpiralData(const IBaseData* owner);
    ~ISeventhOrderPolynomialSpiralData() override;

    virtual DataReturnCodeEnum SepticTerm(double& value) const = 0;
    virtual DataReturnCodeEnum SexticTerm(double& value) const = 0;
    virtual DataReturnCodeEnum QuinticTerm(double& value) const = 0;
    virtual DataReturnCodeEnum QuarticTerm(double& value) const = 0;
    virtual DataReturnCodeEnum CubicTerm(double& value) const = 0;
    virtual DataReturnCodeEnum QuadraticTerm(double& value) const = 0;
    virtual DataReturnCodeEnum LinearTerm(double& value) const = 0;
    virtual void Reserved1() = 0;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A gradient (vertical) alignment curve. The defaults below write nothing
// and answer kDataReturnCode_NotImplemented. CheckSum: the keys of the
// gradient curve, of its tessellation, of the segments and of the base curve
// (nothing for each that is null), then the start and end placements (16
// values each, the identity where they cannot be read).
class ZEL_API IGradientData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit IGradientData(const IBaseData* owner);
    ~IGradientData() override;

    virtual DataReturnCodeEnum GradientCurve(ICurveData*& curve) const;
    virtual DataReturnCodeEnum TessellatedGradientCurve(IPolyLineData*& polyline) const;
    // The curve made of the alignment's segments.
    virtual DataReturnCodeEnum SegmentCurve(ICompositeCurveData*& segments) const = 0;
    virtual DataReturnCodeEnum BaseCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum StartPoint(Matrix3d& placement) const;
    virtual DataReturnCodeEnum EndPoint(Matrix3d& placement) const;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

// A segmented reference (horizontal) alignment curve; the same as
// IGradientData with its own curve and tessellation.
class ZEL_API ISegmentedReferenceData : public IBaseData, public IDataResourceManager, public ICurveData {
public:
    explicit ISegmentedReferenceData(const IBaseData* owner);
    ~ISegmentedReferenceData() override;

    virtual DataReturnCodeEnum SegmentedReferenceCurve(ICurveData*& curve) const;
    virtual DataReturnCodeEnum TessellatedSegmentedReferenceCurve(IPolyLineData*& polyline) const;
    virtual DataReturnCodeEnum SegmentCurve(ICompositeCurveData*& segments) const = 0;
    virtual DataReturnCodeEnum BaseCurve(ICurveData*& curve) const = 0;
    virtual DataReturnCodeEnum StartPoint(Matrix3d& placement) const;
    virtual DataReturnCodeEnum EndPoint(Matrix3d& placement) const;

    void AcceptVisitor(CurveDataVisitor* visitor) override;
    DataReturnCodeEnum CheckSum(SnapshotVersionEnum version, UTF8String& key) const override;
};

}  // namespace Zel
