// Test doubles of the profile kinds: each forwards its pure queries to
// `answers` (DataAnswers.h) under the query's name, so a double a test leaves
// alone has every getter failing, and keeps the library's answers for the
// rest (the types of the open, centre-line, composite and derived kinds):
//
//   test::OpenProfileDouble open;
//   open.answers.SetObjects<ICurveData*>("Curve", nullptr);   // Ok with null
//   test::KeyOf(open);                                         // "1#"
//
// The dimensions of the parameterized kinds are read under their own names
// ("Width", "FlangeSlope"), the type under "Type", the transform under
// "Transform".
#pragma once

#include <string>

#include "tests/support/DataAnswers.h"
#include "zel/core/UTFString.h"
#include "zel/data/ParameterizedProfileData.h"
#include "zel/data/ProfileData.h"
#include "zel/geometry/Matrix3d.h"

// The producer's type, read under "Type".
#define ZEL_TEST_ANSWER_PROFILE_TYPE ZEL_TEST_ANSWER_VALUE(Type, IProfileData::ProfileTypeEnum)

namespace Zel::test {

// The visitor's record of which Visit overload ran: the kind's interface
// name and the object.
class ProfileKindRecorder : public ProfileDataVisitor {
public:
    // Null until an overload runs, which is how a test tells that nothing was visited. It holds
    // the address of the interface part that the overload received, so compare it with a pointer
    // converted to that same interface.
    const void* visited = nullptr;
    // Empty until the first visit. It is written together with `visited`, so the two describe the
    // same call.
    std::string kind;

