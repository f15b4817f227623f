/*
 * Copies the modeling service's settings into protobuf messages and back, one overload pair per
 * sub-settings class and one pair for the hub that holds them. Plain fields are copied by macro
 * tables, while enumerations, optional values and getters with out-parameters are handled by hand.
 * Enumerations are checked in both directions, so an unknown number turns into a fallback instead
 * of travelling on. The hub's pair calls the sub-settings' pairs: writing asks the hub for its
 * flags and objects, and reading starts from a default hub, sets a step's flag first and then
 * fills the object that the flag brings into being.
 */
#include "zel/settings/internal/SettingsMessageConverter.h"

#include <utility>

#include "zel/core/NumericConverter.h"
#include "zel/geometry/Vector.h"
#include "zel/settings/AdvancedHealingSettings.h"
#include "zel/settings/BRepDataRetrievalSettings.h"
#include "zel/settings/BooleanTreeEvaluationSettings.h"
#include "zel/settings/ContainersMappingSettings.h"
#include "zel/settings/FacetedBrepConvertSettings.h"
#include "zel/settings/FacetedBrepServiceSettings.h"
#include "zel/settings/FixLargeCoordinatesSettings.h"
#include "zel/settings/FlattenSettings.h"
#include "zel/settings/FlushTransformSettings.h"
#include "zel/settings/GeometrySimplificationSettings.h"
#include "zel/settings/KirmApproximationSettings.h"
#include "zel/settings/KirmConversionSettings.h"
#include "zel/settings/KirmTessellationSettings.h"
#include "zel/settings/MixedObjectDispatchOrderSettings.h"
#include "zel/settings/ModelingServiceSettings.h"
#include "zel/settings/PCurveApproximationSettings.h"
#include "zel/settings/PhantomPartSettings.h"
#include "zel/settings/PolygonMeshToBRepConversionSettings.h"
#include "zel/settings/StitchSettings.h"
#include "zel/settings/UnitScaleSettings.h"
#include "zel_modeling_options_serialization.pb.h"

