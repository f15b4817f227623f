// The record of ModelingServiceSettings: its fields in declaration order with
// their defaults (name, type, default, "was set" marker). Sub-settings are
// held as instances of the editable twins, owned by the record and copied
// with it; the B-rep data-retrieval settings are made on the first request.
// The records of the sub-settings come with it, so that a walk over this
// table can descend into them.
#pragma once

#include "zel/core/Version.h"
#include "zel/settings/internal/AdvancedHealingSettingsImpl.h"
#include "zel/settings/internal/BRepDataRetrievalSettingsImpl.h"
#include "zel/settings/internal/BooleanTreeEvaluationSettingsImpl.h"
#include "zel/settings/internal/ContainersMappingSettingsImpl.h"
#include "zel/settings/internal/FacetedBrepConvertSettingsImpl.h"
#include "zel/settings/internal/FacetedBrepServiceSettingsImpl.h"
#include "zel/settings/internal/FixLargeCoordinatesSettingsImpl.h"
#include "zel/settings/internal/FlattenSettingsImpl.h"
#include "zel/settings/internal/FlushTransformSettingsImpl.h"
#include "zel/settings/internal/GeometrySimplificationSettingsImpl.h"
#include "zel/settings/internal/IncrementalUpdateGranularitySettingsImpl.h"
#include "zel/settings/internal/KirmApproximationSettingsImpl.h"
#include "zel/settings/internal/KirmConversionSettingsImpl.h"
#include "zel/settings/internal/KirmTessellationSettingsImpl.h"
#include "zel/settings/internal/MixedObjectDispatchOrderSettingsImpl.h"
#include "zel/settings/ModelingServiceSettings.h"
#include "zel/settings/internal/OwnedSettings.h"
#include "zel/settings/internal/PCurveApproximationSettingsImpl.h"
#include "zel/settings/internal/PhantomPartSettingsImpl.h"
#include "zel/settings/internal/PolygonMeshToBRepConversionSettingsImpl.h"
#include "zel/settings/internal/StitchSettingsImpl.h"
#include "zel/settings/internal/UnitScaleSettingsImpl.h"

