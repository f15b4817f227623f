// The modeling-service settings: the one object with which a host steers a
// translation. It gathers the switches and scalar options of a translation
// and owns one sub-settings object for each optional step (conversion into
// the kernel's bodies, approximation, tessellation, stitching, healing,
// flattening, unit scaling and the others). Producers and consumers read it;
// the host builds it through EditableModelingServiceSettings.
//
//   EditableModelingServiceSettings settings;
//   settings.SetWantStitch(true);                  // makes default stitch settings
//   settings.StitchSettings()->SetTolerance(0.01);
//   StitchSettings* stitch = nullptr;
//   settings.WantStitch(stitch);                   // true, stitch points into settings
//
// A wanted flag and its sub-settings object are stored apart: clearing a flag
// keeps the object and the edits made to it (only SetWantKirmConversion(false)
// destroys its object), so a true flag may come with no object and a false
// flag with one. Pointers handed out point into the hub: they stay valid
// until that object is replaced or destroyed, or the hub is assigned, moved
// from or destroyed. Callers never delete them.
//
// A hub may be read from several threads at once; setters and the editable
// accessors that may make an object need it alone. The B-rep data-retrieval
// settings are the exception: they are made on the first request by either
// of their const queries, which any number of readers may make at once.
//
// Inside the classes the sub-settings types are written Zel::X, because
// accessors of the same names hide them there.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/SnapshotVersionEnum.h"
#include "zel/core/UTFString.h"
// WantFlattenAssembly names the nested flattening enumeration.
#include "zel/settings/FlattenSettings.h"
#include "zel/settings/SettingsValue.h"

namespace Zel {

enum TriangulatePolygonMeshOptionEnum : int32_t {
    TriangulatePolygonMeshOption_All = 0,
    TriangulatePolygonMeshOption_PolygonWithInnerLoops = 1,
    TriangulatePolygonMeshOption_None = 2,
};

enum ParasolidToParasolidWorkFlowTypeEnum : int32_t {
    ParasolidToParasolidWorkFlowType_None = 0,
    ParasolidToParasolidWorkFlowType_PartOnly = 1,
    ParasolidToParasolidWorkFlowType_PartAndAssembly = 2,
};

class AdvancedHealingSettings;
class BooleanTreeEvaluationSettings;
class BRepDataRetrievalSettings;
class ContainersMappingSettings;
class EditableAdvancedHealingSettings;
class EditableBooleanTreeEvaluationSettings;
class EditableBRepDataRetrievalSettings;
class EditableContainersMappingSettings;
class EditableFacetedBrepConvertSettings;
class EditableFacetedBrepServiceSettings;
class EditableFixLargeCoordinatesSettings;
class EditableFlushTransformSettings;
class EditableGeometrySimplificationSettings;
class EditableKirmApproximationSettings;
class EditableKirmConversionSettings;
class EditableKirmTessellationSettings;
class EditableMixedObjectDispatchOrderSettings;
class EditablePCurveApproximationSettings;
class EditablePhantomPartSettings;
class EditablePolygonMeshToBRepConversionSettings;
class EditableStitchSettings;
class EditableUnitScaleSettings;
class FacetedBrepConvertSettings;
class FacetedBrepServiceSettings;
class FixLargeCoordinatesSettings;
class FlushTransformSettings;
class GeometrySimplificationSettings;
class IncrementalUpdateGranularitySettings;
class KirmApproximationSettings;
class KirmConversionSettings;
class KirmTessellationSettings;
class PCurveApproximationSettings;
class PolygonMeshToBRepConversionSettings;
class StitchSettings;
class UnitScaleSettings;

struct ModelingServiceSettingsImpl;

class ZEL_API ModelingServiceSettings {
public:
    virtual ~ModelingServiceSettings();

    // The settings text: the JSON form of the settings, which the text
    // constructor reads back. Sub-settings of a step that is not wanted are
    // left out. Empty when printing fails; throws NumericConverterException
    // for a face- or polygon-count threshold above 32 bits.
    virtual UTF8String ToSerializedString();

    // Each writes the stored sub-settings object (null when there is none)
    // and answers the step's wanted flag.
    bool WantKirmConversion(Zel::KirmConversionSettings*& settings) const;
    bool WantKirmApproximation(Zel::KirmApproximationSettings*& settings) const;
    bool WantTessellation(Zel::KirmTessellationSettings*& settings) const;
    bool WantContainersMapping(Zel::ContainersMappingSettings*& settings) const;
    bool WantStitch(Zel::StitchSettings*& settings) const;
    bool WantAdvancedHealing(Zel::AdvancedHealingSettings*& settings) const;
    bool WantFlushTransform(Zel::FlushTransformSettings*& settings) const;
    bool WantGeometrySimplification(Zel::GeometrySimplificationSettings*& settings) const;
    bool WantMixedObjectDispatchOrder(Zel::EditableMixedObjectDispatchOrderSettings*& settings) const;
    bool WantMakePhantomPartForAssemblyGeometry(Zel::EditablePhantomPartSettings*& settings) const;
    bool WantKirmPCurveApproximation(Zel::PCurveApproximationSettings*& settings) const;
    bool WantFixLargeCoordinates(Zel::FixLargeCoordinatesSettings*& settings) const;
    // Writes null whenever the conversion is not wanted, also when an object
    // is kept.
    bool WantConvertPolygonMeshToBRep(Zel::PolygonMeshToBRepConversionSettings*& settings) const;
    bool WantBooleanTreeEvaluation(Zel::BooleanTreeEvaluationSettings*& settings) const;

