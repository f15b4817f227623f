// The interface of a producer: the plug-in that reads the source of a
// translation and presents it as objects.
//
// The host creates the producer, asks it what the source file is (QueryFile),
// loads the scene-wide data (LoadUniverse) and the parameter vocabulary
// (LoadParameterUtility), hands the objects it presents to a consumer and then
// lets the producer release each by its Id():
//
//   const FileQueryResult* query = producer->QueryFile();
//   bool valid = false;
//   if (query != nullptr && query->IsValidFile(valid) == kIsValueSpecified_Yes && valid) {
//       ...                                // deliver the objects
//       producer->Dispose(object->Id());   // once the host is done with it
//   }
//
// Everything the producer hands out through a pointer stays the producer's;
// null means that there is none. The library never calls a producer itself.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/IsValueSpecifiedEnum.h"
#include "zel/core/UTFString.h"

namespace Zel {

class FileQueryResult;
class IParameterUtility;
class IUniverse;
class ProducerWorkdata;

class ZEL_API IProducer {
public:
    IProducer() = default;
    IProducer(const IProducer&) = default;
    IProducer& operator=(const IProducer&) = default;

    virtual ~IProducer();

    // What is known of the source file; null: nothing.
    virtual const FileQueryResult* QueryFile();
    virtual void Reserved1() = 0;
    // The scene-wide data; null: none.
    virtual const IUniverse* LoadUniverse();
    // The parameter vocabulary; null: none.
    virtual const IParameterUtility* LoadParameterUtility();
    // The producer's usage data; null: none.
    virtual const ProducerWorkdata* WorkdataForAnalytics();
    virtual void Reserved2() = 0;
    // The host no longer needs the object with that id; the defaults ignore it.
    virtual void Unload(const UTF8String& id);
    virtual void Dispose(const UTF8String& id);
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    // The id that the host assigns to the translation's workflow; ignored.
    virtual void WorkflowId(const UTF8String& workflowId);
    // The producer's journal text; empty by default.
    virtual UTF8String SerializedJournalString() const;
    // 1 when the producer took the journal text; 0 by default.
    virtual IsValueSpecifiedEnum ParseSerializedJournalString(const UTF8String& text);
};

}  // namespace Zel
