// The interface of a factory of translation event listeners.
//
// A host implements it and hands it to the usage telemetry, which makes the
// listeners it registers for a session through it and gives them back when
// the session ends. The library itself only stores the factory it is given
// and hands it back; it never calls these operations.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class ITranslationEventListener;

class ZEL_API ITranslationEventListenerFactory {
public:
    virtual ~ITranslationEventListenerFactory();

    // A new listener, owned by the factory until DestroyListener gives it back.
    virtual ITranslationEventListener* CreateListener() = 0;
    // Ends a listener that CreateListener made.
    virtual void DestroyListener(ITranslationEventListener* listener) = 0;

protected:
    ITranslationEventListenerFactory() = default;
    ITranslationEventListenerFactory(const ITranslationEventListenerFactory&) = default;
    ITranslationEventListenerFactory(ITranslationEventListenerFactory&&) = default;
    ITranslationEventListenerFactory& operator=(const ITranslationEventListenerFactory&) = default;
    ITranslationEventListenerFactory& operator=(ITranslationEventListenerFactory&&) = default;
};

}  // namespace Zel