    bool WantIncrementalTranslation() const;
    // Also writes the snapshot version of the incremental translation.
    bool WantIncrementalTranslation(SnapshotVersionEnum& version) const;
    // Also writes the snapshot version of the change keys.
    bool WantChangeKey(SnapshotVersionEnum& version) const;

    // False without flatten settings; otherwise their answer.
    bool WantFlattenAssembly(Zel::FlattenSettings::AssemblyFlattenEnum& flattenType) const;
    // False without flatten settings; otherwise their answer.
    bool WantFlattenGeomContainer() const;
    // False without unit-scale settings; otherwise their answer.
    bool WantUnitScale() const;

    bool WantMakeSingleComponentUnderRoot() const;
    bool WantGeometrySplitByMaterial() const;
    bool WantRootFileNameChangeAssociativeResolve() const;
    bool WantPreserveAssemblyFeatureOverride() const;
    bool WantOverrideStyleWithMaterialStyle() const;
    bool WantRemoveInstanceSharing() const;
    bool CanHandleSubdivMesh() const;
    bool WantPreserveCurveParamForCurveConversion();
    TriangulatePolygonMeshOptionEnum TriangulatePolygonMeshOption();
    // Always writes the workflow.
    void ConsumeParasolidBrep(ParasolidToParasolidWorkFlowTypeEnum& workflow) const;

    // The objects or null.
    Zel::FlattenSettings* GetFlattenSettings() const;
    Zel::UnitScaleSettings* GetUnitScaleSettings() const;
    // Present from construction unless a setter cleared them.
    Zel::FacetedBrepConvertSettings* FacetedBrepConvertSettings() const;
    Zel::FacetedBrepServiceSettings* FacetedBrepServiceSettings() const;
    const Zel::IncrementalUpdateGranularitySettings* IncrementalGranularitySettings() const;
    // Made with their defaults on the first request.
    Zel::BRepDataRetrievalSettings* BRepDataRetrievalSettings() const;

protected:
    ZEL_SETTINGS_VALUE_MEMBERS(ModelingServiceSettings);
    // From settings text; empty or unreadable text gives the defaults.
    // Throws GeneralException when the text wants incremental translation
    // with a snapshot version above the current one.
    explicit ModelingServiceSettings(const UTF8String& settingsText);

private:
    ZEL_SETTINGS_RECORD_MEMBER(ModelingServiceSettingsImpl, EditableModelingServiceSettings);
};

class ZEL_API EditableModelingServiceSettings : public ModelingServiceSettings {
public:
    ZEL_SETTINGS_VALUE_MEMBERS(EditableModelingServiceSettings);
    // A deep copy of other.
    explicit EditableModelingServiceSettings(const ModelingServiceSettings& other);
    // From settings text, as ModelingServiceSettings reads it.
    explicit EditableModelingServiceSettings(const UTF8String& settingsText);
    ~EditableModelingServiceSettings() override;

    UTF8String ToSerializedString() override;

    // Replaces every setting by those of journal text (a settings journal as
    // JournalUtil writes it; its file header is not read) and answers
    // kIsValueSpecified_Yes. Text that is not a journal with settings answers
    // kIsValueSpecified_No and changes nothing, and so does a
    // GeneralException for a snapshot version above the current one, which
    // passes to the caller. Pointers into the old settings are invalid after
    // a replacement; the hub needs to be alone for the call.
    IsValueSpecifiedEnum ParseSerializedJournalString(const UTF8String& journalText);

    // The owned objects for editing; they stay the hub's.

