// Conversion between the settings objects and their protocol-buffer
// messages, for the settings text and the journal. Internal to the library:
// the message classes are generated into it with hidden symbols, so this
// header only names them, and only the library's own sources include the
// generated headers.
//
//   protoModelingServiceSettings message = SettingsMessageConverter::ToMessage(&hub);
//   std::unique_ptr<EditableModelingServiceSettings> copy = SettingsMessageConverter::FromMessage(message);
//
// The conversion is field by field. A hub's sub-settings travel only while
// their wanted flag is set (the five without a flag whenever they exist);
// incremental-translation versions below 5 come back as 5; numbers outside
// an enumeration become its fallback. A threshold above 32 bits throws
// NumericConverterException on the way to a message; a message that wants
// incremental translation with a version above the current one throws
// GeneralException on the way back.
#pragma once

#include <memory>

#include "zel/settings/ModelingServiceSettings.h"

namespace Zel {

class protoAdvancedHealingSettings;
class protoBooleanTreeEvaluationSettings;
class protoBrepDataRetrievalSettings;
class protoContainersMappingSettings;
class protoFacetedBrepConvertSettings;
class protoFacetedBrepServiceSettings;
class protoFixLargeCoordinatesSettings;
class protoFlattenSettings;
class protoFlushTransformationSettings;
class protoGeometrySimplificationSettings;
class protoKirmApproximationSettings;
class protoKirmConversionSettings;
class protoKirmTessellationSettings;
class protoMixedObjectDispatchOrderSettings;
class protoModelingServiceSettings;
class protoPCurveApproximationSettings;
class protoPhantomPartSettings;
class protoStitchSettings;
class protoUnitScaleSettings;

// The hub's header names the sub-settings classes but for these two.
class MixedObjectDispatchOrderSettings;
class PhantomPartSettings;

// One pair per settings class: ToMessage reads the getters, FromMessage
// builds a new editable object from the defaults through the setters.
#define ZEL_SETTINGS_MESSAGE_PAIR(Settings, Message)    \
    static Message ToMessage(const Settings& settings); \
    static Editable##Settings FromMessage(const Message& message)

class SettingsMessageConverter {
public:
    // A null hub gives the default message.
    static protoModelingServiceSettings ToMessage(const ModelingServiceSettings* settings);
    static std::unique_ptr<EditableModelingServiceSettings> FromMessage(const protoModelingServiceSettings& message);

    ZEL_SETTINGS_MESSAGE_PAIR(AdvancedHealingSettings, protoAdvancedHealingSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(BooleanTreeEvaluationSettings, protoBooleanTreeEvaluationSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(BRepDataRetrievalSettings, protoBrepDataRetrievalSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(ContainersMappingSettings, protoContainersMappingSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(FacetedBrepConvertSettings, protoFacetedBrepConvertSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(FacetedBrepServiceSettings, protoFacetedBrepServiceSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(FixLargeCoordinatesSettings, protoFixLargeCoordinatesSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(FlattenSettings, protoFlattenSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(FlushTransformSettings, protoFlushTransformationSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(GeometrySimplificationSettings, protoGeometrySimplificationSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(KirmApproximationSettings, protoKirmApproximationSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(KirmConversionSettings, protoKirmConversionSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(KirmTessellationSettings, protoKirmTessellationSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(MixedObjectDispatchOrderSettings, protoMixedObjectDispatchOrderSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(PCurveApproximationSettings, protoPCurveApproximationSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(PhantomPartSettings, protoPhantomPartSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(StitchSettings, protoStitchSettings);
    ZEL_SETTINGS_MESSAGE_PAIR(UnitScaleSettings, protoUnitScaleSettings);
};

#undef ZEL_SETTINGS_MESSAGE_PAIR

}  // namespace Zel
