// The interface of an update producer: the plug-in that presents what changed
// in a source since a previous translation.
//
// Three count-and-index pairs list the changes, for indexes 0 to count - 1:
// deleted objects with their DeleteContext, updated objects, and entities
// whose attributes changed with their new EntityAttributes. They match, in
// that order, the consumer's Delete, Consume(IKind*) and Consume(id,
// attributes):
//
//   for (uint64_t i = 0; i < update->DeletedObjectsCount(); ++i) {
//       update->DeletedObjectAt(i, id, context);
//       consumer->Delete(id, context);
//   }
//
// An index at or past the count is outside the contract. The defaults list
// no change. IUpdateProducer does not derive from IProducer. Everything it
// hands out through a pointer stays its own.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class DeleteContext;
class EntityAttributes;
class IUniverse;
class ProducerWorkdata;
class SnapshotStream;

class ZEL_API IUpdateProducer {
public:
    IUpdateProducer() = default;
    IUpdateProducer(const IUpdateProducer&) = default;
    IUpdateProducer& operator=(const IUpdateProducer&) = default;

    virtual ~IUpdateProducer();

    virtual const IUniverse* LoadUniverse();
    virtual const ProducerWorkdata* WorkdataForAnalytics();
    virtual void Reserved1() = 0;
    virtual void Unload(const UTF8String& id);
    virtual void Dispose(const UTF8String& id);
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual uint64_t DeletedObjectsCount() const;
    // The default leaves both out-parameters untouched.
    virtual void DeletedObjectAt(uint64_t index, UTF8String& id, DeleteContext& context) const;
    virtual uint64_t UpdatedObjectsCount() const;
    // The default answers the empty text.
    virtual UTF8String UpdatedObjectAt(uint64_t index) const;
    virtual uint64_t EntityAttributesCount() const;
    // The default leaves both out-parameters untouched.
    virtual void EntityAttributesAt(uint64_t index, UTF8String& id, EntityAttributes& attributes);
    // The snapshot of the new state; null: none.
    virtual const SnapshotStream* QuerySnapshotStream() const;
    virtual void WorkflowId(const UTF8String& workflowId);
    virtual UTF8String SerializedJournalString() const;
    virtual IsValueSpecifiedEnum ParseSerializedJournalString(const UTF8String& text);
};

}  // namespace Zel
