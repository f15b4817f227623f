/*
 * Gives the optional operations of a consumer a do-nothing answer, so that a concrete consumer
 * overrides only what it supports. Notifications are dropped, queries report no value, null or
 * empty text, and consumed objects and snapshots get kNotHandled. No default reads its arguments
 * or keeps state, so the defaults depend on no order of calls.
 */
#include "zel/model/IConsumer.h"

namespace Zel {

namespace {

// The enum names no enumerators, but its fixed int32_t base makes the cast of 1 well defined.
constexpr auto kNotHandled = static_cast<IConsumer::ConsumptionReturnTypeEnum>(1);

}  // namespace

IConsumer::~IConsumer() = default;

const ITranslationEventListener* IConsumer::TranslationEventListener()
{
    return nullptr;
}

IsValueSpecifiedEnum IConsumer::SupportedExtensions(IdSet&) const
{
    return kIsValueSpecified_No;
}

const ConsumerWorkdata* IConsumer::WorkdataForAnalytics()
{
    return nullptr;
}

void IConsumer::WorkflowId(const UTF8String&) {}

// Returns nothing, unlike the other Consume overloads, so the host gets no sign that the change
// was dropped.
void IConsumer::Consume(const UTF8String&, const EntityAttributes&) {}

IConsumer::ConsumptionReturnTypeEnum IConsumer::Consume(const SnapshotStream&)
{
    return kNotHandled;
}

// The 31 kind overloads share one default.
#define ZEL_CONSUME_NOT_HANDLED(Kind)                                   \
    IConsumer::ConsumptionReturnTypeEnum IConsumer::Consume(Kind*)      \
    {                                                                   \
        return kNotHandled;                                             \
    }

// The pointer is not dereferenced, so the header's forward declarations suffice. An overload added
// to the header needs its line here too, or linking fails.
ZEL_CONSUME_NOT_HANDLED(ILight)
ZEL_CONSUME_NOT_HANDLED(IMaterial)
ZEL_CONSUME_NOT_HANDLED(IConfig)
ZEL_CONSUME_NOT_HANDLED(IGenericObject)
ZEL_CONSUME_NOT_HANDLED(ICoordSys)
ZEL_CONSUME_NOT_HANDLED(IView)
ZEL_CONSUME_NOT_HANDLED(ICamera)
ZEL_CONSUME_NOT_HANDLED(IAnimation)
ZEL_CONSUME_NOT_HANDLED(IAssemblyFeatureOverride)
ZEL_CONSUME_NOT_HANDLED(IAnnotationCalloutElement)
ZEL_CONSUME_NOT_HANDLED(IAnnotationCallout)
ZEL_CONSUME_NOT_HANDLED(IExtensionGeometry)
ZEL_CONSUME_NOT_HANDLED(IPointCloud)
ZEL_CONSUME_NOT_HANDLED(ILod)
ZEL_CONSUME_NOT_HANDLED(IPolygonMesh)
ZEL_CONSUME_NOT_HANDLED(IWorkPlane)
ZEL_CONSUME_NOT_HANDLED(IWorkAxis)
ZEL_CONSUME_NOT_HANDLED(IWorkPoint)
ZEL_CONSUME_NOT_HANDLED(ISketch)
ZEL_CONSUME_NOT_HANDLED(ICurve)
ZEL_CONSUME_NOT_HANDLED(IPoint)
ZEL_CONSUME_NOT_HANDLED(IGroup)
ZEL_CONSUME_NOT_HANDLED(ILayer)
ZEL_CONSUME_NOT_HANDLED(IMaterialTexture)
ZEL_CONSUME_NOT_HANDLED(IRenderStyle)
ZEL_CONSUME_NOT_HANDLED(IFile)
ZEL_CONSUME_NOT_HANDLED(IAssembly)
ZEL_CONSUME_NOT_HANDLED(IInstance)
ZEL_CONSUME_NOT_HANDLED(IPart)
ZEL_CONSUME_NOT_HANDLED(IGeometricSet)
ZEL_CONSUME_NOT_HANDLED(IBrep)

#undef ZEL_CONSUME_NOT_HANDLED

void IConsumer::EndContainerObjectConsume(const UTF8String&) const {}

// Leaves the argument as the caller passed it, so the result must be checked before the snapshot
// is read.
IsValueSpecifiedEnum IConsumer::PreviousSnapshot(SnapshotStream&)
{
    return kIsValueSpecified_No;
}

void IConsumer::Delete(const UTF8String&, const DeleteContext&) {}

IsValueSpecifiedEnum IConsumer::ExcludedOccurrencePathCollection(OccurrencePathCollection&)
{
    return kIsValueSpecified_No;
}

UTF8String IConsumer::SerializedJournalString() const
{
    return UTF8String();
}

IsValueSpecifiedEnum IConsumer::ParseSerializedJournalString(const UTF8String&)
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
