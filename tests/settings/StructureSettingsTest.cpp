// The settings that shape a translated model's structure: flattening,
// flushed transforms, container mapping, dispatch order, phantom parts,
// unit scaling and update granularity.
#include <vector>

#include <gtest/gtest.h>

#include "tests/settings/SettingsRecords.h"
#include "zel/events/GeneralException.h"
#include "zel/settings/internal/ContainersMappingSettingsImpl.h"
#include "zel/settings/internal/FlattenSettingsImpl.h"
#include "zel/settings/internal/FlushTransformSettingsImpl.h"
#include "zel/settings/internal/IncrementalUpdateGranularitySettingsImpl.h"
#include "zel/settings/internal/MixedObjectDispatchOrderSettingsImpl.h"
#include "zel/settings/internal/PhantomPartSettingsImpl.h"
#include "zel/settings/internal/UnitScaleSettingsImpl.h"

namespace Zel::test {
namespace {

// ---- Flattening -----------------------------------------------------------

TEST(FlattenSettings, FlattenAssemblyAnswersTheFlagAndAlwaysWritesTheType)
{
    EditableFlattenSettings settings;
    // Starts at a value other than the default, so finding OneFile after the call proves that the
    // type was written even though the answer was false.
    FlattenSettings::AssemblyFlattenEnum type = FlattenSettings::AssemblyFlatten_FirstLevelSubAssemblyAsPart;
    EXPECT_FALSE(settings.FlattenAssembly(type));
    EXPECT_EQ(type, FlattenSettings::AssemblyFlatten_OneFile);
    EXPECT_FALSE(settings.FlattenGeometryContainer());
    EXPECT_FALSE(settings.AttachOccurrenceInfoToBody());

    settings.SetFlattenAssembly(true, FlattenSettings::AssemblyFlatten_FirstLevelSubAssemblyAsPart);
    EXPECT_TRUE(settings.FlattenAssembly(type));
    EXPECT_EQ(type, FlattenSettings::AssemblyFlatten_FirstLevelSubAssemblyAsPart);
    // The type is stored even when flattening is switched off, and the getter still reports it. A
    // caller therefore has to go by the returned flag; the type alone does not say that assemblies
    // are flattened.
    settings.SetFlattenAssembly(false, FlattenSettings::AssemblyFlatten_PerPartInstance);
    EXPECT_FALSE(settings.FlattenAssembly(type));
    EXPECT_EQ(type, FlattenSettings::AssemblyFlatten_PerPartInstance);
}

TEST(FlattenSettings, EachSetterWritesItsOwnFields)
{
    using E = EditableFlattenSettings;
    // Each case holds a name, a call of the setter, a check through the getter and the record
    // fields that belong to that setter. SetFlattenAssembly names two fields because it stores the
    // flag and the type in one call.
    CheckSetterCases<E>({
        {"SetFlattenAssembly", [](E& s) { s.SetFlattenAssembly(true, FlattenSettings::AssemblyFlatten_KeepLeafPartInstancing); },
         [](E& s) {
             // The call stands left of && and so runs first; the type has been written by the time
             // it is compared. Both have to match, so a setter that stored only the flag fails.
             FlattenSettings::AssemblyFlattenEnum type{};
             return s.FlattenAssembly(type) && type == FlattenSettings::AssemblyFlatten_KeepLeafPartInstancing;
         },
         {"flattenAssembly", "assemblyFlattenType"}},
        FlagCase("SetFlattenGeometryContainer", &E::SetFlattenGeometryContainer,
                 &FlattenSettings::FlattenGeometryContainer, "flattenGeometryContainer"),
        FlagCase("SetAttachOccurrenceInfoToBody", &E::SetAttachOccurrenceInfoToBody,
                 &FlattenSettings::AttachOccurrenceInfoToBody, "attachOccurrenceInfoToBody"),
    });
}

// A host's own flatten settings that always flatten.
class AlwaysFlatten : public EditableFlattenSettings {
public:
    // The overrides answer without touching the stored record, which stays at its defaults. That
    // gap between answer and record is what the next test relies on.
    bool FlattenAssembly(AssemblyFlattenEnum& flattenType) const override
    {
        // An override has to fill in the type as well, since callers read it after the call.
        flattenType = AssemblyFlatten_PerPartInstance;
        return true;
    }
    bool FlattenGeometryContainer() const override { return true; }
    bool AttachOccurrenceInfoToBody() const override { return true; }
};

TEST(FlattenSettings, OverridesAnswerThroughTheBaseButCopiesTakeTheStoredValues)
{
    // Nothing is set on this object, so any answer other than the defaults can only come from the
    // overrides.
    const AlwaysFlatten derived;
    const FlattenSettings& base = derived;
    FlattenSettings::AssemblyFlattenEnum type = FlattenSettings::AssemblyFlatten_OneFile;
    EXPECT_TRUE(base.FlattenAssembly(type));
    EXPECT_EQ(type, FlattenSettings::AssemblyFlatten_PerPartInstance);
    EXPECT_TRUE(base.FlattenGeometryContainer());
    EXPECT_TRUE(base.AttachOccurrenceInfoToBody());

    // The pointer leads to an AlwaysFlatten, yet the copy gets what is stored and not what the
    // virtual getters answer. A host that overrides getters loses those answers when its settings
    // are copied this way.
    const EditableFlattenSettings copy(&base);
    // The type still holds PerPartInstance from the call through the base, so reading OneFile
    // afterwards shows that the copy wrote its own stored value.
    EXPECT_FALSE(copy.FlattenAssembly(type));
    EXPECT_EQ(type, FlattenSettings::AssemblyFlatten_OneFile);
    EXPECT_FALSE(copy.FlattenGeometryContainer());
    EXPECT_FALSE(copy.AttachOccurrenceInfoToBody());
}

// ---- Flushed transforms and phantom parts ---------------------------------

TEST(FlushTransformSettings, NothingIsFlushedByDefaultAndEachSetterWritesItsOwnField)
{
    using E = EditableFlushTransformSettings;
    using F = FlushTransformSettings;
    // Mirror and shear flags exist for both instances and leaf geometry under very similar names.
    // Setter, getter and field name in a case have to belong together, as a mixed-up pair would
    // test the wrong flag.
    const std::vector<SetterCase<E>> cases = {
        FlagCase("SetFlushInstanceScale", &E::SetFlushInstanceScale, &F::FlushInstanceScale, "flushInstanceScale"),
        FlagCase("SetFlushGeometryContainerTransform", &E::SetFlushGeometryContainerTransform,
                 &F::FlushGeometryContainerTransform, "flushGeometryContainerTransform"),
        FlagCase("SetFlushLeafGeometryTransform", &E::SetFlushLeafGeometryTransform, &F::FlushLeafGeometryTransform,
                 "flushLeafGeometryTransform"),
        FlagCase("SetFlushInstanceMirroredTransform", &E::SetFlushInstanceMirroredTransform,
                 &F::FlushInstanceMirroredTransform, "flushInstanceMirroredTransform"),
        FlagCase("SetFlushInstanceShearTransform", &E::SetFlushInstanceShearTransform,
                 &F::FlushInstanceShearTransform, "flushInstanceShearTransform"),
        FlagCase("SetFlushLeafGeometryMirrorTransform", &E::SetFlushLeafGeometryMirrorTransform,
                 &F::FlushLeafGeometryMirrorTransform, "flushLeafGeometryMirrorTransform"),
        FlagCase("SetFlushLeafGeometryShearTransform", &E::SetFlushLeafGeometryShearTransform,
                 &F::FlushLeafGeometryShearTransform, "flushLeafGeometryShearTransform"),
        FlagCase("SetFlushNonAffineTransformFromNonLeafInstance", &E::SetFlushNonAffineTransformFromNonLeafInstance,
                 &F::FlushNonAffineTransformFromNonLeafInstance, "flushNonAffineTransformFromNonLeafInstance"),
    };
    E settings;
    // The list works because all eight getters have the same member function type; one that
    // differed in constness or return type would not compile here.
    for (const auto get : {&F::FlushInstanceScale, &F::FlushGeometryContainerTransform, &F::FlushLeafGeometryTransform,
                           &F::FlushInstanceMirroredTransform, &F::FlushInstanceShearTransform,
                           &F::FlushLeafGeometryMirrorTransform, &F::FlushLeafGeometryShearTransform,
                           &F::FlushNonAffineTransformFromNonLeafInstance}) {
        // The inner parentheses are required: a call binds tighter than .*, so without them get
        // itself would be called.
        EXPECT_FALSE((settings.*get)());
    }
    CheckSetterCases(cases);
}

TEST(PhantomPartSettings, NothingIsExcludedByDefaultAndEachSetterWritesItsOwnField)
{
    using E = EditablePhantomPartSettings;
    using P = PhantomPartSettings;
    E settings;
    // A flag added to these settings has to be entered twice, in this list for its default and in
    // the cases below for its setter.
    for (const auto get : {&P::ExcludeWorkFeatures, &P::ExcludeCurves, &P::ExcludePoints, &P::ExcludePolygonMeshes,
                           &P::ExcludeSketches, &P::ExcludeSolidBodies, &P::ExcludeSheetBodies,
                           &P::ExcludeWireBodies}) {
        EXPECT_FALSE((settings.*get)());
    }
    // The class is spelled out because a braced list gives the compiler nothing to deduce it from,
    // unlike the named vector in the flush transform test.
    CheckSetterCases<E>({
        FlagCase("SetExcludeWorkFeatures", &E::SetExcludeWorkFeatures, &P::ExcludeWorkFeatures, "excludeWorkFeatures"),
        FlagCase("SetExcludeCurves", &E::SetExcludeCurves, &P::ExcludeCurves, "excludeCurves"),
        FlagCase("SetExcludePoints", &E::SetExcludePoints, &P::ExcludePoints, "excludePoints"),
        FlagCase("SetExcludePolygonMeshes", &E::SetExcludePolygonMeshes, &P::ExcludePolygonMeshes,
                 "excludePolygonMeshes"),
        FlagCase("SetExcludeSketches", &E::SetExcludeSketches, &P::ExcludeSketches, "excludeSketches"),
        FlagCase("SetExcludeSolidBodies", &E::SetExcludeSolidBodies, &P::ExcludeSolidBodies, "excludeSolidBodies"),
        FlagCase("SetExcludeSheetBodies", &E::SetExcludeSheetBodies, &P::ExcludeSheetBodies, "excludeSheetBodies"),
        FlagCase("SetExcludeWireBodies", &E::SetExcludeWireBodies, &P::ExcludeWireBodies, "excludeWireBodies"),
    });
}

// The read-only class's constructor from a pointer is for classes derived
// from it.
class PhantomPartCopy : public PhantomPartSettings {
public:
    // Passes the pointer on unchecked, null included, so the refusal tested below comes from the
    // base constructor.
    explicit PhantomPartCopy(const PhantomPartSettings* other) : PhantomPartSettings(other) {}
};

TEST(PhantomPartSettings, ProtectedConstructorFromAPointerCopiesAndRefusesNull)
{
    EditablePhantomPartSettings source;
    // One flag is set and another left alone: the first shows that stored values come across, the
    // second that the copy does not simply switch everything on.
    source.SetExcludeSketches(true);
    const PhantomPartCopy copy(&source);
    EXPECT_TRUE(copy.ExcludeSketches());
    EXPECT_FALSE(copy.ExcludeCurves());
    EXPECT_THROW(PhantomPartCopy(nullptr), GeneralException);
}

// ---- Container mapping and dispatch order ---------------------------------

TEST(ContainersMappingSettings, DefaultsAndSetters)
{
    using E = EditableContainersMappingSettings;
    E settings;
    EXPECT_EQ(settings.ContainersMappingType(), ContainersMappingType_GeometricSetToLayer);
    // This flag is on from the start, so only setting it to false changes the record.
    EXPECT_TRUE(settings.IgnoreEmptyContainers());
    // Undefined differs from the default, so a setter that did nothing would fail its check. It is
    // stored as given, unlike kUnitType_Null in the unit scale settings, which is turned away.
    CheckSetterCases<E>({
        {"SetContainersMappingType", [](E& s) { s.SetContainersMappingType(ContainersMappingType_Undefined); },
         [](E& s) { return s.ContainersMappingType() == ContainersMappingType_Undefined; }, {"mappingType"}},
        FlagCase("SetIgnoreEmptyContainers", &E::SetIgnoreEmptyContainers,
                 &ContainersMappingSettings::IgnoreEmptyContainers, "ignoreEmptyContainers"),
    });
}

TEST(MixedObjectDispatchOrderSettings, DefaultsAndSetters)
{
    using E = EditableMixedObjectDispatchOrderSettings;
    using M = MixedObjectDispatchOrderSettings;
    using Getter = ObjectDispatchOrderTypeEnum (M::*)();
    // The order matters: the cases below pick their getter by index, 0 for file, 1 for component,
    // 2 for instance and 3 for geometric container. Reordering this list would pair setters with
    // the wrong getters.
    const std::vector<Getter> levels = {&M::FileLevelDispatchOrderType, &M::ComponentLevelDispatchOrderType,
                                        &M::InstanceLeveleDispatchOrderType,
                                        &M::GeometricContainerLevelDispatchOrderType};
    // Cannot be const, because the getters of this class are not const member functions.
    E settings;
    for (const Getter get : levels) {
        EXPECT_EQ((settings.*get)(), ObjectDispatchOrderType_BottomUp);
    }
    // Builds the case for one level. The return type has to be written out, since a braced list
    // has no type that a lambda could deduce.
    const auto levelCase = [](const char* name, void (E::*set)(ObjectDispatchOrderTypeEnum), Getter get,
                              const char* field) -> SetterCase<E> {
        // Both member pointers are captured by value because the inner lambdas are stored in the
        // case and outlive this call. ConsistentTopDown differs from the default BottomUp, so a
        // setter without effect is noticed.
        return {name, [set](E& s) { (s.*set)(ObjectDispatchOrderType_ConsistentTopDown); },
                [get](E& s) { return (s.*get)() == ObjectDispatchOrderType_ConsistentTopDown; }, {field}};
    };
    // The first four cases name one field each, the last names all four. It uses TopDown, a value
    // that neither the default nor the single-level cases produce.
    CheckSetterCases<E>({
        levelCase("SetFileLevelDispatchOrderType", &E::SetFileLevelDispatchOrderType, levels[0], "fileLevel"),
        levelCase("SetComponentLevelDispatchOrderType", &E::SetComponentLevelDispatchOrderType, levels[1],
                  "componentLevel"),
        levelCase("SetInstanceLeveleDispatchOrderType", &E::SetInstanceLeveleDispatchOrderType, levels[2],
                  "instanceLevel"),
        levelCase("SetGeometricContainerLevelDispatchOrderType", &E::SetGeometricContainerLevelDispatchOrderType,
                  levels[3], "geometricContainerLevel"),
        {"SetAllLevelDispatchOrderType", [](E& s) { s.SetAllLevelDispatchOrderType(ObjectDispatchOrderType_TopDown); },
         [levels](E& s) {
             // One level that was missed is enough to fail: if three levels answer TopDown and one
             // still answers BottomUp, the result turns false and the && keeps it false.
             bool all = true;
             for (const Getter get : levels) {
                 all = all && (s.*get)() == ObjectDispatchOrderType_TopDown;
             }
             return all;
         },
         {"fileLevel", "componentLevel", "instanceLevel", "geometricContainerLevel"}},
    });
}

// ---- Unit scaling ---------------------------------------------------------

TEST(UnitScaleSettings, DefaultsAndSetters)
{
    using E = EditableUnitScaleSettings;
    E settings;
    // The scale type and target unit hold usable values even while scaling is off, so switching on
    // the flag alone leaves the root display unit and centimetres stored.
    EXPECT_FALSE(settings.WantUnitScale());
    EXPECT_EQ(settings.UnitScaleType(), kRootDisplayUnit);
    EXPECT_EQ(settings.ConstantTargetUnit(), kUnitType_Centimeter);
    // The last case names no field, because a null unit must leave the record as it was, with
    // centimetres still the answer. The millimetre case before it shows that a real unit does get
    // through the same setter.
    CheckSetterCases<E>({
        FlagCase("SetWantUnitScale", &E::SetWantUnitScale, &UnitScaleSettings::WantUnitScale, "wantUnitScale"),
        {"SetUnitScaleType", [](E& s) { s.SetUnitScaleType(kComponentDisplayUnit); },
         [](E& s) { return s.UnitScaleType() == kComponentDisplayUnit; }, {"scaleType"}},
        {"SetConstantTargetUnit(millimetre)", [](E& s) { s.SetConstantTargetUnit(kUnitType_Millimeter); },
         [](E& s) { return s.ConstantTargetUnit() == kUnitType_Millimeter; }, {"constantTargetUnit"}},
        // Scaling to no unit has no meaning: the unit stays.
        {"SetConstantTargetUnit(none)", [](E& s) { s.SetConstantTargetUnit(kUnitType_Null); },
         [](E& s) { return s.ConstantTargetUnit() == kUnitType_Centimeter; }, {}},
    });
}

// The null case above starts from the default, so a setter that reset the unit to centimetres
// would pass it as well. Starting from metres tells keeping apart from resetting.
TEST(UnitScaleSettings, TargetUnitOfNoneKeepsAnEarlierChoice)
{
    EditableUnitScaleSettings settings;
    settings.SetConstantTargetUnit(kUnitType_Meter);
    settings.SetConstantTargetUnit(kUnitType_Null);
    EXPECT_EQ(settings.ConstantTargetUnit(), kUnitType_Meter);
}

// A host's own unit-scale settings that always scale to millimetres.
class AlwaysMillimetres : public EditableUnitScaleSettings {
public:
    bool WantUnitScale() const override { return true; }
    // This getter and the next are not const in the base class; adding const here would make them
    // different functions, and override would reject them.
    UnitScaleTypeEnum UnitScaleType() override { return kConstantUnit; }
    UnitTypeEnum ConstantTargetUnit() override { return kUnitType_Millimeter; }
};

TEST(UnitScaleSettings, OverridesAnswerThroughTheBaseButCopiesTakeTheStoredValues)
{
    AlwaysMillimetres derived;
    // Neither the object nor the reference is const, because two of the three getters called
    // through it are not.
    UnitScaleSettings& base = derived;
    EXPECT_TRUE(base.WantUnitScale());
    EXPECT_EQ(base.UnitScaleType(), kConstantUnit);
    EXPECT_EQ(base.ConstantTargetUnit(), kUnitType_Millimeter);

    // Takes over the stored record, which was never changed. The answers therefore go from true,
    // constant unit and millimetres back to false, root display unit and centimetres.
    EditableUnitScaleSettings copy(&base);
    EXPECT_FALSE(copy.WantUnitScale());
    EXPECT_EQ(copy.UnitScaleType(), kRootDisplayUnit);
    EXPECT_EQ(copy.ConstantTargetUnit(), kUnitType_Centimeter);
}

// ---- Update granularity ---------------------------------------------------

TEST(IncrementalUpdateGranularitySettings, FlagsAreAddedAndQueriedByCommonBits)
{
    // Turns a plain bit pattern into the enum type, so that combinations such as 3 and the empty
    // set 0 can be passed too.
    const auto flags = [](int bits) { return static_cast<IncrementalUpdateGranularityEnum>(bits); };
    IncrementalUpdateGranularitySettings settings;
    // A fresh object already holds flag 1: 1 & 1 is 1 and answers Yes, while 1 & 2 is 0 and
    // answers No.
    EXPECT_EQ(settings.QueryGranularity(flags(1)), kIsValueSpecified_Yes);
    EXPECT_EQ(settings.QueryGranularity(flags(2)), kIsValueSpecified_No);
    // Asking for no flags answers No, since 1 & 0 is 0. A query written as (held & asked) == asked
    // would answer Yes here.
    EXPECT_EQ(settings.QueryGranularity(flags(0)), kIsValueSpecified_No);

    settings.AddGranularity(flags(2));
    // The set is now 1 | 2 = 3. Asking for 3 or 2 finds common bits, while 3 & 4 is 0.
    EXPECT_EQ(settings.QueryGranularity(flags(3)), kIsValueSpecified_Yes);
    EXPECT_EQ(settings.QueryGranularity(flags(2)), kIsValueSpecified_Yes);
    EXPECT_EQ(settings.QueryGranularity(flags(4)), kIsValueSpecified_No);

    // Adding never removes: a flag already held, or none, changes nothing.
    settings.AddGranularity(flags(1));
    settings.AddGranularity(flags(0));
    // 3 | 1 and 3 | 0 both stay 3. The record is read directly because the queries above would not
    // reveal a stray bit such as 8.
    EXPECT_EQ(RecordOfObject(settings).granularity, 3);

    // The set is 16 bits wide: the highest flag is kept.
    settings.AddGranularity(flags(0x8000));
    // Bit 15 joins the set, giving 0x8003, and 0x8003 & 0x8000 is not zero. In a signed 16-bit
    // type this bit makes the value negative, so a query has to test for non-zero and not for
    // greater than zero.
    EXPECT_EQ(settings.QueryGranularity(flags(0x8000)), kIsValueSpecified_Yes);
}

}  // namespace
}  // namespace Zel::test
