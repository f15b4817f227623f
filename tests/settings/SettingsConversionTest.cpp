// Settings text: the hub printed as the JSON form of its message and built
// back from it. What the message holds is read from the parsed text, never
// compared as raw text (the printer's member order and spacing are its own).
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/settings/SettingsRecords.h"
#include "zel/events/NumericConverterException.h"
#include "zel/events/GeneralException.h"
#include "zel/settings/internal/ModelingServiceSettingsImpl.h"

namespace Zel {
namespace {

using test::ChangedFields;
using test::RecordOfObject;
using json = nlohmann::json;

// Takes the hub by non-const reference because printing may create settings objects in it. Text
// that is no JSON makes the parse throw, which ends the calling test as failed, so callers can
// index the result without checking that it was parsed.
json TextOf(EditableModelingServiceSettings& hub)
{
    const UTF8String text = hub.ToSerializedString();
    EXPECT_FALSE(text.IsEmpty());
    return json::parse(text.Value());
}

// Goes through the constructor that takes text. It has no return value to report unreadable text
// with, so a caller must look at the resulting settings to learn whether the text was used.
EditableModelingServiceSettings FromText(const std::string& text)
{
    return EditableModelingServiceSettings(UTF8String(text.c_str()));
}

// Returns a sorted set, so two messages compare equal by their member names whatever order the
// printer used. Values are ignored, and names inside nested objects are not collected.
std::set<std::string> KeysOf(const json& object)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

TEST(SettingsConversionTest, DefaultHubPrintsItsSwitchesAndTheFiveSubMessagesItHolds)
{
    EditableModelingServiceSettings hub;
    const json text = TextOf(hub);

    // The switches a default hub has on. A scalar that is neither listed here nor the snapshot
    // version must be false or zero, so a new switch with default true has to be added to this
    // set.
    const std::set<std::string> trueScalars = {"bWantKirmConversion", "bWantBooleanTreeEvaluation",
                                               "bWantTriangulatePolygonMesh"};
    const std::set<std::string> subMessages = {"pConversionSettings", "pBRepDataRetrievalSettings",
                                               "pBooleanTreeEvaluationSettings", "pFacetedBrepServiceSettings",
                                               "pFacetedBrepConvertSettings"};
    int scalars = 0;
    // Sorts the members by their JSON kind: objects are checked against the list of sub-messages,
    // and what remains counts as a scalar. An unexpected sub-message fails here, while a missing
    // one is found by the loop further down.
    for (const auto& [key, value] : text.items()) {
        if (value.is_object()) {
            EXPECT_TRUE(subMessages.count(key)) << key;
            continue;
        }
        ++scalars;
        if (key == "specifiedSnapshotVersion") {
            EXPECT_EQ(value, 5);
        } else if (trueScalars.count(key)) {
            EXPECT_EQ(value, true) << key;
        } else {
            // Both comparisons are needed, because the JSON library does not treat the boolean
            // false and the number 0 as equal. Switches match the first, numbers and enumerations
            // the second.
            EXPECT_TRUE(value == false || value == 0) << key << " " << value;
        }
    }
    // The snapshot version, the three true switches and 25 members that are false or zero. The
    // count catches a scalar that was dropped or added, which the checks by name inside the loop
    // would let pass.
    EXPECT_EQ(scalars, 29);
    for (const std::string& key : subMessages) {
        EXPECT_TRUE(text.contains(key)) << key;
    }

    // Sub-messages print every scalar; the face-count threshold only when given.
    EXPECT_EQ(text["pConversionSettings"].size(), 21u);
    // Spot checks of defaults that are not zero: these two values would be lost if the sub-message
    // were printed from an empty message and not from the settings object.
    EXPECT_EQ(text["pConversionSettings"]["bMergeFacesFlag"], true);
    EXPECT_EQ(text["pConversionSettings"]["sliverFaceTolerance"], -1.0);
    EXPECT_EQ(
        KeysOf(text["pBRepDataRetrievalSettings"]),
        (std::set<std::string>{"bConvertTorusWithPolesToRevolvedSurface", "bWantShellTypeInfo", "bWantLoopTypeInfo"}));
    EXPECT_EQ(KeysOf(text["pFacetedBrepConvertSettings"]), (std::set<std::string>{"sourceFacetedBrepConvertOption"}));
    EXPECT_EQ(KeysOf(text["pFacetedBrepServiceSettings"]),
              (std::set<std::string>{"sourceFacetedBrepConvertType", "bMeshToFacetedBrep"}));

    // Printing asks for the B-rep data-retrieval settings, which makes them.
    EXPECT_TRUE(RecordOfObject(hub).bRepDataRetrievalSettings);
}

TEST(SettingsConversionTest, UnreadableTextGivesDefaultsAndAnEmptyMessageItsOwnSettings)
{
    // ChangedFields lists the names of the fields in which two records differ, so an empty list
    // means that the hub built from the text equals a default one.
    const EditableModelingServiceSettings defaults;
    // One text for each way to be unreadable: empty, no JSON, a root that is no object, and a
    // member of the wrong type. The last shows that one bad member discards the whole text. Were
    // it merely skipped, an empty message would remain and the Kirm conversion would be off, as in
    // the second loop.
    for (const char* text : {"", "not json", "[1, 2]", "{\"bWantStitch\": [true]}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ChangedFields(RecordOfObject(defaults), RecordOfObject(FromText(text))), std::vector<std::string>{});
    }
    // Journal text is no settings text: its two members are unknown here and
    // ignored, which leaves an empty message. An empty message does not want
    // the kernel conversion; a missing Boolean tree switch means wanted.
    for (const char* text : {"{}", "{\"fileHeader\": {}, \"modelingServiceSettings\": {\"bWantStitch\": true}}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ChangedFields(RecordOfObject(defaults), RecordOfObject(FromText(text))),
                  (std::vector<std::string>{"wantKirmConversion", "kirmConversionSettings"}));
    }
}

TEST(SettingsConversionTest, ExplicitPresenceIsKeptApartFromFalseAndZero)
{
    // The explicit false must survive as false. It cannot be treated like a missing member,
    // because a missing Boolean tree switch reads as wanted.
    EXPECT_FALSE(RecordOfObject(FromText("{\"bWantBooleanTreeEvaluation\": false}")).wantBooleanTreeEvaluation);
    EXPECT_TRUE(RecordOfObject(FromText("{\"bWantBooleanTreeEvaluation\": true}")).wantBooleanTreeEvaluation);

    // Wraps the given object as the convert sub-message and reads the threshold back from the
    // hub's record. The optional is returned by value, so it outlives the local hub.
    const auto threshold = [](const char* convert) {
        EditableModelingServiceSettings hub =
            FromText(std::string("{\"pFacetedBrepConvertSettings\": ") + convert + "}");
        return RecordOfObject(*hub.FacetedBrepConvertSettings()).faceCountThreshold;
    };
    // An empty sub-message leaves the optional without a value, while a written 0 gives an
    // optional that holds 0. A plain integer field could not tell the two apart.
    EXPECT_EQ(threshold("{}"), std::nullopt);
    EXPECT_EQ(threshold("{\"faceCountThreshold\": 0}"), std::optional<uint64_t>(0));

    EditableModelingServiceSettings hub;
    hub.FacetedBrepConvertSettings();
    EditableFacetedBrepConvertSettings convert;
    convert.SetFacetedBrepFaceCountThreshold(0);
    hub.SetFacetedBrepConvertSettings(&convert);
    // Also proves that the member is there: indexing the temporary, non-const JSON value by a
    // missing name would give null, and null does not equal 0.
    EXPECT_EQ(TextOf(hub)["pFacetedBrepConvertSettings"]["faceCountThreshold"], 0);
    hub.SetWantBooleanTreeEvaluation(false);
    // The switch is printed although it is false. If it were left out, the reader would take the
    // step as wanted. The sub-message of the unwanted step, in contrast, is left out.
    EXPECT_EQ(TextOf(hub)["bWantBooleanTreeEvaluation"], false);
    EXPECT_FALSE(TextOf(hub).contains("pBooleanTreeEvaluationSettings"));
}

// ---- Round trip over randomized hubs -----------------------------------------

template <class Type>
struct EnumRange;
// Gives an enumeration the range Randomize draws from. The primary template is declared but not
// defined, so an enumeration field without an entry here does not compile. A range must hold just
// the numbers that survive the message, since a number outside the enumeration comes back as its
// fallback and would break the round trip.
#define ZEL_ENUM_RANGE(Type, first, last)    \
    template <>                              \
    struct EnumRange<Type> {                 \
        static constexpr int kFirst = first; \
        static constexpr int kLast = last;   \
    };
// Both ends belong to the range, because std::uniform_int_distribution draws from a closed
// interval: 0 to 2 gives three possible values.
ZEL_ENUM_RANGE(TriangulatePolygonMeshOptionEnum, 0, 2)
ZEL_ENUM_RANGE(ParasolidToParasolidWorkFlowTypeEnum, 0, 2)
ZEL_ENUM_RANGE(SnapshotVersionEnum, 0, 7)
ZEL_ENUM_RANGE(KirmApproximationSettings::BodyTypeToPreserveEnum, 0, 3)
ZEL_ENUM_RANGE(KirmApproximationSettings::ApproxDefaultSettingEnum, 0, 2)
ZEL_ENUM_RANGE(FlattenSettings::AssemblyFlattenEnum, 0, 3)
ZEL_ENUM_RANGE(UnitScaleTypeEnum, 1, 3)
// None (0) is not a target unit: its setter keeps the unit it has.
ZEL_ENUM_RANGE(UnitTypeEnum, 1, 50)
ZEL_ENUM_RANGE(ContainersMappingEnum, 0, 5)
ZEL_ENUM_RANGE(ObjectDispatchOrderTypeEnum, 0, 3)
ZEL_ENUM_RANGE(BooleanTreeEvaluationOptionsEnum, 0, 1)
ZEL_ENUM_RANGE(FacetedBrepConvertSettings::FacetedBrepConvertOptionEnum, 0, 3)
ZEL_ENUM_RANGE(FacetedBrepConvertTypeEnum, 0, 2)
ZEL_ENUM_RANGE(PolygonMeshToBRepConversionSettings::MeshToBrepOptionEnum, 0, 1)
ZEL_ENUM_RANGE(FixLargeCoordinateTypeEnum, 0, 1)
#undef ZEL_ENUM_RANGE

template <class Record>
void Randomize(Record& record, std::mt19937& random)
{
    // Each call draws from the shared generator, so the sequence of values depends on the order in
    // which the fields are visited. Adding or moving a field changes the hubs of later rounds too.
    const auto coin = [&] {
        return std::bernoulli_distribution(0.5)(random);
    };
    // Visits each field through its member pointer and picks the branch by the field's type at
    // compile time. Just the matching branch is instantiated, so the others may use operations
    // that this type lacks.
    Record::ForEachField([&](const auto& field) {
        using Type = typename std::remove_cvref_t<decltype(field)>::ValueType;
        Type& value = record.*field.member;
        if constexpr (test::kIsHolder<Type>) {
            if constexpr (std::is_same_v<Type, internal::OwnedSettings<IncrementalUpdateGranularitySettings>>) {
                // Emptied on each visit: settings that do not travel could not come back, and the
                // comparison would report them as a loss.
                value.Reset();  // not part of the message
            } else if (coin()) {
                // Makes the object if the holder is empty, then fills its record with this same
                // template, so settings nested in settings are randomized as well.
                Randomize(RecordOfObject(value.Ensure()), random);
            } else if constexpr (requires { value.Reset(); }) {
                // Chosen when the coin falls the other way and the holder can be emptied. A holder
                // type without Reset takes neither branch then and keeps the object it started
                // with.
                value.Reset();
            }
        } else if constexpr (std::is_same_v<Type, bool>) {
            value = coin();
        } else if constexpr (std::is_enum_v<Type>) {
            value = static_cast<Type>(
                std::uniform_int_distribution<int>(EnumRange<Type>::kFirst, EnumRange<Type>::kLast)(random));
        } else if constexpr (std::is_same_v<Type, std::optional<uint64_t>>) {
            // Half of the values are absent, so the trip covers the missing member as well as a
            // written number. The number comes straight from the 32-bit generator.
            value = coin() ? std::nullopt : std::optional<uint64_t>(random());
        } else if constexpr (std::is_same_v<Type, uint64_t>) {
            // The width matters: from 4294967296 on, printing throws NumericConverterException and
            // the round would end before anything is compared.
            value = random();  // 32 bits
        } else if constexpr (std::is_same_v<Type, int32_t>) {
            value = std::uniform_int_distribution<int32_t>(-10, 1000)(random);
        } else if constexpr (std::is_same_v<Type, double>) {
            value = std::uniform_real_distribution<double>(-1e3, 1e3)(random);
        } else if constexpr (std::is_same_v<Type, Vector>) {
            // Each coordinate is at least 1 in size, which keeps the vector away from zero. A zero
            // offset is not written and reads back as none, so it would not survive the trip. The
            // middle coordinate is negated to cover both signs.
            std::uniform_real_distribution<double> coordinate(1.0, 1e7);
            value = Vector(coordinate(random), -coordinate(random), coordinate(random));
        } else {
            // Reached for a type that no branch above handles. The condition depends on Type, so
            // compiling fails when such a field is added and not before.
            static_assert(test::kUnsupportedFieldType<Type>, "teach Randomize a value of this field type");
        }
    });
}

// A field with a "was set" marker that is not set travels as the default.
template <class Record>
void ForgetUnmarked(Record& record)
{
    // Walks the same field descriptions as Randomize. A field's marker points to a bool member of
    // the same record and is null for fields that have no marker.
    Record::ForEachField([&](const auto& field) {
        using Type = typename std::remove_cvref_t<decltype(field)>::ValueType;
        if constexpr (test::kIsHolder<Type>) {
            // An empty holder has nothing to walk. Otherwise the nested record is treated the same
            // way, since markers also occur in sub-settings such as the approximation settings.
            if (auto* object = (record.*field.member).get()) {
                ForgetUnmarked(RecordOfObject(*object));
            }
        } else if (field.marker != nullptr && !(record.*field.marker)) {
            // Example: a SAT version of 7 whose marker is false is written together with that
            // marker, the reader does not apply it, and the new hub keeps its default. The
            // expected record must therefore hold the default too.
            record.*field.member = field.defaultValue;
        }
    });
}

// What a hub becomes on its way through the message: a step's sub-settings
// travel only while it is wanted, and a wanted step gets a default object
// when it had none; otherwise the new hub holds what a default hub holds.
// Incremental versions below 5 come back as 5.
void ApplyDocumentedLosses(ModelingServiceSettingsImpl& d)
{
    const ModelingServiceSettingsImpl defaults;
    // Takes the holder as a pointer to member with a deduced type, so one lambda serves holders of
    // different settings classes. Ensure keeps an object that is already there and makes a default
    // one otherwise.
    const auto step = [&](bool wanted, auto ModelingServiceSettingsImpl::*holder) {
        if (wanted) {
            (d.*holder).Ensure();
        } else {
            // Copies the holder of a default hub, which is not the same as emptying it: a default
            // hub may hold an object for the step.
            d.*holder = defaults.*holder;
        }
    };
    step(d.wantKirmConversion, &ModelingServiceSettingsImpl::kirmConversionSettings);
    // Has to follow the step above, which has just copied the default holder for an unwanted
    // conversion. Here that copy is dropped again.
    if (!d.wantKirmConversion) {
        d.kirmConversionSettings.Reset();  // giving up the conversion drops its settings
    }
    step(d.wantKirmApproximation, &ModelingServiceSettingsImpl::kirmApproximationSettings);
    step(d.wantTessellation, &ModelingServiceSettingsImpl::tessellationSettings);
    step(d.wantContainersMapping, &ModelingServiceSettingsImpl::containersMappingSettings);
    step(d.wantStitch, &ModelingServiceSettingsImpl::stitchSettings);
    step(d.wantAdvancedHealing, &ModelingServiceSettingsImpl::advancedHealingSettings);
    step(d.wantFlushTransform, &ModelingServiceSettingsImpl::flushTransformSettings);
    step(d.wantGeometrySimplification, &ModelingServiceSettingsImpl::geometrySimplificationSettings);
    step(d.wantMixedObjectDispatchOrder, &ModelingServiceSettingsImpl::dispatchOrderSettings);
    step(d.wantPhantomPartForAssemblyGeometry, &ModelingServiceSettingsImpl::phantomPartSettings);
    step(d.wantKirmPCurveApproximation, &ModelingServiceSettingsImpl::pCurveApproximationSettings);
    step(d.wantFixLargeCoordinates, &ModelingServiceSettingsImpl::fixLargeCoordinatesSettings);
    step(d.wantConvertPolygonMeshToBRep, &ModelingServiceSettingsImpl::polygonMeshToBRepSettings);
    step(d.wantBooleanTreeEvaluation, &ModelingServiceSettingsImpl::booleanTreeEvaluationSettings);
    // These two sub-messages have no switch. They are printed even for a default hub, so the new
    // hub ends up with an object for both in each case.
    step(true, &ModelingServiceSettingsImpl::facetedBrepConvertSettings);
    step(true, &ModelingServiceSettingsImpl::facetedBrepServiceSettings);
    // Applies whether or not incremental translation is wanted: of the random values 0 to 7, 0 to
    // 4 become 5, while 5, 6 and 7 stay. The change key version is not raised.
    if (d.incrementalSnapshotVersion < kSnapshotVersion_5) {
        d.incrementalSnapshotVersion = kSnapshotVersion_5;
    }
    ForgetUnmarked(d);
}

TEST(SettingsConversionTest, RandomizedHubsComeBackWithOnlyTheDocumentedLosses)
{
    // The fixed seed makes a run repeatable, and the traced round number tells which hub failed.
    std::mt19937 random(31);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        EditableModelingServiceSettings hub;
        // A reference to the hub's own record, so Randomize writes the fields directly. This gets
        // round the setters and also yields combinations that they might not allow, such as
        // settings for a step that is not wanted.
        ModelingServiceSettingsImpl& d = RecordOfObject(hub);
        Randomize(d, random);
        // Building a hub with incremental translation and version 6 throws, so the version is
        // drawn again from 3 to 5. Here 3 and 4 exercise the raise to 5, and 5 must stay.
        if (d.wantIncrementalTranslation) {
            d.incrementalSnapshotVersion = static_cast<SnapshotVersionEnum>(3 + random() % 3);
        }
        // Print before copying the record: printing can create the B-rep data-retrieval settings
        // in the hub, and the expected record must include them.
        const UTF8String text = hub.ToSerializedString();
        ModelingServiceSettingsImpl expected = d;
        ApplyDocumentedLosses(expected);

        const EditableModelingServiceSettings back(text);
        EXPECT_EQ(ChangedFields(expected, RecordOfObject(back)), std::vector<std::string>{});
    }
}

// ---- Single conversions ---------------------------------------------------------

TEST(SettingsConversionTest, SnapshotVersionsAreRaisedForIncrementalTranslationOnly)
{
    struct Case {
        const char* text;
        SnapshotVersionEnum incremental;
        SnapshotVersionEnum changeKey;
    };
    // In the first row 3 is raised to 5. In the second, without incremental translation, 6 is kept
    // and change key version 1 is not raised. In the third, 99 is no version at all, so both
    // fields take their fallbacks, which differ: 5 for one, uninitialized for the other.
    const Case cases[] = {
        {R"({"bWantIncrementalTranslation": true, "specifiedSnapshotVersion": 3})", kSnapshotVersion_5,
         kSnapshotVersion_UnInitialized},
        {R"({"specifiedSnapshotVersion": 6, "bWantChangeKey": true, "wantedChangeKeyVersion": 1})",
         static_cast<SnapshotVersionEnum>(6), kSnapshotVersion_1},
        {R"({"specifiedSnapshotVersion": 99, "wantedChangeKeyVersion": 99})", kSnapshotVersion_5,
         kSnapshotVersion_UnInitialized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const EditableModelingServiceSettings hub = FromText(c.text);
        EXPECT_EQ(RecordOfObject(hub).incrementalSnapshotVersion, c.incremental);
        EXPECT_EQ(RecordOfObject(hub).changeKeySnapshotVersion, c.changeKey);
    }
    // A refused version throws out of the constructor. This differs from unreadable text, which
    // quietly gives a default hub.
    EXPECT_THROW(FromText(R"({"bWantIncrementalTranslation": true, "specifiedSnapshotVersion": 6})"), GeneralException);
}

TEST(SettingsConversionTest, UnitScaleTypesAreRenumberedBothWays)
{
    // No switch is needed in this text: the unit scale settings are read whenever their
    // sub-message is present.
    const auto fromMessage = [](int type) {
        EditableModelingServiceSettings hub =
            FromText("{\"pUnitScaleSettings\": {\"eUnitScaleType\": " + std::to_string(type) + "}}");
        return hub.GetEditableUnitScaleSettings()->UnitScaleType();
    };
    // The numbers 0 and 2 and the unknown 9 all read as the constant unit, while 1 and 3 have
    // types of their own.
    for (const auto& [message, settings] :
         {std::pair{0, kConstantUnit}, std::pair{2, kConstantUnit}, std::pair{9, kConstantUnit},
          std::pair{1, kRootDisplayUnit}, std::pair{3, kComponentDisplayUnit}}) {
        EXPECT_EQ(fromMessage(message), settings) << message;
    }

    // The way back is not a plain cast: the enumeration runs from 1 to 3, yet the constant unit
    // must be written as 0. Of the numbers that read as constant, 0 is the one written.
    for (const auto& [settings, message] :
         {std::pair{kConstantUnit, 0}, std::pair{kRootDisplayUnit, 1}, std::pair{kComponentDisplayUnit, 3}}) {
        EditableModelingServiceSettings hub;
        EditableUnitScaleSettings scale;
        scale.SetUnitScaleType(settings);
        hub.SetUnitScaleSettings(&scale);
        EXPECT_EQ(TextOf(hub)["pUnitScaleSettings"]["eUnitScaleType"], message) << settings;
    }
}

// Turns the approximation switch on, because the sub-settings are taken over just for a wanted
// step. Returns a copy, since the hub that owns the settings is gone when the function ends.
EditableKirmApproximationSettings ApproximationFrom(const std::string& members)
{
    EditableModelingServiceSettings hub =
        FromText("{\"bWantKirmApproximation\": true, \"pApproximationSettings\": {" + members + "}}");
    return *hub.ApproximationSettings();
}

TEST(SettingsConversionTest, NumbersOutsideAnEnumerationBecomeItsFallback)
{
    // 7 lies beyond both ranges, which end at 2 and 3. The fallback belongs to the enumeration, so
    // the same number gives two unrelated results, and neither is the nearest valid value.
    EditableKirmApproximationSettings approximation =
        ApproximationFrom(R"("convertEllipseToNurbsType": 7, "preserveOffsetSurfaces": 7)");
    EXPECT_EQ(approximation.ConvertEllipseToNurbsType(), KirmApproximationSettings::ApproxDefaultSetting_Zel);
    EXPECT_EQ(approximation.PreserveOffsetSurfaces(), KirmApproximationSettings::BodyTypeToPreserve_None);

    EditableModelingServiceSettings hub = FromText(R"({"psToPSWorkflowType": 5, "bWantMapContainers": true,
        "pContainersMappingSettings": {"mappingType": 6}})");
    // Starts with a value other than the expected one, so the result None must have been written
    // by the query through its reference argument.
    ParasolidToParasolidWorkFlowTypeEnum workflow = ParasolidToParasolidWorkFlowType_PartOnly;
    hub.ConsumeParasolidBrep(workflow);
    EXPECT_EQ(workflow, ParasolidToParasolidWorkFlowType_None);
    EXPECT_EQ(hub.ContainersMappingSettings()->ContainersMappingType(), ContainersMappingType_Undefined);
}

TEST(SettingsConversionTest, WasSetMarkersGateTheirSetters)
{
    EditableModelingServiceSettings hub;
    hub.SetWantKirmApproximation(true);
    // The three markers are printed even when false, so the text itself says that the values next
    // to them were not set.
    const json message = TextOf(hub)["pApproximationSettings"];
    EXPECT_EQ(message["isApproxForSATVersionSet"], false);
    EXPECT_EQ(message["isConvertStraightICurveToNurbsSet"], false);
    EXPECT_EQ(message["isConvertEllipseICurveToNurbsSet"], false);

    // Values without their markers are not applied; with them they are.
    EditableKirmApproximationSettings unset = ApproximationFrom(
        R"("nApproxForSATVersion": 7, "bConvertStraightICurveToNurbs": true, "bConvertEllipseICurveToNurbs": true)");
    EXPECT_FALSE(unset.IsApproxForSATVersionSet());
    EXPECT_FALSE(unset.IsConvertStraightICurveToNurbsSet());
    EXPECT_FALSE(unset.IsConvertEllipseICurveToNurbsSet());
    // The same values as before, now with two of the three markers. The ellipse marker stays out,
    // and its value is not checked here.
    EditableKirmApproximationSettings set = ApproximationFrom(
        R"("nApproxForSATVersion": 7, "isApproxForSATVersionSet": true, "bConvertStraightICurveToNurbs": true,
           "isConvertStraightICurveToNurbsSet": true)");
    EXPECT_EQ(set.ApproxForSATVersion(), 7);
    EXPECT_TRUE(set.ConvertStraightICurveToNurbs());

    // The default-setting fields come after the setters that also write them.
    EditableKirmApproximationSettings straights =
        ApproximationFrom(R"("bConvertStraightsToNurbs": true, "convertStraightToNurbsType": 0)");
    // Both must hold together. Applied in the other order, the switch's setter would overwrite the
    // type read from the message, and number 0 would be lost.
    EXPECT_TRUE(straights.ConvertStraightsToNurbs());
    EXPECT_EQ(straights.ConvertStraightToNurbsType(), KirmApproximationSettings::ApproxDefaultSetting_Kirm);
}

TEST(SettingsConversionTest, ZeroOffsetsAreNotWrittenAndReadBackAsNone)
{
    EditableModelingServiceSettings hub;
    hub.SetWantFixLargeCoordinates(true);
    EditableFixLargeCoordinatesSettings* fix = hub.EditableFixLargeCoordinatesSettings();
    // The offset is given on purpose with a real unit, to show below that the unit is lost
    // together with a zero vector.
    fix->SetSuggestedOffset(Vector(0.0, 0.0, 0.0), kUnitType_Meter);
    const json message = TextOf(hub)["pFixLargeCoordinatesSettings"];
    // Neither offset vector is among the members, although both of their units are.
    EXPECT_EQ(KeysOf(message),
              (std::set<std::string>{"lengthUnitForSuggestedOffset", "lengthUnitForAppliedOffset", "fixType"}));
    // Not the meter passed to the setter: without an offset the unit is written as 0, which is no
    // unit.
    EXPECT_EQ(message["lengthUnitForSuggestedOffset"], 0);

    EditableModelingServiceSettings back(hub.ToSerializedString());
    Vector offset(1.0, 2.0, 3.0);
    UnitTypeEnum unit = kUnitType_Inch;
    // The zero vector set above now counts as not specified. A reader of the text cannot tell an
    // offset of zero from one that was never given.
    EXPECT_EQ(back.EditableFixLargeCoordinatesSettings()->SuggestedOffset(offset, unit), kIsValueSpecified_No);
    EXPECT_EQ(back.EditableFixLargeCoordinatesSettings()->AppliedOffset(offset, unit), kIsValueSpecified_No);
}

TEST(SettingsConversionTest, ThresholdsAbove32BitsCannotBePrinted)
{
    EditableModelingServiceSettings hub;
    EditableFacetedBrepConvertSettings convert;
    // 2 to the power 32 is 4294967296, one more than an unsigned 32-bit number can hold. The cast
    // comes before the shift, because shifting a 32-bit int by 32 is undefined.
    convert.SetFacetedBrepFaceCountThreshold(uint64_t(1) << 32);
    hub.SetFacetedBrepConvertSettings(&convert);
    EXPECT_THROW(hub.ToSerializedString(), NumericConverterException);

    EditableModelingServiceSettings mesh;
    mesh.SetWantConvertPolygonMeshToBRep(true);
    mesh.EditablePolygonMeshToBRepConversionSettings()->SetPolygonCountConversionThreshold(uint64_t(1) << 32);
    // The mesh threshold is narrowed in the same way as the face count, so both report the
    // overflow by throwing and do not cut the number down to 0.
    EXPECT_THROW(mesh.ToSerializedString(), NumericConverterException);
    // Not wanted, not written, nothing to narrow.
    mesh.SetWantConvertPolygonMeshToBRep(false);
    EXPECT_NO_THROW(mesh.ToSerializedString());
}

}  // namespace
}  // namespace Zel
