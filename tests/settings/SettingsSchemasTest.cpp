// The settings schemas as the library registers them: every file with its
// imports and messages, every field with its number, name, type, label and
// presence, and every enumeration value, checked against the tables below
// through the process-wide pool of generated descriptors.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// file, its imports (sorted) and its top-level messages in order.
constexpr const char* kFiles = R"(
zel_advanced_healing_settings_serialization.proto imports - messages protoAdvancedHealingSettings
zel_boolean_tree_evaluation_settings_serialization.proto imports - messages protoBooleanTreeEvaluationSettings
zel_brepdata_retrieval_settings_serialization.proto imports - messages protoBrepDataRetrievalSettings
zel_containers_mapping_settings_serialization.proto imports - messages protoContainersMappingSettings
zel_faceted_brep_convert_settings_serialization.proto imports - messages protoFacetedBrepConvertSettings
zel_faceted_brep_service_settings_serialization.proto imports - messages protoFacetedBrepServiceSettings
zel_fix_large_coordinates_settings_serialization.proto imports zel_unit_scale_settings_serialization.proto messages protoFixLargeCoordinatesSettings
zel_flatten_settings_serialization.proto imports - messages protoFlattenSettings
zel_flush_transformation_settings_serialization.proto imports - messages protoFlushTransformationSettings
zel_geometry_simplification_settings_serialization.proto imports - messages protoGeometrySimplificationSettings
zel_iconsumer_journal_file_header_serialization.proto imports zel_ijournal_file_header_serialization.proto messages protoIConsumerJournalFileHeader
zel_ijournal_file_header_serialization.proto imports - messages protoIJournalFileHeader
zel_iproducer_journal_file_header_serialization.proto imports zel_ijournal_file_header_serialization.proto messages protoIProducerJournalFileHeader
zel_iworkflow_journal_file_header_serialization.proto imports zel_ijournal_file_header_serialization.proto messages protoIWorkflowJournalFileHeader
zel_kirm_approximation_settings_serialization.proto imports - messages protoApproxInfo,protoApproxPair,protoApproxGeomTypeData,protoKirmApproximationSettings
zel_kirm_conversion_settings_serialization.proto imports - messages protoKirmConversionSettings
zel_kirm_tessellation_settings_serialization.proto imports - messages protoKirmTessellationSettings
zel_mixed_object_dispatch_order_settings_serialization.proto imports - messages protoMixedObjectDispatchOrderSettings
zel_modeling_options_serialization.proto imports zel_advanced_healing_settings_serialization.proto,zel_boolean_tree_evaluation_settings_serialization.proto,zel_brepdata_retrieval_settings_serialization.proto,zel_containers_mapping_settings_serialization.proto,zel_faceted_brep_convert_settings_serialization.proto,zel_faceted_brep_service_settings_serialization.proto,zel_fix_large_coordinates_settings_serialization.proto,zel_flatten_settings_serialization.proto,zel_flush_transformation_settings_serialization.proto,zel_geometry_simplification_settings_serialization.proto,zel_kirm_approximation_settings_serialization.proto,zel_kirm_conversion_settings_serialization.proto,zel_kirm_tessellation_settings_serialization.proto,zel_mixed_object_dispatch_order_settings_serialization.proto,zel_pcurve_approximation_settings_serialization.proto,zel_phantom_part_settings_serialization.proto,zel_polygon_mesh_to_brep_conversion_settings_serialization.proto,zel_stitch_settings_serialization.proto,zel_unit_scale_settings_serialization.proto messages protoModelingServiceSettings
zel_modeling_service_settings_journal_serialization.proto imports zel_modeling_options_serialization.proto messages protoModelingServiceSettingsJournalHeader,protoModelingServiceSettingsJournal
zel_pcurve_approximation_settings_serialization.proto imports - messages protoPCurveApproximationSettings
zel_phantom_part_settings_serialization.proto imports - messages protoPhantomPartSettings
zel_polygon_mesh_to_brep_conversion_settings_serialization.proto imports - messages protoPolygonMeshToBRepConversionSettings
zel_stitch_settings_serialization.proto imports - messages protoStitchSettings
zel_unit_scale_settings_serialization.proto imports - messages protoUnitScaleSettings
)";