    // Null unless Kirm conversion is wanted; made when there is none.
    Zel::EditableKirmConversionSettings* ConversionSettings();
    // Null unless Boolean tree evaluation is wanted; made when there is none.
    Zel::EditableBooleanTreeEvaluationSettings* EditableBooleanTreeEvaluationSettings();
    // Null unless fixing large coordinates is wanted; made when there is none.
    Zel::EditableFixLargeCoordinatesSettings* EditableFixLargeCoordinatesSettings() const;
    // The kept object whatever the flag; else null unless the conversion is
    // wanted; else a new default object.
    Zel::EditablePolygonMeshToBRepConversionSettings* EditablePolygonMeshToBRepConversionSettings();
    // Made with their defaults when there are none, whatever the flag.
    Zel::EditableKirmApproximationSettings* ApproximationSettings();
    Zel::EditableKirmTessellationSettings* TessellationSettings();
    Zel::EditableAdvancedHealingSettings* AdvancedHealingSettings();
    Zel::EditableContainersMappingSettings* ContainersMappingSettings();
    Zel::EditableStitchSettings* StitchSettings();
    Zel::EditableFlushTransformSettings* FlushTransformSettings();
    Zel::EditableGeometrySimplificationSettings* GeometrySimplificationSettings();
    Zel::EditableMixedObjectDispatchOrderSettings* MixedObjectDispatchOrderSettings();
    Zel::EditablePhantomPartSettings* PhantomPartSettings();
    Zel::EditablePCurveApproximationSettings* PCurveApproximationSettings();
    // The objects or null; never made here.
    Zel::EditableFlattenSettings* GetEditableFlattenSettings();
    Zel::EditableUnitScaleSettings* GetEditableUnitScaleSettings();
    // The same on-demand object as BRepDataRetrievalSettings.
    Zel::EditableBRepDataRetrievalSettings* EditableBRepDataRetrievalSettings() const;

    // Store the flag; true makes a default object when there is none. False
    // keeps the object, except for Kirm conversion, whose object it destroys.
    void SetWantKirmConversion(bool want);
    void SetWantKirmApproximation(bool want);
    void SetWantKirmTessellation(bool want);
    void SetWantContainersMapping(bool want);
    void SetWantStitch(bool want);
    void SetWantAdvancedHealing(bool want);
    void SetWantFlushTransform(bool want);
    void SetWantGeometrySimplification(bool want);
    void SetWantMixedObjectDispatchOrder(bool want);
    void SetMakePhantomPartForAssemblyGeometry(bool want);
    void SetWantKirmPCurveApproximation(bool want);
    void SetWantFixLargeCoordinates(bool want);
    void SetWantConvertPolygonMeshToBRep(bool want);
    void SetWantBooleanTreeEvaluation(bool want);

    // Replace the object by a copy of *settings, or by none when settings is
    // null; the hub's own object is kept as it is. No wanted flag changes.
    void SetFlattenSettings(const Zel::FlattenSettings* settings);
    void SetUnitScaleSettings(const Zel::UnitScaleSettings* settings);
    void SetFixLargeCoordinatesSettings(const Zel::FixLargeCoordinatesSettings* settings);
    void SetBooleanTreeEvaluationSettings(const Zel::BooleanTreeEvaluationSettings* settings);
    void SetFacetedBrepConvertSettings(const Zel::FacetedBrepConvertSettings* settings);
    void SetFacetedBrepServiceSettings(const Zel::FacetedBrepServiceSettings* settings);
    void SetIncrementalGranularySettings(const Zel::IncrementalUpdateGranularitySettings* settings);

    // Stores the flag and the version (the current major version's snapshot
    // version when none is given). When the flag is true and the version lies
    // outside kSnapshotVersion_3 to Version::SnapshotVersion(), throws
    // GeneralException; the values stay stored all the same.
    void SetWantIncrementalTranslation(bool want);
    void SetWantIncrementalTranslation(bool want, SnapshotVersionEnum version);
    // Stores the flag and the version (the current major version's snapshot
    // version when none is given), unchecked.
    void SetWantChangeKey(bool want);
    void SetWantChangeKey(bool want, SnapshotVersionEnum version);

    void SetMakeSingleComponentUnderRoot(bool value);
    void SetWantGeometrySplitByMaterial(bool value);
    void SetWantRootFileNameChangeAssociativeResolve(bool value);
    void SetWantPreserveAssemblyFeatureOverride(bool value);
    void SetWantPreserveCurveParamForCurveConversion(bool value);
    void SetCanHandleSubdivMesh(bool value);
    void SetWantOverrideStyleWithMaterialStyle(bool value);
    void SetWantRemoveInstanceSharing(bool value);
    void SetTriangulatePolygonMeshOption(TriangulatePolygonMeshOptionEnum value);
    void SetConsumeParasolidBrep(ParasolidToParasolidWorkFlowTypeEnum value);

    // Scaling for a target format that holds one unit: wanted, to the root's
    // display unit, in centimetres; then, from source when it is given, its
    // scale type when it wants scaling to anything but each component's
    // display unit, and its constant target unit unless that is none. The
    // source is read through its virtual getters, all before anything is
    // written, so it may be the hub's own unit-scale settings. Held unit-scale
    // settings are changed, not replaced.
    void CreateUnitScaleSettingsForOneUnitFormat(const Zel::UnitScaleSettings* source);
};

}  // namespace Zel