namespace Zel {

namespace {

// Every enumeration crosses through an explicit map: the numbers 0 to last
// keep their value, any other becomes the fallback. So a message may carry a
// number its schema does not name without a settings object ever holding one
// that its enumeration does not know.
template <class To, class From>
To MapEnum(From value, int last, To fallback)
{
    // The test is on the range alone, so both enumerations must give the same meaning to the same
    // number, without gaps. With last 3, a 2 stays 2, while 4 and -1 both become the fallback.
    // Where the two sides number their values differently, a switch is needed instead.
    const int number = static_cast<int>(value);
    return number >= 0 && number <= last ? static_cast<To>(number) : fallback;
}

using HubMessage = protoModelingServiceSettings;

// The upper limit is the newest version the schema names. A version beyond it is written as
// UnInitialized, so extending the hub's enumeration without the schema loses the new value on
// writing.
template <class From>
HubMessage::SnapshotVersion ToSnapshotMessage(From version)
{
    return MapEnum(version, HubMessage::SnapshotVersion_MAX, HubMessage::SnapshotVersion_UnInitialized);
}

// Takes an int because the generated enumerations convert to it by themselves. The hub's two
// snapshot versions both come through here; the raise to version 5 is applied by the hub's
// FromMessage to one of them, not here.
SnapshotVersionEnum FromSnapshotMessage(int version)
{
    return MapEnum(version, HubMessage::SnapshotVersion_MAX, kSnapshotVersion_UnInitialized);
}

// Serves the offsets' length units as well as the unit scale's target unit. A unit outside the
// schema's range is written as the null unit, so it reads back as no unit rather than as a wrong
// one.
protoUnitScaleSettings::UnitType ToUnitMessage(UnitTypeEnum unit)
{
    return MapEnum(unit, protoUnitScaleSettings::UnitType_MAX, protoUnitScaleSettings::UnitType_NULL);
}

// The limit is the schema's largest number here too, so both directions accept exactly the same
// units and a unit that was written unchanged is read back unchanged.
UnitTypeEnum FromUnitMessage(int unit) { return MapEnum(unit, protoUnitScaleSettings::UnitType_MAX, kUnitType_Null); }

// The two unit-scale enumerations number their values differently.
protoUnitScaleSettings::UnitScaleType ToUnitScaleTypeMessage(UnitScaleTypeEnum type)
{
    // MapEnum would keep the number and so change the meaning here. kConstantUnit has no case of
    // its own: it shares the default with values the enumeration does not name.
    switch (type) {
        case kRootDisplayUnit:
            return protoUnitScaleSettings::UnitScaleType_RootDisplayUnit;
        case kComponentDisplayUnit:
            return protoUnitScaleSettings::UnitScaleType_ComponentDisplayUnit;
        default:
            return protoUnitScaleSettings::UnitScaleType_ConstantUnit;
    }
}

// Undoes ToUnitScaleTypeMessage case by case. A root display unit, for example, goes out as
// UnitScaleType_RootDisplayUnit and comes back as kRootDisplayUnit, whatever the two numbers are.
// A new scale type needs a case in both functions, or it comes back as the constant unit.
UnitScaleTypeEnum FromUnitScaleTypeMessage(int type)
{
    switch (type) {
        case protoUnitScaleSettings::UnitScaleType_RootDisplayUnit:
            return kRootDisplayUnit;
        case protoUnitScaleSettings::UnitScaleType_ComponentDisplayUnit:
            return kComponentDisplayUnit;
        default:
            return kConstantUnit;
    }
}

// The read-only classes answer their enumerations and optional values from
// non-const getters, which only read; the converter is handed const objects.
template <class Settings>
Settings& Readable(const Settings& settings)
{
    // The cast is sound only as long as the getters called through it do not write. A getter that
    // began to change its object would alter settings the caller passed as const, and writing to
    // an object defined const is undefined behaviour.
    return const_cast<Settings&>(settings);
}

// Also takes an offset that the message does not carry: the generated accessor then hands out the
// default instance, so there is no null case to handle here.
Vector VectorOf(const protoFixLargeCoordinatesSettings::Offset& offset)
{
    return Vector(offset.x(), offset.y(), offset.z());
}

// The caller obtains the target through a mutable_ accessor, which already marks the offset as
// present. So this must be called only for an offset that is really specified, a zero one
// included.
void WriteOffset(const Vector& vector, protoFixLargeCoordinatesSettings::Offset& offset)
{
    offset.set_x(vector.X());
    offset.set_y(vector.Y());
    offset.set_z(vector.Z());
}

}  // namespace

// Plain fields: the message field (the generated accessor's name) and the
// settings getter or setter of the same row.
#define ZEL_TO(field, Getter) message.set_##field(settings.Getter())
// Both macros lean on local names: writing needs message and settings in scope, reading needs
// message and result. They end without a semicolon, so the place of use supplies it.
#define ZEL_FROM(field, Setter) result.Setter(message.field())

// A class made of plain fields alone has one table of rows (message field,
// getter, setter) that gives both directions.
#define ZEL_PLAIN_TO(field, Getter, Setter) ZEL_TO(field, Getter);
// The row forms take all three columns and drop the one their direction does not need. They bring
// their own semicolon, because the rows of a table follow each other with nothing between them.
#define ZEL_PLAIN_FROM(field, Getter, Setter) ZEL_FROM(field, Setter);
// FIELDS is the bare name of a table macro, which is expanded inside each body with the row form
// for that direction. The twin's name is pasted together, so Settings must be a plain class name
// whose twin is called Editable plus that name. The rows become calls in table order, which
// matters if a setter ever touches another field.
#define ZEL_PLAIN_SETTINGS(Settings, Message, FIELDS)                                \
    Message SettingsMessageConverter::ToMessage(const Settings& settings)            \
    {                                                                                \
        Message message;                                                             \
        FIELDS(ZEL_PLAIN_TO)                                                         \
        return message;                                                              \
    }                                                                                \
    Editable##Settings SettingsMessageConverter::FromMessage(const Message& message) \
    {                                                                                \
        Editable##Settings result;                                                   \
        FIELDS(ZEL_PLAIN_FROM)                                                       \
        return result;                                                               \
    }

// ---- Sub-settings -----------------------------------------------------------

#define ZEL_FIELDS(X)                                                                         \
    X(bfixsurfacelooporientations, FixSurfaceLoopOrientations, SetFixSurfaceLoopOrientations) \
    X(bseparateintersectinglumps, SeparateIntersectingLumps, SetSeparateIntersectingLumps)
// The first row, for instance, turns into
// message.set_bfixsurfacelooporientations(settings.FixSurfaceLoopOrientations()) on writing and
// result.SetFixSurfaceLoopOrientations(message.bfixsurfacelooporientations()) on reading. The
// table is undefined afterwards so that the next class can reuse its name.
ZEL_PLAIN_SETTINGS(AdvancedHealingSettings, protoAdvancedHealingSettings, ZEL_FIELDS)
#undef ZEL_FIELDS

protoBooleanTreeEvaluationSettings SettingsMessageConverter::ToMessage(const BooleanTreeEvaluationSettings& settings)
{
    protoBooleanTreeEvaluationSettings message;
    // An enumeration does not fit a plain row, since it has to change its type on the way.
    // Readable is needed because this getter is not const.
    message.set_booleantreeevaluationoption(
        MapEnum(Readable(settings).BooleanTreeEvaluationOption(),
                protoBooleanTreeEvaluationSettings::BooleanTreeEvaluationOptionsEnum_MAX,
                protoBooleanTreeEvaluationSettings::BooleanTreeEvaluationOptionsEnum_Evaluated));
    return message;
}

EditableBooleanTreeEvaluationSettings SettingsMessageConverter::FromMessage(
    const protoBooleanTreeEvaluationSettings& message)
{
    EditableBooleanTreeEvaluationSettings result;
    // The fallback is the same as on writing, so an unknown option ends as Evaluated whichever
    // side it came from.
    result.SetBooleanTreeEvaluationOption(MapEnum(
        message.booleantreeevaluationoption(), protoBooleanTreeEvaluationSettings::BooleanTreeEvaluationOptionsEnum_MAX,
        BooleanTreeEvaluationOptionsEnum_Evaluated));
    return result;
}

// A row may run over two lines, but its three columns must stay in the order field, getter,
// setter. Swapping the last two is caught by the compiler, while pairing a field with another
// flag's accessors is not.
#define ZEL_FIELDS(X)                                                                  \
    X(bconverttoruswithpolestorevolvedsurface, ConvertTorusWithPolesToRevolvedSurface, \
      SetConvertTorusWithPolesToRevolvedSurface)                                       \
    X(bwantshelltypeinfo, WantShellTypeInfo, SetWantShellTypeInfo)                     \
    X(bwantlooptypeinfo, WantLoopTypeInfo, SetWantLoopTypeInfo)
// The message type is passed separately because its name cannot be derived from the settings
// class: it says Brep where the class says BRep.
ZEL_PLAIN_SETTINGS(BRepDataRetrievalSettings, protoBrepDataRetrievalSettings, ZEL_FIELDS)
#undef ZEL_FIELDS

protoContainersMappingSettings SettingsMessageConverter::ToMessage(const ContainersMappingSettings& settings)
{
    protoContainersMappingSettings message;
    // An unknown mapping type is written as Undefined rather than as one of the real mappings, so
    // no mapping is chosen by accident.
    message.set_mappingtype(MapEnum(Readable(settings).ContainersMappingType(),
                                    protoContainersMappingSettings::ContainersMappingType_MAX,
                                    protoContainersMappingSettings::ContainersMappingType_Undefined));
    ZEL_TO(bignoreemptycontainers, IgnoreEmptyContainers);
    return message;
}

EditableContainersMappingSettings SettingsMessageConverter::FromMessage(const protoContainersMappingSettings& message)
{
    EditableContainersMappingSettings result;
    // The limit comes from the message's enumeration although the result is the settings' own.
    // That way a number the schema names but the settings do not must be avoided by extending both
    // enumerations together.
    result.SetContainersMappingType(MapEnum(message.mappingtype(),
                                            protoContainersMappingSettings::ContainersMappingType_MAX,
                                            ContainersMappingType_Undefined));
    ZEL_FROM(bignoreemptycontainers, SetIgnoreEmptyContainers);
    return result;
}

protoFacetedBrepConvertSettings SettingsMessageConverter::ToMessage(const FacetedBrepConvertSettings& settings)
{
    protoFacetedBrepConvertSettings message;
    // Two non-const getters are needed below, so the writable view is taken once.
    FacetedBrepConvertSettings& readable = Readable(settings);
    message.set_sourcefacetedbrepconvertoption(MapEnum(
        readable.SourceFacetedBrepConvertOption(), protoFacetedBrepConvertSettings::FacetedBrepConvertOptionEnum_MAX,
        protoFacetedBrepConvertSettings::kToKirm));
    // The threshold is optional, and the presence of the message field carries that fact. When the
    // getter answers anything but Yes, the field stays absent instead of being written as 0, which
    // a reader would take for a given count.
    uint64_t threshold = 0;
    if (readable.FacetedBrepFaceCountThreshold(threshold) == kIsValueSpecified_Yes) {
        message.set_facecountthreshold(NumericConverter::SizeToUInt32(threshold));
    }
    return message;
}

EditableFacetedBrepConvertSettings SettingsMessageConverter::FromMessage(const protoFacetedBrepConvertSettings& message)
{
    EditableFacetedBrepConvertSettings result;
    result.SetSourceFacetedBrepConvertOption(MapEnum(message.sourcefacetedbrepconvertoption(),
                                                     protoFacetedBrepConvertSettings::FacetedBrepConvertOptionEnum_MAX,
                                                     FacetedBrepConvertSettings::kToKirm));
    // A threshold of 0 that is present still goes to the setter, because the test is for presence
    // and not for the value. An absent one leaves whatever a new settings object starts with.
    if (message.has_facecountthreshold()) {
        result.SetFacetedBrepFaceCountThreshold(message.facecountthreshold());
    }
    return result;
}

protoFacetedBrepServiceSettings SettingsMessageConverter::ToMessage(const FacetedBrepServiceSettings& settings)
{
    protoFacetedBrepServiceSettings message;
    // This enumeration belongs to the service settings and is separate from the one in the convert
    // settings above, even though both fall back to their ToKirm value.
    message.set_sourcefacetedbrepconverttype(
        MapEnum(Readable(settings).SourceFacetedBrepConvertType(),
                protoFacetedBrepServiceSettings::FacetedBrepConvertTypeEnum_MAX,
                protoFacetedBrepServiceSettings::FacetedBrepConvertTypeEnum_ToKirm));
    ZEL_TO(bmeshtofacetedbrep, MeshToFacetedBrep);
    return message;
}

EditableFacetedBrepServiceSettings SettingsMessageConverter::FromMessage(const protoFacetedBrepServiceSettings& message)
{
    EditableFacetedBrepServiceSettings result;
    ZEL_FROM(bmeshtofacetedbrep, SetMeshToFacetedBrep);
    // The two setters stand for separate message fields, and the type is checked against the range
    // of this message's own enumeration.
    result.SetSourceFacetedBrepConvertType(MapEnum(message.sourcefacetedbrepconverttype(),
                                                   protoFacetedBrepServiceSettings::FacetedBrepConvertTypeEnum_MAX,
                                                   FacetedBrepConvertTypeEnum_ToKirm));
    return result;
}

protoFixLargeCoordinatesSettings SettingsMessageConverter::ToMessage(const FixLargeCoordinatesSettings& settings)
{
    protoFixLargeCoordinatesSettings message;
    FixLargeCoordinatesSettings& readable = Readable(settings);
    // Offset and unit are filled together by the getter. They start at zero and the null unit so
    // that both have a defined value before the call.
    Vector offset(0.0, 0.0, 0.0);
    UnitTypeEnum unit = kUnitType_Null;
    // Unit and vector are written as a pair or not at all. An offset without its unit would be a
    // length nobody could interpret, so neither may be moved out of this condition.
    if (readable.SuggestedOffset(offset, unit) == kIsValueSpecified_Yes) {
        message.set_lengthunitforsuggestedoffset(ToUnitMessage(unit));
        WriteOffset(offset, *message.mutable_suggestedoffset());
    }
    // The applied offset is answered only by the editable twin's mix-in; the
    // hub holds nothing else.
    if (const auto* applied = dynamic_cast<const FixLargeCoordinatesAppliedOffsetMixIn*>(&settings)) {
        // The two locals are used a second time. Clearing them keeps the suggested offset and its
        // unit from showing up as the applied ones.
        offset = Vector(0.0, 0.0, 0.0);
        unit = kUnitType_Null;
        // An object without the mix-in and a mix-in without an applied offset give the same
        // message: both fields stay absent.
        if (applied->AppliedOffset(offset, unit) == kIsValueSpecified_Yes) {
            message.set_lengthunitforappliedoffset(ToUnitMessage(unit));
            WriteOffset(offset, *message.mutable_appliedoffset());
        }
    }
    // The type does not depend on the offsets and is written even when neither is specified.
    message.set_fixtype(MapEnum(readable.FixType(), protoFixLargeCoordinatesSettings::FixLargeCoordinateTypeEnum_MAX,
                                protoFixLargeCoordinatesSettings::kGlobalAndLocalLargeCoordinates));
    return message;
}

EditableFixLargeCoordinatesSettings SettingsMessageConverter::FromMessage(
    const protoFixLargeCoordinatesSettings& message)
{
    EditableFixLargeCoordinatesSettings result;
    // Unlike writing, this does not ask whether the offset is present. An absent offset and unit
    // are read at their message defaults and handed to the setter together, so the setter runs for
    // any message.
    result.SetSuggestedOffset(VectorOf(message.suggestedoffset()),
                              FromUnitMessage(message.lengthunitforsuggestedoffset()));
    // The cast picks the setter of the mix-in, the same base that ToMessage asks for the applied
    // offset. Both directions therefore work on the same value.
    static_cast<FixLargeCoordinatesAppliedOffsetMixIn&>(result).SetAppliedOffset(
        VectorOf(message.appliedoffset()), FromUnitMessage(message.lengthunitforappliedoffset()));
    // The fix type is set last and apart from the offsets, with the same fallback as on writing.
    result.SetFixType(MapEnum(message.fixtype(), protoFixLargeCoordinatesSettings::FixLargeCoordinateTypeEnum_MAX,
                              kGlobalAndLocalLargeCoordinates));
    return result;
}

protoFlattenSettings SettingsMessageConverter::ToMessage(const FlattenSettings& settings)
{
    protoFlattenSettings message;
    // The getter returns the flag and passes the type out through its argument. The starting value
    // decides what is written should the getter leave the argument alone.
    FlattenSettings::AssemblyFlattenEnum type = FlattenSettings::AssemblyFlatten_OneFile;
    // This call has to come before the type is written, since it is what fills the variable.
    message.set_bflattenassembly(settings.FlattenAssembly(type));
    message.set_assemblyflattentype(
        MapEnum(type, protoFlattenSettings::AssemblyFlatten_MAX, protoFlattenSettings::AssemblyFlatten_OneFile));
    ZEL_TO(bflattengeometrycontainer, FlattenGeometryContainer);
    ZEL_TO(battachoccurrenceinfotobody, AttachOccurrenceInfoToBody);
    return message;
}

EditableFlattenSettings SettingsMessageConverter::FromMessage(const protoFlattenSettings& message)
{
    EditableFlattenSettings result;
    // Flag and type return through one setter, just as one getter delivered them. The type is
    // passed even when flattening is off, and what becomes of it then is up to the setter.
    result.SetFlattenAssembly(message.bflattenassembly(),
                              MapEnum(message.assemblyflattentype(), protoFlattenSettings::AssemblyFlatten_MAX,
                                      FlattenSettings::AssemblyFlatten_OneFile));
    ZEL_FROM(bflattengeometrycontainer, SetFlattenGeometryContainer);
    ZEL_FROM(battachoccurrenceinfotobody, SetAttachOccurrenceInfoToBody);
    return result;
}

// The names here come in similar pairs, instance against leaf geometry and mirror against shear.
// They are all of the same kind, so a mix-up between rows compiles; check a new row across all
// three columns.
#define ZEL_FIELDS(X)                                                                                           \
    X(bflushinstancescale, FlushInstanceScale, SetFlushInstanceScale)                                           \
    X(bflushgeometrycontainertransform, FlushGeometryContainerTransform, SetFlushGeometryContainerTransform)    \
    X(bflushleafgeometrytransform, FlushLeafGeometryTransform, SetFlushLeafGeometryTransform)                   \
    X(bflushinstancemirroredtransform, FlushInstanceMirroredTransform, SetFlushInstanceMirroredTransform)       \
    X(bflushinstancesheartransform, FlushInstanceShearTransform, SetFlushInstanceShearTransform)                \
    X(bflushleafgeometrymirrortransform, FlushLeafGeometryMirrorTransform, SetFlushLeafGeometryMirrorTransform) \
    X(bflushleafgeometrysheartransform, FlushLeafGeometryShearTransform, SetFlushLeafGeometryShearTransform)    \
    X(bflushnonaffinetransformfromnonleafinstance, FlushNonAffineTransformFromNonLeafInstance,                  \
      SetFlushNonAffineTransformFromNonLeafInstance)
// The message name says Transformation where the class says Transform, which is one more reason
// why the macro takes both names.
ZEL_PLAIN_SETTINGS(FlushTransformSettings, protoFlushTransformationSettings, ZEL_FIELDS)
#undef ZEL_FIELDS

#define ZEL_FIELDS(X)                                                                     \
    X(simplifytoplane, SimplifyToPlane, SetSimplifyToPlane)                               \
    X(simplifytosphere, SimplifyToSphere, SetSimplifyToSphere)                            \
    X(simplifytocylinder, SimplifyToCylinder, SetSimplifyToCylinder)                      \
    X(simplifytocone, SimplifyToCone, SetSimplifyToCone)                                  \
    X(simplifytotorus, SimplifyToTorus, SetSimplifyToTorus)                               \
    X(simplifytoextrudedsurface, SimplifyToExtrudedSurface, SetSimplifyToExtrudedSurface)
ZEL_PLAIN_SETTINGS(GeometrySimplificationSettings, protoGeometrySimplificationSettings, ZEL_FIELDS)
#undef ZEL_FIELDS

namespace {

using ApproxMessage = protoKirmApproximationSettings;

// Offset surfaces and revolved surfaces share this mapping, so a new body type needs to be added
// to the enumerations once and then works for both fields.
ApproxMessage::BodyTypeToPreserve ToPreserveMessage(KirmApproximationSettings::BodyTypeToPreserveEnum value)
{
    return MapEnum(value, ApproxMessage::BodyTypeToPreserve_MAX, ApproxMessage::BodyTypeToPreserve_None);
}

// Falls back to None, so a number from a newer schema preserves no surfaces instead of preserving
// them for an arbitrary kind of body.
KirmApproximationSettings::BodyTypeToPreserveEnum FromPreserveMessage(int value)
{
    return MapEnum(value, ApproxMessage::BodyTypeToPreserve_MAX, KirmApproximationSettings::BodyTypeToPreserve_None);
}

// Used for the ellipse field and the straight field alike. An unknown source of defaults is
// written as the Zel one.
ApproxMessage::ApproxDefaultSetting ToDefaultSettingMessage(KirmApproximationSettings::ApproxDefaultSettingEnum value)
{
    return MapEnum(value, ApproxMessage::ApproxDefaultSetting_MAX, ApproxMessage::ApproxDefaultSetting_Zel);
}

// Keeps the same limit and the same fallback as the writing side, so a value that passes one
// direction passes the other.
KirmApproximationSettings::ApproxDefaultSettingEnum FromDefaultSettingMessage(int value)
{
    return MapEnum(value, ApproxMessage::ApproxDefaultSetting_MAX, KirmApproximationSettings::ApproxDefaultSetting_Zel);
}

}  // namespace

// Goes through the settings one value at a time and writes all of them, whether or not a
// conversion is switched on. The reader then decides by the markers which values to apply. Options
// that share one setter are still separate message fields, so a new option needs a line here and
// an argument or a setter call in FromMessage.
protoKirmApproximationSettings SettingsMessageConverter::ToMessage(const KirmApproximationSettings& settings)
{
    protoKirmApproximationSettings message;
    KirmApproximationSettings& readable = Readable(settings);
    ZEL_TO(napproxforsatversion, ApproxForSATVersion);
    // The marker travels beside the value because the value alone cannot tell a version that was
    // chosen from one that is merely the default.
    ZEL_TO(isapproxforsatversionset, IsApproxForSATVersionSet);
    message.set_preserveoffsetsurfaces(ToPreserveMessage(readable.PreserveOffsetSurfaces()));
    message.set_preserverevolvedsurfaces(ToPreserveMessage(readable.PreserveRevolvedSurfaces()));
    ZEL_TO(bpreserveparameterspacecurves, PreserveParameterSpaceCurves);
    // The getter and the setter are spelled differently: Seperation here, SetSeparation on the way
    // back. The compiler insists on the difference, so do not align one with the other.
    ZEL_TO(dseparation, Seperation);
    ZEL_TO(bmeasuretolerances, MeasureTolerances);
    ZEL_TO(bmeasurenormalatboundary, MeasureNormalAtBoundary);
    ZEL_TO(btrimedges, TrimEdges);
    // This and the next field are the two arguments of SetTrimAllFaces when the message is read.
    ZEL_TO(btrimallfaces, TrimFaces);
    ZEL_TO(btrimapproximatedfaces, TrimApproximatedFaces);
    ZEL_TO(bconvertplanestonurbs, ConvertPlanesToNurbs);
    ZEL_TO(bconvertspherestonurbs, ConvertSpheresToNurbs);
    ZEL_TO(bconvertconestonurbs, ConvertConesToNurbs);
    // This flag narrows the cone conversion in the line above. Both are written as they are, even
    // in a combination where the narrowing has no effect.
    ZEL_TO(bconvertonlyellipticalcones, ConvertOnlyEllipticalConesToNurbs);
    ZEL_TO(bconverttorusestonurbs, ConvertTorusesToNurbs);
    // The four torus kinds are written in the order doughnut, vortex, apple, lemon, the same order
    // in which the setter takes them back.
    ZEL_TO(bconvertonlydoughnuttorus, ConvertOnlyDoughnutToNurbs);
    ZEL_TO(bconvertonlyvortextorus, ConvertOnlyVortexToNurbs);
    ZEL_TO(bconvertonlyappletorus, ConvertOnlyAppleToNurbs);
    ZEL_TO(bconvertonlylemontorus, ConvertOnlyLemonToNurbs);
    ZEL_TO(bconvertanalyticstonurbs, ConvertAnalyticsToNurbs);
    ZEL_TO(bconvertonlysolidbodytonurbs, ConvertOnlySolidBodyToNurbs);
    ZEL_TO(bconvertonlysheetbodytonurbs, ConvertOnlySheetBodyToNurbs);
    ZEL_TO(bconvertstraightstonurbs, ConvertStraightsToNurbs);
    // Receives the second half of the getter's answer. The getter must run before the narrowing
    // flag is written, so these statements cannot be swapped.
    bool onlyNonCircular = false;
    message.set_bconvertellipsestonurbs(settings.ConvertEllipsesToNurbs(onlyNonCircular));
    message.set_bconvertonlynoncirculartonurbs(onlyNonCircular);
    ZEL_TO(ballowrationals, AllowRationals);
    ZEL_TO(bsplitperiodicfaces, SplitPeriodicFaces);
    ZEL_TO(bsplitclosedfaces, SplitClosedFaces);
    ZEL_TO(bsplitonlyanalytics, SplitOnlyAnalytics);
    // The next field but one belongs to edges, while the sheet-body flag right below limits this
    // one. The pair goes back through one setter call.
    ZEL_TO(bsplitallperiodicsurfaces, SplitAllPeriodicSurfaces);
    ZEL_TO(bonlysplitforsheetbody, SplitAllPeriodicSurfacesForSheetBody);
    ZEL_TO(bsplitclosededges, SplitClosedEdges);
    ZEL_TO(bsplitallperiodiccurves, SplitAllPeriodicCurves);
    ZEL_TO(bsplitedgescrossingseams, SplitEdgesCrossingSeams);
    ZEL_TO(bsplitedgesatpoles, SplitEdgesAtPoles);
    ZEL_TO(bunzipnonmanifold, UnzipNonmanifold);
    ZEL_TO(bremovedoublecoedgesonsameface, RemoveDoubleCoedgesOnSameFace);
    ZEL_TO(bremovetopologyreversal, RemoveTopologyReversal);
    ZEL_TO(bremovesurfacereversal, RemoveSurfaceReversal);
    ZEL_TO(bmaketolerance, MakeTolerance);
    ZEL_TO(bmakesurfacerighthanded, MakeSurfaceRightHanded);
    ZEL_TO(baddpcurvestoanalytics, AddPcurvesToAnalytics);
    ZEL_TO(bmarkinvertedfaces, MarkInvertedFaces);
    // As with the cones, the general permission comes first and its restriction to sheet bodies
    // second; reading passes them in that order.
    ZEL_TO(ballowrevolved, AllowRevolvedSurfaces);
    ZEL_TO(ballowonlysheetbodytorevolved, AllowOnlySheetBodyToRevolvedSurfaces);
    ZEL_TO(bconverttorusestorevolved, ConvertTorusesToRevolvedSurfaces);
    ZEL_TO(bconverttorusestorevolvedonlyinsolid, ConvertTorusesToRevolvedSurfacesOnlyInSolid);
    ZEL_TO(bconverthollowtorevolved, ConvertHollowSurfacesToRevolvedSurfaces);
    ZEL_TO(baddouterlooptospherestori, AddOuterLoopToSpheresTori);
    ZEL_TO(badjustfacescrossingseams, AdjustFacesCrossingSeams);
    ZEL_TO(idegree, Degree);
    ZEL_TO(bconvertanalyticicurvetonurbs, ConvertAnalyticICurveToNurbs);
    ZEL_TO(bconvertstraighticurvetonurbs, ConvertStraightICurveToNurbs);
    // The two markers for straight and ellipse intersection curves are written even when false,
    // since a false marker is what tells the reader to leave the option unchosen.
    ZEL_TO(isconvertstraighticurvetonurbsset, IsConvertStraightICurveToNurbsSet);
    ZEL_TO(isconvertellipseicurvetonurbsset, IsConvertEllipseICurveToNurbsSet);
    // Cleared before it is used again, so that the answer for ellipses cannot pass for the one
    // about intersection-curve ellipses if the getter leaves its argument untouched.
    onlyNonCircular = false;
    message.set_bconvertellipseicurvetonurbs(settings.ConvertEllipseICurveToNurbs(onlyNonCircular));
    message.set_bconvertonlynoncircularicurvetonurbs(onlyNonCircular);
    ZEL_TO(bapproximatekirmbodytosourcetolerance, ApproximateKirmBodyToSourceTolerance);
    // Both types are read from the settings as they stand now. They need fields of their own
    // because the straight and ellipse flags do not determine them.
    message.set_convertellipsetonurbstype(ToDefaultSettingMessage(readable.ConvertEllipseToNurbsType()));
    message.set_convertstraighttonurbstype(ToDefaultSettingMessage(readable.ConvertStraightToNurbsType()));
    return message;
}

// The setters run in the order of the message's fields, except that the three
// "was set" markers gate their setters (an option never chosen stays
// unchosen), and the two default-setting fields come last: the straight and
// ellipse setters before them change those fields too.
EditableKirmApproximationSettings SettingsMessageConverter::FromMessage(const protoKirmApproximationSettings& message)
{
    EditableKirmApproximationSettings result;
    // With the marker false, a version number in the message is ignored. Calling the setter
    // regardless would turn a mere default into a choice, and the next ToMessage could then write
    // the marker as true.
    if (message.isapproxforsatversionset()) {
        ZEL_FROM(napproxforsatversion, SetApproxForSATVersion);
    }
    result.SetPreserveOffsetSurfaces(FromPreserveMessage(message.preserveoffsetsurfaces()));
    result.SetPreserveRevolvedSurfaces(FromPreserveMessage(message.preserverevolvedsurfaces()));
    ZEL_FROM(bpreserveparameterspacecurves, SetPreserveParameterSpaceCurves);
    ZEL_FROM(dseparation, SetSeparation);
    ZEL_FROM(bmeasuretolerances, SetMeasureTolerances);
    ZEL_FROM(bmeasurenormalatboundary, SetMeasureNormalAtBoundary);
    ZEL_FROM(btrimedges, SetTrimEdges);
    // Both values belong to one setter. Two calls would let the second overwrite what the first
    // one had said about the other value.
    result.SetTrimAllFaces(message.btrimallfaces(), message.btrimapproximatedfaces());
    ZEL_FROM(bconvertplanestonurbs, SetConvertPlanesToNurbs);
    ZEL_FROM(bconvertspherestonurbs, SetConvertSpheresToNurbs);
    result.SetConvertConesToNurbs(message.bconvertconestonurbs(), message.bconvertonlyellipticalcones());
    // All five arguments are booleans, so a wrong order compiles without complaint. Doughnut,
    // vortex, apple and lemon have to stay in the setter's order.
    result.SetConvertTorusesToNurbs(message.bconverttorusestonurbs(), message.bconvertonlydoughnuttorus(),
                                    message.bconvertonlyvortextorus(), message.bconvertonlyappletorus(),
                                    message.bconvertonlylemontorus());
    // The general switch is followed by its limits to solid bodies and to sheet bodies. They are
    // passed as found, without a check that the two limits make sense together.
    result.SetConvertAnalyticsToNurbs(message.bconvertanalyticstonurbs(), message.bconvertonlysolidbodytonurbs(),
                                      message.bconvertonlysheetbodytonurbs());
    ZEL_FROM(bconvertstraightstonurbs, SetConvertStraightsToNurbs);
    // The second value is the one the getter passed out through its argument on writing, so the
    // pair is whole again after this call.
    result.SetConvertEllipsesToNurbs(message.bconvertellipsestonurbs(), message.bconvertonlynoncirculartonurbs());
    ZEL_FROM(ballowrationals, SetAllowRationals);
    ZEL_FROM(bsplitperiodicfaces, SetSplitPeriodicFaces);
    // The restriction to analytic surfaces applies to closed faces, not to the periodic faces one
    // line above, which have a setter of their own.
    result.SetSplitClosedFaces(message.bsplitclosedfaces(), message.bsplitonlyanalytics());
    result.SetSplitAllPeriodicSurfaces(message.bsplitallperiodicsurfaces(), message.bonlysplitforsheetbody());
    ZEL_FROM(bsplitclosededges, SetSplitClosedEdges);
    ZEL_FROM(bsplitallperiodiccurves, SetSplitAllPeriodicCurves);
    ZEL_FROM(bsplitedgescrossingseams, SetSplitEdgesCrossingSeams);
    ZEL_FROM(bsplitedgesatpoles, SetSplitEdgesAtPoles);
    ZEL_FROM(bunzipnonmanifold, SetUnzipNonmanifold);
    ZEL_FROM(bremovedoublecoedgesonsameface, SetRemoveDoubleCoedgesOnSameFace);
    ZEL_FROM(bremovetopologyreversal, SetRemoveTopologyReversal);
    ZEL_FROM(bremovesurfacereversal, SetRemoveSurfaceReversal);
    ZEL_FROM(bmaketolerance, SetMakeTolerance);
    ZEL_FROM(bmakesurfacerighthanded, SetMakeSurfaceRightHanded);
    ZEL_FROM(baddpcurvestoanalytics, SetAddPcurvesToAnalytics);
    ZEL_FROM(bmarkinvertedfaces, SetMarkInvertedFaces);
    // Permission and sheet-body limit go together here, and the torus conversion below has its own
    // pair with a limit to solids.
    result.SetAllowRevolvedSurfaces(message.ballowrevolved(), message.ballowonlysheetbodytorevolved());
    result.SetConvertTorusesToRevolvedSurfaces(message.bconverttorusestorevolved(),
                                               message.bconverttorusestorevolvedonlyinsolid());
    ZEL_FROM(bconverthollowtorevolved, SetConvertHollowSurfacesToRevolvedSurfaces);
    ZEL_FROM(baddouterlooptospherestori, SetAddOuterLoopToSpheresTori);
    ZEL_FROM(badjustfacescrossingseams, SetAdjustFacesCrossingSeams);
    ZEL_FROM(idegree, SetDegree);
    ZEL_FROM(bconvertanalyticicurvetonurbs, SetConvertAnalyticICurveToNurbs);
    // An absent or false marker skips the setter, so the fresh object's own state stands. A
    // message with the marker false and the option true therefore reads as not chosen.
    if (message.isconvertstraighticurvetonurbsset()) {
        ZEL_FROM(bconvertstraighticurvetonurbs, SetConvertStraightICurveToNurbs);
    }
    // One marker covers both ellipse values, because one setter takes them together.
    if (message.isconvertellipseicurvetonurbsset()) {
        result.SetConvertEllipseICurveToNurbs(message.bconvertellipseicurvetonurbs(),
                                              message.bconvertonlynoncircularicurvetonurbs());
    }
    ZEL_FROM(bapproximatekirmbodytosourcetolerance, SetApproximateKirmBodyToSourceTolerance);
    // Suppose the message holds true for ellipses and Zel for their type. The ellipse setter above
    // may leave another type behind, and this call puts Zel back. Moved ahead of that setter, it
    // would lose the stored type.
    result.SetConvertEllipseToNurbsType(FromDefaultSettingMessage(message.convertellipsetonurbstype()));
    result.SetConvertStraightToNurbsType(FromDefaultSettingMessage(message.convertstraighttonurbstype()));
    return result;
}

// Getter and setter names do not follow from each other here: WantPolyLineKirmConversion goes with
// SetWantPolylineKirmConversion, and WantNurbsCurveKirmConversion with SetWantNurbsKirmConversion.
// That is why a row spells out both. The sliver face tolerance sits among the flags because a row
// works for any type that both sides accept unchanged.
#define ZEL_FIELDS(X)                                                                            \
    X(bdisablesimplification, DisableSimplification, SetDisableSimplification)                   \
    X(bdisablehealing, DisableHealing, SetDisableHealing)                                        \
    X(bmergefacesflag, MergeFacesFlag, SetMergeFacesFlag)                                        \
    X(baddentityattribsflag, AddEntityAttribsFlag, SetAddEntityAttribsFlag)                      \
    X(bpreservesurfaceparam, PreserveSurfaceParam, SetPreserveSurfaceParam)                      \
    X(bdisableedgesplitandmerge, DisableEdgeSplitAndMerge, SetDisableEdgeSplitAndMerge)          \
    X(ballowblendsurfacecreation, AllowBlendSurfaceCreation, SetAllowBlendSurfaceCreation)       \
    X(bdisablefacesplitandmerge, DisableFaceSplitAndMerge, SetDisableFaceSplitAndMerge)          \
    X(bwantlinekirmconversion, WantLineKirmConversion, SetWantLineKirmConversion)                \
    X(bwantraykirmconversion, WantRayKirmConversion, SetWantRayKirmConversion)                   \
    X(bwantpolylinekirmconversion, WantPolyLineKirmConversion, SetWantPolylineKirmConversion)    \
    X(bwantellipsekirmconversion, WantEllipseKirmConversion, SetWantEllipseKirmConversion)       \
    X(bwantcompositekirmconversion, WantCompositeKirmConversion, SetWantCompositeKirmConversion) \
    X(bwantnurbskirmconversion, WantNurbsCurveKirmConversion, SetWantNurbsKirmConversion)        \
    X(bpreservecurveparam, PreserveCurveParam, SetPreserveCurveParam)                            \
    X(bwantsliverfaceremoval, WantSliverFaceRemoval, SetWantSliverFaceRemoval)                   \
    X(sliverfacetolerance, SliverFaceTolerance, SetSliverFaceTolerance)                          \
    X(bgenerateedgecurvewithtightertolerance, GenerateEdgeCurveWithTighterTolerance,             \
      SetGenerateEdgeCurveWithTighterTolerance)                                                  \
    X(bwantrepairsat7kirmbrep, WantRepairSAT7KirmBrep, SetWantRepairSAT7KirmBrep)                \
    X(bwantlightweightkirmbody, WantLightweightKirmBody, SetWantLightweightKirmBody)             \
    X(bwantsplitcompositeandpolylinecurvesforproceduralgeometry,                                 \
      WantSplitCompositeAndPolylineCurvesForProceduralGeometry,                                  \
      SetWantSplitCompositeAndPolylineCurvesForProceduralGeometry)
// A setting that needs a range check, an out-parameter or a marker cannot be added to this table.
// The class would then need two hand-written functions like those of the approximation settings.
ZEL_PLAIN_SETTINGS(KirmConversionSettings, protoKirmConversionSettings, ZEL_FIELDS)
#undef ZEL_FIELDS

protoKirmTessellationSettings SettingsMessageConverter::ToMessage(const KirmTessellationSettings& settings)
{
    protoKirmTessellationSettings message;
    // One variable serves three getters, which report through it whether their length is relative.
    // It has to be written to the message before the next getter runs.
    bool relative = false;
    ZEL_TO(quaddominant, QuadDominant);
    // The number alone does not say what it measures: the same 0.1 means one thing as a relative
    // tolerance and another as an absolute one. So the flag is stored with it.
    message.set_surfacetolerance(settings.SurfaceTolerance(relative));
    message.set_surfacetolerancerelative(relative);
    ZEL_TO(normaltolerance, NormalTolerance);
    // Starts over at false, so that a relative surface tolerance does not make the edge length
    // look relative.
    relative = false;
    message.set_maxedgelength(settings.MaxEdgeLength(relative));
    message.set_maxedgelengthrelative(relative);
    ZEL_TO(gridaspectratio, GridAspectRatio);
    ZEL_TO(bfacemeshsegment, FaceMeshSegment);
    ZEL_TO(bedgesegment, EdgeSegment);
    ZEL_TO(btessellatekirmcurves, TessellateKirmCurves);
    // The same reset for the third value. Without it the edge length's flag could be carried into
    // the curve tolerance.
    relative = false;
    message.set_dcurvetolerance(settings.CurveTolerance(relative));
    message.set_bcurvetolerancerelative(relative);
    ZEL_TO(bsmoothing, Smoothing);
    ZEL_TO(busezelbrep, UseZelBrep);
    return message;
}

EditableKirmTessellationSettings SettingsMessageConverter::FromMessage(const protoKirmTessellationSettings& message)
{
    EditableKirmTessellationSettings result;
    ZEL_FROM(quaddominant, SetQuadDominant);
    // Value and flag enter through one call, so the object does not hold a new number with an old
    // meaning in between.
    result.SetSurfaceTolerance(message.surfacetolerance(), message.surfacetolerancerelative());
    ZEL_FROM(normaltolerance, SetNormalTolerance);
    result.SetMaxEdgeLength(message.maxedgelength(), message.maxedgelengthrelative());
    ZEL_FROM(gridaspectratio, SetGridAspectRatio);
    ZEL_FROM(bfacemeshsegment, SetFaceMeshSegment);
    ZEL_FROM(bedgesegment, SetEdgeSegment);
    ZEL_FROM(btessellatekirmcurves, SetTessellateKirmCurves);
    // The message fields carry the prefixes d and b here, unlike those of the surface tolerance,
    // but they form the same kind of pair.
    result.SetCurveTolerance(message.dcurvetolerance(), message.bcurvetolerancerelative());
    ZEL_FROM(bsmoothing, SetSmoothing);
    ZEL_FROM(busezelbrep, SetUseZelBrep);
    return result;
}

namespace {

using DispatchMessage = protoMixedObjectDispatchOrderSettings;

// The four levels below share one enumeration and so one mapping. Values the schema does not name
// are written as bottom-up.
DispatchMessage::ObjectDispatchOrderType ToDispatchMessage(ObjectDispatchOrderTypeEnum value)
{
    return MapEnum(value, DispatchMessage::ObjectDispatchOrderType_MAX,
                   DispatchMessage::ObjectDispatchOrderType_BottomUp);
}

// A level with an unknown order falls back to bottom-up on its own, without affecting the other
// three.
ObjectDispatchOrderTypeEnum FromDispatchMessage(int value)
{
    return MapEnum(value, DispatchMessage::ObjectDispatchOrderType_MAX, ObjectDispatchOrderType_BottomUp);
}

}  // namespace

protoMixedObjectDispatchOrderSettings SettingsMessageConverter::ToMessage(
    const MixedObjectDispatchOrderSettings& settings)
{
    protoMixedObjectDispatchOrderSettings message;
    MixedObjectDispatchOrderSettings& readable = Readable(settings);
    // The levels are independent of each other, so the order of these four calls is free. What
    // matters is that getter and field name the same level, because the value types are equal and
    // a mix-up compiles.
    message.set_fileleveldispatchordertype(ToDispatchMessage(readable.FileLevelDispatchOrderType()));
    message.set_componentleveldispatchordertype(ToDispatchMessage(readable.ComponentLevelDispatchOrderType()));
    message.set_instanceleveledispatchordertype(ToDispatchMessage(readable.InstanceLeveleDispatchOrderType()));
    message.set_geometriccontainerleveldispatchordertype(
        ToDispatchMessage(readable.GeometricContainerLevelDispatchOrderType()));
    return message;
}

EditableMixedObjectDispatchOrderSettings SettingsMessageConverter::FromMessage(
    const protoMixedObjectDispatchOrderSettings& message)
{
    EditableMixedObjectDispatchOrderSettings result;
    // Each level is set even if its field is absent from the message. The value read is then the
    // field's default, which goes through the same check.
    result.SetFileLevelDispatchOrderType(FromDispatchMessage(message.fileleveldispatchordertype()));
    result.SetComponentLevelDispatchOrderType(FromDispatchMessage(message.componentleveldispatchordertype()));
    result.SetInstanceLeveleDispatchOrderType(FromDispatchMessage(message.instanceleveledispatchordertype()));
    result.SetGeometricContainerLevelDispatchOrderType(
        FromDispatchMessage(message.geometriccontainerleveldispatchordertype()));
    return result;
}

// A table with a single row is still worth having, since it produces both directions and another
// flag would cost one more row.
#define ZEL_FIELDS(X)                                                                            \
    X(bfitpcurvestosourcetolerance, FitPCurvesToSourceTolerance, SetFitPCurvesToSourceTolerance)
ZEL_PLAIN_SETTINGS(PCurveApproximationSettings, protoPCurveApproximationSettings, ZEL_FIELDS)
#undef ZEL_FIELDS

#define ZEL_FIELDS(X)                                                       \
    X(bexcludeworkfeatures, ExcludeWorkFeatures, SetExcludeWorkFeatures)    \
    X(bexcludecurves, ExcludeCurves, SetExcludeCurves)                      \
    X(bexcludepoints, ExcludePoints, SetExcludePoints)                      \
    X(bexcludepolygonmeshes, ExcludePolygonMeshes, SetExcludePolygonMeshes) \
    X(bexcludesketches, ExcludeSketches, SetExcludeSketches)                \
    X(bexcludesolidbodies, ExcludeSolidBodies, SetExcludeSolidBodies)       \
    X(bexcludesheetbodies, ExcludeSheetBodies, SetExcludeSheetBodies)       \
    X(bexcludewirebodies, ExcludeWireBodies, SetExcludeWireBodies)
ZEL_PLAIN_SETTINGS(PhantomPartSettings, protoPhantomPartSettings, ZEL_FIELDS)
#undef ZEL_FIELDS

#define ZEL_FIELDS(X)                                                                                     \
    X(tolerance, Tolerance, SetTolerance)                                                                 \
    X(separatesurfacesbystyle, SeparateSurfacesByStyle, SetSeparateSurfacesByStyle)                       \
    X(separatesurfacesbylayer, SeparateSurfacesByLayer, SetSeparateSurfacesByLayer)                       \
    X(separatesurfacesbygroup, SeparateSurfacesByGroup, SetSeparateSurfacesByGroup)                       \
    X(separatesurfacesbygeometricset, SeparateSurfacesByGeometricSet, SetSeparateSurfacesByGeometricSet)  \
    X(bretainoriginalbrepsafterstitch, RetainOriginalBrepsAfterStitch, SetRetainOriginalBrepsAfterStitch)
ZEL_PLAIN_SETTINGS(StitchSettings, protoStitchSettings, ZEL_FIELDS)
#undef ZEL_FIELDS

protoUnitScaleSettings SettingsMessageConverter::ToMessage(const UnitScaleSettings& settings)
{
    protoUnitScaleSettings message;
    UnitScaleSettings& readable = Readable(settings);
    ZEL_TO(bwantunitscale, WantUnitScale);
    // Goes through the switch-based mapping, because the numbers of the two enumerations do not
    // match.
    message.set_eunitscaletype(ToUnitScaleTypeMessage(readable.UnitScaleType()));
    // The target unit is written even when the scale type is not the constant one, so switching
    // the type back later finds the unit that was chosen.
    message.set_econsttargetunit(ToUnitMessage(readable.ConstantTargetUnit()));
    return message;
}

EditableUnitScaleSettings SettingsMessageConverter::FromMessage(const protoUnitScaleSettings& message)
{
    EditableUnitScaleSettings result;
    ZEL_FROM(bwantunitscale, SetWantUnitScale);
    // Type and target unit are set independently, and neither is checked against the other. A
    // constant unit type with the null unit is passed on as it is.
    result.SetUnitScaleType(FromUnitScaleTypeMessage(message.eunitscaletype()));
    result.SetConstantTargetUnit(FromUnitMessage(message.econsttargetunit()));
    return result;
}

#undef ZEL_PLAIN_SETTINGS
#undef ZEL_PLAIN_TO
#undef ZEL_PLAIN_FROM
#undef ZEL_TO
#undef ZEL_FROM

// ---- The hub ----------------------------------------------------------------

namespace {

// A step's sub-settings go into the message only while the step is wanted.
template <class Settings, class Message>
void WriteWanted(bool wanted, const Settings* settings, Message* (HubMessage::*mutableField)(), HubMessage& message)
{
    // A step can be wanted while its query hands out no object. The flag is then still written by
    // WriteStep and the sub-message stays absent, which a reader treats as wanted with the hub's
    // own values.
    if (wanted && settings != nullptr) {
        *(message.*mutableField)() = SettingsMessageConverter::ToMessage(*settings);
    }
}

// A step with a wanted flag: the flag, then its sub-settings while wanted.
template <class Settings, class Message>
void WriteStep(const ModelingServiceSettings& hub, bool (ModelingServiceSettings::*want)(Settings*&) const,
               void (HubMessage::*setWanted)(bool), Message* (HubMessage::*mutableField)(), HubMessage& message)
{
    // The query fills this pointer through a reference. It starts as null so that a query that
    // leaves it alone leads to no sub-message rather than to a stray address.
    Settings* settings = nullptr;
    // The types are deduced from the query and the mutable_ accessor, and the settings type picks
    // the ToMessage overload. If a call names the accessor of another step's message, the
    // assignment in WriteWanted does not compile. The flag's setter has no such protection, since
    // all of them take a bool.
    const bool wanted = (hub.*want)(settings);
    (message.*setWanted)(wanted);
    // When the step is not wanted, its settings are left out even if the hub still keeps an object
    // for it. Writing and reading an unwanted step therefore loses its values.
    WriteWanted(wanted, settings, mutableField, message);
}

// The five sub-settings without a wanted flag go in whenever they exist.
template <class Settings, class Message>
void WriteHeld(const Settings* settings, Message* (HubMessage::*mutableField)(), HubMessage& message)
{
    // With wanted fixed to true, the null test is what remains: no object, no sub-message.
    WriteWanted(true, settings, mutableField, message);
}

// Applies a step: the flag through its setter (true makes sure an object
// exists), then, while the step is wanted, the sub-message into that object.
template <class Message, class EditableQuery>
void ApplyWanted(EditableModelingServiceSettings& hub, void (EditableModelingServiceSettings::*setWanted)(bool),
                 bool wanted, bool hasMessage, const Message& message, EditableQuery editable)
{
    (hub.*setWanted)(wanted);
    // The sub-message of an unwanted step is ignored, which matches the writer. A wanted step
    // without one keeps the object that the flag has just made sure of. The flag must therefore be
    // set before the object is asked for.
    if (wanted && hasMessage) {
        // Steps hand out different editable types, so the query is a template parameter of its
        // own. If it returns null, the sub-message is dropped and the flag stays as set.
        if (auto* target = (hub.*editable)()) {
            *target = SettingsMessageConverter::FromMessage(message);
        }
    }
}

// The mirror of WriteHeld: a sub-settings message that is there replaces the
// hub's object by a copy of it.
template <class Message, class Settings>
void ApplyHeld(EditableModelingServiceSettings& hub, void (EditableModelingServiceSettings::*set)(const Settings*),
               bool hasMessage, const Message& message)
{
    // An absent sub-message does not clear anything: the hub keeps what it was built with.
    if (hasMessage) {
        // This object lives only until the block ends, so a setter passed to this function must
        // copy what it is given and may not keep the address. It is the editable twin, whose
        // address converts to the pointer to the read-only class that the setter takes.
        const auto settings = SettingsMessageConverter::FromMessage(message);
        (hub.*set)(&settings);
    }
}

}  // namespace

// Takes a pointer where the sub-settings' overloads take references, because having no hub is
// allowed. The calls query the hub one step at a time and fill separate fields, so most of them
// could change places. The exceptions are the pairs below that pass a value through a shared
// local.
protoModelingServiceSettings SettingsMessageConverter::ToMessage(const ModelingServiceSettings* settings)
{
    HubMessage message;
    // No hub gives a message with no field set, not the message of a default hub. Reading it back
    // goes by the fields' defaults.
    if (settings == nullptr) {
        return message;
    }
    // Some hub queries are not const although they only read.
    ModelingServiceSettings& hub = Readable(*settings);

    // The call names four things that belong together: the hub's query, the flag's setter, the
    // accessor of the sub-message and the target. A new step needs such a call here and an
    // ApplyWanted in FromMessage.
    WriteStep(hub, &ModelingServiceSettings::WantKirmConversion, &HubMessage::set_bwantkirmconversion,
              &HubMessage::mutable_pconversionsettings, message);
    WriteStep(hub, &ModelingServiceSettings::WantKirmApproximation, &HubMessage::set_bwantkirmapproximation,
              &HubMessage::mutable_papproximationsettings, message);
    // The query and the field speak of tessellation in general, whereas the hub's setter used on
    // reading is SetWantKirmTessellation. They are the same step.
    WriteStep(hub, &ModelingServiceSettings::WantTessellation, &HubMessage::set_bwanttessellation,
              &HubMessage::mutable_ptessellationsettings, message);

    // Flattening has no switch in the message. Whether the sub-message is there is the whole
    // information, so a hub without an object must not produce an empty one.
    WriteHeld(hub.GetFlattenSettings(), &HubMessage::mutable_pflattensettings, message);
    WriteHeld(hub.GetUnitScaleSettings(), &HubMessage::mutable_punitscalesettings, message);

    message.set_bwantmakesinglecomponentunderroot(hub.WantMakeSingleComponentUnderRoot());
    // Kept in a local because two message fields are derived from it, one here and one further
    // down.
    const TriangulatePolygonMeshOptionEnum triangulate = hub.TriangulatePolygonMeshOption();
    // A single bit cannot tell the options other than All apart. With All the switch is true; with
    // any other option it is false, and the exact option is found in
    // specifiedtriangulatepolygonmeshoption.
    message.set_bwanttriangulatepolygonmesh(triangulate == TriangulatePolygonMeshOption_All);

    // The field for this flag is called bwantmapcontainers, while its sub-message follows the name
    // of the settings class.
    WriteStep(hub, &ModelingServiceSettings::WantContainersMapping, &HubMessage::set_bwantmapcontainers,
              &HubMessage::mutable_pcontainersmappingsettings, message);
    WriteStep(hub, &ModelingServiceSettings::WantStitch, &HubMessage::set_bwantstitch,
              &HubMessage::mutable_pstitchsettings, message);
    WriteStep(hub, &ModelingServiceSettings::WantAdvancedHealing, &HubMessage::set_bwantadvancedhealing,
              &HubMessage::mutable_padvancedhealingsettings, message);
    WriteStep(hub, &ModelingServiceSettings::WantFlushTransform, &HubMessage::set_bwantflushtransform,
              &HubMessage::mutable_pflushtransformsettings, message);
    WriteStep(hub, &ModelingServiceSettings::WantGeometrySimplification, &HubMessage::set_bwantgeometrysimplification,
              &HubMessage::mutable_pgeometrysimplificationsettings, message);

    // Filled by the query in the next line. The same variable is used again for the change key.
    SnapshotVersionEnum version = kSnapshotVersion_UnInitialized;
    // Must run before the version is written, because the flag is the return value and the version
    // comes out through the argument.
    message.set_bwantincrementaltranslation(hub.WantIncrementalTranslation(version));
    message.set_specifiedsnapshotversion(ToSnapshotMessage(version));

    message.set_bwantrootfilenamechangeassociativeresolve(hub.WantRootFileNameChangeAssociativeResolve());

    WriteStep(hub, &ModelingServiceSettings::WantMixedObjectDispatchOrder,
              &HubMessage::set_bwantmixedobjectdispatchorder,
              &HubMessage::mutable_pmixedobjectdispatchordersettings, message);
    // The wanted flag has a shorter name in the message, bwantmakephantompart, and reading passes
    // it to SetMakePhantomPartForAssemblyGeometry.
    WriteStep(hub, &ModelingServiceSettings::WantMakePhantomPartForAssemblyGeometry,
              &HubMessage::set_bwantmakephantompart, &HubMessage::mutable_pphantompartsettings, message);

    message.set_bwantpreserveassemblyfeatureoverride(hub.WantPreserveAssemblyFeatureOverride());

    // Reset so that the version for incremental translation is not written as the change key's
    // when the query leaves its argument alone.
    version = kSnapshotVersion_UnInitialized;
    message.set_bwantchangekey(hub.WantChangeKey(version));
    message.set_wantedchangekeyversion(ToSnapshotMessage(version));

    message.set_bpreservecurveparamforcurveconversion(hub.WantPreserveCurveParamForCurveConversion());

    // A step like those above, with its flag and its sub-message. It appears here because the
    // calls roughly follow the message's fields.
    WriteStep(hub, &ModelingServiceSettings::WantKirmPCurveApproximation, &HubMessage::set_bwantkirmpcurveapproximation,
              &HubMessage::mutable_ppcurveapproximationsettings, message);

    // What is stored is the workflow type that the query passes out, not its direct answer. None
    // is the starting value and also the fallback, so an unknown type does not switch a workflow
    // on.
    ParasolidToParasolidWorkFlowTypeEnum workflow = ParasolidToParasolidWorkFlowType_None;
    hub.ConsumeParasolidBrep(workflow);
    message.set_pstopsworkflowtype(MapEnum(workflow, HubMessage::ParasolidToParasolidWorkFlowType_MAX,
                                           HubMessage::ParasolidToParasolidWorkFlowType_None));

    // Made on demand by the query, so always written.
    WriteHeld(hub.BRepDataRetrievalSettings(), &HubMessage::mutable_pbrepdataretrievalsettings, message);

    message.set_bcanhandlesubdivmesh(hub.CanHandleSubdivMesh());
    // The exact option, checked against the schema. This is the field that FromMessage goes by, so
    // the switch written earlier may lose detail without harm to a round trip.
    message.set_specifiedtriangulatepolygonmeshoption(MapEnum(triangulate, HubMessage::TriangulatePolygonMeshOption_MAX,
                                                              HubMessage::TriangulatePolygonMeshOption_All));
    message.set_bwantgeometrysplitbymaterial(hub.WantGeometrySplitByMaterial());

    // Written out by hand instead of through WriteStep, because the threshold's missing value
    // needs a number in this message. The conditions are the same: the flag is written in any
    // case, the sub-message only for a wanted step with an object.
    PolygonMeshToBRepConversionSettings* meshToBRep = nullptr;
    const bool wantMeshToBRep = hub.WantConvertPolygonMeshToBRep(meshToBRep);
    message.set_bwantconvertpolygonmeshtobrep(wantMeshToBRep);
    if (wantMeshToBRep && meshToBRep != nullptr) {
        protoPolygonMeshToBRepConversionSettings& mesh = *message.mutable_ppolygonmeshtobrepconversionsettings();
        uint64_t threshold = 0;
        // Here a missing threshold is written as 0 rather than left out. A hub without one thus
        // gives 0, reading stores 0, and the getter again answers that none is specified. A
        // threshold of 5000 passes through as 5000.
        if (meshToBRep->PolygonCountConversionThreshold(threshold) != kIsValueSpecified_Yes) {
            threshold = 0;
        }
        mesh.set_polygoncountconversionthreshold(NumericConverter::SizeToUInt32(threshold));
        // The target type is written whether or not there is a threshold, with an unknown one
        // becoming a plain B-rep.
        mesh.set_breptype(MapEnum(meshToBRep->BrepType(),
                                  protoPolygonMeshToBRepConversionSettings::MeshToBrepOptionEnum_MAX,
                                  protoPolygonMeshToBRepConversionSettings::kToBrep));
    }

    // The sub-message can hold an applied offset too, since the converter called for it looks for
    // the mix-in at run time.
    WriteStep(hub, &ModelingServiceSettings::WantFixLargeCoordinates, &HubMessage::set_bwantfixlargecoordinates,
              &HubMessage::mutable_pfixlargecoordinatessettings, message);

    message.set_bwantoverridestylewithmaterialstyle(hub.WantOverrideStyleWithMaterialStyle());

    // The flag is written even when false, and this matters on reading: an absent flag counts as
    // true there.
    WriteStep(hub, &ModelingServiceSettings::WantBooleanTreeEvaluation, &HubMessage::set_bwantbooleantreeevaluation,
              &HubMessage::mutable_pbooleantreeevaluationsettings, message);

    // These two are separate objects with similar names, one for the service and one for the
    // conversion. Each is written if the hub has it, independent of the other.
    WriteHeld(hub.FacetedBrepServiceSettings(), &HubMessage::mutable_pfacetedbrepservicesettings, message);
    WriteHeld(hub.FacetedBrepConvertSettings(), &HubMessage::mutable_pfacetedbrepconvertsettings, message);

    message.set_bwantremoveinstancesharing(hub.WantRemoveInstanceSharing());
    return message;
}

std::unique_ptr<EditableModelingServiceSettings> SettingsMessageConverter::FromMessage(const HubMessage& message)
{
    using Hub = EditableModelingServiceSettings;
    // Starts from a hub with its defaults. Sub-settings that the message does not mention keep
    // these defaults, whereas plain flags are set from the message even when absent there.
    auto result = std::make_unique<Hub>();
    Hub& hub = *result;

    // The pattern for all steps: setter, flag, presence of the sub-message, the sub-message and
    // the query for the editable object. Passing presence separately matters because the accessor
    // of an absent sub-message returns a default instance, which could not be told from one that
    // was written with those values.
    ApplyWanted(hub, &Hub::SetWantKirmConversion, message.bwantkirmconversion(), message.has_pconversionsettings(),
                message.pconversionsettings(), &Hub::ConversionSettings);
    ApplyWanted(hub, &Hub::SetWantGeometrySimplification, message.bwantgeometrysimplification(),
                message.has_pgeometrysimplificationsettings(), message.pgeometrysimplificationsettings(),
                &Hub::GeometrySimplificationSettings);
    ApplyWanted(hub, &Hub::SetWantKirmApproximation, message.bwantkirmapproximation(),
                message.has_papproximationsettings(), message.papproximationsettings(), &Hub::ApproximationSettings);
    // If the flag is false, the mapping settings in the message are not looked at, even if some
    // other writer put them there.
    ApplyWanted(hub, &Hub::SetWantContainersMapping, message.bwantmapcontainers(),
                message.has_pcontainersmappingsettings(), message.pcontainersmappingsettings(),
                &Hub::ContainersMappingSettings);
    ApplyWanted(hub, &Hub::SetWantAdvancedHealing, message.bwantadvancedhealing(),
                message.has_padvancedhealingsettings(), message.padvancedhealingsettings(),
                &Hub::AdvancedHealingSettings);
    ApplyWanted(hub, &Hub::SetWantStitch, message.bwantstitch(), message.has_pstitchsettings(),
                message.pstitchsettings(), &Hub::StitchSettings);
    ApplyWanted(hub, &Hub::SetWantFlushTransform, message.bwantflushtransform(), message.has_pflushtransformsettings(),
                message.pflushtransformsettings(), &Hub::FlushTransformSettings);
    // The type of the object returned by TessellationSettings has to match what FromMessage makes
    // of the sub-message, otherwise the assignment in ApplyWanted does not compile.
    ApplyWanted(hub, &Hub::SetWantKirmTessellation, message.bwanttessellation(), message.has_ptessellationsettings(),
                message.ptessellationsettings(), &Hub::TessellationSettings);

    // There is no flag and no setter call for these settings: the converted values are assigned
    // into the object the hub hands out. Without the sub-message the hub's own values stay.
    if (message.has_pbrepdataretrievalsettings()) {
        *hub.EditableBRepDataRetrievalSettings() = FromMessage(message.pbrepdataretrievalsettings());
    }
    // Handing over the settings is what turns up in the next ToMessage as a present sub-message,
    // so an absent one must not be replaced by a call with default values.
    ApplyHeld(hub, &Hub::SetFlattenSettings, message.has_pflattensettings(), message.pflattensettings());

    // PhantomPartSettings is asked for after the flag is set, which for a wanted step guarantees
    // an object to write into.
    ApplyWanted(hub, &Hub::SetMakePhantomPartForAssemblyGeometry, message.bwantmakephantompart(),
                message.has_pphantompartsettings(), message.pphantompartsettings(), &Hub::PhantomPartSettings);
    ApplyWanted(hub, &Hub::SetWantKirmPCurveApproximation, message.bwantkirmpcurveapproximation(),
                message.has_ppcurveapproximationsettings(), message.ppcurveapproximationsettings(),
                &Hub::PCurveApproximationSettings);

    // Presence decides here as it does for flattening. A present message replaces the hub's unit
    // scale as a whole, including fields that the message leaves at their defaults.
    ApplyHeld(hub, &Hub::SetUnitScaleSettings, message.has_punitscalesettings(), message.punitscalesettings());

    ApplyWanted(hub, &Hub::SetWantMixedObjectDispatchOrder, message.bwantmixedobjectdispatchorder(),
                message.has_pmixedobjectdispatchordersettings(), message.pmixedobjectdispatchordersettings(),
                &Hub::MixedObjectDispatchOrderSettings);

    // From here on most values are plain switches without sub-settings. They are passed on as
    // read, so an absent switch takes its message default and not the hub's.
    hub.SetMakeSingleComponentUnderRoot(message.bwantmakesinglecomponentunderroot());
    // The option alone decides; the message's triangulation switch is not read.
    hub.SetTriangulatePolygonMeshOption(MapEnum(message.specifiedtriangulatepolygonmeshoption(),
                                                HubMessage::TriangulatePolygonMeshOption_MAX,
                                                TriangulatePolygonMeshOption_All));
    hub.SetWantGeometrySplitByMaterial(message.bwantgeometrysplitbymaterial());
    hub.SetCanHandleSubdivMesh(message.bcanhandlesubdivmesh());

    // Journals of older versions name older snapshot versions; incremental
    // translation starts from version 5 at the least.
    SnapshotVersionEnum incremental = FromSnapshotMessage(message.specifiedsnapshotversion());
    // Lower versions are raised to 5 and later ones pass unchanged. The raise happens even when
    // incremental translation is not wanted, because the version is handed to the setter along
    // with the flag. Writing such a hub again can thus give a newer version than the message that
    // was read.
    if (incremental < kSnapshotVersion_5) {
        incremental = kSnapshotVersion_5;
    }
    hub.SetWantIncrementalTranslation(message.bwantincrementaltranslation(), incremental);

    hub.SetWantRootFileNameChangeAssociativeResolve(message.bwantrootfilenamechangeassociativeresolve());
    hub.SetWantPreserveAssemblyFeatureOverride(message.bwantpreserveassemblyfeatureoverride());
    // The change key's version is not raised to a minimum, so UnInitialized may reach the hub
    // here. The two versions must not be run through common code that applies the limit of 5.
    hub.SetWantChangeKey(message.bwantchangekey(), FromSnapshotMessage(message.wantedchangekeyversion()));
    hub.SetWantPreserveCurveParamForCurveConversion(message.bpreservecurveparamforcurveconversion());
    // The setter is called even for None, so the hub holds what the message says and not what it
    // was built with.
    hub.SetConsumeParasolidBrep(MapEnum(message.pstopsworkflowtype(), HubMessage::ParasolidToParasolidWorkFlowType_MAX,
                                        ParasolidToParasolidWorkFlowType_None));

    // Comes before the query for the object, because setting the flag to true is what makes sure
    // there is one.
    hub.SetWantConvertPolygonMeshToBRep(message.bwantconvertpolygonmeshtobrep());
    if (message.bwantconvertpolygonmeshtobrep() && message.has_ppolygonmeshtobrepconversionsettings()) {
        // The same null test as in ApplyWanted: without an object the sub-message is dropped and
        // the flag remains.
        if (EditablePolygonMeshToBRepConversionSettings* target = hub.EditablePolygonMeshToBRepConversionSettings()) {
            const protoPolygonMeshToBRepConversionSettings& mesh = message.ppolygonmeshtobrepconversionsettings();
            // Values are gathered in a separate object and moved over in one step, so the hub's
            // object is replaced as a whole and nothing of its defaults is mixed in.
            EditablePolygonMeshToBRepConversionSettings converted;
            // A 0 in the message means that no threshold was given. Storing it is necessary,
            // because skipping the call would leave the default of 5000 in place and begin to
            // limit the conversion.
            converted.SetPolygonCountConversionThreshold(mesh.polygoncountconversionthreshold());
            converted.SetBrepType(MapEnum(mesh.breptype(),
                                          protoPolygonMeshToBRepConversionSettings::MeshToBrepOptionEnum_MAX,
                                          PolygonMeshToBRepConversionSettings::kToBrep));
            *target = std::move(converted);
        }
    }

    // The object asked for is the editable twin, which also takes the applied offset. Through the
    // read-only class that part of the sub-message could not be stored.
    ApplyWanted(hub, &Hub::SetWantFixLargeCoordinates, message.bwantfixlargecoordinates(),
                message.has_pfixlargecoordinatessettings(), message.pfixlargecoordinatessettings(),
                &Hub::EditableFixLargeCoordinatesSettings);

    hub.SetWantOverrideStyleWithMaterialStyle(message.bwantoverridestylewithmaterialstyle());

    // Journals written before the switch existed do not carry it: they meant
    // the default, which wants the evaluation.
    const bool wantBooleanTree = message.has_bwantbooleantreeevaluation() ? message.bwantbooleantreeevaluation() : true;
    // The local is passed rather than the message's flag. A message that has evaluation settings
    // but no switch therefore still gets them applied, while an explicit false skips them.
    ApplyWanted(hub, &Hub::SetWantBooleanTreeEvaluation, wantBooleanTree, message.has_pbooleantreeevaluationsettings(),
                message.pbooleantreeevaluationsettings(), &Hub::EditableBooleanTreeEvaluationSettings);

    // Either of these two may be absent without affecting the other.
    ApplyHeld(hub, &Hub::SetFacetedBrepServiceSettings, message.has_pfacetedbrepservicesettings(),
              message.pfacetedbrepservicesettings());
    ApplyHeld(hub, &Hub::SetFacetedBrepConvertSettings, message.has_pfacetedbrepconvertsettings(),
              message.pfacetedbrepconvertsettings());

    hub.SetWantRemoveInstanceSharing(message.bwantremoveinstancesharing());
    // The caller becomes the owner of the finished hub. Nothing in it points into the message,
    // whose values were converted into separate objects, so the message may go away first.
    return result;
}

}  // namespace Zel