// clang-format off
#define ZEL_MODELING_SERVICE_SETTINGS_FIELDS(X)                                                                        \
    X(wantKirmConversion, bool, true, NoMarker)                                                                        \
    X(kirmConversionSettings, internal::OwnedSettings<EditableKirmConversionSettings>,                                 \
      internal::kDefaultSettingsObject, NoMarker)                                                                      \
    X(wantKirmApproximation, bool, false, NoMarker)                                                                    \
    X(kirmApproximationSettings, internal::OwnedSettings<EditableKirmApproximationSettings>,                           \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(wantTessellation, bool, false, NoMarker)                                                                         \
    X(tessellationSettings, internal::OwnedSettings<EditableKirmTessellationSettings>,                                 \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(flattenSettings, internal::OwnedSettings<EditableFlattenSettings>, internal::kNoSettingsObject, NoMarker)        \
    X(unitScaleSettings, internal::OwnedSettings<EditableUnitScaleSettings>, internal::kNoSettingsObject, NoMarker)    \
    X(makeSingleComponentUnderRoot, bool, false, NoMarker)                                                             \
    X(triangulatePolygonMeshOption, TriangulatePolygonMeshOptionEnum, TriangulatePolygonMeshOption_All, NoMarker)      \
    X(geometrySplitByMaterial, bool, false, NoMarker)                                                                  \
    X(wantContainersMapping, bool, false, NoMarker)                                                                    \
    X(containersMappingSettings, internal::OwnedSettings<EditableContainersMappingSettings>,                           \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(wantStitch, bool, false, NoMarker)                                                                               \
    X(stitchSettings, internal::OwnedSettings<EditableStitchSettings>, internal::kNoSettingsObject, NoMarker)          \
    X(wantAdvancedHealing, bool, false, NoMarker)                                                                      \
    X(advancedHealingSettings, internal::OwnedSettings<EditableAdvancedHealingSettings>,                               \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(wantFlushTransform, bool, false, NoMarker)                                                                       \
    X(flushTransformSettings, internal::OwnedSettings<EditableFlushTransformSettings>,                                 \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(wantGeometrySimplification, bool, false, NoMarker)                                                               \
    X(geometrySimplificationSettings, internal::OwnedSettings<EditableGeometrySimplificationSettings>,                 \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(wantIncrementalTranslation, bool, false, NoMarker)                                                               \
    X(incrementalSnapshotVersion, SnapshotVersionEnum,                                                                 \
      Version::SnapshotVersionFromMajorVersion(Version::MajorVersion()), NoMarker)                                     \
    X(rootFileNameChangeAssociativeResolve, bool, false, NoMarker)                                                     \
    X(wantMixedObjectDispatchOrder, bool, false, NoMarker)                                                             \
    X(dispatchOrderSettings, internal::OwnedSettings<EditableMixedObjectDispatchOrderSettings>,                        \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(wantPhantomPartForAssemblyGeometry, bool, false, NoMarker)                                                       \
    X(phantomPartSettings, internal::OwnedSettings<EditablePhantomPartSettings>,                                       \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(preserveAssemblyFeatureOverride, bool, false, NoMarker)                                                          \
    X(wantChangeKey, bool, false, NoMarker)                                                                            \
    X(changeKeySnapshotVersion, SnapshotVersionEnum, kSnapshotVersion_UnInitialized, NoMarker)                         \
    X(preserveCurveParamForCurveConversion, bool, false, NoMarker)                                                     \
    X(wantKirmPCurveApproximation, bool, false, NoMarker)                                                              \
    X(pCurveApproximationSettings, internal::OwnedSettings<EditablePCurveApproximationSettings>,                       \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(parasolidToParasolidWorkFlow, ParasolidToParasolidWorkFlowTypeEnum, ParasolidToParasolidWorkFlowType_None,       \
      NoMarker)                                                                                                        \
    X(bRepDataRetrievalSettings, internal::OnDemandSettings<EditableBRepDataRetrievalSettings>,                        \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(canHandleSubdivMesh, bool, false, NoMarker)                                                                      \
    X(wantFixLargeCoordinates, bool, false, NoMarker)                                                                  \
    X(fixLargeCoordinatesSettings, internal::OwnedSettings<EditableFixLargeCoordinatesSettings>,                       \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(wantConvertPolygonMeshToBRep, bool, false, NoMarker)                                                             \
    X(polygonMeshToBRepSettings, internal::OwnedSettings<EditablePolygonMeshToBRepConversionSettings>,                 \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(overrideStyleWithMaterialStyle, bool, false, NoMarker)                                                           \
    X(wantBooleanTreeEvaluation, bool, true, NoMarker)                                                                 \
    X(booleanTreeEvaluationSettings, internal::OwnedSettings<EditableBooleanTreeEvaluationSettings>,                   \
      internal::kDefaultSettingsObject, NoMarker)                                                                      \
    X(facetedBrepConvertSettings, internal::OwnedSettings<EditableFacetedBrepConvertSettings>,                         \
      internal::kDefaultSettingsObject, NoMarker)                                                                      \
    X(facetedBrepServiceSettings, internal::OwnedSettings<EditableFacetedBrepServiceSettings>,                         \
      internal::kDefaultSettingsObject, NoMarker)                                                                      \
    X(incrementalGranularitySettings, internal::OwnedSettings<IncrementalUpdateGranularitySettings>,                   \
      internal::kNoSettingsObject, NoMarker)                                                                           \
    X(removeInstanceSharing, bool, false, NoMarker)
// clang-format on

namespace Zel {

// Gathers the service's switches and its nested settings objects into one record. A want flag and
// its object are independent: wantStitch can be true while stitchSettings.get() is still null, so
// readers check the pointer or call Ensure. Four holders start filled, those for Kirm conversion,
// Boolean tree evaluation and the two faceted B-rep settings, yet a holder that was moved from is
// empty even there. Copying bRepDataRetrievalSettings before its first GetOrCreate copies null,
// and each side then makes its own object. incrementalSnapshotVersion is computed from
// Version::MajorVersion(), whereas changeKeySnapshotVersion starts as
// kSnapshotVersion_UnInitialized.
ZEL_SETTINGS_RECORD(ModelingServiceSettingsImpl, ZEL_MODELING_SERVICE_SETTINGS_FIELDS);

}  // namespace Zel