// message, number, name, type; "repeated" and "optional" (explicit presence
// of a scalar) where they apply.
constexpr const char* kFields = R"(
Zel.protoAdvancedHealingSettings 1 bFixSurfaceLoopOrientations bool
Zel.protoAdvancedHealingSettings 2 bSeparateIntersectingLumps bool
Zel.protoBooleanTreeEvaluationSettings 1 booleanTreeEvaluationOption enum Zel.protoBooleanTreeEvaluationSettings.BooleanTreeEvaluationOptionsEnum
Zel.protoBrepDataRetrievalSettings 1 bConvertTorusWithPolesToRevolvedSurface bool
Zel.protoBrepDataRetrievalSettings 4 bWantShellTypeInfo bool
Zel.protoBrepDataRetrievalSettings 5 bWantLoopTypeInfo bool
Zel.protoContainersMappingSettings 1 mappingType enum Zel.protoContainersMappingSettings.ContainersMappingType
Zel.protoContainersMappingSettings 2 bIgnoreEmptyContainers bool
Zel.protoFacetedBrepConvertSettings 1 sourceFacetedBrepConvertOption enum Zel.protoFacetedBrepConvertSettings.FacetedBrepConvertOptionEnum
Zel.protoFacetedBrepConvertSettings 2 faceCountThreshold uint32 optional
Zel.protoFacetedBrepServiceSettings 1 sourceFacetedBrepConvertType enum Zel.protoFacetedBrepServiceSettings.FacetedBrepConvertTypeEnum
Zel.protoFacetedBrepServiceSettings 2 bMeshToFacetedBrep bool
Zel.protoFixLargeCoordinatesSettings 1 lengthUnitForSuggestedOffset enum Zel.protoUnitScaleSettings.UnitType
Zel.protoFixLargeCoordinatesSettings 2 lengthUnitForAppliedOffset enum Zel.protoUnitScaleSettings.UnitType
Zel.protoFixLargeCoordinatesSettings 3 suggestedOffset message Zel.protoFixLargeCoordinatesSettings.Offset
Zel.protoFixLargeCoordinatesSettings 4 appliedOffset message Zel.protoFixLargeCoordinatesSettings.Offset
Zel.protoFixLargeCoordinatesSettings 5 fixType enum Zel.protoFixLargeCoordinatesSettings.FixLargeCoordinateTypeEnum
Zel.protoFixLargeCoordinatesSettings.Offset 1 x double
Zel.protoFixLargeCoordinatesSettings.Offset 2 y double
Zel.protoFixLargeCoordinatesSettings.Offset 3 z double
Zel.protoFlattenSettings 1 bFlattenAssembly bool
Zel.protoFlattenSettings 2 bFlattenGeometryContainer bool
Zel.protoFlattenSettings 3 assemblyFlattenType enum Zel.protoFlattenSettings.AssemblyFlatten
Zel.protoFlattenSettings 4 bAttachOccurrenceInfoToBody bool
Zel.protoFlushTransformationSettings 1 bFlushInstanceScale bool
Zel.protoFlushTransformationSettings 2 bFlushGeometryContainerTransform bool
Zel.protoFlushTransformationSettings 3 bFlushLeafGeometryTransform bool
Zel.protoFlushTransformationSettings 4 bFlushInstanceMirroredTransform bool
Zel.protoFlushTransformationSettings 5 bFlushInstanceShearTransform bool
Zel.protoFlushTransformationSettings 6 bFlushLeafGeometryMirrorTransform bool
Zel.protoFlushTransformationSettings 7 bFlushLeafGeometryShearTransform bool
Zel.protoFlushTransformationSettings 8 bFlushNonAffineTransformFromNonLeafInstance bool
Zel.protoGeometrySimplificationSettings 1 simplifyToPlane bool
Zel.protoGeometrySimplificationSettings 2 simplifyToSphere bool
Zel.protoGeometrySimplificationSettings 3 simplifyToCylinder bool
Zel.protoGeometrySimplificationSettings 4 simplifyToCone bool
Zel.protoGeometrySimplificationSettings 5 simplifyToTorus bool
Zel.protoGeometrySimplificationSettings 6 simplifyToExtrudedSurface bool
Zel.protoIConsumerJournalFileHeader 1 ijournalFileHeader message Zel.protoIJournalFileHeader
Zel.protoIConsumerJournalFileHeader 100 consumerName string
Zel.protoIJournalFileHeader 1 companyName string
Zel.protoIJournalFileHeader 2 productName string
Zel.protoIJournalFileHeader 3 productVersion string
Zel.protoIJournalFileHeader 4 buildDate string
Zel.protoIProducerJournalFileHeader 1 ijournalFileHeader message Zel.protoIJournalFileHeader
Zel.protoIProducerJournalFileHeader 100 producerName string
Zel.protoIWorkflowJournalFileHeader 1 ijournalFileHeader message Zel.protoIJournalFileHeader
Zel.protoIWorkflowJournalFileHeader 100 producerName string
Zel.protoIWorkflowJournalFileHeader 101 consumerName string
Zel.protoApproxInfo 1 geometrySurfaceType enum Zel.protoApproxInfo.SplSurType
Zel.protoApproxInfo 2 bApproximate bool
Zel.protoApproxInfo 3 bOnlyInSolidBody bool
Zel.protoApproxInfo 4 bOnlyInSheetBody bool
Zel.protoApproxPair 1 geometryCurveType enum Zel.protoApproxPair.IntCurType
Zel.protoApproxPair 2 bApproximate bool
Zel.protoApproxGeomTypeData 1 crvData message Zel.protoApproxPair repeated
Zel.protoApproxGeomTypeData 2 srfData message Zel.protoApproxInfo repeated
Zel.protoKirmApproximationSettings 1 nApproxForSATVersion int32
Zel.protoKirmApproximationSettings 2 pGeomApproxData message Zel.protoApproxGeomTypeData
Zel.protoKirmApproximationSettings 3 preserveOffsetSurfaces enum Zel.protoKirmApproximationSettings.BodyTypeToPreserve
Zel.protoKirmApproximationSettings 4 preserveRevolvedSurfaces enum Zel.protoKirmApproximationSettings.BodyTypeToPreserve
Zel.protoKirmApproximationSettings 5 bPreserveParameterSpaceCurves bool
Zel.protoKirmApproximationSettings 6 dSeparation double
Zel.protoKirmApproximationSettings 7 bMeasureTolerances bool
Zel.protoKirmApproximationSettings 8 bMeasureNormalAtBoundary bool
Zel.protoKirmApproximationSettings 9 bTrimEdges bool
Zel.protoKirmApproximationSettings 10 bTrimAllFaces bool
Zel.protoKirmApproximationSettings 11 bTrimApproximatedFaces bool
Zel.protoKirmApproximationSettings 12 bConvertPlanesToNurbs bool
Zel.protoKirmApproximationSettings 13 bConvertSpheresToNurbs bool
Zel.protoKirmApproximationSettings 14 bConvertConesToNurbs bool
Zel.protoKirmApproximationSettings 15 bConvertOnlyEllipticalCones bool
Zel.protoKirmApproximationSettings 16 bConvertTorusesToNurbs bool
Zel.protoKirmApproximationSettings 17 bConvertOnlyDoughnutTorus bool
Zel.protoKirmApproximationSettings 18 bConvertOnlyVortexTorus bool
Zel.protoKirmApproximationSettings 19 bConvertOnlyAppleTorus bool
Zel.protoKirmApproximationSettings 20 bConvertOnlyLemonTorus bool
Zel.protoKirmApproximationSettings 21 bConvertAnalyticsToNurbs bool
Zel.protoKirmApproximationSettings 22 bConvertOnlySolidBodyToNurbs bool
Zel.protoKirmApproximationSettings 23 bConvertOnlySheetBodyToNurbs bool
Zel.protoKirmApproximationSettings 24 bConvertStraightsToNurbs bool
Zel.protoKirmApproximationSettings 25 bConvertEllipsesToNurbs bool
Zel.protoKirmApproximationSettings 26 bConvertOnlyNonCircularToNurbs bool
Zel.protoKirmApproximationSettings 27 bAllowRationals bool
Zel.protoKirmApproximationSettings 28 bSplitPeriodicFaces bool
Zel.protoKirmApproximationSettings 29 bSplitClosedFaces bool
Zel.protoKirmApproximationSettings 30 bSplitOnlyAnalytics bool
Zel.protoKirmApproximationSettings 31 bSplitAllPeriodicSurfaces bool
Zel.protoKirmApproximationSettings 32 bOnlySplitForSheetBody bool
Zel.protoKirmApproximationSettings 33 bSplitClosedEdges bool
Zel.protoKirmApproximationSettings 34 bSplitAllPeriodicCurves bool
Zel.protoKirmApproximationSettings 35 bSplitEdgesCrossingSeams bool
Zel.protoKirmApproximationSettings 36 bSplitEdgesAtPoles bool
Zel.protoKirmApproximationSettings 37 bUnzipNonmanifold bool
Zel.protoKirmApproximationSettings 38 bRemoveDoubleCoedgesOnSameFace bool
Zel.protoKirmApproximationSettings 39 bRemoveTopologyReversal bool
Zel.protoKirmApproximationSettings 40 bRemoveSurfaceReversal bool
Zel.protoKirmApproximationSettings 41 bMakeTolerance bool
Zel.protoKirmApproximationSettings 42 bMakeSurfaceRightHanded bool
Zel.protoKirmApproximationSettings 43 bAddPcurvesToAnalytics bool
Zel.protoKirmApproximationSettings 44 bMarkInvertedFaces bool
Zel.protoKirmApproximationSettings 45 bAllowRevolved bool
Zel.protoKirmApproximationSettings 46 bAllowOnlySheetBodyToRevolved bool
Zel.protoKirmApproximationSettings 47 bConvertTorusesToRevolved bool
Zel.protoKirmApproximationSettings 48 bConvertTorusesToRevolvedOnlyInSolid bool
Zel.protoKirmApproximationSettings 49 bConvertHollowToRevolved bool
Zel.protoKirmApproximationSettings 50 bAddOuterLoopToSpheresTori bool
Zel.protoKirmApproximationSettings 51 bAdjustFacesCrossingSeams bool
Zel.protoKirmApproximationSettings 52 iDegree int32
Zel.protoKirmApproximationSettings 53 bConvertAnalyticICurveToNurbs bool
Zel.protoKirmApproximationSettings 54 bConvertStraightICurveToNurbs bool
Zel.protoKirmApproximationSettings 55 isConvertStraightICurveToNurbsSet bool
Zel.protoKirmApproximationSettings 56 isConvertEllipseICurveToNurbsSet bool
Zel.protoKirmApproximationSettings 57 bConvertEllipseICurveToNurbs bool
Zel.protoKirmApproximationSettings 58 bConvertOnlyNonCircularICurveToNurbs bool
Zel.protoKirmApproximationSettings 59 bApproximateKirmBodyToSourceTolerance bool
Zel.protoKirmApproximationSettings 60 isApproxForSATVersionSet bool
Zel.protoKirmApproximationSettings 61 convertEllipseToNurbsType enum Zel.protoKirmApproximationSettings.ApproxDefaultSetting
Zel.protoKirmApproximationSettings 62 convertStraightToNurbsType enum Zel.protoKirmApproximationSettings.ApproxDefaultSetting
Zel.protoKirmConversionSettings 1 bDisableSimplification bool
Zel.protoKirmConversionSettings 2 bDisableHealing bool
Zel.protoKirmConversionSettings 3 bMergeFacesFlag bool
Zel.protoKirmConversionSettings 4 bAddEntityAttribsFlag bool
Zel.protoKirmConversionSettings 5 bPreserveSurfaceParam bool
Zel.protoKirmConversionSettings 6 bDisableEdgeSplitAndMerge bool
Zel.protoKirmConversionSettings 7 bAllowBlendSurfaceCreation bool
Zel.protoKirmConversionSettings 8 bDisableFaceSplitAndMerge bool
Zel.protoKirmConversionSettings 9 bWantLineKirmConversion bool
Zel.protoKirmConversionSettings 10 bWantRayKirmConversion bool
Zel.protoKirmConversionSettings 11 bWantPolylineKirmConversion bool
Zel.protoKirmConversionSettings 12 bWantEllipseKirmConversion bool
Zel.protoKirmConversionSettings 13 bWantCompositeKirmConversion bool
Zel.protoKirmConversionSettings 14 bWantNURBSKirmConversion bool
Zel.protoKirmConversionSettings 15 bPreserveCurveParam bool
Zel.protoKirmConversionSettings 16 bWantSliverFaceRemoval bool
Zel.protoKirmConversionSettings 17 sliverFaceTolerance double
Zel.protoKirmConversionSettings 18 bGenerateEdgeCurveWithTighterTolerance bool
Zel.protoKirmConversionSettings 19 bWantRepairSAT7KirmBrep bool
Zel.protoKirmConversionSettings 20 bWantLightweightKirmBody bool
Zel.protoKirmConversionSettings 21 bWantSplitCompositeAndPolylineCurvesForProceduralGeometry bool
Zel.protoKirmTessellationSettings 1 quadDominant bool
Zel.protoKirmTessellationSettings 2 surfaceTolerance double
Zel.protoKirmTessellationSettings 3 normalTolerance double
Zel.protoKirmTessellationSettings 4 maxEdgeLength double
Zel.protoKirmTessellationSettings 5 gridAspectRatio double
Zel.protoKirmTessellationSettings 6 surfaceToleranceRelative bool
Zel.protoKirmTessellationSettings 7 maxEdgeLengthRelative bool
Zel.protoKirmTessellationSettings 8 bFaceMeshSegment bool
Zel.protoKirmTessellationSettings 9 bEdgeSegment bool
Zel.protoKirmTessellationSettings 10 bTessellateKirmCurves bool
Zel.protoKirmTessellationSettings 11 dCurveTolerance double
Zel.protoKirmTessellationSettings 12 bCurveToleranceRelative bool
Zel.protoKirmTessellationSettings 13 bSmoothing bool
Zel.protoKirmTessellationSettings 14 bUseZelBrep bool
Zel.protoMixedObjectDispatchOrderSettings 1 fileLevelDispatchOrderType enum Zel.protoMixedObjectDispatchOrderSettings.ObjectDispatchOrderType
Zel.protoMixedObjectDispatchOrderSettings 2 componentLevelDispatchOrderType enum Zel.protoMixedObjectDispatchOrderSettings.ObjectDispatchOrderType
Zel.protoMixedObjectDispatchOrderSettings 3 instanceLeveleDispatchOrderType enum Zel.protoMixedObjectDispatchOrderSettings.ObjectDispatchOrderType
Zel.protoMixedObjectDispatchOrderSettings 4 geometricContainerLevelDispatchOrderType enum Zel.protoMixedObjectDispatchOrderSettings.ObjectDispatchOrderType
Zel.protoModelingServiceSettings 1 bWantKirmConversion bool
Zel.protoModelingServiceSettings 2 pConversionSettings message Zel.protoKirmConversionSettings
Zel.protoModelingServiceSettings 3 bWantKirmApproximation bool
Zel.protoModelingServiceSettings 4 pApproximationSettings message Zel.protoKirmApproximationSettings
Zel.protoModelingServiceSettings 5 bWantTessellation bool
Zel.protoModelingServiceSettings 6 pTessellationSettings message Zel.protoKirmTessellationSettings
Zel.protoModelingServiceSettings 7 pFlattenSettings message Zel.protoFlattenSettings
Zel.protoModelingServiceSettings 8 pUnitScaleSettings message Zel.protoUnitScaleSettings
Zel.protoModelingServiceSettings 10 bWantMakeSingleComponentUnderRoot bool
Zel.protoModelingServiceSettings 11 bWantTriangulatePolygonMesh bool
Zel.protoModelingServiceSettings 12 bWantMapContainers bool
Zel.protoModelingServiceSettings 13 pContainersMappingSettings message Zel.protoContainersMappingSettings
Zel.protoModelingServiceSettings 14 bWantStitch bool
Zel.protoModelingServiceSettings 15 pStitchSettings message Zel.protoStitchSettings
Zel.protoModelingServiceSettings 16 bWantAdvancedHealing bool
Zel.protoModelingServiceSettings 17 pAdvancedHealingSettings message Zel.protoAdvancedHealingSettings
Zel.protoModelingServiceSettings 18 bWantFlushTransform bool
Zel.protoModelingServiceSettings 19 pFlushTransformSettings message Zel.protoFlushTransformationSettings
Zel.protoModelingServiceSettings 20 bWantGeometrySimplification bool
Zel.protoModelingServiceSettings 21 pGeometrySimplificationSettings message Zel.protoGeometrySimplificationSettings
Zel.protoModelingServiceSettings 22 bWantIncrementalTranslation bool
Zel.protoModelingServiceSettings 23 specifiedSnapshotVersion enum Zel.protoModelingServiceSettings.SnapshotVersion
Zel.protoModelingServiceSettings 24 bWantRootFileNameChangeAssociativeResolve bool
Zel.protoModelingServiceSettings 25 bWantMixedObjectDispatchOrder bool
Zel.protoModelingServiceSettings 26 pMixedObjectDispatchOrderSettings message Zel.protoMixedObjectDispatchOrderSettings
Zel.protoModelingServiceSettings 27 bWantMakePhantomPart bool
Zel.protoModelingServiceSettings 28 pPhantomPartSettings message Zel.protoPhantomPartSettings
Zel.protoModelingServiceSettings 29 bWantPreserveAssemblyFeatureOverride bool
Zel.protoModelingServiceSettings 30 bWantChangeKey bool
Zel.protoModelingServiceSettings 31 wantedChangeKeyVersion enum Zel.protoModelingServiceSettings.SnapshotVersion
Zel.protoModelingServiceSettings 32 bPreserveCurveParamForCurveConversion bool
Zel.protoModelingServiceSettings 33 bWantKirmPCurveApproximation bool
Zel.protoModelingServiceSettings 34 pPCurveApproximationSettings message Zel.protoPCurveApproximationSettings
Zel.protoModelingServiceSettings 35 psToPSWorkflowType enum Zel.protoModelingServiceSettings.ParasolidToParasolidWorkFlowType
Zel.protoModelingServiceSettings 36 pBRepDataRetrievalSettings message Zel.protoBrepDataRetrievalSettings
Zel.protoModelingServiceSettings 37 bCanHandleSubdivMesh bool
Zel.protoModelingServiceSettings 38 specifiedTriangulatePolygonMeshOption enum Zel.protoModelingServiceSettings.TriangulatePolygonMeshOption
Zel.protoModelingServiceSettings 39 bWantGeometrySplitByMaterial bool
Zel.protoModelingServiceSettings 40 bWantConvertPolygonMeshToBRep bool
Zel.protoModelingServiceSettings 41 pPolygonMeshToBRepConversionSettings message Zel.protoPolygonMeshToBRepConversionSettings
Zel.protoModelingServiceSettings 42 bWantFixLargeCoordinates bool
Zel.protoModelingServiceSettings 43 pFixLargeCoordinatesSettings message Zel.protoFixLargeCoordinatesSettings
Zel.protoModelingServiceSettings 44 bWantOverrideStyleWithMaterialStyle bool
Zel.protoModelingServiceSettings 45 bWantBooleanTreeEvaluation bool optional
Zel.protoModelingServiceSettings 46 pBooleanTreeEvaluationSettings message Zel.protoBooleanTreeEvaluationSettings
Zel.protoModelingServiceSettings 47 pFacetedBrepServiceSettings message Zel.protoFacetedBrepServiceSettings
Zel.protoModelingServiceSettings 48 pFacetedBrepConvertSettings message Zel.protoFacetedBrepConvertSettings
Zel.protoModelingServiceSettings 49 bWantRemoveInstanceSharing bool
Zel.protoModelingServiceSettingsJournalHeader 3 companyName string
Zel.protoModelingServiceSettingsJournalHeader 4 productName string
Zel.protoModelingServiceSettingsJournalHeader 5 productVersion string
Zel.protoModelingServiceSettingsJournalHeader 6 buildDate string
Zel.protoModelingServiceSettingsJournalHeader 100 producerName string
Zel.protoModelingServiceSettingsJournalHeader 101 consumerName string
Zel.protoModelingServiceSettingsJournal 1 fileHeader message Zel.protoModelingServiceSettingsJournalHeader
Zel.protoModelingServiceSettingsJournal 2 modelingServiceSettings message Zel.protoModelingServiceSettings
Zel.protoPCurveApproximationSettings 1 bFitPCurvesToSourceTolerance bool
Zel.protoPhantomPartSettings 1 bExcludeWorkFeatures bool
Zel.protoPhantomPartSettings 2 bExcludeCurves bool
Zel.protoPhantomPartSettings 3 bExcludePoints bool
Zel.protoPhantomPartSettings 4 bExcludePolygonMeshes bool
Zel.protoPhantomPartSettings 5 bExcludeSketches bool
Zel.protoPhantomPartSettings 6 bExcludeSolidBodies bool
Zel.protoPhantomPartSettings 7 bExcludeSheetBodies bool
Zel.protoPhantomPartSettings 8 bExcludeWireBodies bool
Zel.protoPolygonMeshToBRepConversionSettings 1 polygonCountConversionThreshold uint32
Zel.protoPolygonMeshToBRepConversionSettings 2 brepType enum Zel.protoPolygonMeshToBRepConversionSettings.MeshToBrepOptionEnum
Zel.protoStitchSettings 1 tolerance double
Zel.protoStitchSettings 2 separateSurfacesByStyle bool
Zel.protoStitchSettings 3 separateSurfacesByLayer bool
Zel.protoStitchSettings 4 separateSurfacesByGroup bool
Zel.protoStitchSettings 5 separateSurfacesByGeometricSet bool
Zel.protoStitchSettings 6 bRetainOriginalBrepsAfterStitch bool
Zel.protoUnitScaleSettings 1 bWantUnitScale bool
Zel.protoUnitScaleSettings 2 eUnitScaleType enum Zel.protoUnitScaleSettings.UnitScaleType
Zel.protoUnitScaleSettings 3 eConstTargetUnit enum Zel.protoUnitScaleSettings.UnitType
)";

