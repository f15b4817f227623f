// Test doubles of the procedural body kinds, the primitive solids and the
// half-spaces: each forwards its pure queries to `answers` (DataAnswers.h)
// under the query's name, so a double a test leaves alone has every getter
// failing:
//
//   test::BlockSolidDouble block;
//   block.answers.Set("Width", {1});
//   block.answers.SetObjects("Transform", Matrix3d());
//   test::KeyOf(block);       // the identity, "1.000000", "#", "#"
//
// Indexed getters answer under At(name, index).
#pragma once

#include <string>

#include "tests/support/DataAnswers.h"
#include "zel/data/PrimitiveSolidData.h"
#include "zel/data/ProceduralBodyData.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Position.h"
#include "zel/geometry/UnitVector.h"
#include "zel/geometry/Vector.h"

namespace Zel::test {

// The visitor's record of which Visit overload ran: the kind's interface
// name and the object. (No kind dispatches to the reference-swept overloads.)
class ProceduralKindRecorder : public ProceduralBodyDataVisitor {
public:
    // Null until a Visit overload runs. It holds the interface pointer converted to const void*,
    // so compare it with a pointer of that same interface type converted likewise; the type itself
    // survives only in `kind`.
    const void* visited = nullptr;
    // Empty until the first dispatch. A second dispatch overwrites both fields, so use a fresh
    // recorder wherever "was not visited" has to be told apart from an earlier visit.
    std::string kind;

