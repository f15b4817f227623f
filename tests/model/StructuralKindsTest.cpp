// The structural kinds: files, components, instances, configurations,
// groups, layers, levels of detail and the geometric containers. Their
// defaults (one table), a file's own display length unit, and the children
// that files and instances name by typed id.
#include <ctime>
#include <vector>

#include <gtest/gtest.h>

#include "tests/model/DefaultCases.h"
#include "tests/support/ObjectDoubles.h"
#include "zel/core/Time.h"
#include "zel/geometry/Matrix3d.h"
#include "zel/geometry/Transf.h"
#include "zel/geometry/UnitTypeEnum.h"

namespace Zel::test {
namespace {

// tm_year counts from 1900 and tm_mday from 1, while tm_mon counts from 0, so the day has to be
// set and the month may stay zero, meaning January.
Time SentinelTime()
{
    // The empty braces zero the fields that are not set below; without them the time built from
    // fields would vary from run to run.
    std::tm fields{};
    fields.tm_year = 102;
    fields.tm_mday = 1;
    fields.tm_hour = 10;
    return Time(fields);
}

// Each row is a label and a check that returns true when the default holds. The lambdas capture
// the doubles by reference, so the objects are declared before the table and stay alive until
// ExpectAll has run the rows. Queries with an output argument start from a sentinel, so that one
// which answers "not specified" but still writes is caught.
TEST(StructuralKinds, Defaults)
{
    FileDouble file;
    AssemblyDouble assembly;
    PartDouble part;
    InstanceDouble instance;
    ConfigDouble config;
    GroupDouble group;
    GeometricSetDouble set;
    ExtensionGeometryDouble extension;
    // A translation rather than the identity: a query that reset its output to the identity would
    // otherwise look the same as one that left it alone.
    const Matrix3d placement(Transf::TranslateTransf(Vector(1, 2, 3)));
    const std::vector<Case> cases = {
        {"IFile::IsRoot is true", [&] { return file.IsRoot(); }},
        Unspecified("IFile::FileFullPath", file, &IFile::FileFullPath, kSentinel16),
        Unspecified("IFile::TimeStamp", file, &IFile::TimeStamp, SentinelTime()),
        {"IFile::RefFileCount", [&] { return file.RefFileCount() == 0; }},
        {"IFile::RefFileIdAndPath",
         [&] {
             UTF8String id = kSentinel8;
             UTF16String path = kSentinel16;
             // With a reference count of 0, index 0 is already out of range. The && evaluates left
             // to right, so the call is made before id and path are compared with their seeds.
             return file.RefFileIdAndPath(0, id, path) == 0 && id == kSentinel8 && path == kSentinel16;
         }},
        Unspecified("IFile::DisplayLengthUnit of a new file", file, &IFile::DisplayLengthUnit, kUnitType_Inch),
        {"IFile as IUnit: LengthUnit, DisplayAngleUnit",
         [&] {
             // The reference to the base makes both queries go through the IUnit interface rather
             // than through the file's own class.
             const IUnit& units = file;
             UnitTypeEnum unit = kUnitType_Inch;
             return units.LengthUnit(unit) == 0 && units.DisplayAngleUnit(unit) == 0 && unit == kUnitType_Inch;
         }},
        {"IComponent::Styles, ConfigSet, Materials, IsSingleUnderRoot_ex",
         [&] {
             const IComponent& c = part;
             return c.Styles().IsEmpty() && c.ConfigSet().IsEmpty() && c.Materials().IsEmpty() &&
                    !c.IsSingleUnderRoot_ex();
         }},
        Unspecified("IComponent::DefaultConfigId", part, &IComponent::DefaultConfigId, kSentinel8),
        {"IAssembly override counts", [&] {
             return assembly.NumberOfOverridingVisibilities() == 0 && assembly.NumberOfOverridingStyles() == 0 &&
                    assembly.NumberOfOverridingTransformation() == 0;
         }},
        {"IAssembly::OverridingVisibility, OverridingStyles, OverridingTransformation",
         [&] {
             // The counts in the row above are 0, so index 0 names no override. The results of the
             // three calls are not used here; the row checks only that path, styles, visible and
             // transform keep their seeds.
             IdSet path = SentinelIds();
             IdSet styles = SentinelIds();
             bool visible = false;
             Matrix3d transform(placement);
             assembly.OverridingVisibility(0, path, visible);
             assembly.OverridingStyles(0, path, styles);
             assembly.OverridingTransformation(0, path, transform);
             // The tolerance of 0.0 asks for an unchanged transform, not one that is merely close
             // to placement.
             return path == SentinelIds() && styles == SentinelIds() && !visible &&
                    Transf::SameTransform(*transform.ZelTransf(), *placement.ZelTransf(), 0.0);
         }},
        {"IInstance: visible, net visible, no styles or materials",
         [&] {
             return instance.IsVisible() && instance.IsNetVisible() && instance.Styles().IsEmpty() &&
                    instance.NetStyles().IsEmpty() && instance.Materials().IsEmpty();
         }},
        Unspecified("IInstance::InstanceChildConfigId", instance, &IInstance::InstanceChildConfigId, kSentinel8),
        {"IInstance units",
         [&] {
             // One variable serves all three queries, so a write of another unit by the last of
             // them, or by an earlier one and not undone, fails the final comparison.
             UnitTypeEnum unit = kUnitType_Inch;
             return instance.LengthUnit(unit) == 0 && instance.DisplayAngleUnit(unit) == 0 &&
                    instance.DisplayLengthUnit(unit) == 0 && unit == kUnitType_Inch;
         }},
        {"IConfig::Styles, Materials", [&] { return config.Styles().IsEmpty() && config.Materials().IsEmpty(); }},
        Unspecified("IConfig::PartNumber", config, &IConfig::PartNumber, kSentinel16),
        {"IConfig::Usage",
         [&] {
             // The 7 is only a seed that Usage has to leave in place when it answers 0.
             auto usage = static_cast<IConfig::UsageTypeEnum>(7);
             return config.Usage(usage) == 0 && usage == 7;
         }},
        {"IGroup::Materials", [&] { return group.Materials().IsEmpty(); }},
        {"IGeometricSet, IExtensionGeometry: visible, no styles",
         [&] {
             return set.IsVisible() && set.Styles().IsEmpty() && extension.IsVisible() &&
                    extension.Styles().IsEmpty();
         }},
    };
    ExpectAll(cases);
}

// The unit is followed through setting, copying, assigning and clearing. The variable unit is
// reused, so each query that answers yes has to overwrite the previous answer.
TEST(StructuralKinds, FileDisplayLengthUnitIsItsOwn)
{
    FileDouble file("file");
    UnitTypeEnum unit = kUnitType_Null;
    file.SetDisplayLengthUnit(kUnitType_Millimeter);
    EXPECT_EQ(file.DisplayLengthUnit(unit), kIsValueSpecified_Yes);
    EXPECT_EQ(unit, kUnitType_Millimeter);

    // Copies carry their own cell: changing or destroying one leaves the other.
    {
        FileDouble copy(file);
        copy.SetDisplayLengthUnit(kUnitType_Foot);
        EXPECT_EQ(copy.DisplayLengthUnit(unit), kIsValueSpecified_Yes);
        EXPECT_EQ(unit, kUnitType_Foot);
    }
    // unit still holds foot from the copy, so millimetre can only appear here if the file itself
    // writes it.
    EXPECT_EQ(file.DisplayLengthUnit(unit), kIsValueSpecified_Yes);
    EXPECT_EQ(unit, kUnitType_Millimeter);

    FileDouble assigned("other");
    // This goes the other way from the copy above: the source changes after the assignment, and
    // the target must still answer millimetre, not inch.
    assigned = file;
    file.SetDisplayLengthUnit(kUnitType_Inch);
    EXPECT_EQ(assigned.DisplayLengthUnit(unit), kIsValueSpecified_Yes);
    EXPECT_EQ(unit, kUnitType_Millimeter);

    // Setting no unit returns the file to answering "not specified".
    file.SetDisplayLengthUnit(kUnitType_Null);
    // Metre is used nowhere else in this test, so a leftover inch or millimetre written by the
    // query would be noticed.
    unit = kUnitType_Meter;
    EXPECT_EQ(file.DisplayLengthUnit(unit), kIsValueSpecified_No);
    EXPECT_EQ(unit, kUnitType_Meter);
}

// Unlike other IUnit objects, a file's display length unit does not follow
// the length unit a producer gives it.
TEST(StructuralKinds, FileDisplayLengthUnitIgnoresLengthUnit)
{
    MillimetreLengthUnit<FileDouble> file;
    const IUnit& units = file;
    UnitTypeEnum unit = kUnitType_Null;
    // This establishes the premise: the object does answer a length unit. Without it, the "no"
    // from DisplayLengthUnit below would prove nothing.
    EXPECT_EQ(units.LengthUnit(unit), kIsValueSpecified_Yes);
    // The query above has written to unit, so it is set to inch again; otherwise a display unit
    // copied from the length unit could go unnoticed.
    unit = kUnitType_Inch;
    EXPECT_EQ(units.DisplayLengthUnit(unit), kIsValueSpecified_No);
    EXPECT_EQ(unit, kUnitType_Inch);
}

TEST(StructuralKinds, ChildrenByTypedId)
{
    PartDouble part("part-1");
    AssemblyDouble assembly("asm-1");
    FileDouble file("file");
    // The typed ids are built from the addresses of the doubles, and the ids read back are the
    // texts those doubles were constructed with, in the order of adding.
    file.AddChild(FileChildId(&part));
    file.AddChild(FileChildId(&assembly));
    ASSERT_EQ(file.ChildCount(), 2u);
    EXPECT_EQ(file.ChildAt(0).Id(), UTF8String("part-1"));
    EXPECT_EQ(file.ChildAt(1).Id(), UTF8String("asm-1"));

    InstanceDouble instance("inst-1");
    // An instance without a child still returns an id object that can be asked, and its text is
    // empty.
    EXPECT_TRUE(instance.InstanceChild().Id().IsEmpty());
    instance.SetChild(InstanceChildId(&part));
    EXPECT_EQ(instance.InstanceChild().Id(), UTF8String("part-1"));
}

}  // namespace
}  // namespace Zel::test