// enumeration, number, name.
constexpr const char* kEnumValues = R"(
Zel.protoBooleanTreeEvaluationSettings.BooleanTreeEvaluationOptionsEnum 0 BooleanTreeEvaluationOptionsEnum_Evaluated
Zel.protoBooleanTreeEvaluationSettings.BooleanTreeEvaluationOptionsEnum 1 BooleanTreeEvaluationOptionsEnum_EvaluatedAndRetained
Zel.protoContainersMappingSettings.ContainersMappingType 0 ContainersMappingType_Undefined
Zel.protoContainersMappingSettings.ContainersMappingType 1 ContainersMappingType_LayerToGeometricSet
Zel.protoContainersMappingSettings.ContainersMappingType 2 ContainersMappingType_GroupToGeometricSet
Zel.protoContainersMappingSettings.ContainersMappingType 3 ContainersMappingType_BothLayerAndGroupToGeometricSet
Zel.protoContainersMappingSettings.ContainersMappingType 4 ContainersMappingType_GeometricSetToLayer
Zel.protoContainersMappingSettings.ContainersMappingType 5 ContainersMappingType_GeometricSetToGroup
Zel.protoFacetedBrepConvertSettings.FacetedBrepConvertOptionEnum 0 kToKirm
Zel.protoFacetedBrepConvertSettings.FacetedBrepConvertOptionEnum 1 kToBrep
Zel.protoFacetedBrepConvertSettings.FacetedBrepConvertOptionEnum 2 kToFacetedBrep
Zel.protoFacetedBrepConvertSettings.FacetedBrepConvertOptionEnum 3 kToMesh
Zel.protoFacetedBrepServiceSettings.FacetedBrepConvertTypeEnum 0 FacetedBrepConvertTypeEnum_ToKirm
Zel.protoFacetedBrepServiceSettings.FacetedBrepConvertTypeEnum 1 FacetedBrepConvertTypeEnum_ToMesh
Zel.protoFacetedBrepServiceSettings.FacetedBrepConvertTypeEnum 2 FacetedBrepConvertTypeEnum_ToFacetedBrep
Zel.protoFixLargeCoordinatesSettings.FixLargeCoordinateTypeEnum 0 kGlobalAndLocalLargeCoordinates
Zel.protoFixLargeCoordinatesSettings.FixLargeCoordinateTypeEnum 1 kLocalLargeCoordinates
Zel.protoFlattenSettings.AssemblyFlatten 0 AssemblyFlatten_OneFile
Zel.protoFlattenSettings.AssemblyFlatten 1 AssemblyFlatten_PerPartInstance
Zel.protoFlattenSettings.AssemblyFlatten 2 AssemblyFlatten_KeepLeafPartInstancing
Zel.protoFlattenSettings.AssemblyFlatten 3 AssemblyFlatten_FirstLevelSubAssemblyAsPart
Zel.protoApproxInfo.SplSurType 0 SplSurType_Blend
Zel.protoApproxInfo.SplSurType 1 SplSurType_CrvCrvVBl
Zel.protoApproxInfo.SplSurType 2 SplSurType_CrvSrfVBl
Zel.protoApproxInfo.SplSurType 3 SplSurType_EdgeTpr
Zel.protoApproxInfo.SplSurType 4 SplSurType_Exact
Zel.protoApproxInfo.SplSurType 5 SplSurType_Law
Zel.protoApproxInfo.SplSurType 6 SplSurType_Net
Zel.protoApproxInfo.SplSurType 7 SplSurType_Off
Zel.protoApproxInfo.SplSurType 8 SplSurType_Ortho
Zel.protoApproxInfo.SplSurType 9 SplSurType_Pipe
Zel.protoApproxInfo.SplSurType 10 SplSurType_RbBlend
Zel.protoApproxInfo.SplSurType 11 SplSurType_Rot
Zel.protoApproxInfo.SplSurType 12 SplSurType_RuledTpr
Zel.protoApproxInfo.SplSurType 13 SplSurType_SfcvFreeBl
Zel.protoApproxInfo.SplSurType 14 SplSurType_SrfSrfVBl
Zel.protoApproxInfo.SplSurType 15 SplSurType_ShadowTpr
Zel.protoApproxInfo.SplSurType 16 SplSurType_Skin
Zel.protoApproxInfo.SplSurType 17 SplSurType_Sweep
Zel.protoApproxInfo.SplSurType 18 SplSurType_SweptTpr
Zel.protoApproxInfo.SplSurType 19 SplSurType_Sub
Zel.protoApproxInfo.SplSurType 20 SplSurType_Sum
Zel.protoApproxInfo.SplSurType 21 SplSurType_Taper
Zel.protoApproxInfo.SplSurType 22 SplSurType_Tube
Zel.protoApproxInfo.SplSurType 23 SplSurType_VarBlend
Zel.protoApproxInfo.SplSurType 24 SplSurType_VBLOFFSURFType
Zel.protoApproxInfo.SplSurType 25 SplSurType_VBLSURFType
Zel.protoApproxInfo.SplSurType 26 SplSurType_Unknown
Zel.protoApproxInfo.SplSurType 27 SplSurType_Cyl
Zel.protoApproxInfo.SplSurType 28 SplSurType_HelixSplCircType
Zel.protoApproxInfo.SplSurType 29 SplSurType_Comp
Zel.protoApproxInfo.SplSurType 30 SplSurType_HelixCplLineType
Zel.protoApproxInfo.SplSurType 31 SplSurType_Swp2rail
Zel.protoApproxInfo.SplSurType 32 SplSurType_Swpnrml
Zel.protoApproxInfo.SplSurType 33 SplSurType_SweepSurType
Zel.protoApproxInfo.SplSurType 34 SplSurType_ClLoft
Zel.protoApproxInfo.SplSurType 35 SplSurType_Loft
Zel.protoApproxInfo.SplSurType 36 SplSurType_G2Blend
Zel.protoApproxInfo.SplSurType 37 SplSurType_Defm
Zel.protoApproxInfo.SplSurType 38 SplSurType_SssBlend
Zel.protoApproxInfo.SplSurType 39 SplSurType_ScaledCloft
Zel.protoApproxInfo.SplSurType 40 SplSurType_Npatch
Zel.protoApproxInfo.SplSurType 41 SplSurType_NpatchTubeSurType
Zel.protoApproxInfo.SplSurType 42 SplSurType_Tan
Zel.protoApproxPair.IntCurType 0 IntCurType_Blend
Zel.protoApproxPair.IntCurType 1 IntCurType_Comp
Zel.protoApproxPair.IntCurType 2 IntCurType_Defm
Zel.protoApproxPair.IntCurType 3 IntCurType_Exact
Zel.protoApproxPair.IntCurType 4 IntCurType_Helix
Zel.protoApproxPair.IntCurType 5 IntCurType_Int
Zel.protoApproxPair.IntCurType 6 IntCurType_Law
Zel.protoApproxPair.IntCurType 7 IntCurType_Offset
Zel.protoApproxPair.IntCurType 8 IntCurType_Off
Zel.protoApproxPair.IntCurType 9 IntCurType_OffSurf
Zel.protoApproxPair.IntCurType 10 IntCurType_ParaSilh
Zel.protoApproxPair.IntCurType 11 IntCurType_Par
Zel.protoApproxPair.IntCurType 12 IntCurType_PerspSilh
Zel.protoApproxPair.IntCurType 13 IntCurType_Pcur
Zel.protoApproxPair.IntCurType 14 IntCurType_Proj
Zel.protoApproxPair.IntCurType 15 IntCurType_Silh
Zel.protoApproxPair.IntCurType 16 IntCurType_Spring
Zel.protoApproxPair.IntCurType 17 IntCurType_Sss
Zel.protoApproxPair.IntCurType 18 IntCurType_Subset
Zel.protoApproxPair.IntCurType 19 IntCurType_Surf
Zel.protoApproxPair.IntCurType 20 IntCurType_Unknown
Zel.protoKirmApproximationSettings.BodyTypeToPreserve 0 BodyTypeToPreserve_None
Zel.protoKirmApproximationSettings.BodyTypeToPreserve 1 BodyTypeToPreserve_InSolidBody
Zel.protoKirmApproximationSettings.BodyTypeToPreserve 2 BodyTypeToPreserve_InSheetBody
Zel.protoKirmApproximationSettings.BodyTypeToPreserve 3 BodyTypeToPreserve_InSolidAndSheetBody
Zel.protoKirmApproximationSettings.ApproxDefaultSetting 0 ApproxDefaultSetting_Kirm
Zel.protoKirmApproximationSettings.ApproxDefaultSetting 1 ApproxDefaultSetting_Zel
Zel.protoKirmApproximationSettings.ApproxDefaultSetting 2 ApproxDefaultSetting_Consumer
Zel.protoMixedObjectDispatchOrderSettings.ObjectDispatchOrderType 0 ObjectDispatchOrderType_BottomUp
Zel.protoMixedObjectDispatchOrderSettings.ObjectDispatchOrderType 1 ObjectDispatchOrderType_ConsistentBottomUp
Zel.protoMixedObjectDispatchOrderSettings.ObjectDispatchOrderType 2 ObjectDispatchOrderType_TopDown
Zel.protoMixedObjectDispatchOrderSettings.ObjectDispatchOrderType 3 ObjectDispatchOrderType_ConsistentTopDown
Zel.protoModelingServiceSettings.SnapshotVersion 0 SnapshotVersion_UnInitialized
Zel.protoModelingServiceSettings.SnapshotVersion 1 SnapshotVersion_1
Zel.protoModelingServiceSettings.SnapshotVersion 2 SnapshotVersion_2
Zel.protoModelingServiceSettings.SnapshotVersion 3 SnapshotVersion_3
Zel.protoModelingServiceSettings.SnapshotVersion 4 SnapshotVersion_4
Zel.protoModelingServiceSettings.SnapshotVersion 5 SnapshotVersion_5
Zel.protoModelingServiceSettings.SnapshotVersion 6 SnapshotVersion_6
Zel.protoModelingServiceSettings.SnapshotVersion 7 SnapshotVersion_7
Zel.protoModelingServiceSettings.ParasolidToParasolidWorkFlowType 0 ParasolidToParasolidWorkFlowType_None
Zel.protoModelingServiceSettings.ParasolidToParasolidWorkFlowType 1 ParasolidToParasolidWorkFlowType_PartOnly
Zel.protoModelingServiceSettings.ParasolidToParasolidWorkFlowType 2 ParasolidToParasolidWorkFlowType_PartAndAssembly
Zel.protoModelingServiceSettings.TriangulatePolygonMeshOption 0 TriangulatePolygonMeshOption_All
Zel.protoModelingServiceSettings.TriangulatePolygonMeshOption 1 TriangulatePolygonMeshOption_PolygonWithInnerLoops
Zel.protoModelingServiceSettings.TriangulatePolygonMeshOption 2 TriangulatePolygonMeshOption_None
Zel.protoPolygonMeshToBRepConversionSettings.MeshToBrepOptionEnum 0 kToBrep
Zel.protoPolygonMeshToBRepConversionSettings.MeshToBrepOptionEnum 1 kToFacetedBrep
Zel.protoUnitScaleSettings.UnitScaleType 0 UnitScaleType_ConstantUnit
Zel.protoUnitScaleSettings.UnitScaleType 1 UnitScaleType_RootDisplayUnit
Zel.protoUnitScaleSettings.UnitScaleType 3 UnitScaleType_ComponentDisplayUnit
Zel.protoUnitScaleSettings.UnitType 0 UnitType_NULL
Zel.protoUnitScaleSettings.UnitType 1 UnitType_YottaMeter
Zel.protoUnitScaleSettings.UnitType 2 UnitType_ZettaMeter
Zel.protoUnitScaleSettings.UnitType 3 UnitType_ExaMeter
Zel.protoUnitScaleSettings.UnitType 4 UnitType_PetaMeter
Zel.protoUnitScaleSettings.UnitType 5 UnitType_TeraMeter
Zel.protoUnitScaleSettings.UnitType 6 UnitType_GigaMeter
Zel.protoUnitScaleSettings.UnitType 7 UnitType_MegaMeter
Zel.protoUnitScaleSettings.UnitType 8 UnitType_KiloMeter
Zel.protoUnitScaleSettings.UnitType 9 UnitType_HectoMeter
Zel.protoUnitScaleSettings.UnitType 10 UnitType_DecaMeter
Zel.protoUnitScaleSettings.UnitType 11 UnitType_Meter
Zel.protoUnitScaleSettings.UnitType 12 UnitType_DeciMeter
Zel.protoUnitScaleSettings.UnitType 13 UnitType_CentiMeter
Zel.protoUnitScaleSettings.UnitType 14 UnitType_MilliMeter
Zel.protoUnitScaleSettings.UnitType 15 UnitType_MicroMeter
Zel.protoUnitScaleSettings.UnitType 16 UnitType_NanoMeter
Zel.protoUnitScaleSettings.UnitType 17 UnitType_PicoMeter
Zel.protoUnitScaleSettings.UnitType 18 UnitType_FemtoMeter
Zel.protoUnitScaleSettings.UnitType 19 UnitType_AttoMeter
Zel.protoUnitScaleSettings.UnitType 20 UnitType_ZeptoMeter
Zel.protoUnitScaleSettings.UnitType 21 UnitType_YoctoMeter
Zel.protoUnitScaleSettings.UnitType 22 UnitType_PrinterPoint
Zel.protoUnitScaleSettings.UnitType 23 UnitType_PrinterPica
Zel.protoUnitScaleSettings.UnitType 24 UnitType_NauticalMile
Zel.protoUnitScaleSettings.UnitType 25 UnitType_Astronomical
Zel.protoUnitScaleSettings.UnitType 26 UnitType_Lightyears
Zel.protoUnitScaleSettings.UnitType 27 UnitType_Parsecs
Zel.protoUnitScaleSettings.UnitType 28 UnitType_Inch
Zel.protoUnitScaleSettings.UnitType 29 UnitType_Mil
Zel.protoUnitScaleSettings.UnitType 30 UnitType_MicroInch
Zel.protoUnitScaleSettings.UnitType 31 UnitType_Foot
Zel.protoUnitScaleSettings.UnitType 32 UnitType_Yard
Zel.protoUnitScaleSettings.UnitType 33 UnitType_Mile
Zel.protoUnitScaleSettings.UnitType 34 UnitType_Radian
Zel.protoUnitScaleSettings.UnitType 35 UnitType_Degree
Zel.protoUnitScaleSettings.UnitType 36 UnitType_MilliGram
Zel.protoUnitScaleSettings.UnitType 37 UnitType_Gram
Zel.protoUnitScaleSettings.UnitType 38 UnitType_KiloGram
Zel.protoUnitScaleSettings.UnitType 39 UnitType_Tonne
Zel.protoUnitScaleSettings.UnitType 40 UnitType_Pound
Zel.protoUnitScaleSettings.UnitType 41 UnitType_Ounce
Zel.protoUnitScaleSettings.UnitType 42 UnitType_Slug
Zel.protoUnitScaleSettings.UnitType 43 UnitType_Ton
Zel.protoUnitScaleSettings.UnitType 44 UnitType_MilliSecond
Zel.protoUnitScaleSettings.UnitType 45 UnitType_Second
Zel.protoUnitScaleSettings.UnitType 46 UnitType_Minute
Zel.protoUnitScaleSettings.UnitType 47 UnitType_Hour
Zel.protoUnitScaleSettings.UnitType 48 UnitType_Day
Zel.protoUnitScaleSettings.UnitType 49 UnitType_Week
Zel.protoUnitScaleSettings.UnitType 50 UnitType_Year
)";

