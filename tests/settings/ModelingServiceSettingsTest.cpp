// The modeling-service settings hub: its defaults, the steps whose wanted
// flag and sub-settings object live apart, the snapshot-version checks, the
// pointer setters, unit scaling for one-unit formats and deep copies.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settings/SettingsRecords.h"
#include "zel/events/GeneralException.h"
#include "zel/settings/internal/ModelingServiceSettingsImpl.h"

namespace Zel::test {
namespace {

using Hub = EditableModelingServiceSettings;
using ReadOnlyHub = ModelingServiceSettings;

// ---- A default hub -------------------------------------------------------------

TEST(ModelingServiceSettings, ADefaultHubWantsKirmConversionAndBooleanTreesAndNothingElse)
{
    // The hub is const, so the getters used on it are const members, even those that hand out
    // pointers to editable sub-settings.
    const Hub hub;
    // Both pointers start out null, so a non-null value afterwards can only have been written by
    // the query.
    KirmConversionSettings* conversion = nullptr;
    EXPECT_TRUE(hub.WantKirmConversion(conversion));
    EXPECT_NE(conversion, nullptr);
    BooleanTreeEvaluationSettings* booleanTrees = nullptr;
    EXPECT_TRUE(hub.WantBooleanTreeEvaluation(booleanTrees));
    EXPECT_NE(booleanTrees, nullptr);
    EXPECT_NE(hub.FacetedBrepConvertSettings(), nullptr);
    EXPECT_NE(hub.FacetedBrepServiceSettings(), nullptr);

    // An unwanted step whose object was never made must leave the caller with a null pointer, so
    // callers can test either the answer or the pointer.
    KirmApproximationSettings* approximation = nullptr;
    EXPECT_FALSE(hub.WantKirmApproximation(approximation));
    EXPECT_EQ(approximation, nullptr);
    // The variable starts at the value expected afterwards, so this check shows only that the
    // query puts no other flatten type there.
    FlattenSettings::AssemblyFlattenEnum flatten = FlattenSettings::AssemblyFlatten_PerPartInstance;
    EXPECT_FALSE(hub.WantFlattenAssembly(flatten));
    EXPECT_EQ(flatten, FlattenSettings::AssemblyFlatten_PerPartInstance);
    EXPECT_FALSE(hub.WantFlattenGeomContainer());
    EXPECT_FALSE(hub.WantUnitScale());
    EXPECT_EQ(hub.GetFlattenSettings(), nullptr);
    EXPECT_EQ(hub.GetUnitScaleSettings(), nullptr);
    EXPECT_EQ(hub.IncrementalGranularitySettings(), nullptr);

    // Version 1 is an answer of neither query, so both expectations prove that the out parameter
    // is written even when the step is unwanted. The defaults differ: 5 for incremental
    // translation, the uninitialized value for the change key.
    SnapshotVersionEnum version = kSnapshotVersion_1;
    EXPECT_FALSE(hub.WantIncrementalTranslation(version));
    EXPECT_EQ(version, kSnapshotVersion_5);
    EXPECT_FALSE(hub.WantIncrementalTranslation());
    EXPECT_FALSE(hub.WantChangeKey(version));
    EXPECT_EQ(version, kSnapshotVersion_UnInitialized);

    EXPECT_EQ(Hub().TriangulatePolygonMeshOption(), TriangulatePolygonMeshOption_All);
    // Starting from PartAndAssembly makes the None below a value that the query must have written.
    ParasolidToParasolidWorkFlowTypeEnum workflow = ParasolidToParasolidWorkFlowType_PartAndAssembly;
    hub.ConsumeParasolidBrep(workflow);
    EXPECT_EQ(workflow, ParasolidToParasolidWorkFlowType_None);
    // The braced list compiles only while all these getters have one and the same member-pointer
    // type. A getter with another signature has to be checked on its own, as is done after the
    // loop.
    for (const auto get : {&ReadOnlyHub::WantMakeSingleComponentUnderRoot, &ReadOnlyHub::WantGeometrySplitByMaterial,
                           &ReadOnlyHub::WantRootFileNameChangeAssociativeResolve,
                           &ReadOnlyHub::WantPreserveAssemblyFeatureOverride,
                           &ReadOnlyHub::WantOverrideStyleWithMaterialStyle, &ReadOnlyHub::WantRemoveInstanceSharing,
                           &ReadOnlyHub::CanHandleSubdivMesh}) {
        EXPECT_FALSE((hub.*get)());
    }
    EXPECT_FALSE(Hub().WantPreserveCurveParamForCurveConversion());
}

// The object is made lazily inside a const query. The record is looked at first, because the
// request itself would fill it, and the later requests must return the address of the first one.
TEST(ModelingServiceSettings, BRepDataRetrievalSettingsAreMadeWithTheirDefaultsOnTheFirstRequest)
{
    const Hub hub;
    EXPECT_FALSE(RecordOfObject(hub).bRepDataRetrievalSettings);
    BRepDataRetrievalSettings* settings = hub.BRepDataRetrievalSettings();
    ASSERT_NE(settings, nullptr);
    // ChangedFields lists the fields in which two records differ, so an empty list against a newly
    // made record means that the object holds nothing but defaults.
    EXPECT_TRUE(ChangedFields(RecordOfObject(*settings), BRepDataRetrievalSettingsImpl()).empty());
    EXPECT_EQ(hub.BRepDataRetrievalSettings(), settings);
    EXPECT_EQ(hub.EditableBRepDataRetrievalSettings(), settings);
}

// ---- Steps with a wanted flag and a sub-settings object -----------------------

// What an editing accessor answers for a step.
enum class Access {
    // The object, made when there is none, whatever the flag.
    MadeWhateverFlag,
    // Null unless the step is wanted.
    NullUnlessWanted,
    // A kept object whatever the flag; else null unless the step is wanted.
    KeptOrMadeWhenWanted,
};

// One row of the table that the test below walks through. The sub-settings types differ from step
// to step, so they are hidden behind std::function and const void*, and the test compares
// addresses without looking into the objects.
struct Step {
    std::string name;
    // The setter belongs to the editable hub, while the query in MakeStep is a member of the
    // read-only one.
    void (Hub::*setWant)(bool);
    // Runs the query; writes the pointer it wrote, as the read-only type.
    std::function<bool(const Hub&, const void*&)> query;
    // The editing accessor's answer, as the read-only type.
    std::function<const void*(Hub&)> access;
    // The answer of the query on a hub that nobody has changed. On such a hub the pointer is
    // expected to be non-null exactly when this is true.
    bool wantedByDefault;
    Access rule;
};

// Out is deduced from the query. The accessor may return another pointer type, as long as it
// converts to Out. Both pointers become Out pointers before they turn into void pointers: a base
// and a derived pointer to one object may hold different addresses, and comparing them as void
// pointers could then fail.
template <class Out, class Accessor>
Step MakeStep(std::string name, void (Hub::*setWant)(bool), bool (ReadOnlyHub::*query)(Out*&) const,
              Accessor access, bool wantedByDefault, Access rule)
{
    return {std::move(name), setWant,
            [query](const Hub& hub, const void*& written) {
                // Anything but null, to see that the query writes.
                static char sentinel;
                // The disguised char is never read as an Out; only its address matters. If the
                // query left the pointer alone, this address would come back and match neither
                // null nor the step's object.
                Out* out = reinterpret_cast<Out*>(&sentinel);
                const bool wanted = (hub.*query)(out);
                // The pointer is passed on whatever the answer is, because the test also looks at
                // what an unwanted step writes.
                written = out;
                return wanted;
            },
            [access](Hub& hub) -> const void* { return static_cast<const Out*>(access(hub)); }, wantedByDefault,
            rule};
}

// The table of steps. A new step with a flag and an object needs a row here to be covered. The
// name KirmConversion is also compared in the test below, so renaming that row would lose its
// special treatment.
std::vector<Step> Steps()
{
    using A = Access;
    // The accessors are wrapped in lambdas, which lets a row take a const hub where that is
    // enough, as FixLargeCoordinates does.
    return {
        MakeStep("KirmConversion", &Hub::SetWantKirmConversion, &ReadOnlyHub::WantKirmConversion,
                 [](Hub& h) { return h.ConversionSettings(); }, true, A::NullUnlessWanted),
        MakeStep("KirmApproximation", &Hub::SetWantKirmApproximation, &ReadOnlyHub::WantKirmApproximation,
                 [](Hub& h) { return h.ApproximationSettings(); }, false, A::MadeWhateverFlag),
        MakeStep("Tessellation", &Hub::SetWantKirmTessellation, &ReadOnlyHub::WantTessellation,
                 [](Hub& h) { return h.TessellationSettings(); }, false, A::MadeWhateverFlag),
        MakeStep("ContainersMapping", &Hub::SetWantContainersMapping, &ReadOnlyHub::WantContainersMapping,
                 [](Hub& h) { return h.ContainersMappingSettings(); }, false, A::MadeWhateverFlag),
        MakeStep("Stitch", &Hub::SetWantStitch, &ReadOnlyHub::WantStitch, [](Hub& h) { return h.StitchSettings(); },
                 false, A::MadeWhateverFlag),
        MakeStep("AdvancedHealing", &Hub::SetWantAdvancedHealing, &ReadOnlyHub::WantAdvancedHealing,
                 [](Hub& h) { return h.AdvancedHealingSettings(); }, false, A::MadeWhateverFlag),
        MakeStep("FlushTransform", &Hub::SetWantFlushTransform, &ReadOnlyHub::WantFlushTransform,
                 [](Hub& h) { return h.FlushTransformSettings(); }, false, A::MadeWhateverFlag),
        MakeStep("GeometrySimplification", &Hub::SetWantGeometrySimplification,
                 &ReadOnlyHub::WantGeometrySimplification, [](Hub& h) { return h.GeometrySimplificationSettings(); },
                 false, A::MadeWhateverFlag),
        MakeStep("MixedObjectDispatchOrder", &Hub::SetWantMixedObjectDispatchOrder,
                 &ReadOnlyHub::WantMixedObjectDispatchOrder,
                 [](Hub& h) { return h.MixedObjectDispatchOrderSettings(); }, false, A::MadeWhateverFlag),
        MakeStep("PhantomPart", &Hub::SetMakePhantomPartForAssemblyGeometry,
                 &ReadOnlyHub::WantMakePhantomPartForAssemblyGeometry, [](Hub& h) { return h.PhantomPartSettings(); },
                 false, A::MadeWhateverFlag),
        MakeStep("KirmPCurveApproximation", &Hub::SetWantKirmPCurveApproximation,
                 &ReadOnlyHub::WantKirmPCurveApproximation, [](Hub& h) { return h.PCurveApproximationSettings(); },
                 false, A::MadeWhateverFlag),
        MakeStep("FixLargeCoordinates", &Hub::SetWantFixLargeCoordinates, &ReadOnlyHub::WantFixLargeCoordinates,
                 [](const Hub& h) { return h.EditableFixLargeCoordinatesSettings(); }, false, A::NullUnlessWanted),
        MakeStep("ConvertPolygonMeshToBRep", &Hub::SetWantConvertPolygonMeshToBRep,
                 &ReadOnlyHub::WantConvertPolygonMeshToBRep,
                 [](Hub& h) { return h.EditablePolygonMeshToBRepConversionSettings(); }, false,
                 A::KeptOrMadeWhenWanted),
        MakeStep("BooleanTreeEvaluation", &Hub::SetWantBooleanTreeEvaluation, &ReadOnlyHub::WantBooleanTreeEvaluation,
                 [](Hub& h) { return h.EditableBooleanTreeEvaluationSettings(); }, true, A::NullUnlessWanted),
    };
}

// Takes one hub per step through wanted, wanted again and cleared, and then asks the accessor of a
// second hub on which the step was cleared at once. The query shows what is stored, the accessor
// what an editing caller gets, and the two may differ.
TEST(ModelingServiceSettings, AWantedFlagAndItsObjectLiveApart)
{
    for (const Step& step : Steps()) {
        SCOPED_TRACE(step.name);
        // Clearing this step throws its object away, so query and accessor both answer null
        // afterwards.
        const bool destroyedWhenCleared = step.name == "KirmConversion";
        // For ConvertPolygonMeshToBRep the object survives a cleared flag, but only the accessor
        // shows it: the query writes null while the accessor still returns the old address.
        const bool hiddenWhenUnwanted = step.rule == Access::KeptOrMadeWhenWanted;
        Hub hub;
        const void* written = nullptr;
        EXPECT_EQ(step.query(hub, written), step.wantedByDefault);
        // Checks that flag and pointer agree at the start: non-null for a step wanted by default,
        // null for the others.
        EXPECT_EQ(written != nullptr, step.wantedByDefault);

        // Wanting the step makes its object; wanting it again keeps it.
        (hub.*step.setWant)(true);
        // The test stops here on failure, since the address written by this query is the reference
        // for the comparisons that follow.
        ASSERT_TRUE(step.query(hub, written));
        const void* object = written;
        ASSERT_NE(object, nullptr);
        // Query and accessor must lead to the same object, or edits made through one would be lost
        // to readers of the other.
        EXPECT_EQ(step.access(hub), object);
        (hub.*step.setWant)(true);
        // The answer is ignored here; the query is run for the pointer it writes, which must not
        // change when a wanted step is wanted once more.
        step.query(hub, written);
        EXPECT_EQ(written, object);

        // Clearing the flag keeps the object, apart from the two exceptions.
        (hub.*step.setWant)(false);
        EXPECT_FALSE(step.query(hub, written));
        // Null is expected if either exception applies, else the old object. Stitch, for example,
        // still yields its address although the answer is false.
        EXPECT_EQ(written, destroyedWhenCleared || hiddenWhenUnwanted ? nullptr : object);
        const void* accessed = step.access(hub);
        // NullUnlessWanted covers two situations. The object of KirmConversion is gone, while
        // those of FixLargeCoordinates and BooleanTreeEvaluation still exist, as the query has
        // just shown, and are merely withheld by the accessor.
        switch (step.rule) {
            case Access::MadeWhateverFlag:
            case Access::KeptOrMadeWhenWanted:
                EXPECT_EQ(accessed, object);
                break;
            case Access::NullUnlessWanted:
                EXPECT_EQ(accessed, nullptr);
                break;
        }
        // Asking the accessor must not switch the step back on, even where it returned an object.
        EXPECT_FALSE(step.query(hub, written));

        // On a hub that does not want the step, the accessor makes an object
        // only where its rule says so, and the flag stays clear.
        Hub fresh;
        (fresh.*step.setWant)(false);
        // BooleanTreeEvaluation takes neither branch. It is wanted by default, so its object
        // exists before the flag is cleared, and there is nothing left for the accessor to make.
        if (destroyedWhenCleared) {
            EXPECT_EQ(step.access(fresh), nullptr);
        } else if (!step.wantedByDefault) {
            const void* made = step.access(fresh);
            // Stitch, for example, gets an object here although it is unwanted.
            // FixLargeCoordinates and ConvertPolygonMeshToBRep get null, the latter because no
            // object has been kept from an earlier wanted state.
            EXPECT_EQ(made != nullptr, step.rule == Access::MadeWhateverFlag);
            EXPECT_FALSE(step.query(fresh, written));
            // An object made by the accessor is stored in the hub, so the query must find the same
            // address while it still answers false.
            EXPECT_EQ(written, step.rule == Access::MadeWhateverFlag ? made : nullptr);
        }
    }
}

// The previous test follows addresses; this one follows the values edited into the objects, which
// is what a host notices when it switches a step off and on.
TEST(ModelingServiceSettings, EditsSurviveAClearedFlagButNotAClearedKirmConversion)
{
    Hub hub;
    hub.SetWantStitch(true);
    // 0.02 is not the default tolerance of 0.1, so finding it later proves that the edited object
    // was kept and not made anew.
    hub.StitchSettings()->SetTolerance(0.02);
    hub.SetWantStitch(false);
    StitchSettings* stitch = nullptr;
    EXPECT_FALSE(hub.WantStitch(stitch));
    ASSERT_NE(stitch, nullptr);
    // Exact comparison is right here: the same literal is stored and read back with no arithmetic
    // between.
    EXPECT_EQ(stitch->Tolerance(), 0.02);

    // The opposite of whatever the default is, so the edit is a real change and the test does not
    // depend on the default itself.
    const bool healingDisabled = !EditableKirmConversionSettings().DisableHealing();
    hub.ConversionSettings()->SetDisableHealing(healingDisabled);
    hub.SetWantKirmConversion(false);
    EXPECT_EQ(hub.ConversionSettings(), nullptr);
    KirmConversionSettings* conversion = nullptr;
    EXPECT_FALSE(hub.WantKirmConversion(conversion));
    EXPECT_EQ(conversion, nullptr);
    // The old object was destroyed with the flag, so wanting the step again has to make a new one.
    hub.SetWantKirmConversion(true);
    ASSERT_TRUE(hub.WantKirmConversion(conversion));
    ASSERT_NE(conversion, nullptr);
    // The edit is gone. The next check goes further and compares the whole record with a new one,
    // so that no other leftover can slip through.
    EXPECT_NE(conversion->DisableHealing(), healingDisabled);
    EXPECT_TRUE(ChangedFields(RecordOfObject(*conversion), KirmConversionSettingsImpl()).empty());
}

// ---- Snapshot versions ---------------------------------------------------------

TEST(ModelingServiceSettings, IncrementalTranslationAcceptsSnapshotVersionsThreeToCurrent)
{
    // One call of the setter on a new hub. Whether it throws depends on both values together.
    struct Case {
        bool want;
        SnapshotVersionEnum version;
        bool throws;
    };
    // The accepted range is 3 to 5, both ends included. The values 2 and 6 lie just outside it,
    // and the uninitialized value and -1 must be turned down as well. The last rows repeat 2 and 6
    // with the flag off, where they pass.
    const std::vector<Case> cases = {
        {true, kSnapshotVersion_2, true},
        {true, static_cast<SnapshotVersionEnum>(6), true},
        {true, kSnapshotVersion_UnInitialized, true},
        {true, static_cast<SnapshotVersionEnum>(-1), true},
        {true, kSnapshotVersion_3, false},
        {true, kSnapshotVersion_5, false},
        // Versions are only checked when the translation is wanted.
        {false, kSnapshotVersion_2, false},
        {false, static_cast<SnapshotVersionEnum>(6), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.want << ", " << c.version);
        Hub hub;
        if (c.throws) {
            // The exception is caught by hand because its text is checked too. The explicit
            // failure after the call covers the path on which nothing is thrown.
            try {
                hub.SetWantIncrementalTranslation(c.want, c.version);
                ADD_FAILURE() << "no exception";
            } catch (const GeneralException& e) {
                EXPECT_STREQ(e.ErrorStringDump().Value(),
                             "Input Snapshot Version should not be less than kSnapshotVersion_3 or greater than "
                             "Version::SnapshotVersion()");
            }
        } else {
            EXPECT_NO_THROW(hub.SetWantIncrementalTranslation(c.want, c.version));
        }
        // A rejected version stays stored with its flag.
        SnapshotVersionEnum version = kSnapshotVersion_1;
        // This runs for the throwing cases as well: after the rejected call with version 2 the hub
        // answers true and 2. Code that catches the exception therefore still holds a hub that
        // wants the translation with the rejected version.
        EXPECT_EQ(hub.WantIncrementalTranslation(version), c.want);
        EXPECT_EQ(version, c.version);
    }

    Hub hub;
    // Version 3 is stored first so that the next call, which names no version, visibly replaces it
    // by 5 and does not keep the earlier choice.
    hub.SetWantIncrementalTranslation(true, kSnapshotVersion_3);
    EXPECT_NO_THROW(hub.SetWantIncrementalTranslation(true));
    SnapshotVersionEnum version = kSnapshotVersion_1;
    EXPECT_TRUE(hub.WantIncrementalTranslation(version));
    EXPECT_EQ(version, kSnapshotVersion_5);
}

// The counterpart of the range check for incremental translation: version 1 would throw there if
// wanted, and is simply stored here.
TEST(ModelingServiceSettings, ChangeKeyVersionsAreStoredUnchecked)
{
    Hub hub;
    SnapshotVersionEnum version = kSnapshotVersion_UnInitialized;
    EXPECT_NO_THROW(hub.SetWantChangeKey(true, kSnapshotVersion_1));
    EXPECT_TRUE(hub.WantChangeKey(version));
    EXPECT_EQ(version, kSnapshotVersion_1);
    // Even when clearing the flag, a call without a version stores version 5. The result differs
    // from an untouched hub, which answers with the uninitialized value.
    hub.SetWantChangeKey(false);
    EXPECT_FALSE(hub.WantChangeKey(version));
    EXPECT_EQ(version, kSnapshotVersion_5);
}

// ---- Plain switches ------------------------------------------------------------

TEST(ModelingServiceSettings, EachPlainSetterWritesItsOwnField)
{
    using H = Hub;
    using R = ReadOnlyHub;
    // The names at the end of a row are the record fields that its setter may change. The values
    // set differ from the defaults, since writing a default would leave no change to see.
    // Incremental translation, for example, uses version 4 because 5 is already there, and its row
    // names two fields, the flag and the version.
    CheckSetterCases<H>({
        FlagCase("SetMakeSingleComponentUnderRoot", &H::SetMakeSingleComponentUnderRoot,
                 &R::WantMakeSingleComponentUnderRoot, "makeSingleComponentUnderRoot"),
        FlagCase("SetWantGeometrySplitByMaterial", &H::SetWantGeometrySplitByMaterial, &R::WantGeometrySplitByMaterial,
                 "geometrySplitByMaterial"),
        FlagCase("SetWantRootFileNameChangeAssociativeResolve", &H::SetWantRootFileNameChangeAssociativeResolve,
                 &R::WantRootFileNameChangeAssociativeResolve, "rootFileNameChangeAssociativeResolve"),
        FlagCase("SetWantPreserveAssemblyFeatureOverride", &H::SetWantPreserveAssemblyFeatureOverride,
                 &R::WantPreserveAssemblyFeatureOverride, "preserveAssemblyFeatureOverride"),
        FlagCase("SetCanHandleSubdivMesh", &H::SetCanHandleSubdivMesh, &R::CanHandleSubdivMesh, "canHandleSubdivMesh"),
        FlagCase("SetWantOverrideStyleWithMaterialStyle", &H::SetWantOverrideStyleWithMaterialStyle,
                 &R::WantOverrideStyleWithMaterialStyle, "overrideStyleWithMaterialStyle"),
        FlagCase("SetWantRemoveInstanceSharing", &H::SetWantRemoveInstanceSharing, &R::WantRemoveInstanceSharing,
                 "removeInstanceSharing"),
        {"SetWantPreserveCurveParamForCurveConversion",
         [](H& s) { s.SetWantPreserveCurveParamForCurveConversion(true); },
         [](H& s) { return s.WantPreserveCurveParamForCurveConversion(); }, {"preserveCurveParamForCurveConversion"}},
        {"SetTriangulatePolygonMeshOption",
         [](H& s) { s.SetTriangulatePolygonMeshOption(TriangulatePolygonMeshOption_PolygonWithInnerLoops); },
         [](H& s) { return s.TriangulatePolygonMeshOption() == TriangulatePolygonMeshOption_PolygonWithInnerLoops; },
         {"triangulatePolygonMeshOption"}},
        {"SetConsumeParasolidBrep", [](H& s) { s.SetConsumeParasolidBrep(ParasolidToParasolidWorkFlowType_PartOnly); },
         [](H& s) {
             // Starts at None, which is also the default answer, so PartOnly has to come from the
             // setter.
             ParasolidToParasolidWorkFlowTypeEnum workflow = ParasolidToParasolidWorkFlowType_None;
             s.ConsumeParasolidBrep(workflow);
             return workflow == ParasolidToParasolidWorkFlowType_PartOnly;
         },
         {"parasolidToParasolidWorkFlow"}},
        {"SetWantIncrementalTranslation", [](H& s) { s.SetWantIncrementalTranslation(true, kSnapshotVersion_4); },
         [](H& s) { return s.WantIncrementalTranslation(); },
         {"wantIncrementalTranslation", "incrementalSnapshotVersion"}},
        {"SetWantChangeKey", [](H& s) { s.SetWantChangeKey(true); },
         [](H& s) {
             // The check needs both the answer and the version: the setter was called without one,
             // and 5 must have replaced the uninitialized default.
             SnapshotVersionEnum v{};
             return s.WantChangeKey(v) && v == kSnapshotVersion_5;
         },
         {"wantChangeKey", "changeKeySnapshotVersion"}},
    });
}

// ---- Pointer setters -----------------------------------------------------------

struct PointerSetterCase {
    // Shown in the trace, so a failure inside the shared checks can be told apart by setter.
    const char* setter;
    // Spelled as ChangedFields reports it, since the two are compared as strings.
    const char* field;
    // Expects a new hub. The types of the sub-settings stay inside the function, which lets
    // setters with different parameter types share one vector.
    std::function<void(Hub&)> run;
};

// Replacing by a foreign object makes a copy of it; the hub's own object is
// kept; null leaves none. No other field changes, wanted flags included.
template <class Source, class ReadOnly>
PointerSetterCase PointerCase(const char* setter, const char* field, void (Hub::*set)(const ReadOnly*),
                              std::function<const ReadOnly*(const ModelingServiceSettingsImpl&)> held)
{
    // The captures are copies, because the function runs after PointerCase has returned.
    return {setter, field, [set, held, field](Hub& hub) {
                Source foreign;
                // The foreign object is moved off its defaults so that a setter that made a
                // default object and ignored its argument would be noticed.
                MoveOffDefaults(RecordOfObject(foreign));
                // A reference, so it follows the hub through the calls below, while the record
                // copied from it keeps the state before a call.
                const ModelingServiceSettingsImpl& record = RecordOfObject(hub);
                ModelingServiceSettingsImpl before = record;
                (hub.*set)(&foreign);
                const ReadOnly* copy = held(record);
                // A failed assertion leaves this function only, so the loop over the setters goes
                // on with the next case.
                ASSERT_NE(copy, nullptr);
                // The foreign object dies at the end of this function, so the hub must hold
                // another one with equal content.
                EXPECT_NE(copy, static_cast<const ReadOnly*>(&foreign));
                EXPECT_TRUE(ChangedFields(RecordOfObject(*copy), RecordOfObject(foreign)).empty());
                EXPECT_EQ(ChangedFields(before, record), std::vector<std::string>{field});

                // The snapshot is taken anew so that the next comparison sees only the effect of
                // handing the hub its own object.
                before = record;
                (hub.*set)(copy);
                // The argument is the object the hub already owns. A setter that released the old
                // object before copying would read freed memory; keeping the same address rules
                // out any such replacement.
                EXPECT_EQ(held(record), copy);
                EXPECT_TRUE(ChangedFields(before, record).empty());

                (hub.*set)(nullptr);
                EXPECT_EQ(held(record), nullptr);
                // Losing the object must show up as a change of this one field.
                EXPECT_EQ(ChangedFields(before, record), std::vector<std::string>{field});
            }};
}

TEST(ModelingServiceSettings, PointerSettersCopyKeepTheHubsOwnObjectAndClearOnNull)
{
    using Record = ModelingServiceSettingsImpl;
    // Both template arguments are spelled out: Source occurs in no parameter, so it cannot be
    // deduced, and a lambda gives no deduction for a std::function parameter.
    const std::vector<PointerSetterCase> cases = {
        PointerCase<EditableFlattenSettings, FlattenSettings>(
            "SetFlattenSettings", "flattenSettings", &Hub::SetFlattenSettings,
            [](const Record& r) { return r.flattenSettings.get(); }),
        PointerCase<EditableUnitScaleSettings, UnitScaleSettings>(
            "SetUnitScaleSettings", "unitScaleSettings", &Hub::SetUnitScaleSettings,
            [](const Record& r) { return r.unitScaleSettings.get(); }),
        PointerCase<EditableFixLargeCoordinatesSettings, FixLargeCoordinatesSettings>(
            "SetFixLargeCoordinatesSettings", "fixLargeCoordinatesSettings", &Hub::SetFixLargeCoordinatesSettings,
            [](const Record& r) { return r.fixLargeCoordinatesSettings.get(); }),
        PointerCase<EditableBooleanTreeEvaluationSettings, BooleanTreeEvaluationSettings>(
            "SetBooleanTreeEvaluationSettings", "booleanTreeEvaluationSettings",
            &Hub::SetBooleanTreeEvaluationSettings,
            [](const Record& r) { return r.booleanTreeEvaluationSettings.get(); }),
        PointerCase<EditableFacetedBrepConvertSettings, FacetedBrepConvertSettings>(
            "SetFacetedBrepConvertSettings", "facetedBrepConvertSettings", &Hub::SetFacetedBrepConvertSettings,
            [](const Record& r) { return r.facetedBrepConvertSettings.get(); }),
        PointerCase<EditableFacetedBrepServiceSettings, FacetedBrepServiceSettings>(
            "SetFacetedBrepServiceSettings", "facetedBrepServiceSettings", &Hub::SetFacetedBrepServiceSettings,
            [](const Record& r) { return r.facetedBrepServiceSettings.get(); }),
        PointerCase<IncrementalUpdateGranularitySettings, IncrementalUpdateGranularitySettings>(
            "SetIncrementalGranularySettings", "incrementalGranularitySettings", &Hub::SetIncrementalGranularySettings,
            [](const Record& r) { return r.incrementalGranularitySettings.get(); }),
    };
    for (const PointerSetterCase& c : cases) {
        SCOPED_TRACE(c.setter);
        // A new hub per setter, so that no change made by an earlier case can hide or cause a
        // difference.
        Hub hub;
        c.run(hub);
    }
}

// The hub has no flags of its own for these two steps in its answers: without sub-settings it says
// no, and with them it passes on what they say.
TEST(ModelingServiceSettings, FlatteningAndUnitScalingAreAnsweredByTheirSettings)
{
    Hub hub;
    EditableFlattenSettings flatten;
    flatten.SetFlattenAssembly(true, FlattenSettings::AssemblyFlatten_KeepLeafPartInstancing);
    flatten.SetFlattenGeometryContainer(true);
    hub.SetFlattenSettings(&flatten);
    // OneFile is not the type set above, so the type checked below must have been written by the
    // query.
    FlattenSettings::AssemblyFlattenEnum type = FlattenSettings::AssemblyFlatten_OneFile;
    EXPECT_TRUE(hub.WantFlattenAssembly(type));
    EXPECT_EQ(type, FlattenSettings::AssemblyFlatten_KeepLeafPartInstancing);
    EXPECT_TRUE(hub.WantFlattenGeomContainer());
    EXPECT_EQ(hub.GetEditableFlattenSettings(), hub.GetFlattenSettings());

    // Handing back the hub's own settings must leave their values intact, not just their address.
    hub.SetFlattenSettings(hub.GetFlattenSettings());
    EXPECT_TRUE(hub.WantFlattenAssembly(type));
    hub.SetFlattenSettings(nullptr);
    EXPECT_FALSE(hub.WantFlattenAssembly(type));
    EXPECT_EQ(hub.GetEditableFlattenSettings(), nullptr);

    // Having unit-scale settings is not the same as wanting to scale: a default object still makes
    // the hub answer no.
    EditableUnitScaleSettings scale;
    hub.SetUnitScaleSettings(&scale);
    EXPECT_FALSE(hub.WantUnitScale());
    hub.GetEditableUnitScaleSettings()->SetWantUnitScale(true);
    EXPECT_TRUE(hub.WantUnitScale());
    // The flag was set on the hub's copy, so the host's own object must not have followed.
    EXPECT_FALSE(scale.WantUnitScale());
}

// ---- Unit scale for one-unit formats -------------------------------------------

// A host's own unit-scale settings, answering through overrides only.
class ScalesToMillimetres : public EditableUnitScaleSettings {
public:
    // These answers are not backed by the record, which keeps its defaults. Code that read the
    // record and bypassed the virtual getters would miss them.
    bool WantUnitScale() const override { return true; }
    UnitScaleTypeEnum UnitScaleType() override { return kConstantUnit; }
    UnitTypeEnum ConstantTargetUnit() override { return kUnitType_Millimeter; }
};

TEST(ModelingServiceSettings, UnitScaleForOneUnitFormats)
{
    // The unit goes straight into the record, so a case holds exactly the combination it names, a
    // null unit included, whatever the regular setter would do with it.
    const auto source = [](bool want, UnitScaleTypeEnum type, UnitTypeEnum unit) {
        EditableUnitScaleSettings s;
        s.SetWantUnitScale(want);
        s.SetUnitScaleType(type);
        RecordOfObject(s).constantTargetUnit = unit;
        return s;
    };
    // A call on a new hub, and the scale type and unit the hub's settings must hold afterwards.
    struct Case {
        const char* name;
        std::function<void(Hub&)> run;
        UnitScaleTypeEnum type;
        UnitTypeEnum unit;
    };
    // The fallbacks are the root's display unit for the type and centimetres for the unit. They
    // are replaced one by one: a source that scales to a constant unit passes on its type, and a
    // unit other than null passes on itself.
    const std::vector<Case> cases = {
        {"no source", [](Hub& h) { h.CreateUnitScaleSettingsForOneUnitFormat(nullptr); }, kRootDisplayUnit,
         kUnitType_Centimeter},
        {"a constant unit",
         [&](Hub& h) {
             const auto s = source(true, kConstantUnit, kUnitType_Millimeter);
             h.CreateUnitScaleSettingsForOneUnitFormat(&s);
         },
         kConstantUnit, kUnitType_Millimeter},
        {"each component's unit and no unit",
         [&](Hub& h) {
             // Neither value survives here: the component type becomes the root type, and the null
             // unit becomes centimetres.
             const auto s = source(true, kComponentDisplayUnit, kUnitType_Null);
             h.CreateUnitScaleSettingsForOneUnitFormat(&s);
         },
         kRootDisplayUnit, kUnitType_Centimeter},
        // The type of a source that does not scale is not taken; its unit is.
        {"a source that does not scale",
         [&](Hub& h) {
             const auto s = source(false, kConstantUnit, kUnitType_Meter);
             h.CreateUnitScaleSettingsForOneUnitFormat(&s);
         },
         kRootDisplayUnit, kUnitType_Meter},
        {"answers of overrides",
         [](Hub& h) {
             // The object's record still has its defaults, so millimetres can arrive only through
             // the overridden getters.
             const ScalesToMillimetres s;
             h.CreateUnitScaleSettingsForOneUnitFormat(&s);
         },
         kConstantUnit, kUnitType_Millimeter},
        // The source is read before anything is written.
        {"the hub's own settings",
         [&](Hub& h) {
             const auto s = source(true, kConstantUnit, kUnitType_Millimeter);
             h.SetUnitScaleSettings(&s);
             // Source and target are one object here. Resetting it before reading would lose the
             // constant millimetres and end in the root type and centimetres.
             h.CreateUnitScaleSettingsForOneUnitFormat(h.GetUnitScaleSettings());
         },
         kConstantUnit, kUnitType_Millimeter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hub hub;
        c.run(hub);
        EditableUnitScaleSettings* scale = hub.GetEditableUnitScaleSettings();
        ASSERT_NE(scale, nullptr);
        // Scaling is switched on in each case, even for the source that does not want it and for
        // no source at all.
        EXPECT_TRUE(hub.WantUnitScale());
        EXPECT_EQ(scale->UnitScaleType(), c.type);
        EXPECT_EQ(scale->ConstantTargetUnit(), c.unit);
    }
}

// With no source, the values already held do not serve as one: component type and metres give way
// to the fallbacks. The object itself stays, so pointers handed out earlier remain usable and show
// the new values.
TEST(ModelingServiceSettings, UnitScaleForOneUnitFormatsChangesHeldSettingsInPlace)
{
    Hub hub;
    EditableUnitScaleSettings held;
    held.SetUnitScaleType(kComponentDisplayUnit);
    held.SetConstantTargetUnit(kUnitType_Meter);
    hub.SetUnitScaleSettings(&held);
    UnitScaleSettings* before = hub.GetUnitScaleSettings();
    hub.CreateUnitScaleSettingsForOneUnitFormat(nullptr);
    EXPECT_EQ(hub.GetUnitScaleSettings(), before);
    EXPECT_EQ(before->UnitScaleType(), kRootDisplayUnit);
    EXPECT_EQ(before->ConstantTargetUnit(), kUnitType_Centimeter);
}

// ---- Copies --------------------------------------------------------------------

TEST(ModelingServiceSettings, CopiesOwnSubSettingsOfTheirOwn)
{
    Hub original;
    original.SetWantStitch(true);
    original.StitchSettings()->SetTolerance(0.5);
    IncrementalUpdateGranularitySettings granularity;
    granularity.AddGranularity(kIncrementalUpdateGranularity_Face);
    original.SetIncrementalGranularySettings(&granularity);
    // Called only for its effect: it makes the lazily created object, so that there is one to
    // copy.
    original.BRepDataRetrievalSettings();

    // The reference to the read-only type selects the constructor that takes it; passing the hub
    // itself would use the copy constructor again.
    const ReadOnlyHub& readOnly = original;
    Hub copied(original);
    Hub fromReadOnly(readOnly);
    Hub assigned;
    // Kept apart from the declaration so that this is an assignment, onto a hub that already owns
    // default objects.
    assigned = original;
    for (Hub* copy : {&copied, &fromReadOnly, &assigned}) {
        // The sub-settings lie at different addresses, as checked next, so equality here means
        // equal content.
        EXPECT_TRUE(ChangedFields(RecordOfObject(original), RecordOfObject(*copy)).empty());
        ASSERT_NE(copy->StitchSettings(), nullptr);
        EXPECT_NE(copy->StitchSettings(), original.StitchSettings());
        EXPECT_NE(copy->IncrementalGranularitySettings(), original.IncrementalGranularitySettings());
        // This alone would not prove a copy, since asking a hub without the object makes one. It
        // shows that the two hubs do not share it.
        EXPECT_NE(copy->BRepDataRetrievalSettings(), original.BRepDataRetrievalSettings());
        EXPECT_NE(copy->FacetedBrepConvertSettings(), original.FacetedBrepConvertSettings());

        // The edit on the copy must not reach the original, which also has to stay as it was for
        // the copies compared in the later rounds.
        copy->StitchSettings()->SetTolerance(0.25);
        EXPECT_EQ(original.StitchSettings()->Tolerance(), 0.5);
    }

    // A hub that never made its B-rep data-retrieval settings copies none.
    const Hub fresh;
    const Hub copyOfFresh(fresh);
    // Looked up in the record, because asking through the getter would create the very object that
    // should be absent.
    EXPECT_FALSE(RecordOfObject(copyOfFresh).bRepDataRetrievalSettings);
}

}  // namespace
}  // namespace Zel::test
