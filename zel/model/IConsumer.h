// The interface of a consumer: the plug-in that writes the target of a
// translation.
//
// The host creates the consumer and hands it, one call per object, what a
// producer presents; in an incremental translation it also hands it deletions,
// changed attributes and snapshots. A consumer overrides the Consume overloads
// of the kinds it writes; every other overload answers 1, the answer for an
// object that the consumer does not handle:
//
//   class OutlineWriter : public IConsumer {
//   public:
//       ConsumptionReturnTypeEnum Consume(IPart* part) override;   // writes it
//       ...   // Reserved1 to Reserved3
//   };
//
//   IConsumer* consumer = &writer;    // call through the interface: overriding
//   consumer->Consume(file);          // one overload hides the others on
//                                     // OutlineWriter itself
//
// Code that holds only an IObject* reaches the right overload through an
// ObjectVisitor whose Visit overloads call Consume. The objects belong to the
// producer, which releases them by id (IProducer::Dispose, Unload); a consumer
// never deletes one. The library never calls a consumer itself.
//
// A consumer that also derives from IMixinFileReferenceConsumer inherits two
// Consume(IPart*) with different results; no single function can override
// both, so the mix-in's is overridden in a class of its own between the
// mix-in and the consumer.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ConsumerWorkdata;
class DeleteContext;
class EntityAttributes;
class IAnimation;
class IAnnotationCallout;
class IAnnotationCalloutElement;
class IAssembly;
class IAssemblyFeatureOverride;
class IBrep;
class ICamera;
class IConfig;
class ICoordSys;
class ICurve;
class IExtensionGeometry;
class IFile;
class IGenericObject;
class IGeometricSet;
class IGroup;
class IInstance;
class ILayer;
class ILight;
class ILod;
class IMaterial;
class IMaterialTexture;
class IPart;
class IPoint;
class IPointCloud;
class IPolygonMesh;
class IRenderStyle;
class ISketch;
class ITranslationEventListener;
class IView;
class IWorkAxis;
class IWorkPlane;
class IWorkPoint;
class OccurrencePathCollection;
class SnapshotStream;

class ZEL_API IConsumer {
public:
    // The consumer's answer to one consumed object or snapshot. The library
    // names no value and never reads one: 1 is the default answer, for an
    // object the consumer does not handle; host and consumer agree on the
    // meaning of the others.
    enum ConsumptionReturnTypeEnum : int32_t {};

    IConsumer() = default;
    IConsumer(const IConsumer&) = default;
    IConsumer& operator=(const IConsumer&) = default;

    virtual ~IConsumer();

    // The consumer's own listener for translation events; null: none.
    virtual const ITranslationEventListener* TranslationEventListener();
    virtual void Reserved1() = 0;
    // The file extensions that the consumer writes.
    virtual IsValueSpecifiedEnum SupportedExtensions(IdSet& extensions) const;
    // The consumer's usage data; null: none. Owned by the consumer.
    virtual const ConsumerWorkdata* WorkdataForAnalytics();
    virtual void Reserved2() = 0;
    // The id that the host assigns to the translation's workflow; ignored.
    virtual void WorkflowId(const UTF8String& workflowId);
    // Changed attributes (materials, styles, transform, visibility) of an
    // entity consumed before; ignored.
    virtual void Consume(const UTF8String& id, const EntityAttributes& attributes);
    virtual ConsumptionReturnTypeEnum Consume(const SnapshotStream& snapshot);

    // One overload per object kind, in this fixed order (not ObjectVisitor's).
    virtual ConsumptionReturnTypeEnum Consume(ILight* light);
    virtual ConsumptionReturnTypeEnum Consume(IMaterial* material);
    virtual ConsumptionReturnTypeEnum Consume(IConfig* config);
    virtual ConsumptionReturnTypeEnum Consume(IGenericObject* object);
    virtual ConsumptionReturnTypeEnum Consume(ICoordSys* coordSys);
    virtual ConsumptionReturnTypeEnum Consume(IView* view);
    virtual ConsumptionReturnTypeEnum Consume(ICamera* camera);
    virtual ConsumptionReturnTypeEnum Consume(IAnimation* animation);
    virtual ConsumptionReturnTypeEnum Consume(IAssemblyFeatureOverride* featureOverride);
    virtual ConsumptionReturnTypeEnum Consume(IAnnotationCalloutElement* element);
    virtual ConsumptionReturnTypeEnum Consume(IAnnotationCallout* callout);
    virtual ConsumptionReturnTypeEnum Consume(IExtensionGeometry* geometry);
    virtual ConsumptionReturnTypeEnum Consume(IPointCloud* cloud);
    virtual ConsumptionReturnTypeEnum Consume(ILod* lod);
    virtual ConsumptionReturnTypeEnum Consume(IPolygonMesh* mesh);
    virtual ConsumptionReturnTypeEnum Consume(IWorkPlane* plane);
    virtual ConsumptionReturnTypeEnum Consume(IWorkAxis* axis);
    virtual ConsumptionReturnTypeEnum Consume(IWorkPoint* point);
    virtual ConsumptionReturnTypeEnum Consume(ISketch* sketch);
    virtual ConsumptionReturnTypeEnum Consume(ICurve* curve);
    virtual ConsumptionReturnTypeEnum Consume(IPoint* point);
    virtual ConsumptionReturnTypeEnum Consume(IGroup* group);
    virtual ConsumptionReturnTypeEnum Consume(ILayer* layer);
    virtual ConsumptionReturnTypeEnum Consume(IMaterialTexture* texture);
    virtual ConsumptionReturnTypeEnum Consume(IRenderStyle* style);
    virtual ConsumptionReturnTypeEnum Consume(IFile* file);
    virtual ConsumptionReturnTypeEnum Consume(IAssembly* assembly);
    virtual ConsumptionReturnTypeEnum Consume(IInstance* instance);
    virtual ConsumptionReturnTypeEnum Consume(IPart* part);
    virtual ConsumptionReturnTypeEnum Consume(IGeometricSet* set);
    virtual ConsumptionReturnTypeEnum Consume(IBrep* body);

    // Called by the host once it has delivered everything that the container
    // object with that id holds; does nothing.
    virtual void EndContainerObjectConsume(const UTF8String& id) const;
    virtual void Reserved3() = 0;
    // The snapshot kept from the previous translation of the same target.
    virtual IsValueSpecifiedEnum PreviousSnapshot(SnapshotStream& snapshot);
    // The object with that id was deleted from the source; ignored.
    virtual void Delete(const UTF8String& id, const DeleteContext& context);
    // The occurrence paths that the consumer does not want delivered.
    virtual IsValueSpecifiedEnum ExcludedOccurrencePathCollection(OccurrencePathCollection& paths);
    // The consumer's journal text; empty by default.
    virtual UTF8String SerializedJournalString() const;
    // 1 when the consumer took the journal text; 0 by default.
    virtual IsValueSpecifiedEnum ParseSerializedJournalString(const UTF8String& text);
};

}  // namespace Zel
