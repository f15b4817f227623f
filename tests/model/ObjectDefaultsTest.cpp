// The defaults of the object root, the mix-ins and IGeometry: every optional
// query answers "not specified" and leaves its out-parameters as the caller
// passed them.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ObjectDoubles.h"
#include "tests/support/TextHelpers.h"
#include "zel/geometry/UnitTypeEnum.h"
#include "zel/model/ExtensionDataContent.h"

namespace Zel::test {
namespace {

TEST(ObjectDefaults, EveryKindKeepsTheRootDefaults)
{
    for (KindDouble& entry : MakeOneDoublePerKind()) {
        SCOPED_TRACE(entry.kind);
        // The calls go through the root interface, so they reach whatever override a kind may have
        // and not just the base version.
        const IObject& object = *entry.object;

        EXPECT_FALSE(object.IsThreadSafe());

        // The content is filled beforehand because an empty one could not show whether the query
        // had cleared it.
        ExtensionDataContent content;
        content.SetTypeId("before");
        content.SetData("payload");
        EXPECT_EQ(object.ExtensionDataByTypeId("type", content), kIsValueSpecified_No);
        EXPECT_EQ(content.TypeId(), UTF8String("before"));
        EXPECT_EQ(content.Data(), UTF8String("payload"));

        // One string passes through three queries and is checked once at the end, so a write by
        // any of them shows up.
        UTF8String text("untouched");
        EXPECT_EQ(object.ExtensionDataChangeKeyByTypeId("type", kSnapshotVersion_5, text),
                  kIsValueSpecified_No);
        EXPECT_EQ(object.ChangeKey(kSnapshotVersion_5, text), kIsValueSpecified_No);
        EXPECT_EQ(object.VersionPersistentId(text), kIsValueSpecified_No);
        EXPECT_EQ(text, UTF8String("untouched"));

        EXPECT_TRUE(object.PropertyIds().IsEmpty());
        EXPECT_TRUE(object.Properties().IsEmpty());
        EXPECT_EQ(object.DomainData(), nullptr);

        // The set starts with one id, so both clearing it and adding to it would be noticed.
        IdSet channels = Ids({"kept"});
        EXPECT_EQ(object.KeyframeAnimationChannels(channels), kIsValueSpecified_No);
        EXPECT_EQ(channels, Ids({"kept"}));
    }
}

TEST(ObjectDefaults, OnlyThePSBrepIsThreadSafe)
{
    PSBrepDouble body;
    EXPECT_TRUE(body.IsThreadSafe());
    // Asking through the root reference shows that the answer comes from a virtual override and
    // not from a member that merely hides the root's.
    EXPECT_TRUE(static_cast<const IObject&>(body).IsThreadSafe());
    EXPECT_FALSE(BrepDouble().IsThreadSafe());
}

// The twelve geometric kinds are exactly those that are an IGeometry, and
// each keeps its defaults.
TEST(ObjectDefaults, GeometryDefaults)
{
    const std::set<std::string> geometric = {
        "IExtensionGeometry", "IPointCloud", "IPolygonMesh", "ICoordSys", "IWorkPlane", "IWorkAxis",
        "IWorkPoint",         "ISketch",     "ICurve",       "IPoint",    "IGeometricSet", "IBrep"};
    int found = 0;
    for (KindDouble& entry : MakeOneDoublePerKind()) {
        SCOPED_TRACE(entry.kind);
        // The cast runs from the root to the geometry interface at run time and gives null for a
        // kind that does not implement it.
        const auto* geometry = dynamic_cast<const IGeometry*>(entry.object.get());
        // The comparison works both ways: it fails for a listed kind that is no IGeometry and for
        // an IGeometry that is not listed.
        EXPECT_EQ(geometry != nullptr, geometric.count(entry.kind) == 1);
        if (geometry == nullptr) {
            continue;
        }
        ++found;
        EXPECT_EQ(geometry->Transform(), nullptr);
        EXPECT_TRUE(geometry->IsVisible());
        EXPECT_TRUE(geometry->IsNetVisible());
        EXPECT_TRUE(geometry->Styles().IsEmpty());
        EXPECT_TRUE(geometry->NetStyles().IsEmpty());
        EXPECT_TRUE(geometry->Materials().IsEmpty());

        // Inch is a marker that has to survive the three queries. DisplayLengthUnit also answers
        // No here, since it passes on the answer of LengthUnit.
        UnitTypeEnum unit = kUnitType_Inch;
        EXPECT_EQ(geometry->LengthUnit(unit), kIsValueSpecified_No);
        EXPECT_EQ(geometry->DisplayAngleUnit(unit), kIsValueSpecified_No);
        EXPECT_EQ(geometry->DisplayLengthUnit(unit), kIsValueSpecified_No);
        EXPECT_EQ(unit, kUnitType_Inch);
    }
    // The loop only checks kinds that have a double, so a listed name without one would go
    // unnoticed. The count catches that.
    EXPECT_EQ(found, 12);
}

// DisplayLengthUnit answers what the object's own LengthUnit answers.
TEST(ObjectDefaults, DisplayLengthUnitFollowsLengthUnit)
{
    MillimetreLengthUnit<BrepDouble> body;
    const IUnit& units = body;
    // Starting from Null means that the millimetre found afterwards can only have been written by
    // the call.
    UnitTypeEnum unit = kUnitType_Null;
    EXPECT_EQ(units.DisplayLengthUnit(unit), kIsValueSpecified_Yes);
    EXPECT_EQ(unit, kUnitType_Millimeter);

    // The unit is reset to a value other than millimetre. Otherwise an angle query that wrongly
    // followed LengthUnit could not be told from one that left the unit alone.
    unit = kUnitType_Foot;
    EXPECT_EQ(units.DisplayAngleUnit(unit), kIsValueSpecified_No);
    EXPECT_EQ(unit, kUnitType_Foot);

    // The other unit-carrying kinds forward the same way.
    InstanceDouble instance;
    unit = kUnitType_Foot;
    EXPECT_EQ(instance.DisplayLengthUnit(unit), kIsValueSpecified_No);
    EXPECT_EQ(unit, kUnitType_Foot);
}

TEST(ObjectDefaults, MixinDefaults)
{
    FileDouble file;
    AssemblyDouble assembly;
    PartDouble part;
    // The casts give the list one element type. The three doubles are different classes, so
    // without them the type of the braced list could not be deduced.
    for (const IAttributeSets* sets : {static_cast<const IAttributeSets*>(&file),
                                       static_cast<const IAttributeSets*>(&assembly),
                                       static_cast<const IAttributeSets*>(&part)}) {
        EXPECT_TRUE(sets->StyleSet().IsEmpty());
        EXPECT_TRUE(sets->TextureSet().IsEmpty());
        EXPECT_TRUE(sets->LayerSet().IsEmpty());
        EXPECT_TRUE(sets->GroupSet().IsEmpty());
        EXPECT_TRUE(sets->LODSet().IsEmpty());
        EXPECT_TRUE(sets->AnimationSet().IsEmpty());
        EXPECT_TRUE(sets->CameraSet().IsEmpty());
        EXPECT_TRUE(sets->ViewSet().IsEmpty());
        EXPECT_TRUE(sets->MaterialSet().IsEmpty());
        EXPECT_TRUE(sets->LightSet().IsEmpty());
    }

    BrepDouble body;
    CurveDouble curve;
    // The maps are returned as pointers, and their default is null and not an empty map, so a
    // caller has to test before using one.
    EXPECT_EQ(body.StylesMap(), nullptr);
    EXPECT_EQ(body.PersistentIDsMap(), nullptr);
    EXPECT_EQ(curve.StylesMap(), nullptr);
}

// The appearance kinds; the structural, geometry, presentation and animation
// kinds have tables of their own.
TEST(ObjectDefaults, AppearanceKindDefaults)
{
    MaterialDouble material;
    const IMaterialData* data = nullptr;
    EXPECT_EQ(material.MaterialData(data), kIsValueSpecified_No);
    EXPECT_TRUE(material.Styles().IsEmpty());

    MaterialTextureDouble texture;
    // Two different start values, so that swapping the outputs would be seen as well as
    // overwriting them.
    double u = 1.0, w = 2.0;
    EXPECT_EQ(texture.TextureScale(u, w), kIsValueSpecified_No);
    EXPECT_EQ(u, 1.0);
    EXPECT_EQ(w, 2.0);
    UTF16String name(u"kept");
    EXPECT_EQ(texture.ProceduralName(name), kIsValueSpecified_No);
    EXPECT_EQ(name, UTF16String(u"kept"));

    // Shared by the transparency and colour temperature queries; the single check after both
    // covers each of them.
    double value = 7.0;
    RenderStyleDouble style;
    EXPECT_EQ(style.Transparency(value), kIsValueSpecified_No);
    EXPECT_EQ(LightDouble().ColorTemperature(value), kIsValueSpecified_No);
    EXPECT_EQ(value, 7.0);
}

}  // namespace
}  // namespace Zel::test
