// Lights and their shape data: each shape reaches exactly the visitor
// overload of its own kind, and the optional queries keep the caller's
// values.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/DefaultCases.h"
#include "tests/support/ObjectDoubles.h"
#include "tests/support/VisitLog.h"
#include "zel/core/Color.h"
#include "zel/geometry/UnitVector.h"
#include "zel/model/ILightShapeData.h"

namespace Zel::test {
namespace {

// Logs the overload's name together with the pointer it was handed. A shape that fell back to the
// root overload would leave "shape" in the log instead of its own name.
class RecordingShapeVisitor : public LightShapeDataVisitor, public VisitLog {
public:
    void Visit(IDiskLightData* data) override { Record("disk", data); }
    void Visit(ISphereLightData* data) override { Record("sphere", data); }
    void Visit(IRectLightData* data) override { Record("rect", data); }
    void Visit(IDomeLightData* data) override { Record("dome", data); }
    void Visit(IDirectionalLightData* data) override { Record("directional", data); }
    void Visit(ILightShapeData* data) override { Record("shape", data); }
};

// A shape class of a producer's own, straight from the root.
class CustomShape : public ILightShapeData {
public:
    // No overload takes a CustomShape, so overload resolution converts this to ILightShapeData*
    // and picks the root one. A null visitor is accepted and ignored.
    void AcceptVisitor(LightShapeDataVisitor* visitor) override
    {
        if (visitor != nullptr) {
            visitor->Visit(this);
        }
    }
};

TEST(LightShapeData, EachShapeReachesOnlyItsOwnOverload)
{
    DiskLightDataDouble disk;
    IDomeLightData dome;
    RectLightDataDouble rect;
    SphereLightDataDouble sphere;
    IDirectionalLightData directional;
    CustomShape custom;
    struct Shape {
        ILightShapeData* data;
        // The address of the object seen as its own kind. It is computed by the cast in the table
        // because a base subobject may lie at another address than the whole object, and the
        // visitor is handed the converted pointer.
        const void* asKind;
        const char* overload;
    };
    const std::vector<Shape> shapes = {
        {&disk, static_cast<IDiskLightData*>(&disk), "disk"},
        {&dome, &dome, "dome"},
        {&rect, static_cast<IRectLightData*>(&rect), "rect"},
        {&sphere, static_cast<ISphereLightData*>(&sphere), "sphere"},
        {&directional, &directional, "directional"},
        {&custom, static_cast<ILightShapeData*>(&custom), "shape"},
    };
    for (const Shape& shape : shapes) {
        // A fresh visitor for each shape keeps the log to that shape's calls alone.
        RecordingShapeVisitor visitor;
        shape.data->AcceptVisitor(&visitor);
        // Checks count and name together: a disk that also reported itself as the root would log
        // {"disk", "shape"} and fail. The assertion has to stop the test here, since front() on an
        // empty vector is undefined.
        ASSERT_EQ(visitor.calls, std::vector<std::string>{shape.overload});
        EXPECT_EQ(visitor.received.front(), shape.asKind) << shape.overload;

        shape.data->AcceptVisitor(nullptr);  // nothing to call, nothing to crash

        LightShapeDataVisitor base;  // every Visit does nothing
        shape.data->AcceptVisitor(&base);
    }
}

TEST(LightShapeData, OptionalQueriesKeepTheCallersValues)
{
    IDomeLightData dome;
    RectLightDataDouble rect;
    IDirectionalLightData directional;
    // Checking Y alone is enough later: in a vector of unit length, a Y of 1 leaves 0 for X and Z.
    const UnitVector kept(0.0, 1.0, 0.0);
    ExpectAll({
        Unspecified("IDomeLightData::TextureFile", dome, &IDomeLightData::TextureFile, kSentinel16),
        {"IDomeLightData::TextureFormat is 0", [&] { return static_cast<int32_t>(dome.TextureFormat()) == 0; }},
        Unspecified("IDomeLightData::GuideRadius", dome, &IDomeLightData::GuideRadius, kSentinelDouble),
        {"IRectLightData::Direction",
         [&] {
             // The query gets a copy, so the shared start value stays intact for the other case.
             UnitVector direction = kept;
             return rect.Direction(direction) == kIsValueSpecified_No && direction.Y() == 1.0;
         }},
        Unspecified("IRectLightData::TextureFile", rect, &IRectLightData::TextureFile, kSentinel16),
        {"IDirectionalLightData::Direction",
         [&] {
             UnitVector direction = kept;
             return directional.Direction(direction) == kIsValueSpecified_No && direction.Y() == 1.0;
         }},
        Unspecified("IDirectionalLightData::Angle", directional, &IDirectionalLightData::Angle, kSentinelDouble),
    });
}

TEST(Light, DefaultsOfALightWithOnlyItsPureOperations)
{
    LightDouble light("light-1");
    double temperature = kSentinelDouble;
    EXPECT_EQ(light.ColorTemperature(temperature), kIsValueSpecified_No);
    EXPECT_EQ(temperature, kSentinelDouble);
    // Four different channel values, so that an exchange of two channels would show as well as an
    // overwrite.
    const Color kept(10, 20, 30, 40);
    Color shadow = kept;
    EXPECT_EQ(light.ShadowColor(shadow), kIsValueSpecified_No);
    EXPECT_EQ(shadow, kept);
    // Starts from a real unit instead of kUnitType_Null, so a default that cleared the unit would
    // be noticed.
    UnitTypeEnum unit = kUnitType_Foot;
    EXPECT_EQ(light.LengthUnit(unit), kIsValueSpecified_No);
    EXPECT_EQ(unit, kUnitType_Foot);
}

}  // namespace
}  // namespace Zel::test
