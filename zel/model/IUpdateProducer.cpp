/*
 * Answers for an update producer that reports no change. Each list pairs a count with an accessor,
 * and as the counts are 0, a loop bounded by them never reaches the accessors. Unload, Dispose and
 * WorkflowId accept their text and do nothing.
 */
#include "zel/model/IUpdateProducer.h"

namespace Zel {

IUpdateProducer::~IUpdateProducer() = default;

const IUniverse* IUpdateProducer::LoadUniverse()
{
    return nullptr;
}

const ProducerWorkdata* IUpdateProducer::WorkdataForAnalytics()
{
    return nullptr;
}

void IUpdateProducer::Unload(const UTF8String&) {}

void IUpdateProducer::Dispose(const UTF8String&) {}

// Override this together with DeletedObjectAt: with a count of 2 and the default accessor, a
// caller would twice read back the id and context it passed in.
uint64_t IUpdateProducer::DeletedObjectsCount() const
{
    return 0;
}

void IUpdateProducer::DeletedObjectAt(uint64_t, UTF8String&, DeleteContext&) const {}

uint64_t IUpdateProducer::UpdatedObjectsCount() const
{
    return 0;
}

UTF8String IUpdateProducer::UpdatedObjectAt(uint64_t) const
{
    return UTF8String();
}

uint64_t IUpdateProducer::EntityAttributesCount() const
{
    return 0;
}

void IUpdateProducer::EntityAttributesAt(uint64_t, UTF8String&, EntityAttributes&) {}

const SnapshotStream* IUpdateProducer::QuerySnapshotStream() const
{
    return nullptr;
}

void IUpdateProducer::WorkflowId(const UTF8String&) {}

UTF8String IUpdateProducer::SerializedJournalString() const
{
    return UTF8String();
}

// The text is not looked at, so even what SerializedJournalString returned is answered with No
// until this is overridden.
IsValueSpecifiedEnum IUpdateProducer::ParseSerializedJournalString(const UTF8String&)
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