    // Each literal must repeat its own parameter type: overload resolution has already picked the
    // kind by the time Record runs, and Record sees only an untyped address. A body that
    // dispatches to a parent kind's overload is therefore recorded under the parent's name.
    void Visit(const ISectionedSpineSolidData* b) override { Record(b, "ISectionedSpineSolidData"); }
    void Visit(const ISectionedSolidHorizontalData* b) override { Record(b, "ISectionedSolidHorizontalData"); }
    void Visit(const ISectionedSolidData* b) override { Record(b, "ISectionedSolidData"); }
    void Visit(const IPolygonalBoundedHalfSpaceData* b) override { Record(b, "IPolygonalBoundedHalfSpaceData"); }
    void Visit(const IBoxedHalfSpaceData* b) override { Record(b, "IBoxedHalfSpaceData"); }
    void Visit(const IHalfSpaceData* b) override { Record(b, "IHalfSpaceData"); }
    void Visit(const ISphereSolidData* b) override { Record(b, "ISphereSolidData"); }
    void Visit(const IPyramidSolidData* b) override { Record(b, "IPyramidSolidData"); }
    void Visit(const ICylinderSolidData* b) override { Record(b, "ICylinderSolidData"); }
    void Visit(const IConeSolidData* b) override { Record(b, "IConeSolidData"); }
    void Visit(const IBlockSolidData* b) override { Record(b, "IBlockSolidData"); }
    void Visit(const IGenericProceduralSolidData* b) override { Record(b, "IGenericProceduralSolidData"); }
    void Visit(const ISweptDiskSolidData* b) override { Record(b, "ISweptDiskSolidData"); }
    void Visit(const ISurfaceCurveSweptAreaSolidData* b) override { Record(b, "ISurfaceCurveSweptAreaSolidData"); }
    void Visit(const IRevolvedAreaSolidData* b) override { Record(b, "IRevolvedAreaSolidData"); }
    void Visit(const IExtrudedAreaSolidTaperedData* b) override { Record(b, "IExtrudedAreaSolidTaperedData"); }
    void Visit(const IExtrudedAreaSolidData* b) override { Record(b, "IExtrudedAreaSolidData"); }

private:
    // Taking const void* lets one function serve all the overloads without a common base type.
    void Record(const void* body, const char* name)
    {
        visited = body;
        kind = name;
    }
};

// What every double with scripted answers shares: the owner and the answers.
template <class Kind>
class AnsweringBodyDouble : public Kind {
public:
    // Subclasses inherit this constructor through their using-declarations, so each scripted
    // double can be built with no argument (null owner) or with an owner pointer, which goes
    // straight to Kind.
    explicit AnsweringBodyDouble(const IBaseData* owner = nullptr) : Kind(owner) {}
    // Public so that tests script it directly. The getters that read it are const, so whatever
    // they call on it must be const too.
    DataAnswers answers;
};

// The queries a parent kind declares, answered once for all its kinds.

template <class Kind>
class SweptAreaKindDouble : public AnsweringBodyDouble<Kind> {
public:
    using AnsweringBodyDouble<Kind>::AnsweringBodyDouble;
    using AnsweringBodyDouble<Kind>::answers;
    ZEL_TEST_ANSWER_OBJECT(StartSweptArea, IProfileData*)
    ZEL_TEST_ANSWER_OBJECT(Transform, Matrix3d)
};

// Shared by the two sectioned kinds that can be scripted. Kind is a template parameter, so the
// base is dependent and its members are not found by unqualified lookup; the using-declaration for
// `answers` is what lets the getters name it plainly.
template <class Kind>
class SectionedKindDouble : public AnsweringBodyDouble<Kind> {
public:
    using AnsweringBodyDouble<Kind>::AnsweringBodyDouble;
    using AnsweringBodyDouble<Kind>::answers;
    ZEL_TEST_ANSWER_OBJECT(DirectrixCurve, ICurveData*)
    ZEL_TEST_ANSWER_VALUE(NumberOfCrossSections, uint64_t)
    DataReturnCodeEnum CrossSectionAt(uint64_t index, IProfileData*& profile) const override
    {
        // Each index has its own key: index 2 reads At("CrossSectionAt", 2), whatever was set for
        // index 0. The index is not compared with NumberOfCrossSections, so a test scripts the
        // count and the entries to agree, or to disagree on purpose.
        return answers.ReadObjects(At("CrossSectionAt", static_cast<long long>(index)), profile);
    }
};

// Only the placement is common to the primitives. Dimensions stay in the subclasses because they
// differ by kind; a sphere, for instance, has no Height.
template <class Kind>
class PrimitiveKindDouble : public AnsweringBodyDouble<Kind> {
public:
    using AnsweringBodyDouble<Kind>::AnsweringBodyDouble;
    using AnsweringBodyDouble<Kind>::answers;
    ZEL_TEST_ANSWER_OBJECT(Transform, Matrix3d)
};

template <class Kind>
class HalfSpaceKindDouble : public AnsweringBodyDouble<Kind> {
public:
    using AnsweringBodyDouble<Kind>::AnsweringBodyDouble;
    using AnsweringBodyDouble<Kind>::answers;
    ZEL_TEST_ANSWER_OBJECT(BaseSurface, ISurfaceData*)
    ZEL_TEST_ANSWER_VALUE(Agreement, bool)
};

class ExtrudedAreaSolidDouble : public SweptAreaKindDouble<IExtrudedAreaSolidData> {
public:
    using SweptAreaKindDouble::SweptAreaKindDouble;
    ZEL_TEST_ANSWER_OBJECT(ExtrusionVector, Vector)
};

// The start profile comes from the parent under StartSweptArea and the end profile from here under
// EndSweptArea. They are separate keys, so scripting one leaves the other getter failing.
class ExtrudedAreaSolidTaperedDouble : public SweptAreaKindDouble<IExtrudedAreaSolidTaperedData> {
public:
    using SweptAreaKindDouble::SweptAreaKindDouble;
    ZEL_TEST_ANSWER_OBJECT(EndSweptArea, IProfileData*)
};

class RevolvedAreaSolidDouble : public SweptAreaKindDouble<IRevolvedAreaSolidData> {
public:
    using SweptAreaKindDouble::SweptAreaKindDouble;
    ZEL_TEST_ANSWER_OBJECT(AxisStart, Position)
    ZEL_TEST_ANSWER_OBJECT(AxisDirection, UnitVector)
    ZEL_TEST_ANSWER_VALUE(RevolveAngle, double)
};

// Repeats the directrix and parameter getters of SweptDiskSolidDouble, because that double does
// not share the swept-area parent. StartParam and EndParam are answered independently, with no
// ordering enforced here.
class SurfaceCurveSweptAreaSolidDouble : public SweptAreaKindDouble<ISurfaceCurveSweptAreaSolidData> {
public:
    using SweptAreaKindDouble::SweptAreaKindDouble;
    ZEL_TEST_ANSWER_OBJECT(DirectrixCurve, ICurveData*)
    ZEL_TEST_ANSWER_VALUE(StartParam, double)
    ZEL_TEST_ANSWER_VALUE(EndParam, double)
    ZEL_TEST_ANSWER_OBJECT(ReferenceSurface, ISurfaceData*)
};

using SectionedSolidDouble = SectionedKindDouble<ISectionedSolidData>;

class SectionedSolidHorizontalDouble : public SectionedKindDouble<ISectionedSolidHorizontalData> {
public:
    using SectionedKindDouble::SectionedKindDouble;
    // Separate from NumberOfCrossSections, so a test can give the two counts different values.
    ZEL_TEST_ANSWER_VALUE(NumberOfCrossSectionPositions, uint64_t)
    DataReturnCodeEnum CrossSectionPositionAt(uint64_t index, Matrix3d& position) const override
    {
        // The query name is part of the key, so position 0 and cross section 0 do not collide.
        return answers.ReadObjects(At("CrossSectionPositionAt", static_cast<long long>(index)), position);
    }
    void Reserved1() override {}
};

// Derives from the interface directly and has no `answers`, so it serves for dispatch and owner
// checks, not for scripted values.
class SectionedSpineSolidDouble : public ISectionedSpineSolidData {
public:
    explicit SectionedSpineSolidDouble(const IBaseData* owner = nullptr) : ISectionedSpineSolidData(owner) {}
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
};

// Built on AnsweringBodyDouble directly, since it answers neither StartSweptArea nor Transform. An
// InnerRadius left unset makes that getter fail; it does not read as zero.
class SweptDiskSolidDouble : public AnsweringBodyDouble<ISweptDiskSolidData> {
public:
    using AnsweringBodyDouble::AnsweringBodyDouble;
    ZEL_TEST_ANSWER_OBJECT(DirectrixCurve, ICurveData*)
    ZEL_TEST_ANSWER_VALUE(Radius, double)
    ZEL_TEST_ANSWER_VALUE(InnerRadius, double)
    ZEL_TEST_ANSWER_VALUE(StartParam, double)
    ZEL_TEST_ANSWER_VALUE(EndParam, double)
};

// Carries no answers; a test can give it only an owner.
class GenericProceduralSolidDouble : public IGenericProceduralSolidData {
public:
    explicit GenericProceduralSolidDouble(const IBaseData* owner = nullptr) : IGenericProceduralSolidData(owner) {}
};

class BlockSolidDouble : public PrimitiveKindDouble<IBlockSolidData> {
public:
    using PrimitiveKindDouble::PrimitiveKindDouble;
    ZEL_TEST_ANSWER_VALUE(Width, double)
    ZEL_TEST_ANSWER_VALUE(Depth, double)
    ZEL_TEST_ANSWER_VALUE(Height, double)
};

class CylinderSolidDouble : public PrimitiveKindDouble<ICylinderSolidData> {
public:
    using PrimitiveKindDouble::PrimitiveKindDouble;
    ZEL_TEST_ANSWER_VALUE(Height, double)
    ZEL_TEST_ANSWER_VALUE(Radius, double)
};

// The radius key here is "BottomRadius"; an answer set under "Radius", as for the cylinder, is not
// read.
class ConeSolidDouble : public PrimitiveKindDouble<IConeSolidData> {
public:
    using PrimitiveKindDouble::PrimitiveKindDouble;
    ZEL_TEST_ANSWER_VALUE(Height, double)
    ZEL_TEST_ANSWER_VALUE(BottomRadius, double)
};

// Answers the same keys as BlockSolidDouble, so identical scripts leave the two distinguishable
// only by kind.
class PyramidSolidDouble : public PrimitiveKindDouble<IPyramidSolidData> {
public:
    using PrimitiveKindDouble::PrimitiveKindDouble;
    ZEL_TEST_ANSWER_VALUE(Width, double)
    ZEL_TEST_ANSWER_VALUE(Depth, double)
    ZEL_TEST_ANSWER_VALUE(Height, double)
};

class SphereSolidDouble : public PrimitiveKindDouble<ISphereSolidData> {
public:
    using PrimitiveKindDouble::PrimitiveKindDouble;
    ZEL_TEST_ANSWER_VALUE(Radius, double)
};

using HalfSpaceDouble = HalfSpaceKindDouble<IHalfSpaceData>;

// Adds no query of its own: BaseSurface and Agreement are all a test can script.
class BoxedHalfSpaceDouble : public HalfSpaceKindDouble<IBoxedHalfSpaceData> {
public:
    using HalfSpaceKindDouble::HalfSpaceKindDouble;
    void Reserved1() override {}
};

class PolygonalBoundedHalfSpaceDouble : public HalfSpaceKindDouble<IPolygonalBoundedHalfSpaceData> {
public:
    using HalfSpaceKindDouble::HalfSpaceKindDouble;
    // Inside this class the plain name Position means this getter and hides the geometry type that
    // RevolvedAreaSolidDouble uses for AxisStart. The answer is a Matrix3d.
    ZEL_TEST_ANSWER_OBJECT(Position, Matrix3d)
    ZEL_TEST_ANSWER_OBJECT(PolygonalBoundary, ICurveData*)
};

}  // namespace Zel::test