    // Each overload passes its own literal because Record takes a `const void*` and can no longer
    // tell the kinds apart. Nothing ties the string to the parameter type, so a new overload has
    // to spell its own interface name.
    void Visit(const IOpenCrossProfileData* p) override { Record(p, "IOpenCrossProfileData"); }
    void Visit(const IGenericProfileData* p) override { Record(p, "IGenericProfileData"); }
    void Visit(const ICenterLineProfileData* p) override { Record(p, "ICenterLineProfileData"); }
    void Visit(const IRoundedRectangleProfileData* p) override { Record(p, "IRoundedRectangleProfileData"); }
    void Visit(const IRectangleHollowProfileData* p) override { Record(p, "IRectangleHollowProfileData"); }
    void Visit(const IIShapeProfileData* p) override { Record(p, "IIShapeProfileData"); }
    void Visit(const ILShapeProfileData* p) override { Record(p, "ILShapeProfileData"); }
    void Visit(const IUShapeProfileData* p) override { Record(p, "IUShapeProfileData"); }
    void Visit(const ITShapeProfileData* p) override { Record(p, "ITShapeProfileData"); }
    void Visit(const IZShapeProfileData* p) override { Record(p, "IZShapeProfileData"); }
    void Visit(const ICShapeProfileData* p) override { Record(p, "ICShapeProfileData"); }
    void Visit(const IAsymmetricIShapeProfileData* p) override { Record(p, "IAsymmetricIShapeProfileData"); }
    void Visit(const ICircleHollowProfileData* p) override { Record(p, "ICircleHollowProfileData"); }
    void Visit(const ICircleProfileData* p) override { Record(p, "ICircleProfileData"); }
    void Visit(const ITrapeziumProfileData* p) override { Record(p, "ITrapeziumProfileData"); }
    void Visit(const IEllipseProfileData* p) override { Record(p, "IEllipseProfileData"); }
    void Visit(const IRectangleProfileData* p) override { Record(p, "IRectangleProfileData"); }
    void Visit(const ICompositeProfileData* p) override { Record(p, "ICompositeProfileData"); }
    void Visit(const IOpenProfileData* p) override { Record(p, "IOpenProfileData"); }
    void Visit(const IClosedProfileData* p) override { Record(p, "IClosedProfileData"); }
    void Visit(const IDerivedProfileData* p) override { Record(p, "IDerivedProfileData"); }

private:
    // Keeps the latest visit and overwrites the one before, so two visits in a row look the same
    // as one. Use a fresh recorder where the number of calls matters.
    void Record(const void* profile, const char* name)
    {
        visited = profile;
        kind = name;
    }
};

// What every double with scripted answers shares: the owner, the answers and
// the producer's own slot.
template <class Kind>
class AnsweringProfileDouble : public Kind {
public:
    // The doubles built on this template inherit this constructor through their
    // using-declarations, so each can be made with no argument or with an owner, which goes
    // straight to the library kind.
    explicit AnsweringProfileDouble(const IBaseData* owner = nullptr) : Kind(owner) {}
    // Public so that a test scripts it directly. Every double has a set of its own, so the same
    // query name on two doubles never clashes.
    DataAnswers answers;
    // `override` makes the compiler insist that Kind declares this slot, so the template fits only
    // kinds that have a virtual Reserved1.
    void Reserved1() override {}
};

// A parameterized kind: its type and transform, and then (one layer per
// parent) the dimensions its parent kinds declare.
template <class Kind>
class ParameterizedProfileDouble : public AnsweringProfileDouble<Kind> {
public:
    using AnsweringProfileDouble<Kind>::AnsweringProfileDouble;
    using AnsweringProfileDouble<Kind>::answers;
    // The using-declaration of `answers` above is needed in each template layer: the base depends
    // on Kind, and an unqualified name is not looked up in a dependent base. Without it the
    // getters that read `answers` would not compile.
    ZEL_TEST_ANSWER_PROFILE_TYPE
    ZEL_TEST_ANSWER_OBJECT(Transform, Matrix3d)
};

// Layer for the kinds measured by Width and Height. The plain rectangle is this template as it
// stands, while the hollow and rounded ones derive from it and add their own dimensions.
template <class Kind>
class RectangleKindDouble : public ParameterizedProfileDouble<Kind> {
public:
    using ParameterizedProfileDouble<Kind>::ParameterizedProfileDouble;
    using ParameterizedProfileDouble<Kind>::answers;
    ZEL_TEST_ANSWER_VALUE(Width, double)
    ZEL_TEST_ANSWER_VALUE(Height, double)
};

// Layer for the kinds measured by a Radius, used unchanged for the full circle and as the base of
// the hollow one.
template <class Kind>
class CircleKindDouble : public ParameterizedProfileDouble<Kind> {
public:
    using ParameterizedProfileDouble<Kind>::ParameterizedProfileDouble;
    using ParameterizedProfileDouble<Kind>::answers;
    ZEL_TEST_ANSWER_VALUE(Radius, double)
};

// Layer for the letter-shaped kinds and the asymmetric I. The second dimension is "Depth" here and
// not "Height" as in the rectangle layer, so an answer stored under "Height" is read by no getter
// of these doubles.
template <class Kind>
class ShapeKindDouble : public ParameterizedProfileDouble<Kind> {
public:
    using ParameterizedProfileDouble<Kind>::ParameterizedProfileDouble;
    using ParameterizedProfileDouble<Kind>::answers;
    ZEL_TEST_ANSWER_VALUE(Width, double)
    ZEL_TEST_ANSWER_VALUE(Depth, double)
};

// Derives from AnsweringProfileDouble directly, past the parameterized layer, so it has no
// scripted Type or Transform. An answer stored under "Type" does not change the type it reports.
class CenterLineProfileDouble : public AnsweringProfileDouble<ICenterLineProfileData> {
public:
    using AnsweringProfileDouble::AnsweringProfileDouble;
    // In a plain class the base is a concrete type, so `answers` is found without a
    // using-declaration and the constructor can be inherited by the template's bare name.
    ZEL_TEST_ANSWER_OBJECT(Curve, ICurveData*)
    ZEL_TEST_ANSWER_VALUE(Thickness, double)
};

// The number of inner curves and the curves themselves are separate answers, and nothing compares
// them. A test that scripts a count of 2 also has to script InnerCurveAt for indexes 0 and 1, or
// those reads fail.
class ClosedProfileDouble : public AnsweringProfileDouble<IClosedProfileData> {
public:
    using AnsweringProfileDouble::AnsweringProfileDouble;
    // The closed kind scripts its type, unlike the open one, so a test that needs the type has to
    // set "Type" as well as the curves.
    ZEL_TEST_ANSWER_PROFILE_TYPE
    ZEL_TEST_ANSWER_OBJECT(OuterCurve, ICurveData*)
    ZEL_TEST_ANSWER_VALUE(NumberOfInnerCurves, uint64_t)
    DataReturnCodeEnum InnerCurveAt(uint64_t index, ICurveData*& curve) const override
    {
        // The index is part of the key, so index 0 and index 1 are two answers and scripting one
        // leaves the other failing. The test has to build its key with the same At call. The cast
        // keeps the value for indexes up to the largest `long long`.
        return answers.ReadObjects(At("InnerCurveAt", static_cast<long long>(index)), curve);
    }
};

// Scripts the curve alone. The type stays with the library, so it can be read even while "Curve"
// has no answer.
class OpenProfileDouble : public AnsweringProfileDouble<IOpenProfileData> {
public:
    using AnsweringProfileDouble::AnsweringProfileDouble;
    ZEL_TEST_ANSWER_OBJECT(Curve, ICurveData*)
};

// Tags and an offset point of its own; the library's defaults are reached
// through the base.
class OpenCrossProfileDouble : public IOpenCrossProfileData {
public:
    // This double has no `answers` member: its tags are fixed in code, and a test that needs
    // others has to derive from it.
    explicit OpenCrossProfileDouble(const IBaseData* owner = nullptr) : IOpenCrossProfileData(owner) {}
    // The six reserved slots do nothing when called. `override` ties each to a virtual of the
    // interface, so a slot that is renamed or dropped there shows up as a compile error here.
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    void Reserved6() override {}
    // The count has to stay in step with TagAt, which has two distinct tags to give.
    DataReturnCodeEnum NumberOfTags(uint64_t& count) const override
    {
        count = 2;
        return kDataReturnCode_Ok;
    }
    // Index 0 gives "left" and every other index gives "right", always with Ok. Index 2 is
    // therefore answered like index 1, and the count of 2 is the only bound a caller gets.
    DataReturnCodeEnum TagAt(uint64_t index, UTF8String& tag) const override
    {
        tag = index == 0 ? "left" : "right";
        return kDataReturnCode_Ok;
    }
};

// As in the closed double, the count and the components are scripted apart. A count of 3 with two
// scripted components makes the read at index 2 fail, which is a way to test an error in the
// middle of a loop.
class CompositeProfileDouble : public AnsweringProfileDouble<ICompositeProfileData> {
public:
    using AnsweringProfileDouble::AnsweringProfileDouble;
    ZEL_TEST_ANSWER_VALUE(NumberOfComponentProfiles, uint64_t)
    DataReturnCodeEnum ComponentProfileAt(uint64_t index, IProfileData*& profile) const override
    {
        // The component comes back as a plain IProfileData pointer, so any profile double can
        // serve as a component, another composite included.
        return answers.ReadObjects(At("ComponentProfileAt", static_cast<long long>(index)), profile);
    }
};

// Transform is declared here because the class does not pass through the parameterized layer,
// which would bring a scripted Type along with it.
class DerivedProfileDouble : public AnsweringProfileDouble<IDerivedProfileData> {
public:
    using AnsweringProfileDouble::AnsweringProfileDouble;
    // Parent and transform are separate answers, so a test can let one succeed and the other fail
    // to reach either error path of the code that reads them.
    ZEL_TEST_ANSWER_OBJECT(ParentProfile, IProfileData*)
    ZEL_TEST_ANSWER_OBJECT(Transform, Matrix3d)
};

// Type is the one query scripted here. There is no Transform getter, so an answer under that name
// is not read.
class GenericProfileDouble : public AnsweringProfileDouble<IGenericProfileData> {
public:
    using AnsweringProfileDouble::AnsweringProfileDouble;
    ZEL_TEST_ANSWER_PROFILE_TYPE
};

using RectangleProfileDouble = RectangleKindDouble<IRectangleProfileData>;

// Seven names can be scripted in all: Type and Transform from the parameterized layer, Width and
// Height from the rectangle layer, and the three below. The inner and outer radii are separate
// answers, and neither is worked out from the wall thickness.
class RectangleHollowProfileDouble : public RectangleKindDouble<IRectangleHollowProfileData> {
public:
    using RectangleKindDouble::RectangleKindDouble;
    ZEL_TEST_ANSWER_VALUE(WallThickness, double)
    ZEL_TEST_ANSWER_VALUE(InnerFilletRadius, double)
    ZEL_TEST_ANSWER_VALUE(OuterFilletRadius, double)
};

// Its radius is read under "RoundingRadius", not under one of the fillet names of the hollow
// rectangle, so answers cannot be copied between the two doubles unchanged.
class RoundedRectangleProfileDouble : public RectangleKindDouble<IRoundedRectangleProfileData> {
public:
    using RectangleKindDouble::RectangleKindDouble;
    ZEL_TEST_ANSWER_VALUE(RoundingRadius, double)
};

using CircleProfileDouble = CircleKindDouble<ICircleProfileData>;

// Scripts the same three names as the full circle: Type, Transform and Radius.
class CircleHollowProfileDouble : public CircleKindDouble<ICircleHollowProfileData> {
public:
    using CircleKindDouble::CircleKindDouble;
    // A second slot of this kind, beside the Reserved1 that comes from AnsweringProfileDouble.
    void Reserved2() override {}
};

// Sits directly on the parameterized layer because its two axes match neither the rectangle, the
// circle nor the shape layer.
class EllipseProfileDouble : public ParameterizedProfileDouble<IEllipseProfileData> {
public:
    using ParameterizedProfileDouble::ParameterizedProfileDouble;
    ZEL_TEST_ANSWER_VALUE(SemiXAxis, double)
    ZEL_TEST_ANSWER_VALUE(SemiYAxis, double)
};

// Declares a Height of its own instead of using the rectangle layer, which would also bring a
// single Width. Here the bottom and top widths are separate answers.
class TrapeziumProfileDouble : public ParameterizedProfileDouble<ITrapeziumProfileData> {
public:
    using ParameterizedProfileDouble::ParameterizedProfileDouble;
    ZEL_TEST_ANSWER_VALUE(BottomWidth, double)
    ZEL_TEST_ANSWER_VALUE(TopWidth, double)
    ZEL_TEST_ANSWER_VALUE(TopXOffset, double)
    ZEL_TEST_ANSWER_VALUE(Height, double)
};

// Fourteen names can be scripted: ten here, Width and Depth from the shape layer, and Type and
// Transform below that. Top and bottom flange values are independent, so setting
// "TopFlangeThickness" leaves "BottomFlangeThickness" failing. Only the top flange has a width
// name of its own.
class AsymmetricIShapeProfileDouble : public ShapeKindDouble<IAsymmetricIShapeProfileData> {
public:
    using ShapeKindDouble::ShapeKindDouble;
    ZEL_TEST_ANSWER_VALUE(WebThickness, double)
    ZEL_TEST_ANSWER_VALUE(BottomFlangeThickness, double)
    ZEL_TEST_ANSWER_VALUE(BottomFlangeFilletRadius, double)
    ZEL_TEST_ANSWER_VALUE(TopFlangeWidth, double)
    ZEL_TEST_ANSWER_VALUE(TopFlangeThickness, double)
    ZEL_TEST_ANSWER_VALUE(TopFlangeFilletRadius, double)
    ZEL_TEST_ANSWER_VALUE(BottomFlangeEdgeRadius, double)
    ZEL_TEST_ANSWER_VALUE(BottomFlangeSlope, double)
    ZEL_TEST_ANSWER_VALUE(TopFlangeEdgeRadius, double)
    ZEL_TEST_ANSWER_VALUE(TopFlangeSlope, double)
};

// Names differ slightly between kinds and must match exactly: the radius here is
// "InternalFilletRadius", while the hollow rectangle reads "InnerFilletRadius".
class CShapeProfileDouble : public ShapeKindDouble<ICShapeProfileData> {
public:
    using ShapeKindDouble::ShapeKindDouble;
    ZEL_TEST_ANSWER_VALUE(WallThickness, double)
    ZEL_TEST_ANSWER_VALUE(Girth, double)
    ZEL_TEST_ANSWER_VALUE(InternalFilletRadius, double)
};

class IShapeProfileDouble : public ShapeKindDouble<IIShapeProfileData> {
public:
    using ShapeKindDouble::ShapeKindDouble;
    ZEL_TEST_ANSWER_VALUE(WebThickness, double)
    ZEL_TEST_ANSWER_VALUE(FlangeThickness, double)
    ZEL_TEST_ANSWER_VALUE(FilletRadius, double)
    ZEL_TEST_ANSWER_VALUE(FlangeEdgeRadius, double)
    ZEL_TEST_ANSWER_VALUE(FlangeSlope, double)
};

// The L has a single "Thickness" and a "LegSlope". The web and flange names of the other shapes
// are not read here.
class LShapeProfileDouble : public ShapeKindDouble<ILShapeProfileData> {
public:
    using ShapeKindDouble::ShapeKindDouble;
    ZEL_TEST_ANSWER_VALUE(Thickness, double)
    ZEL_TEST_ANSWER_VALUE(FilletRadius, double)
    ZEL_TEST_ANSWER_VALUE(EdgeRadius, double)
    ZEL_TEST_ANSWER_VALUE(LegSlope, double)
};

// Web and flange each have their own edge radius and slope, so "EdgeRadius", which the L, U and Z
// doubles read, has no getter here.
class TShapeProfileDouble : public ShapeKindDouble<ITShapeProfileData> {
public:
    using ShapeKindDouble::ShapeKindDouble;
    ZEL_TEST_ANSWER_VALUE(WebThickness, double)
    ZEL_TEST_ANSWER_VALUE(FlangeThickness, double)
    ZEL_TEST_ANSWER_VALUE(FilletRadius, double)
    ZEL_TEST_ANSWER_VALUE(FlangeEdgeRadius, double)
    ZEL_TEST_ANSWER_VALUE(WebEdgeRadius, double)
    ZEL_TEST_ANSWER_VALUE(WebSlope, double)
    ZEL_TEST_ANSWER_VALUE(FlangeSlope, double)
};

class UShapeProfileDouble : public ShapeKindDouble<IUShapeProfileData> {
public:
    using ShapeKindDouble::ShapeKindDouble;
    ZEL_TEST_ANSWER_VALUE(WebThickness, double)
    ZEL_TEST_ANSWER_VALUE(FlangeThickness, double)
    ZEL_TEST_ANSWER_VALUE(FilletRadius, double)
    ZEL_TEST_ANSWER_VALUE(EdgeRadius, double)
    ZEL_TEST_ANSWER_VALUE(FlangeSlope, double)
};

// Has the U double's names without "FlangeSlope", so a slope scripted for a Z is read by no
// getter.
class ZShapeProfileDouble : public ShapeKindDouble<IZShapeProfileData> {
public:
    using ShapeKindDouble::ShapeKindDouble;
    ZEL_TEST_ANSWER_VALUE(WebThickness, double)
    ZEL_TEST_ANSWER_VALUE(FlangeThickness, double)
    ZEL_TEST_ANSWER_VALUE(FilletRadius, double)
    ZEL_TEST_ANSWER_VALUE(EdgeRadius, double)
};

}  // namespace Zel::test

#undef ZEL_TEST_ANSWER_PROFILE_TYPE
