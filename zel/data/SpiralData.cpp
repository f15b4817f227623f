#include "zel/data/SpiralData.h"

#include <initializer_list>

#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/ChecksumNesting.h"
#include "zel/data/DataClassDefinitions.h"
#include "zel/geometry/Matrix3d.h"

namespace Zel {

#define ZEL_DEFINE_CURVE_KIND(Class) \
    ZEL_DEFINE_DATA_CLASS(Class)     \
    ZEL_DEFINE_ACCEPT_VISITOR(Class, CurveDataVisitor)

ZEL_DEFINE_CURVE_KIND(IClothoidData)
ZEL_DEFINE_CURVE_KIND(ICosineSpiralData)
ZEL_DEFINE_CURVE_KIND(ISineSpiralData)
ZEL_DEFINE_CURVE_KIND(ISecondOrderPolynomialSpiralData)
ZEL_DEFINE_CURVE_KIND(IThirdOrderPolynomialSpiralData)
ZEL_DEFINE_CURVE_KIND(ISeventhOrderPolynomialSpiralData)
ZEL_DEFINE_CURVE_KIND(IGradientData)
ZEL_DEFINE_CURVE_KIND(ISegmentedReferenceData)

#undef ZEL_DEFINE_CURVE_KIND

ISpiralData::~ISpiralData() = default;

DataReturnCodeEnum ISpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    ChangeKeyUtil::dump_description(key, "Spiral");
    return ICurveData::CheckSum(version, key);
}

INurbsCurveData* ISpiralData::ToSplineData() const
{
    return nullptr;
}

namespace {

template <class Spiral>
using Term = DataReturnCodeEnum (Spiral::*)(double&) const;

// The terms of a spiral, all queried first and then appended in the same
// order, each preset to 0.0.
template <class Spiral, size_t N>
void AppendTerms(const Spiral& spiral, const Term<Spiral> (&terms)[N], UTF8String& key)
{
    double values[N] = {};
    for (size_t i = 0; i < N; ++i) {
        (spiral.*terms[i])(values[i]);
    }
    for (const double value : values) {
        ChangeKeyUtil::Append(key, value);
    }
}

}  // namespace

