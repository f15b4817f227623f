// The sink into which translation components fire their events.
//
// Producers, consumers and processing services are given a pointer to a
// const EventManager (null when nobody listens) and report through it:
//
//   void Producer::Read(const EventManager* events) {
//       TranslationStartEvent start;
//       if (events != nullptr) {
//           events->FireEvent(&start);
//       }
//   }
//
// The event stays the caller's: the manager and its listeners only read it
// during the call, and a listener that keeps it keeps a clone.
// EventListenerManager is the library's implementation.
#pragma once

#include "zel/core/Export.h"

namespace Zel {

class WorkdataEvent;
class TranslationEndEvent;
class ObjectProcessEvent;
class ExceptionEvent;
class TranslationStartEvent;

class ZEL_API EventManager {
public:
    EventManager() = default;
    EventManager(const EventManager&) = default;
    EventManager(EventManager&&) = default;
    EventManager& operator=(const EventManager&) = default;
    EventManager& operator=(EventManager&&) = default;

    virtual ~EventManager();

    virtual void FireEvent(const WorkdataEvent* event) const = 0;
    virtual void FireEvent(const TranslationEndEvent* event) const = 0;
    virtual void FireEvent(const ObjectProcessEvent* event) const = 0;
    virtual void FireEvent(const ExceptionEvent* event) const = 0;
    virtual void FireEvent(const TranslationStartEvent* event) const = 0;
};

}  // namespace Zel
