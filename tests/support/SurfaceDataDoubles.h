// Test doubles of the surface kinds, forwarding their pure queries to
// `answers` (DataAnswers.h) as the curve doubles do: a double a test leaves
// alone has every getter failing and the library's defaults elsewhere.
#pragma once

#include "tests/support/DataAnswers.h"
#include "zel/data/IProfileData.h"
#include "zel/data/SurfaceData.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"

namespace Zel::test {

// Notes which of three kinds was visited. Other overloads of the base visitor keep their base
// behaviour, and declaring Visit here hides them from calls made on the recorder's own type;
// through a SurfaceDataVisitor pointer they stay reachable.
class SurfaceKindRecorder : public SurfaceDataVisitor {
public:
    // Stays null until one of the three overloads below runs.
    const void* visited = nullptr;
    // Points at a literal, so nothing is copied or freed. It is null before the first visit, so
    // check that before comparing it as text.
    const char* kind = nullptr;

    // The names are short words and not the interface names that ProfileKindRecorder uses, so a
    // test has to compare with "plane" and not "IPlaneData".
    void Visit(IPlaneData* surface) override { Record(surface, "plane"); }
    void Visit(IOffsetSurfaceData* surface) override { Record(surface, "offset"); }
    void Visit(ISectionedSpineSurfaceData* surface) override { Record(surface, "sectioned spine"); }

private:
    // Overwrites both fields, so the recorder shows the last visit only.
    void Record(const void* surface, const char* name)
    {
        visited = surface;
        kind = name;
    }
};

// Center and Normal are answered separately, so a plane with a readable centre and a failing
// normal can be set up.
class PlaneDouble : public IPlaneData {
public:
    explicit PlaneDouble(const IBaseData* owner = nullptr) : IPlaneData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_TRIPLE(Center)
    ZEL_TEST_ANSWER_TRIPLE(Normal)
};

// The double does no geometry. The axes are not checked against each other, nor the angle against
// the ratio, so a test that needs a consistent cone has to script consistent values.
class ConeDouble : public IConeData {
public:
    explicit ConeDouble(const IBaseData* owner = nullptr) : IConeData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_TRIPLE(Center)
    ZEL_TEST_ANSWER_TRIPLE(CenterAxis)
    ZEL_TEST_ANSWER_TRIPLE(MajorAxis)
    ZEL_TEST_ANSWER_VALUE(EllipticRatio, double)
    ZEL_TEST_ANSWER_VALUE(ConeAngle, double)
};

// The reserved slots stand on both sides of the query as plain overrides. The order written here
// has no effect on the slots themselves, which the interface fixes.
class EvaluatedSurfaceDouble : public IEvaluatedSurfaceData {
public:
    explicit EvaluatedSurfaceDouble(const IBaseData* owner = nullptr) : IEvaluatedSurfaceData(owner) {}
    DataAnswers answers;
    void Reserved1() override {}
    DataReturnCodeEnum DiscontinuityInfo(int32_t index, int32_t& u, int32_t& v) const override
    {
        // One answer per index fills both `u` and `v`, so it has to be scripted with two values.
        return answers.Read(At("DiscontinuityInfo", index), u, v);
    }
    void Reserved2() override {}
};

// Every query keeps the library's default, unless a supporting surface is
// set: SupportingSurfaces then answers it (and null) with kDataReturnCode_Ok.
class BlendSurfaceDouble : public IBlendSurfaceData {
public:
    explicit BlendSurfaceDouble(const IBaseData* owner = nullptr) : IBlendSurfaceData(owner) {}
    // Not owned, so the surface must outlive the double's use. Null, the default, selects the
    // library's behaviour.
    ISurfaceData* supporting = nullptr;

