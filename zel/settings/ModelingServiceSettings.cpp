/*
 * Implements the hub that keeps a translation's wanted flags, scalar options and owned
 * sub-settings in one record behind m_d. The base class answers queries from that record, and the
 * editable subclass changes it. For most optional steps a macro ties a flag to an object, with
 * hand-written methods where a step departs from that pattern. Flattening and unit scaling have no
 * flag in the hub: their answers come from the sub-settings object, and its absence means no.
 * Snapshot versions are stored beside their flags, and only the incremental one is range-checked.
 */
#include "zel/settings/ModelingServiceSettings.h"

#include "zel/events/GeneralException.h"
#include "zel/settings/internal/ModelingServiceSettingsImpl.h"

namespace Zel {

namespace internal {

// Hands out one mutex for the whole process. It is recursive, so a thread that already holds it
// can lock it again without blocking itself.
std::recursive_mutex& OnDemandSettingsMutex()
{
    // A local static is constructed on the first call, and the language makes that construction
    // thread-safe, so the mutex exists even when it is needed during static initialization.
    static std::recursive_mutex mutex;
    return mutex;
}

}  // namespace internal

namespace {

// Supplies the version for the setters that are called without one.
SnapshotVersionEnum CurrentMajorVersionSnapshot()
{
    return Version::SnapshotVersionFromMajorVersion(Version::MajorVersion());
}

}  // namespace

ZEL_DEFINE_SETTINGS_VALUE(ModelingServiceSettings);
ZEL_DEFINE_SETTINGS_VALUE(EditableModelingServiceSettings);

// The base class does the copying; nothing is added here. Being explicit, it makes turning
// read-only settings into editable ones a visible step.
EditableModelingServiceSettings::EditableModelingServiceSettings(const ModelingServiceSettings& other)
    : ModelingServiceSettings(other)
{
}

// ---- Steps with a wanted flag and a sub-settings object --------------------

// A query that writes the stored object and answers the flag; a setter of the
// flag that makes a default object when the step becomes wanted.
#define ZEL_WANTED_STEP(Query, OutType, Setter, flag, object)                              \
    bool ModelingServiceSettings::Query(Zel::OutType*& settings) const                     \
    {                                                                                      \
        settings = m_d->object.get();                                                      \
        return m_d->flag;                                                                  \
    }                                                                                      \
    void EditableModelingServiceSettings::Setter(bool want)                                \
    {                                                                                      \
        m_d->flag = want;                                                                  \
        if (want) {                                                                        \
            m_d->object.Ensure();                                                          \
        }                                                                                  \
    }

// Callers must go by the returned flag, not by the pointer: after SetWantStitch(true) and then
// SetWantStitch(false), WantStitch answers false but still writes the kept object. Query and
// setter names do not always match, as WantTessellation is switched by SetWantKirmTessellation.
ZEL_WANTED_STEP(WantKirmApproximation, KirmApproximationSettings, SetWantKirmApproximation, wantKirmApproximation,
                kirmApproximationSettings)
ZEL_WANTED_STEP(WantTessellation, KirmTessellationSettings, SetWantKirmTessellation, wantTessellation,
                tessellationSettings)
ZEL_WANTED_STEP(WantContainersMapping, ContainersMappingSettings, SetWantContainersMapping, wantContainersMapping,
                containersMappingSettings)
ZEL_WANTED_STEP(WantStitch, StitchSettings, SetWantStitch, wantStitch, stitchSettings)
ZEL_WANTED_STEP(WantAdvancedHealing, AdvancedHealingSettings, SetWantAdvancedHealing, wantAdvancedHealing,
                advancedHealingSettings)
ZEL_WANTED_STEP(WantFlushTransform, FlushTransformSettings, SetWantFlushTransform, wantFlushTransform,
                flushTransformSettings)
ZEL_WANTED_STEP(WantGeometrySimplification, GeometrySimplificationSettings, SetWantGeometrySimplification,
                wantGeometrySimplification, geometrySimplificationSettings)
ZEL_WANTED_STEP(WantMixedObjectDispatchOrder, EditableMixedObjectDispatchOrderSettings,
                SetWantMixedObjectDispatchOrder, wantMixedObjectDispatchOrder, dispatchOrderSettings)
ZEL_WANTED_STEP(WantMakePhantomPartForAssemblyGeometry, EditablePhantomPartSettings,
                SetMakePhantomPartForAssemblyGeometry, wantPhantomPartForAssemblyGeometry, phantomPartSettings)
ZEL_WANTED_STEP(WantKirmPCurveApproximation, PCurveApproximationSettings, SetWantKirmPCurveApproximation,
                wantKirmPCurveApproximation, pCurveApproximationSettings)
ZEL_WANTED_STEP(WantFixLargeCoordinates, FixLargeCoordinatesSettings, SetWantFixLargeCoordinates,
                wantFixLargeCoordinates, fixLargeCoordinatesSettings)
ZEL_WANTED_STEP(WantBooleanTreeEvaluation, BooleanTreeEvaluationSettings, SetWantBooleanTreeEvaluation,
                wantBooleanTreeEvaluation, booleanTreeEvaluationSettings)

#undef ZEL_WANTED_STEP

bool ModelingServiceSettings::WantKirmConversion(Zel::KirmConversionSettings*& settings) const
{
    // After SetWantKirmConversion(false) this writes null as well as answering false, because that
    // setter drops the object.
    settings = m_d->kirmConversionSettings.get();
    return m_d->wantKirmConversion;
}

// Unlike the other steps, giving up the conversion gives up its settings: a
// later request starts again from the defaults.
void EditableModelingServiceSettings::SetWantKirmConversion(bool want)
{
    m_d->wantKirmConversion = want;
    if (want) {
        m_d->kirmConversionSettings.Ensure();
    } else {
        // Pointers obtained earlier from WantKirmConversion or ConversionSettings dangle from here
        // on, and edits made through them are lost.
        m_d->kirmConversionSettings.Reset();
    }
}

bool ModelingServiceSettings::WantConvertPolygonMeshToBRep(Zel::PolygonMeshToBRepConversionSettings*& settings) const
{
    // Hides a kept object while the step is off, unlike the macro-made queries. With the flag
    // cleared after an earlier request, this writes null although
    // EditablePolygonMeshToBRepConversionSettings still returns the object.
    settings = m_d->wantConvertPolygonMeshToBRep ? m_d->polygonMeshToBRepSettings.get() : nullptr;
    return m_d->wantConvertPolygonMeshToBRep;
}

// Follows the usual pattern of keeping the object when the flag is cleared; it is written out
// because its query differs from the one the macro produces.
void EditableModelingServiceSettings::SetWantConvertPolygonMeshToBRep(bool want)
{
    m_d->wantConvertPolygonMeshToBRep = want;
    if (want) {
        m_d->polygonMeshToBRepSettings.Ensure();
    }
}

// ---- Editing the sub-settings ---------------------------------------------

#define ZEL_MADE_ON_REQUEST(Accessor, Type, object) \
    Zel::Type* EditableModelingServiceSettings::Accessor() { return &m_d->object.Ensure(); }

// None of these touch the wanted flag. Editing through StitchSettings() on a hub that does not
// want stitching creates and fills the object, yet WantStitch goes on answering false until
// SetWantStitch(true) is called, which then keeps the edits.
ZEL_MADE_ON_REQUEST(ApproximationSettings, EditableKirmApproximationSettings, kirmApproximationSettings)
ZEL_MADE_ON_REQUEST(TessellationSettings, EditableKirmTessellationSettings, tessellationSettings)
ZEL_MADE_ON_REQUEST(AdvancedHealingSettings, EditableAdvancedHealingSettings, advancedHealingSettings)
ZEL_MADE_ON_REQUEST(ContainersMappingSettings, EditableContainersMappingSettings, containersMappingSettings)
ZEL_MADE_ON_REQUEST(StitchSettings, EditableStitchSettings, stitchSettings)
ZEL_MADE_ON_REQUEST(FlushTransformSettings, EditableFlushTransformSettings, flushTransformSettings)
ZEL_MADE_ON_REQUEST(GeometrySimplificationSettings, EditableGeometrySimplificationSettings,
                    geometrySimplificationSettings)
ZEL_MADE_ON_REQUEST(MixedObjectDispatchOrderSettings, EditableMixedObjectDispatchOrderSettings, dispatchOrderSettings)
ZEL_MADE_ON_REQUEST(PhantomPartSettings, EditablePhantomPartSettings, phantomPartSettings)
ZEL_MADE_ON_REQUEST(PCurveApproximationSettings, EditablePCurveApproximationSettings, pCurveApproximationSettings)

#undef ZEL_MADE_ON_REQUEST

Zel::EditableKirmConversionSettings* EditableModelingServiceSettings::ConversionSettings()
{
    // Testing the flag first keeps a dropped object from coming back while the conversion is off.
    // Callers have to be ready for null.
    return m_d->wantKirmConversion ? &m_d->kirmConversionSettings.Ensure() : nullptr;
}

Zel::EditableBooleanTreeEvaluationSettings* EditableModelingServiceSettings::EditableBooleanTreeEvaluationSettings()
{
    // The flag can be true with no object, for instance after
    // SetBooleanTreeEvaluationSettings(nullptr) on a hub that wants the step; a default object is
    // then made here.
    return m_d->wantBooleanTreeEvaluation ? &m_d->booleanTreeEvaluationSettings.Ensure() : nullptr;
}

Zel::EditableFixLargeCoordinatesSettings* EditableModelingServiceSettings::EditableFixLargeCoordinatesSettings() const
{
    // An object stored by SetFixLargeCoordinatesSettings stays out of reach here until the flag is
    // set, since that setter leaves the flag alone.
    if (!m_d->wantFixLargeCoordinates) {
        return nullptr;
    }
    // Const, yet it may make the object: the record itself was never made
    // const, so writing it here is sound. Like any accessor that may make an
    // object, it needs the hub alone.
    auto& record = const_cast<ModelingServiceSettingsImpl&>(*m_d);
    return &record.fixLargeCoordinatesSettings.Ensure();
}

Zel::EditablePolygonMeshToBRepConversionSettings*
EditableModelingServiceSettings::EditablePolygonMeshToBRepConversionSettings()
{
    // Either condition is enough. A kept object is returned even when the flag is off, and a set
    // flag without an object gets a new one; null is left for the case where both are missing.
    if (m_d->polygonMeshToBRepSettings || m_d->wantConvertPolygonMeshToBRep) {
        return &m_d->polygonMeshToBRepSettings.Ensure();
    }
    return nullptr;
}

Zel::EditableFlattenSettings* EditableModelingServiceSettings::GetEditableFlattenSettings()
{
    // Nothing is created here, because the hub has no separate flatten flag and the presence of
    // the object counts: without it the flatten queries answer false.
    return m_d->flattenSettings.get();
}

Zel::EditableUnitScaleSettings* EditableModelingServiceSettings::GetEditableUnitScaleSettings()
{
    // Null means that no unit-scale settings are held; SetUnitScaleSettings or
    // CreateUnitScaleSettingsForOneUnitFormat puts them in place.
    return m_d->unitScaleSettings.get();
}

Zel::BRepDataRetrievalSettings* ModelingServiceSettings::BRepDataRetrievalSettings() const
{
    // Uses GetOrCreate where the editing accessors use Ensure, since const readers may arrive here
    // at the same time. The result is the address of an object, so it is not null.
    return &m_d->bRepDataRetrievalSettings.GetOrCreate();
}

Zel::EditableBRepDataRetrievalSettings* EditableModelingServiceSettings::EditableBRepDataRetrievalSettings() const
{
    // Whichever of the two queries runs first makes the object, and both return it. Edits made
    // through this pointer therefore show up in BRepDataRetrievalSettings.
    return &m_d->bRepDataRetrievalSettings.GetOrCreate();
}

// ---- Sub-settings replaced from outside -----------------------------------

#define ZEL_REPLACED_BY_COPY(Setter, Type, object) \
    void EditableModelingServiceSettings::Setter(const Zel::Type* settings) { m_d->object.ReplaceByCopyOf(settings); }

// The wanted flags stay as they are, so SetFixLargeCoordinatesSettings(nullptr) on a hub that
// wants the step makes WantFixLargeCoordinates answer true and write null. For flatten and
// unit-scale settings, which have no flag here, passing null turns the step off.
ZEL_REPLACED_BY_COPY(SetFlattenSettings, FlattenSettings, flattenSettings)
ZEL_REPLACED_BY_COPY(SetUnitScaleSettings, UnitScaleSettings, unitScaleSettings)
ZEL_REPLACED_BY_COPY(SetFixLargeCoordinatesSettings, FixLargeCoordinatesSettings, fixLargeCoordinatesSettings)
ZEL_REPLACED_BY_COPY(SetBooleanTreeEvaluationSettings, BooleanTreeEvaluationSettings, booleanTreeEvaluationSettings)
ZEL_REPLACED_BY_COPY(SetFacetedBrepConvertSettings, FacetedBrepConvertSettings, facetedBrepConvertSettings)
ZEL_REPLACED_BY_COPY(SetFacetedBrepServiceSettings, FacetedBrepServiceSettings, facetedBrepServiceSettings)
ZEL_REPLACED_BY_COPY(SetIncrementalGranularySettings, IncrementalUpdateGranularitySettings,
                     incrementalGranularitySettings)

#undef ZEL_REPLACED_BY_COPY

Zel::FlattenSettings* ModelingServiceSettings::GetFlattenSettings() const { return m_d->flattenSettings.get(); }

Zel::UnitScaleSettings* ModelingServiceSettings::GetUnitScaleSettings() const { return m_d->unitScaleSettings.get(); }

Zel::FacetedBrepConvertSettings* ModelingServiceSettings::FacetedBrepConvertSettings() const
{
    return m_d->facetedBrepConvertSettings.get();
}

Zel::FacetedBrepServiceSettings* ModelingServiceSettings::FacetedBrepServiceSettings() const
{
    return m_d->facetedBrepServiceSettings.get();
}

// Returns a pointer to const, unlike the other sub-settings queries, so changes go through
// SetIncrementalGranularySettings with a whole new object.
const Zel::IncrementalUpdateGranularitySettings* ModelingServiceSettings::IncrementalGranularitySettings() const
{
    return m_d->incrementalGranularitySettings.get();
}

// ---- Answers taken from sub-settings --------------------------------------

bool ModelingServiceSettings::WantFlattenAssembly(Zel::FlattenSettings::AssemblyFlattenEnum& flattenType) const
{
    const Zel::FlattenSettings* flatten = m_d->flattenSettings.get();
    // Without flatten settings the right-hand side is not evaluated and flattenType keeps the
    // caller's value, so callers should set it beforehand or read it only after a true answer.
    return flatten != nullptr && flatten->FlattenAssembly(flattenType);
}

bool ModelingServiceSettings::WantFlattenGeomContainer() const
{
    const Zel::FlattenSettings* flatten = m_d->flattenSettings.get();
    return flatten != nullptr && flatten->FlattenGeometryContainer();
}

bool ModelingServiceSettings::WantUnitScale() const
{
    const Zel::UnitScaleSettings* scale = m_d->unitScaleSettings.get();
    // Holding the object is not enough: it must itself want scaling, so settings with their own
    // switch off give false just as missing ones do.
    return scale != nullptr && scale->WantUnitScale();
}

// Reads everything it needs from source into locals and only then writes, because source and the
// object being written can be the same one.
void EditableModelingServiceSettings::CreateUnitScaleSettingsForOneUnitFormat(const Zel::UnitScaleSettings* source)
{
    // These starting values stand for a null source: no scale type to copy, so the root display
    // unit is used further down.
    bool copyScaleType = false;
    UnitScaleTypeEnum sourceScaleType = kRootDisplayUnit;
    UnitTypeEnum sourceTargetUnit = kUnitType_Null;
    if (source != nullptr) {
        // The unit-scale getters are not const although they only read; the
        // object is not changed through them.
        auto& readable = const_cast<Zel::UnitScaleSettings&>(*source);
        if (readable.WantUnitScale()) {
            sourceScaleType = readable.UnitScaleType();
            // Per-component units cannot serve a format with a single unit. A source set to
            // kComponentDisplayUnit leaves this false and the result becomes kRootDisplayUnit,
            // while another wanted type is carried over. A source that does not want scaling also
            // ends with kRootDisplayUnit.
            copyScaleType = sourceScaleType != kComponentDisplayUnit;
        }
        // Read outside the test above, so the target unit is taken even from a source that does
        // not want scaling.
        sourceTargetUnit = readable.ConstantTargetUnit();
    }

    // Changes the held object in place when there is one, so pointers to it stay valid; options
    // not set below keep their values.
    Zel::EditableUnitScaleSettings& scale = m_d->unitScaleSettings.Ensure();
    scale.SetWantUnitScale(true);
    scale.SetUnitScaleType(copyScaleType ? sourceScaleType : kRootDisplayUnit);
    scale.SetConstantTargetUnit(kUnitType_Centimeter);
    // The source's unit is passed after the centimetre default so that it can take precedence;
    // swapping the two calls would make centimetres win each time.
    if (source != nullptr) {
        scale.SetConstantTargetUnit(sourceTargetUnit);
    }
}

// ---- Snapshot versions -----------------------------------------------------

bool ModelingServiceSettings::WantIncrementalTranslation() const { return m_d->wantIncrementalTranslation; }

bool ModelingServiceSettings::WantIncrementalTranslation(SnapshotVersionEnum& version) const
{
    // The version is written whatever the flag says. It can lie outside the accepted range, since
    // the setter stores before it checks.
    version = m_d->incrementalSnapshotVersion;
    return m_d->wantIncrementalTranslation;
}

bool ModelingServiceSettings::WantChangeKey(SnapshotVersionEnum& version) const
{
    // This version has passed no range check, so readers cannot rely on its being one the current
    // release knows.
    version = m_d->changeKeySnapshotVersion;
    return m_d->wantChangeKey;
}

void EditableModelingServiceSettings::SetWantIncrementalTranslation(bool want)
{
    // Goes through the two-argument overload, so the default version is stored and checked like a
    // given one.
    SetWantIncrementalTranslation(want, CurrentMajorVersionSnapshot());
}

// The values are stored before they are checked, and stay when the check
// fails: a caller that catches the error sees what it asked for.
void EditableModelingServiceSettings::SetWantIncrementalTranslation(bool want, SnapshotVersionEnum version)
{
    m_d->wantIncrementalTranslation = want;
    m_d->incrementalSnapshotVersion = version;
    // Both limits are inclusive: kSnapshotVersion_3 and the current snapshot version pass. With
    // want false the comparison is skipped, so an out-of-range version is stored without an error.
    if (want && (version < kSnapshotVersion_3 || version > Version::SnapshotVersion())) {
        throw GeneralException(
            "Input Snapshot Version should not be less than kSnapshotVersion_3 or greater than "
            "Version::SnapshotVersion()");
    }
}

void EditableModelingServiceSettings::SetWantChangeKey(bool want)
{
    // Delegates so that flag and version are always stored together; a version from an earlier
    // call is overwritten even when want is false.
    SetWantChangeKey(want, CurrentMajorVersionSnapshot());
}

void EditableModelingServiceSettings::SetWantChangeKey(bool want, SnapshotVersionEnum version)
{
    m_d->wantChangeKey = want;
    m_d->changeKeySnapshotVersion = version;
}

// ---- Plain switches ----------------------------------------------------------

#define ZEL_ACCESSORS(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS(ModelingServiceSettings, EditableModelingServiceSettings, Getter, Setter, member)
// For options whose getters the header declares without const; they cannot be called on a const
// hub.
#define ZEL_ACCESSORS_NONCONST(Getter, Setter, member) \
    ZEL_SETTINGS_ACCESSORS_NONCONST(ModelingServiceSettings, EditableModelingServiceSettings, Getter, Setter, member)

// Setter names do not always repeat the getter's: WantMakeSingleComponentUnderRoot is paired with
// SetMakeSingleComponentUnderRoot.
ZEL_ACCESSORS(WantMakeSingleComponentUnderRoot, SetMakeSingleComponentUnderRoot, makeSingleComponentUnderRoot)
ZEL_ACCESSORS(WantGeometrySplitByMaterial, SetWantGeometrySplitByMaterial, geometrySplitByMaterial)
ZEL_ACCESSORS(WantRootFileNameChangeAssociativeResolve, SetWantRootFileNameChangeAssociativeResolve,
              rootFileNameChangeAssociativeResolve)
ZEL_ACCESSORS(WantPreserveAssemblyFeatureOverride, SetWantPreserveAssemblyFeatureOverride,
              preserveAssemblyFeatureOverride)
ZEL_ACCESSORS(WantOverrideStyleWithMaterialStyle, SetWantOverrideStyleWithMaterialStyle,
              overrideStyleWithMaterialStyle)
ZEL_ACCESSORS(WantRemoveInstanceSharing, SetWantRemoveInstanceSharing, removeInstanceSharing)
ZEL_ACCESSORS(CanHandleSubdivMesh, SetCanHandleSubdivMesh, canHandleSubdivMesh)
ZEL_ACCESSORS_NONCONST(WantPreserveCurveParamForCurveConversion, SetWantPreserveCurveParamForCurveConversion,
                       preserveCurveParamForCurveConversion)
ZEL_ACCESSORS_NONCONST(TriangulatePolygonMeshOption, SetTriangulatePolygonMeshOption, triangulatePolygonMeshOption)

#undef ZEL_ACCESSORS
#undef ZEL_ACCESSORS_NONCONST

void ModelingServiceSettings::ConsumeParasolidBrep(ParasolidToParasolidWorkFlowTypeEnum& workflow) const
{
    // There is no yes-or-no answer besides the workflow; ParasolidToParasolidWorkFlowType_None
    // comes back like the other values and callers must test for it.
    workflow = m_d->parasolidToParasolidWorkFlow;
}

void EditableModelingServiceSettings::SetConsumeParasolidBrep(ParasolidToParasolidWorkFlowTypeEnum value)
{
    m_d->parasolidToParasolidWorkFlow = value;
}

}  // namespace Zel
