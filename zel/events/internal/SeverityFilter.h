// The severity filter of listener masks, inline for the delivery loop;
// SeverityPassesListenType is its exported form.
#pragma once

#include <cstdint>

#include "zel/events/ITranslationEventListener.h"

namespace Zel::internal {

// The severities a mask lets pass, bit n standing for severity n.
constexpr uint32_t PassedSeverities(int32_t mask)
{
    switch (mask) {
    case ITranslationEventListener::kListenType_Severity0: return 0b00001;
    case ITranslationEventListener::kListenType_Severity1: return 0b00010;
    case ITranslationEventListener::kListenType_Severity2: return 0b00100;
    case ITranslationEventListener::kListenType_Severity3: return 0b01000;
    case ITranslationEventListener::kListenType_Severity4: return 0b10000;
    case ITranslationEventListener::kListenType_Severities0To2: return 0b00111;
    case ITranslationEventListener::kListenType_Severities0To3: return 0b01111;
    case ITranslationEventListener::kListenType_Severities0To4: return 0b11111;
    case ITranslationEventListener::kListenType_All: return 0b11111;
    default: return 0;
    }
}

inline bool Passes(Event::EventSeverityEnum severity, ITranslationEventListener::ListenTypeEnum mask)
{
    const uint32_t level = static_cast<uint32_t>(severity);   // negative ones become large
    return level <= 4 && ((PassedSeverities(static_cast<int32_t>(mask)) >> level) & 1u) != 0;
}

}  // namespace Zel::internal