// Turns one of the tables above into sorted rows, the form in which they are compared with the
// rows built from the descriptors. Rows are kept exactly as typed: nothing is trimmed and
// duplicates stay, so a stray trailing space, an indented row or a row entered twice makes the
// comparison fail. An empty text gives an empty vector.
std::vector<std::string> Lines(const char* text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline and still returns a last row that has none after it. The loop ends
    // when nothing is left to read.
    for (std::string line; std::getline(in, line);) {
        // The raw string literals open with a line break straight after R"(, so the first line
        // read is empty. Without this test that empty string would be sorted to the front of the
        // expected rows and could never match a row built from a descriptor. It also lets blank
        // lines separate groups of rows in a table.
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    // The order is plain byte order of the whole row, not numeric order. For
    // protoKirmConversionSettings the rows come out as 1, 10, 11 and so on up to 19, then 2, 20,
    // 21, 3, because a space sorts before a digit. This does no harm as long as the rows built
    // from the descriptors go through the same std::sort before they are compared, and it leaves
    // the tables free to be written in number order.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Looks up the schema files named in kFiles and returns those that were found, in the sorted order
// of the rows. The table drives the lookup, so a new schema file is covered by these tests only
// once it has a row there. The descriptors belong to the generated pool and live as long as the
// process, so callers may keep the pointers but must not delete them.
std::vector<const FileDescriptor*> SchemaFiles()
{
    std::vector<const FileDescriptor*> files;
    for (const std::string& line : Lines(kFiles)) {
        // The file name is the part of the row before the first space, so a row has to start with
        // the name in its first column. For "zel_stitch_settings_serialization.proto imports -
        // messages protoStitchSettings" this gives "zel_stitch_settings_serialization.proto". The
        // rest of the row is ignored here and checked in FilesImportsAndMessages.
        const std::string name = line.substr(0, line.find(' '));
        // The generated pool knows a file only if its generated code is linked into this program,
        // since that code registers its descriptor at start-up. The name must match the registered
        // path exactly, which means that running protoc with another import root, and so putting a
        // directory in front of the name, makes the lookup return null.
        const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(name);
        // A non-fatal check, so one run reports all the missing files by name and not just the
        // first. The fatal ASSERT form would not compile here, because it returns without a value
        // and this function returns a vector.
        EXPECT_NE(file, nullptr) << name;
        // A missing file is left out so that callers can dereference the pointers without testing
        // them. Its rows are then absent from the collected lists too, so the table comparisons
        // fail along with the check above.
        if (file != nullptr) {
            files.push_back(file);
        }
    }
    return files;
}

// Writes the type of a field as it stands at the end of a kFields row: the kind and full name for
// enumerations and messages, the bare proto type for scalars, then the label. The wording and the
// single spaces must agree with the table, because CollectMessage puts this text into a row that
// is compared as a whole.
std::string TypeOf(const FieldDescriptor& field)
{
    std::string type;
    // The descriptor returns null from enum_type() for a field that is not an enumeration, and
    // likewise from message_type() for one that is not a message, so these pointers serve as the
    // test of the kind. They have to be asked before the scalar case, because type_name() would
    // give only the word "enum" or "message" and a switch to a different enumeration or message
    // would go unnoticed.
    if (field.enum_type() != nullptr) {
        // The full name includes the enclosing message, which may sit in another file. The first
        // field of protoFixLargeCoordinatesSettings gives "enum
        // Zel.protoUnitScaleSettings.UnitType", although that enumeration is defined in the unit
        // scale schema.
        type = "enum " + field.enum_type()->full_name();
    } else if (field.message_type() != nullptr) {
        type = "message " + field.message_type()->full_name();
    } else {
        // This is the type as declared in the schema, not the C++ type it maps to. The difference
        // matters for compatibility: int32 and sint32 are the same type in C++ but are encoded
        // differently on the wire, and here they give different text.
        type = field.type_name();
    }
    // The label follows the type, as in "message Zel.protoApproxPair repeated" for crvData. A
    // field cannot be both repeated and optional, so at most one of the two suffixes is added.
    if (field.is_repeated()) {
        type += " repeated";
    }
    // True only where the schema spells out the keyword. A plain proto3 scalar gets no suffix, so
    // faceCountThreshold gives "uint32 optional" while polygonCountConversionThreshold gives just
    // "uint32". Adding or removing the keyword in a schema therefore changes the row.
    if (field.has_optional_keyword()) {
        type += " optional";
    }
    return type;
}

// Appends the rows of one message, and of the messages nested in it, to the two lists, in the
// formats of kFields and kEnumValues. On the way it checks properties that the tables do not show:
// presence, JSON names and the order of declaration. The lists are only added to, never cleared or
// sorted, so the caller can gather many messages in them and must sort them before comparing. The
// checks are non-fatal, so a failing field does not stop the walk.
void CollectMessage(const Descriptor& message, std::vector<std::string>& fields, std::vector<std::string>& values)
{
    // Fields are visited in the order in which the schema declares them, which the number check at
    // the end of this loop relies on. The index i is a position and not a field number: in
    // protoBrepDataRetrievalSettings index 1 is the field with number 4.
    for (int i = 0; i < message.field_count(); ++i) {
        const FieldDescriptor& field = *message.field(i);
        // Gives, for example, "Zel.protoStitchSettings 1 tolerance double". Since number, name and
        // type sit in one string, a renumbered, renamed or retyped field shows up as one row that
        // differs from the table.
        fields.push_back(message.full_name() + " " + std::to_string(field.number()) + " " + field.name() + " " +
                         TypeOf(field));
        // Presence: sub-messages and the two optional scalars only; the JSON
        // key is the field's own name.
        EXPECT_EQ(field.has_presence(),
                  !field.is_repeated() && (field.message_type() != nullptr || field.has_optional_keyword()))
            << field.full_name();
        // Unless a schema sets json_name itself, protobuf derives the key by dropping underscores
        // and capitalising the letter after them. Names without underscores come through
        // unchanged, so this holds for the default key and fails when a schema sets a different
        // key by hand. JSON written with these keys depends on it.
        EXPECT_EQ(field.json_name(), field.name());
        // Keeps new fields to the naming style of the tables. A name such as face_count would get
        // the default JSON key faceCount and so fail the check above as well; this one names the
        // cause.
        EXPECT_EQ(field.name().find('_'), std::string::npos) << field.full_name();
        // The first field has no predecessor, and field(i - 1) would then be asked for index -1,
        // which is out of range.
        if (i > 0) {
            // Numbers must rise strictly in the order of declaration. The table comparison cannot
            // see this, because both sides are sorted by then. Gaps are allowed:
            // protoModelingServiceSettings goes from 8 to 10, and
            // protoModelingServiceSettingsJournalHeader from 6 to 100.
            EXPECT_LT(message.field(i - 1)->number(), field.number()) << field.full_name();
        }
    }
    // Only enumerations declared directly inside this message are listed here. Those of nested
    // messages are reached by the recursion below, and file-level ones are ruled out in
    // FilesImportsAndMessages, so no enumeration of a listed file is passed over.
    for (int i = 0; i < message.enum_type_count(); ++i) {
        const EnumDescriptor& enumeration = *message.enum_type(i);
        // As with fields, v is a position and the number comes from the descriptor. In
        // UnitScaleType the value at position 2 is UnitScaleType_ComponentDisplayUnit with number
        // 3, and the row must show the 3 because that is what gets serialized.
        for (int v = 0; v < enumeration.value_count(); ++v) {
            // The enumeration's full name goes in front because value names alone are not unique
            // across the schemas. kToBrep is 1 in FacetedBrepConvertOptionEnum and 0 in
            // MeshToBrepOptionEnum, and only the prefix keeps the two rows apart.
            values.push_back(enumeration.full_name() + " " + std::to_string(enumeration.value(v)->number()) + " " +
                             enumeration.value(v)->name());
        }
    }
    // Nested messages follow the same rules and need their own rows, for example
    // "Zel.protoFixLargeCoordinatesSettings.Offset 1 x double". The recursion goes by where a
    // message is defined and does not follow field types, so a message used by several fields is
    // still collected once, and the walk ends even if messages refer to each other.
    for (int i = 0; i < message.nested_type_count(); ++i) {
        CollectMessage(*message.nested_type(i), fields, values);
    }
}

// Rebuilds the kFiles row of each schema file from its descriptor and compares the results with
// the table. Only the file name is taken from the table; imports and messages come from the pool,
// so the comparison is a real one for those two parts. File-wide properties that have no column in
// the table are checked along the way.
TEST(SettingsSchemasTest, FilesImportsAndMessages)
{
    std::vector<std::string> actual;
    for (const FileDescriptor* file : SchemaFiles()) {
        // The rows in kFields mark presence on the assumption of proto3, where a plain scalar has
        // none. Under proto2 rules singular scalars would track presence, and the presence check
        // in CollectMessage would fail for them.
        EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO3) << file->name();
        // The package is the "Zel." prefix of the full names in the other tables and in the
        // lookups of ReservedNumbers, so changing it would invalidate all of those names at once.
        EXPECT_EQ(file->package(), "Zel");
        // A serialized size of zero means that no file option is set at all. Protobuf writes an
        // option that was set explicitly even when it equals its default, so adding any option
        // line to a schema makes the size non-zero and fails here.
        EXPECT_EQ(file->options().ByteSizeLong(), 0u) << file->name();
        // CollectMessage finds enumerations only through the messages that contain them. A
        // file-level enumeration would never reach the comparison with kEnumValues, so it has to
        // fail here.
        EXPECT_EQ(file->enum_type_count(), 0) << file->name();
        std::vector<std::string> imports;
        // These are the direct imports only. The journal settings schema lists just
        // zel_modeling_options_serialization.proto, although that file brings in many others
        // itself.
        for (int i = 0; i < file->dependency_count(); ++i) {
            imports.push_back(file->dependency(i)->name());
        }
        // The descriptor gives imports in the order of the import statements, while the table
        // lists them sorted. Reordering the statements in a schema is therefore not reported, but
        // adding or dropping one is.
        std::sort(imports.begin(), imports.end());
        std::string line = file->name() + " imports ";
        for (size_t i = 0; i < imports.size(); ++i) {
            // The comma goes in front of every name but the first, so the list has no trailing
            // separator. The sum works because imports[i] is a std::string; the two literals alone
            // could not be joined with +.
            line += (i > 0 ? "," : "") + imports[i];
        }
        // The text so far ends in "imports " with its space. Without imports the dash fills the
        // gap and gives "imports - messages "; with imports the last name is followed by "
        // messages ". Both forms must match the spacing of the table exactly.
        line += imports.empty() ? "- messages " : " messages ";
        // Unlike the imports, the messages are not sorted, so their order in the schema is part of
        // what is checked. The approximation schema must give protoApproxInfo, protoApproxPair,
        // protoApproxGeomTypeData and then protoKirmApproximationSettings, which is not
        // alphabetical order.
        for (int i = 0; i < file->message_type_count(); ++i) {
            line += (i > 0 ? "," : "") + file->message_type(i)->name();
            // Searching backwards from position 0 can match only at the very start, so the result
            // is 0 if the name begins with "proto" and npos if not. Nested messages are exempt, as
            // only top-level ones are visited here; Offset is one that lacks the prefix.
            EXPECT_EQ(file->message_type(i)->name().rfind("proto", 0), 0u);
        }
        actual.push_back(line);
    }
    // Puts the rows into the same byte order that Lines gives the expected ones, so the vectors
    // can be compared element by element.
    std::sort(actual.begin(), actual.end());
    // The count is written out because the table alone cannot protect itself: deleting a row from
    // kFiles shortens the expected and the actual list alike, and the comparison below would still
    // pass. Adding or removing a schema file means changing the row and this number together.
    EXPECT_EQ(actual.size(), 25u);
    EXPECT_EQ(actual, Lines(kFiles));
}

// Collects the rows of all the schema files first and compares once, since kFields and kEnumValues
// each cover the whole set. The comparison works both ways: a field or value missing from the
// schemas fails, and so does one that was added to a schema without a row in the table.
TEST(SettingsSchemasTest, FieldsAndEnumerationValues)
{
    std::vector<std::string> fields;
    std::vector<std::string> values;
    for (const FileDescriptor* file : SchemaFiles()) {
        // Starting from the top-level messages is enough, because CollectMessage descends into the
        // nested ones itself. Calling it for those here as well would add their rows twice.
        for (int i = 0; i < file->message_type_count(); ++i) {
            CollectMessage(*file->message_type(i), fields, values);
        }
    }
    // The rows arrive by file, message and declaration order, while Lines returns byte order.
    // Without these two sorts the vectors would differ even when they hold the same rows.
    std::sort(fields.begin(), fields.end());
    std::sort(values.begin(), values.end());
    EXPECT_EQ(fields, Lines(kFields));
    // Kept apart from the field comparison and non-fatal like it, so one run reports differences
    // in both tables.
    EXPECT_EQ(values, Lines(kEnumValues));
}

// Checks which field numbers the schemas reserve. A reserved number cannot be given to a new
// field, which protects data written when the number had another meaning, and the other tables do
// not show it: a number that is merely skipped and one that is reserved look the same in kFields.
TEST(SettingsSchemasTest, ReservedNumbers)
{
    struct Case {
        const char* message;
        // The reserved numbers one by one, in the order in which the schema declares them, since
        // the vectors are compared in order. An empty list states that the message reserves
        // nothing.
        std::vector<int> reserved;
    };
    // The first two cases match gaps in kFields: protoModelingServiceSettings goes from 8 to 10,
    // and protoBrepDataRetrievalSettings from 1 to 4. The journal header begins at 3, yet its
    // empty list pins down that 1 and 2 are skipped without being reserved. Messages not named
    // here are not checked for reserved numbers.
    const Case cases[] = {
        {"Zel.protoModelingServiceSettings", {9}},
        {"Zel.protoBrepDataRetrievalSettings", {2, 3}},
        {"Zel.protoModelingServiceSettingsJournalHeader", {}},
    };
    for (const Case& c : cases) {
        // The name must be the full one with its package and without a leading dot.
        const Descriptor* message = DescriptorPool::generated_pool()->FindMessageTypeByName(c.message);
        // Fatal, unlike the check in SchemaFiles, because the lines below dereference the pointer.
        // A failure ends the test, so the cases after it are not run.
        ASSERT_NE(message, nullptr) << c.message;
        std::vector<int> reserved;
        for (int i = 0; i < message->reserved_range_count(); ++i) {
            // The end of a message's reserved range is exclusive, so the single number 9 is stored
            // as start 9 and end 10 and the loop adds just 9. Spelling the ranges out also makes
            // the notation irrelevant: "2, 3" gives two ranges, 2 to 3 and 3 to 4, while "2 to 3"
            // gives one from 2 to 4, and both end up as {2, 3}.
            for (int n = message->reserved_range(i)->start; n < message->reserved_range(i)->end; ++n) {
                reserved.push_back(n);
            }
        }
        EXPECT_EQ(reserved, c.reserved) << c.message;
    }
}

}  // namespace
