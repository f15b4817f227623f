/*
 * Builds the change-key texts of the spirals and alignment curves and gives their optional getters
 * default answers. The common curve text comes first, then what belongs to the kind: a spiral
 * hands a list of member pointers to TermsKey, an alignment hands its two own getters to
 * AlignmentCheckSum. The getters are virtual, so the values come from the producer's overrides.
 * Their codes are dropped and presets stand in for values not written, so only the start of the
 * key can end a build early. The order of the appended values is part of the text.
 */
#include "zel/data/SpiralData.h"

#include <cstddef>

#include "zel/data/ChangeKeyUtil.h"
#include "zel/data/internal/ChecksumNesting.h"
#include "zel/data/internal/DataClassDefinitions.h"
#include "zel/geometry/Matrix3d.h"

namespace Zel {

using internal::AppendDescribed;

// One line per kind supplies members that the header declares and this code does not spell out,
// among them AcceptVisitor bound to CurveDataVisitor. A new kind needs its own line, or its
// AcceptVisitor stays undefined.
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

// Null means no approximation is offered. No key builder here asks for it, so an override leaves
// the terms in the key alone.
INurbsCurveData* ISpiralData::ToSplineData() const
{
    return nullptr;
}

namespace {

template <class Spiral>
using Term = DataReturnCodeEnum (Spiral::*)(double&) const;

// The key of a spiral given by its terms: the common text of Root, then the
// terms, all queried first and then appended in the same order, each preset
// to 0.0.
template <class Root, class Spiral, size_t N>
DataReturnCodeEnum TermsKey(const Spiral& spiral, SnapshotVersionEnum version, UTF8String& key, const char* label,
                            const Term<Spiral> (&terms)[N])
{
    // kFlat because only numbers follow, no key of another data object. If the start is not ready,
    // its code goes back to the caller and no term is queried.
    const internal::KindKeyStart<Root> common(spiral, version, key, internal::KeyNesting::kFlat);
    if (!common.Ready()) {
        return common.Code();
    }
    // N comes from the length of the braced list, 1 for the clothoid and 7 for the seventh-order
    // spiral. The zeros matter: a getter that fails without writing then contributes 0.0 rather
    // than garbage.
    double values[N] = {};
    for (size_t i = 0; i < N; ++i) {
        (spiral.*terms[i])(values[i]);
    }
    // One label covers the whole run of values, so the list order alone tells them apart: cosine 2
    // and constant 5 append 2 then 5, and swapping the pointers would change the key.
    ChangeKeyUtil::dump_description(key, label);
    for (const double value : values) {
        ChangeKeyUtil::Append(key, value);
    }
    return kDataReturnCode_Ok;
}

}  // namespace

DataReturnCodeEnum IClothoidData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return TermsKey<ISpiralData>(*this, version, key, "ClothoidConstant", {&IClothoidData::ClothoidConstant});
}

DataReturnCodeEnum ICosineSpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return TermsKey<ISpiralData>(*this, version, key, "CosineTerm, ConstantTerm",
                                 {&ICosineSpiralData::CosineTerm, &ICosineSpiralData::ConstantTerm});
}

DataReturnCodeEnum ISineSpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    return TermsKey<ISpiralData>(
        *this, version, key, "SineTerm, LinearTerm, ConstantTerm",
        {&ISineSpiralData::SineTerm, &ISineSpiralData::LinearTerm, &ISineSpiralData::ConstantTerm});
}

DataReturnCodeEnum ISecondOrderPolynomialSpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    // The common curve text directly: the same text as ISpiralData's.
    using Self = ISecondOrderPolynomialSpiralData;
    return TermsKey<ICurveData>(*this, version, key, "QuadraticTerm, LinearTerm, ConstantTerm",
                                {&Self::QuadraticTerm, &Self::LinearTerm, &Self::ConstantTerm});
}

DataReturnCodeEnum IThirdOrderPolynomialSpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    using Self = IThirdOrderPolynomialSpiralData;
    // Reserved1 is not in the list, so an override of it cannot affect the key.
    return TermsKey<ISpiralData>(*this, version, key, "CubicTerm, QuadraticTerm, LinearTerm",
                                 {&Self::CubicTerm, &Self::QuadraticTerm, &Self::LinearTerm});
}

DataReturnCodeEnum ISeventhOrderPolynomialSpiralData::CheckSum(SnapshotVersionEnum version, UTF8String& key) const
{
    using Self = ISeventhOrderPolynomialSpiralData;
    return TermsKey<ISpiralData>(*this, version, key, "SepticTerm down to LinearTerm",
                                 {&Self::SepticTerm, &Self::SexticTerm, &Self::QuinticTerm, &Self::QuarticTerm,
                                  &Self::CubicTerm, &Self::QuadraticTerm, &Self::LinearTerm});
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
    // kNestsData because up to four keys of other curves are written inside this one; common stays
    // alive until the return and so spans all of them.
    const internal::KindKeyStart<ICurveData> common(alignment, version, key, internal::KeyNesting::kNestsData);
    if (!common.Ready()) {
        return common.Code();
    }
    ICurveData* curve = nullptr;
    (alignment.*own)(curve);
    AppendDescribed(key, "Curve", curve, version);

    // The cast to the base pointer picks the same curve overload as the other calls; a null
    // polyline stays null through it.
    IPolyLineData* polyline = nullptr;
    (alignment.*tessellated)(polyline);
    AppendDescribed(key, "TessellatedCurve", static_cast<const ICurveData*>(polyline), version);

    ICompositeCurveData* segments = nullptr;
    alignment.SegmentCurve(segments);
    AppendDescribed(key, "SegmentCurve", static_cast<const ICurveData*>(segments), version);

    ICurveData* base = nullptr;
    alignment.BaseCurve(base);
    AppendDescribed(key, "BaseCurve", base, version);

    // A default-built matrix goes in, so the default StartPoint, which writes nothing, leaves the
    // identity in the text.
    Matrix3d startPlacement;
    alignment.StartPoint(startPlacement);
    AppendDescribed(key, "StartPoint", startPlacement);
    Matrix3d endPlacement;
    alignment.EndPoint(endPlacement);
    AppendDescribed(key, "EndPoint", endPlacement);
    return kDataReturnCode_Ok;
}

}  // namespace

// Leaves the pointer untouched, so the caller has to preset it, as AlignmentCheckSum does with
// null.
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

// Only the two getters whose names differ between the alignment kinds are passed. The helper calls
// SegmentCurve, BaseCurve, StartPoint and EndPoint by name, so both classes must keep those names.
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
