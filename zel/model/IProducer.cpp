/*
 * Gives a producer defaults that offer nothing: the query and load calls return null, the release
 * and workflow notices do nothing, and the journal is empty on output and declined on input. A
 * host therefore has to check each pointer before using it.
 */
#include "zel/model/IProducer.h"

namespace Zel {

IProducer::~IProducer() = default;

const FileQueryResult* IProducer::QueryFile()
{
    return nullptr;
}

const IUniverse* IProducer::LoadUniverse()
{
    return nullptr;
}

const IParameterUtility* IProducer::LoadParameterUtility()
{
    return nullptr;
}

const ProducerWorkdata* IProducer::WorkdataForAnalytics()
{
    return nullptr;
}

void IProducer::Unload(const UTF8String&) {}

void IProducer::Dispose(const UTF8String&) {}

void IProducer::WorkflowId(const UTF8String&) {}

UTF8String IProducer::SerializedJournalString() const
{
    return UTF8String();
}

IsValueSpecifiedEnum IProducer::ParseSerializedJournalString(const UTF8String&)
{
    return kIsValueSpecified_No;
}

}  // namespace Zel