DataReturnCodeEnum IClothoidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const internal::KindKeyStart<ISpiralData> common(*this, version, key, internal::KeyNesting::kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    ChangeKeyUtil::dump_description(key, "ClothoidConstant");
    AppendTerms(*this, {&IClothoidData::ClothoidConstant}, key);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ICosineSpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const internal::KindKeyStart<ISpiralData> common(*this, version, key, internal::KeyNesting::kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    ChangeKeyUtil::dump_description(key, "CosineTerm, ConstantTerm");
    AppendTerms(*this, {&ICosineSpiralData::CosineTerm, &ICosineSpiralData::ConstantTerm}, key);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ISineSpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const internal::KindKeyStart<ISpiralData> common(*this, version, key, internal::KeyNesting::kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    ChangeKeyUtil::dump_description(key, "SineTerm, LinearTerm, ConstantTerm");
    AppendTerms(*this, {&ISineSpiralData::SineTerm, &ISineSpiralData::LinearTerm, &ISineSpiralData::ConstantTerm},
                key);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ISecondOrderPolynomialSpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The common curve text directly: the same text as ISpiralData's.
    const internal::KindKeyStart<ICurveData> common(*this, version, key, internal::KeyNesting::kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    using Self = ISecondOrderPolynomialSpiralData;
    ChangeKeyUtil::dump_description(key, "QuadraticTerm");
    AppendTerms(*this, {&Self::QuadraticTerm}, key);
    ChangeKeyUtil::dump_description(key, "LinearTerm");
    AppendTerms(*this, {&Self::LinearTerm}, key);
    ChangeKeyUtil::dump_description(key, "ConstantTerm");
    AppendTerms(*this, {&Self::ConstantTerm}, key);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum IThirdOrderPolynomialSpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const internal::KindKeyStart<ISpiralData> common(*this, version, key, internal::KeyNesting::kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    using Self = IThirdOrderPolynomialSpiralData;
    ChangeKeyUtil::dump_description(key, "CubicTerm, QuadraticTerm, LinearTerm");
    AppendTerms(*this, {&Self::CubicTerm, &Self::QuadraticTerm, &Self::LinearTerm}, key);
    return kDataReturnCode_Ok;
}

DataReturnCodeEnum ISeventhOrderPolynomialSpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    const internal::KindKeyStart<ISpiralData> common(*this, version, key, internal::KeyNesting::kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    using Self = ISeventhOrderPolynomialSpiralData;
    ChangeKeyUtil::dump_description(key, "SepticTerm down to LinearTerm");
    AppendTerms(*this,
                {&Self::SepticTerm, &Self::SexticTerm, &Self::QuinticTerm, &Self::QuarticTerm, &Self::CubicTerm,
                 &Self::QuadraticTerm, &Self::LinearTerm},
                key);
    return kDataReturnCode_Ok;
}

namespace {

// The key text of both alignment curves; Own and Tessellated are the
// queries of the alignment's own curve and of its polyline.
template <class Alignment>
DataReturnCodeEnum AlignmentCheckSum(const Alignment& alignment,
                                     DataReturnCodeEnum (Alignment::*own)(ICurveData*&) const,
                                     DataReturnCodeEnum (Alignment::*tessellated)(IPolyLineData*&) const,
                                     SnapshotVersionEnum version, UTF8String& key)
{
    const internal::KindKeyStart<ICurveData> common(alignment, version, key, internal::KeyNesting::kNestsData);
    if (!common.Ready()) {
        return common.Code();
    }
    ICurveData* curve = nullptr;
    (alignment.*own)(curve);
    ChangeKeyUtil::dump_description(key, "Curve");
    ChangeKeyUtil::Append(key, curve, version);

    IPolyLineData* polyline = nullptr;
    (alignment.*tessellated)(polyline);
    ChangeKeyUtil::dump_description(key, "TessellatedCurve");
    ChangeKeyUtil::Append(key, static_cast<const ICurveData*>(polyline), version);

    ICompositeCurveData* segments = nullptr;
    alignment.SegmentCurve(segments);
    ChangeKeyUtil::dump_description(key, "SegmentCurve");
    ChangeKeyUtil::Append(key, static_cast<const ICurveData*>(segments), version);

    ICurveData* base = nullptr;
    alignment.BaseCurve(base);
    ChangeKeyUtil::dump_description(key, "BaseCurve");
    ChangeKeyUtil::Append(key, base, version);

    Matrix3d startPlacement;
    alignment.StartPoint(startPlacement);
    ChangeKeyUtil::dump_description(key, "StartPoint");
    ChangeKeyUtil::Append(key, startPlacement);
    Matrix3d endPlacement;
    alignment.EndPoint(endPlacement);
    ChangeKeyUtil::dump_description(key, "EndPoint");
    ChangeKeyUtil::Append(key, endPlacement);
    return kDataReturnCode_Ok;
}

}  // namespace

DataReturnCodeEnum IGradientData::GradientCurve(ICurveData*&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IGradientData::TessellatedGradientCurve(IPolyLineData*&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IGradientData::StartPoint(Matrix3d&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IGradientData::EndPoint(Matrix3d&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum IGradientData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return AlignmentCheckSum(*this, &IGradientData::GradientCurve, &IGradientData::TessellatedGradientCurve,
                             version, key);
}

DataReturnCodeEnum ISegmentedReferenceData::SegmentedReferenceCurve(ICurveData*&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISegmentedReferenceData::TessellatedSegmentedReferenceCurve(IPolyLineData*&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISegmentedReferenceData::StartPoint(Matrix3d&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISegmentedReferenceData::EndPoint(Matrix3d&) const
{
    return kDataReturnCode_NotImplemented;
}

DataReturnCodeEnum ISegmentedReferenceData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return AlignmentCheckSum(*this, &ISegmentedReferenceData::SegmentedReferenceCurve,
                             &ISegmentedReferenceData::TessellatedSegmentedReferenceCurve, version, key);
}

}  // namespace Zel
