// The interface of a consumer that takes only the references between files:
// files, assemblies and instances.
//
// It is separate from IConsumer (neither derives from the other); a host
// hands such a consumer the three kinds through their Consume overloads.
// Every default Consume answers 1, the answer for an object the consumer does
// not handle. The objects stay the producer's.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/core/IdSet.h"
#include "zel/core/IsValueSpecifiedEnum.h"

namespace Zel {

class IAssembly;
class IFile;
class IInstance;
class ITranslationEventListener;

class ZEL_API IFileReferenceConsumer {
public:
    // The answer to one consumed object; the library names no value and
    // never reads one; 1 is the default answer.
    enum ConsumptionReturnTypeEnum : int32_t {};

    IFileReferenceConsumer() = default;
    IFileReferenceConsumer(const IFileReferenceConsumer&) = default;
    IFileReferenceConsumer& operator=(const IFileReferenceConsumer&) = default;

    virtual ~IFileReferenceConsumer();

    // The consumer's own listener for translation events; null: none.
    virtual const ITranslationEventListener* TranslationEventListener();
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    // The file extensions that the consumer writes.
    virtual IsValueSpecifiedEnum SupportedExtensions(IdSet& extensions) const;
    virtual ConsumptionReturnTypeEnum Consume(IFile* file);
    virtual ConsumptionReturnTypeEnum Consume(IAssembly* assembly);
    virtual ConsumptionReturnTypeEnum Consume(IInstance* instance);
};

}  // namespace Zel