    // Because null means "use the default", this double cannot script an Ok with a null first
    // surface.
    DataReturnCodeEnum SupportingSurfaces(ISurfaceData*& first, ISurfaceData*& second) const override
    {
        if (supporting == nullptr) {
            // The qualified name calls the base version directly. An unqualified call would come
            // back to this override and recurse without end.
            return IBlendSurfaceData::SupportingSurfaces(first, second);
        }
        first = supporting;
        // The second surface is null although the result is Ok, so the caller under test has to
        // cope with a single supporting surface.
        second = nullptr;
        return kDataReturnCode_Ok;
    }
};

// Base surface and distance are separate answers, so each can fail alone.
class OffsetSurfaceDouble : public IOffsetSurfaceData {
public:
    explicit OffsetSurfaceDouble(const IBaseData* owner = nullptr) : IOffsetSurfaceData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_OBJECT(BaseSurface, ISurfaceData*)
    ZEL_TEST_ANSWER_VALUE(OffsetDist, double)
};

// The transform is read as a Transf here, while the profile doubles read theirs as a Matrix3d, so
// the scripted answer needs that type.
class TransformedSurfaceDouble : public ITransformedSurfaceData {
public:
    explicit TransformedSurfaceDouble(const IBaseData* owner = nullptr) : ITransformedSurfaceData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_OBJECT(BaseSurface, ISurfaceData*)
    ZEL_TEST_ANSWER_OBJECT(Transform, Transf)
};

// A flag without an answer fails, which is not the same as false. A test that wants an unreversed
// surface has to script false for both directions.
class SubsettedSurfaceDouble : public ISubsettedSurfData {
public:
    explicit SubsettedSurfaceDouble(const IBaseData* owner = nullptr) : ISubsettedSurfData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_OBJECT(BaseSurface, ISurfaceData*)
    ZEL_TEST_ANSWER_VALUE(IsUReversed, bool)
    ZEL_TEST_ANSWER_VALUE(IsVReversed, bool)
};

// Knot counts, knots and coefficients are all separate answers. Nothing checks an index against a
// count, so the two must be scripted to agree.
class PowerBasisSurfaceDouble : public IPowerBasisSurfaceData {
public:
    explicit PowerBasisSurfaceDouble(const IBaseData* owner = nullptr) : IPowerBasisSurfaceData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_VALUE(NumUKnots, int32_t)
    ZEL_TEST_ANSWER_VALUE(NumVKnots, int32_t)
    DataReturnCodeEnum UKnot(int32_t index, double& value) const override
    {
        return answers.Read(At("UKnot", index), value);
    }
    DataReturnCodeEnum VKnot(int32_t index, double& value) const override
    {
        return answers.Read(At("VKnot", index), value);
    }
    DataReturnCodeEnum PatchCoefficientCounts(int32_t u, int32_t v, int32_t& countU, int32_t& countV) const override
    {
        // The key holds the patch's two indexes, and one answer gives both counts.
        return answers.Read(At("PatchCoefficientCounts", u, v), countU, countV);
    }
    DataReturnCodeEnum Coefficient(int32_t u, int32_t v, int32_t i, int32_t j, double& x, double& y,
                                   double& z) const override
    {
        // Four indexes go into the key as two joined parts, first `u` and `v`, then `i` and `j`. A
        // test has to build the key in the same way and order, or the read will not find its
        // answer.
        return answers.Read(At("Coefficient", u, v) + At("", i, j), x, y, z);
    }
};

class SectionedSurfaceDouble : public ISectionedSurfaceData {
public:
    explicit SectionedSurfaceDouble(const IBaseData* owner = nullptr) : ISectionedSurfaceData(owner) {}
    DataAnswers answers;
    // What FixedAxisVertical writes and answers.
    bool fixedAxis = false;
    // Independent of `fixedAxis`, so set both: a true flag alone is still returned as not
    // specified.
    IsValueSpecifiedEnum fixedAxisSpecified = kIsValueSpecified_No;

