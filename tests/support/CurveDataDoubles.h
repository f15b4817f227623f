// Test doubles of the curve kinds, spirals and alignment curves: each
// forwards its pure queries to `answers` (DataAnswers.h) under the query's
// name, so a double a test leaves alone has every getter failing, and keeps
// the library's defaults for everything else (the common queries included):
//
//   test::TrimmedCurveDouble trimmed;
//   trimmed.answers.SetObjects<ICurveData*>("BaseCurve", &trimmed);   // a cycle
//   trimmed.CheckSum(kSnapshotVersion_5, key);                        // terminates
#pragma once

#include "tests/support/DataAnswers.h"
#include "zel/data/CurveData.h"
#include "zel/data/SpiralData.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"

namespace Zel::test {

// The visitor's record of which Visit overload ran.
class KindRecorder : public CurveDataVisitor {
public:
    // Holds the address of the interface pointer that the overload received. With several base
    // classes that address can differ from the double's own, so compare it with the same interface
    // pointer, not with the address of the whole object.
    const void* visited = nullptr;
    // Stays null until one of the overloads below runs, which lets a test tell no recorded visit
    // from a wrong one.
    const char* kind = nullptr;

    void Visit(IStraightData* curve) override { Record(curve, "straight"); }
    void Visit(ITrimmedCurveData* curve) override { Record(curve, "trimmed"); }
    void Visit(IClothoidData* curve) override { Record(curve, "clothoid"); }
    void Visit(IGradientData* curve) override { Record(curve, "gradient"); }

private:
    // Each call overwrites the last, so after several visits only the latest shows. The name is
    // kept as a bare pointer, which holds because the callers pass string literals that live as
    // long as the program.
    void Record(const void* curve, const char* name)
    {
        visited = curve;
        kind = name;
    }
};

class StraightDouble : public IStraightData {
public:
    explicit StraightDouble(const IBaseData* owner = nullptr) : IStraightData(owner) {}
    // Getters are const yet still leave their names in `asked`, which is mutable. A query is noted
    // there even when no answer is set for it.
    DataAnswers answers;
    // The macro turns the method name into the key, so renaming a getter changes what tests must
    // set. Set("StartPoint", {1, 2, 3}) writes x = 1, y = 2, z = 3, while {1, 2} leaves z as the
    // caller had it and still answers Ok.
    ZEL_TEST_ANSWER_TRIPLE(StartPoint)
    ZEL_TEST_ANSWER_TRIPLE(Tangent)
};

class RayDouble : public IRayData {
public:
    explicit RayDouble(const IBaseData* owner = nullptr) : IRayData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_TRIPLE(StartPoint)
    ZEL_TEST_ANSWER_TRIPLE(Tangent)
};

class EllipseDouble : public IEllipseData {
public:
    explicit EllipseDouble(const IBaseData* owner = nullptr) : IEllipseData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_TRIPLE(Center)
    ZEL_TEST_ANSWER_TRIPLE(CenterAxis)
    ZEL_TEST_ANSWER_TRIPLE(MajorAxis)
    ZEL_TEST_ANSWER_VALUE(EllipticRatio, double)
};

class ConicDouble : public IConicData {
public:
    explicit ConicDouble(const IBaseData* owner = nullptr) : IConicData(owner) {}
    DataAnswers answers;
    // Numbers are stored as double and cast to the getter's type, so the value set must fit
    // uint32_t; a negative one has no defined result.
    ZEL_TEST_ANSWER_VALUE(ConicType, uint32_t)
    ZEL_TEST_ANSWER_TRIPLE(Center)
    ZEL_TEST_ANSWER_TRIPLE(CenterAxis)
    ZEL_TEST_ANSWER_TRIPLE(MajorAxis)
    ZEL_TEST_ANSWER_VALUE(EllipticRatio, double)
    ZEL_TEST_ANSWER_TRIPLE(StartPt)
    ZEL_TEST_ANSWER_TRIPLE(EndPt)
    ZEL_TEST_ANSWER_TRIPLE(StartTgt)
    ZEL_TEST_ANSWER_TRIPLE(EndTgt)
    ZEL_TEST_ANSWER_TRIPLE(PtOnConic)
};

class NurbsCurveDouble : public INurbsCurveData {
public:
    explicit NurbsCurveDouble(const IBaseData* owner = nullptr) : INurbsCurveData(owner) {}
    DataAnswers answers;
    // The cast to int32_t drops any fraction, so 2.9 reads as 2. For the IsRational flag, zero
    // reads as false and other numbers as true. The counts are not derived from the knots or
    // points a test sets; it must keep them in step itself.
    ZEL_TEST_ANSWER_VALUE(Degree, int32_t)
    ZEL_TEST_ANSWER_VALUE(NumKnots, int32_t)
    ZEL_TEST_ANSWER_VALUE(NumControlPoints, int32_t)
    ZEL_TEST_ANSWER_VALUE(IsRational, bool)
    ZEL_TEST_ANSWER_VALUE(KnotTolerance, double)
    DataReturnCodeEnum Knot(int32_t index, double& value) const override
    {
        // At builds the key with the index, so index 2 reads "Knot[2]". Nothing compares the index
        // with NumKnots: an index without an answer, negative ones included, just fails.
        return answers.Read(At("Knot", index), value);
    }
    DataReturnCodeEnum ControlPoint(int32_t index, double& x, double& y, double& z, double& w) const override
    {
        // Four numbers are needed, weight last. With only three set, w keeps the caller's value
        // although the code is Ok.
        return answers.Read(At("ControlPoint", index), x, y, z, w);
    }
};

class PowerBasisCurveDouble : public IPowerBasisCurveData {
public:
    explicit PowerBasisCurveDouble(const IBaseData* owner = nullptr) : IPowerBasisCurveData(owner) {}
    DataAnswers answers;
    DataReturnCodeEnum Degree(int32_t segment, int32_t& degree) const override
    {
        // The degree is set for each segment, as "Degree[0]"; an answer under plain "Degree" is
        // not found here.
        return answers.Read(At("Degree", segment), degree);
    }
    ZEL_TEST_ANSWER_VALUE(NumberOfKnots, int32_t)
    ZEL_TEST_ANSWER_VALUE(NumSegments, int32_t)
    void Reserved1() override {}
    DataReturnCodeEnum Coefficient(int32_t segment, int32_t index, double& x, double& y, double& z) const override
    {
        // Both indices go into one key, segment first and without a space: segment 1, index 2
        // reads "Coefficient[1,2]".
        return answers.Read(At("Coefficient", segment, index), x, y, z);
    }
};

class CompositeCurveDouble : public ICompositeCurveData {
public:
    explicit CompositeCurveDouble(const IBaseData* owner = nullptr) : ICompositeCurveData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_VALUE(NumSegments, int32_t)
    DataReturnCodeEnum Segment(int32_t index, ICurveData*& segment) const override
    {
        // The stored type must be exactly ICurveData*, hence SetObjects<ICurveData*>. A pointer
        // stored under its double's own type makes std::any_cast throw std::bad_any_cast.
        return answers.ReadObjects(At("Segment", index), segment);
    }
    DataReturnCodeEnum ComponentNegated(int32_t index, bool& negated) const override
    {
        return answers.Read(At("ComponentNegated", index), negated);
    }
    DataReturnCodeEnum ComponentRange(int32_t index, double& start, double& end) const override
    {
        // One answer carries both ends in order: {0, 5} gives start = 0 and end = 5.
        return answers.Read(At("ComponentRange", index), start, end);
    }
};

class EvaluatedCurveDouble : public IEvaluatedCurveData {
public:
    explicit EvaluatedCurveDouble(const IBaseData* owner = nullptr) : IEvaluatedCurveData(owner) {}
    DataAnswers answers;
    // Does nothing and bypasses `answers`, so a call leaves no trace in `asked`.
    void Reserved1() override {}
    DataReturnCodeEnum DiscontinuityInfo(int32_t index, int32_t& value) const override
    {
        return answers.Read(At("DiscontinuityInfo", index), value);
    }
    void Reserved2() override {}
};

class OffsetCurveDouble : public IOffsetCurveData {
public:
    explicit OffsetCurveDouble(const IBaseData* owner = nullptr) : IOffsetCurveData(owner) {}
    DataAnswers answers;
    // SetObjects always stores Ok. To have an object query answer another code, use
    // Set("BaseCurve", {}, code), which writes no pointer.
    ZEL_TEST_ANSWER_OBJECT(BaseCurve, ICurveData*)
    ZEL_TEST_ANSWER_VALUE(OffsetDist, double)
    ZEL_TEST_ANSWER_TRIPLE(PlaneNormal)
};

class TransformedCurveDouble : public ITransformedCurveData {
public:
    explicit TransformedCurveDouble(const IBaseData* owner = nullptr) : ITransformedCurveData(owner) {}
    DataAnswers answers;
    // The transform is stored by value, so changing the test's own Transf afterwards does not
    // alter the answer.
    ZEL_TEST_ANSWER_OBJECT(BaseCurve, ICurveData*)
    ZEL_TEST_ANSWER_OBJECT(Transform, Transf)
};

class TrimmedCurveDouble : public ITrimmedCurveData {
public:
    explicit TrimmedCurveDouble(const IBaseData* owner = nullptr) : ITrimmedCurveData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_OBJECT(BaseCurve, ICurveData*)
    ZEL_TEST_ANSWER_TRIPLE(StartPoint)
    ZEL_TEST_ANSWER_TRIPLE(EndPoint)
    ZEL_TEST_ANSWER_VALUE(Reversed, bool)
    // The parameter range as EvalPointOnCurve reads it.
    DataReturnCodeEnum ParameterRange(Interval& range) const override
    {
        // Interval counts as an object, so it is set with SetObjects. Two numbers given through
        // Set would leave the range unwritten and still answer Ok.
        return answers.ReadObjects("ParameterRange", range);
    }
};

class PolyLineDouble : public IPolyLineData {
public:
    explicit PolyLineDouble(const IBaseData* owner = nullptr) : IPolyLineData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_VALUE(HasTangents, bool)
    ZEL_TEST_ANSWER_VALUE(NumberOfPoints, int32_t)
    DataReturnCodeEnum Point(int32_t index, double& x, double& y, double& z) const override
    {
        return answers.Read(At("Point", index), x, y, z);
    }
    void Reserved1() override {}
};

class ClothoidDouble : public IClothoidData {
public:
    explicit ClothoidDouble(const IBaseData* owner = nullptr) : IClothoidData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_VALUE(ClothoidConstant, double)
};

class SeventhOrderSpiralDouble : public ISeventhOrderPolynomialSpiralData {
public:
    explicit SeventhOrderSpiralDouble(const IBaseData* owner = nullptr) : ISeventhOrderPolynomialSpiralData(owner) {}
    DataAnswers answers;
    // An unset term is not zero: its getter fails and leaves the output alone. A test that wants a
    // zero term must set {0}.
    ZEL_TEST_ANSWER_VALUE(SepticTerm, double)
    ZEL_TEST_ANSWER_VALUE(SexticTerm, double)
    ZEL_TEST_ANSWER_VALUE(QuinticTerm, double)
    ZEL_TEST_ANSWER_VALUE(QuarticTerm, double)
    ZEL_TEST_ANSWER_VALUE(CubicTerm, double)
    ZEL_TEST_ANSWER_VALUE(QuadraticTerm, double)
    ZEL_TEST_ANSWER_VALUE(LinearTerm, double)
    void Reserved1() override {}
};

class GradientDouble : public IGradientData {
public:
    explicit GradientDouble(const IBaseData* owner = nullptr) : IGradientData(owner) {}
    DataAnswers answers;
    // Needs SetObjects<ICompositeCurveData*>, while BaseCurve below needs ICurveData*; the two
    // pointer types are not interchangeable in the lookup.
    ZEL_TEST_ANSWER_OBJECT(SegmentCurve, ICompositeCurveData*)
    ZEL_TEST_ANSWER_OBJECT(BaseCurve, ICurveData*)
};

class HelixDouble : public IHelixData {
public:
    explicit HelixDouble(const IBaseData* owner = nullptr) : IHelixData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_TRIPLE(Center)
    ZEL_TEST_ANSWER_TRIPLE(Pitch)
    ZEL_TEST_ANSWER_TRIPLE(Radial)
    ZEL_TEST_ANSWER_TRIPLE(Direction)
    ZEL_TEST_ANSWER_VALUE(Taper, double)
};

class IntCurveDouble : public IIntCurveData {
public:
    explicit IntCurveDouble(const IBaseData* owner = nullptr) : IIntCurveData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_OBJECT(ModelSpaceCurve, ICurveData*)
    DataReturnCodeEnum ParameterSpaceCurves(ICurveData*& first, ICurveData*& second) const override
    {
        // Both pointers come from a single SetObjects call, each stored as ICurveData*. If only
        // one is given, second is left untouched.
        return answers.ReadObjects("ParameterSpaceCurves", first, second);
    }
    void Reserved1() override {}
    void Reserved2() override {}
    DataReturnCodeEnum ParameterSpaceCurvesReversed(bool& first, bool& second) const override
    {
        // Flags are numbers, so this one is set with Set, unlike the curves themselves: {0, 1}
        // gives first = false and second = true.
        return answers.Read("ParameterSpaceCurvesReversed", first, second);
    }
};

class CosineSpiralDouble : public ICosineSpiralData {
public:
    explicit CosineSpiralDouble(const IBaseData* owner = nullptr) : ICosineSpiralData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_VALUE(CosineTerm, double)
    ZEL_TEST_ANSWER_VALUE(ConstantTerm, double)
};

class SineSpiralDouble : public ISineSpiralData {
public:
    explicit SineSpiralDouble(const IBaseData* owner = nullptr) : ISineSpiralData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_VALUE(SineTerm, double)
    ZEL_TEST_ANSWER_VALUE(LinearTerm, double)
    ZEL_TEST_ANSWER_VALUE(ConstantTerm, double)
};

class SecondOrderSpiralDouble : public ISecondOrderPolynomialSpiralData {
public:
    explicit SecondOrderSpiralDouble(const IBaseData* owner = nullptr) : ISecondOrderPolynomialSpiralData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_VALUE(QuadraticTerm, double)
    ZEL_TEST_ANSWER_VALUE(LinearTerm, double)
    ZEL_TEST_ANSWER_VALUE(ConstantTerm, double)
};

class ThirdOrderSpiralDouble : public IThirdOrderPolynomialSpiralData {
public:
    explicit ThirdOrderSpiralDouble(const IBaseData* owner = nullptr) : IThirdOrderPolynomialSpiralData(owner) {}
    DataAnswers answers;
    // No getter here reads "ConstantTerm", unlike in the second-order double, so setting that name
    // has no effect on this one's queries.
    ZEL_TEST_ANSWER_VALUE(CubicTerm, double)
    ZEL_TEST_ANSWER_VALUE(QuadraticTerm, double)
    ZEL_TEST_ANSWER_VALUE(LinearTerm, double)
    void Reserved1() override {}
};

class SegmentedReferenceDouble : public ISegmentedReferenceData {
public:
    explicit SegmentedReferenceDouble(const IBaseData* owner = nullptr) : ISegmentedReferenceData(owner) {}
    DataAnswers answers;
    // StartPoint and EndPoint are Matrix3d objects in this double, not three numbers as in the
    // trimmed curve, so they too are set through SetObjects.
    ZEL_TEST_ANSWER_OBJECT(SegmentedReferenceCurve, ICurveData*)
    ZEL_TEST_ANSWER_OBJECT(TessellatedSegmentedReferenceCurve, IPolyLineData*)
    ZEL_TEST_ANSWER_OBJECT(SegmentCurve, ICompositeCurveData*)
    ZEL_TEST_ANSWER_OBJECT(BaseCurve, ICurveData*)
    ZEL_TEST_ANSWER_OBJECT(StartPoint, Matrix3d)
    ZEL_TEST_ANSWER_OBJECT(EndPoint, Matrix3d)
};

}  // namespace Zel::test
