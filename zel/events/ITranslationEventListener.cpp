/*
 * Supplies the listener's default mask and forwards the test of a severity against a mask to
 * internal::Passes.
 */
#include "zel/events/ITranslationEventListener.h"

#include "zel/events/internal/SeverityFilter.h"

namespace Zel {

ITranslationEventListener::~ITranslationEventListener() = default;

ITranslationEventListener::ListenTypeEnum ITranslationEventListener::ListenEventSeverity() const
{
    // Severity 4 reaches only listeners that override this.
    return kListenType_Severities0To3;
}

bool SeverityPassesListenType(Event::EventSeverityEnum severity, ITranslationEventListener::ListenTypeEnum mask)
{
    return internal::Passes(severity, mask);
}

}  // namespace Zel