    ZEL_TEST_ANSWER_OBJECT(Directrix, ICurveData*)
    ZEL_TEST_ANSWER_VALUE(NumCrossSections, uint64_t)
    DataReturnCodeEnum CrossSection(uint64_t index, IProfileData*& profile) const override
    {
        // Profiles and positions have separate counts, so a test can script three sections with
        // only two positions to reach a mismatch.
        return answers.ReadObjects(At("CrossSection", static_cast<long long>(index)), profile);
    }
    ZEL_TEST_ANSWER_VALUE(NumCrossSectionPositions, uint64_t)
    DataReturnCodeEnum CrossSectionPosition(uint64_t index, Matrix3d& placement) const override
    {
        // Matrices and pointers go through ReadObjects, while plain numbers such as knots go
        // through Read.
        return answers.ReadObjects(At("CrossSectionPosition", static_cast<long long>(index)), placement);
    }
    // Writes the flag whatever it returns. An untouched double sets `fixed` to false and answers
    // kIsValueSpecified_No, so the caller has to look at the result before trusting the value.
    IsValueSpecifiedEnum FixedAxisVertical(bool& fixed) const override
    {
        fixed = fixedAxis;
        return fixedAxisSpecified;
    }
};

// The two radii are not compared, so a test can also script a minor radius larger than the major
// one.
class TorusDouble : public ITorusData {
public:
    explicit TorusDouble(const IBaseData* owner = nullptr) : ITorusData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_TRIPLE(Center)
    ZEL_TEST_ANSWER_TRIPLE(CenterAxis)
    ZEL_TEST_ANSWER_VALUE(MajorRadius, double)
    ZEL_TEST_ANSWER_VALUE(MinorRadius, double)
};

// Has no scripted answers. It fills the five reserved slots with empty bodies and leaves the other
// queries to the library.
class SectionedSpineSurfaceDouble : public ISectionedSpineSurfaceData {
public:
    explicit SectionedSpineSurfaceDouble(const IBaseData* owner = nullptr) : ISectionedSpineSurfaceData(owner) {}
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
};

// The two directions are separate answers and are not checked for being perpendicular or of unit
// length.
class SphereDouble : public ISphereData {
public:
    explicit SphereDouble(const IBaseData* owner = nullptr) : ISphereData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_VALUE(Radius, double)
    ZEL_TEST_ANSWER_TRIPLE(Center)
    ZEL_TEST_ANSWER_TRIPLE(OriginDirection)
    ZEL_TEST_ANSWER_TRIPLE(PoleDirection)
};

class ExtrudedSurfaceDouble : public IExtrudedSurfaceData {
public:
    explicit ExtrudedSurfaceDouble(const IBaseData* owner = nullptr) : IExtrudedSurfaceData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_OBJECT(ProfileCurve, ICurveData*)
    ZEL_TEST_ANSWER_TRIPLE(ExtrusionVector)
    DataReturnCodeEnum ExtrusionRange(double& start, double& end) const override
    {
        // There is no index, so the bare name is the key, and one answer supplies both ends of the
        // range.
        return answers.Read("ExtrusionRange", start, end);
    }
    // Scripted on its own and not worked out from the extrusion vector and range, so a test that
    // uses all three has to keep them consistent.
    ZEL_TEST_ANSWER_TRIPLE(EndOfExtrusion)
};

class RevolvedSurfaceDouble : public IRevolvedSurfaceData {
public:
    explicit RevolvedSurfaceDouble(const IBaseData* owner = nullptr) : IRevolvedSurfaceData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_OBJECT(ProfileCurve, ICurveData*)
    ZEL_TEST_ANSWER_TRIPLE(Center)
    ZEL_TEST_ANSWER_TRIPLE(CenterAxis)
};

class RuledSurfaceDouble : public IRuledSurfaceData {
public:
    explicit RuledSurfaceDouble(const IBaseData* owner = nullptr) : IRuledSurfaceData(owner) {}
    DataAnswers answers;
    // Unlike the other getters of this double, this one does not fail when left alone: without an
    // answer it falls back to the library's version.
    DataReturnCodeEnum RuledSurfToPoint(int32_t& toPoint, double& x, double& y, double& z) const override
    {
        // The Has check decides between the two. A scripted answer carries the integer and the
        // three coordinates together.
        return answers.Has("RuledSurfToPoint") ? answers.Read("RuledSurfToPoint", toPoint, x, y, z)
                                               : IRuledSurfaceData::RuledSurfToPoint(toPoint, x, y, z);
    }
    ZEL_TEST_ANSWER_OBJECT(FirstCurve, ICurveData*)
    ZEL_TEST_ANSWER_OBJECT(SecondCurve, ICurveData*)
    void Reserved1() override {}
};

// Degrees, counts, knots and control points are scripted one by one, and no relation between them
// is enforced. A test that feeds code expecting a valid surface has to keep them in step itself.
class NurbsSurfaceDouble : public INurbsSurfaceData {
public:
    explicit NurbsSurfaceDouble(const IBaseData* owner = nullptr) : INurbsSurfaceData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_VALUE(UDegree, int32_t)
    ZEL_TEST_ANSWER_VALUE(VDegree, int32_t)
    ZEL_TEST_ANSWER_VALUE(NumUKnots, int32_t)
    ZEL_TEST_ANSWER_VALUE(NumVKnots, int32_t)
    ZEL_TEST_ANSWER_VALUE(NumUControlPoints, int32_t)
    ZEL_TEST_ANSWER_VALUE(NumVControlPoints, int32_t)
    ZEL_TEST_ANSWER_VALUE(IsRational, bool)
    DataReturnCodeEnum UKnot(int32_t index, double& value) const override
    {
        return answers.Read(At("UKnot", index), value);
    }
    DataReturnCodeEnum VKnot(int32_t index, double& value) const override
    {
        return answers.Read(At("VKnot", index), value);
    }
    DataReturnCodeEnum ControlPoint(int32_t u, int32_t v, double& x, double& y, double& z, double& w) const override
    {
        // The weight `w` belongs to the same answer as the coordinates and is read whatever
        // IsRational says, so a non-rational surface needs four values per point too.
        return answers.Read(At("ControlPoint", u, v), x, y, z, w);
    }
    ZEL_TEST_ANSWER_VALUE(KnotTolerance, double)
};

// EvaluatorProvided without an answer fails and does not read as false, so script it even when the
// test wants no evaluator.
class PlaneToCylinderDouble : public IPlaneToCylinderDeformedSurfaceData {
public:
    explicit PlaneToCylinderDouble(const IBaseData* owner = nullptr) : IPlaneToCylinderDeformedSurfaceData(owner) {}
    DataAnswers answers;
    ZEL_TEST_ANSWER_OBJECT(ProgenitorSurface, ISurfaceData*)
    void Reserved1() override {}
    void Reserved2() override {}
    ZEL_TEST_ANSWER_VALUE(InverseCylinderRadius, double)
    ZEL_TEST_ANSWER_VALUE(EvaluatorProvided, bool)
};

}  // namespace Zel::test
