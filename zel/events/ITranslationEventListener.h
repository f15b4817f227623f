// The interface through which a host receives the events of a translation.
//
// A host implements it, registers the listener with the translation's
// EventListenerManager and removes it again before destroying it:
//
//   class ProgressBar : public ITranslationEventListener {
//       ListenTypeEnum ListenEventSeverity() const override { return kListenType_All; }
//       TranslationProgressEvent::ProgressResponseEnum OnEvent(
//           const TranslationProgressEvent* event) override {
//           Show(event->Percentage());
//           return stopRequested ? TranslationProgressEvent::kProgressResponse_Cancel
//                                : TranslationProgressEvent::kProgressResponse_Continue;
//       }
//       ...   // the six other OnEvent overloads
//   };
//
// Each listener chooses by its severity mask which events it takes (the
// masks are fixed sets of severities, not bit fields; see
// SeverityPassesListenType). Answering a progress event with the cancel
// response, or throwing CancellationException from it, cancels the
// translation; every other exception thrown from OnEvent is dropped.
#pragma once

#include <cstdint>

#include "zel/core/Export.h"
#include "zel/events/Event.h"
#include "zel/events/TranslationProgressEvent.h"

namespace Zel {

class WorkdataEvent;
class TranslationEndEvent;
class ObjectProcessEvent;
class ExceptionEvent;
class TranslationCanceledEvent;
class TranslationStartEvent;

// Receives the events of a translation. Called synchronously on the thread
// that fires the event; several threads may call one listener at once.
// Must not add listeners to the manager that is delivering to it; it may
// remove some, itself included (see EventListenerManager).
// The listener is owned by the host; the manager never deletes it.
class ZEL_API ITranslationEventListener {
public:
    // Each value stands for a fixed set of event severities; a value not
    // listed here takes no event at all.
    enum ListenTypeEnum : int32_t {
        kListenType_Severity0 = 1,            // 0
        kListenType_Severity1 = 2,            // 1
        kListenType_Severity2 = 4,            // 2
        kListenType_Severity3 = 8,            // 3
        kListenType_Severity4 = 16,           // 4
        kListenType_Severities0To2 = 7,       // 0, 1, 2
        kListenType_Severities0To3 = 15,      // 0, 1, 2, 3: the default
        kListenType_Severities0To4 = 31,      // 0 to 4
        kListenType_All = 32,                 // 0 to 4
    };

    ITranslationEventListener() = default;
    ITranslationEventListener(const ITranslationEventListener&) = default;
    ITranslationEventListener(ITranslationEventListener&&) = default;
    ITranslationEventListener& operator=(const ITranslationEventListener&) = default;
    ITranslationEventListener& operator=(ITranslationEventListener&&) = default;

    virtual ~ITranslationEventListener();

    // Asked before every delivery, so a change takes effect with the next
    // event. An exception thrown here reaches the code that fires the event.
    virtual ListenTypeEnum ListenEventSeverity() const;

    virtual void OnEvent(const WorkdataEvent* event) = 0;
    virtual void OnEvent(const TranslationEndEvent* event) = 0;
    virtual void OnEvent(const ObjectProcessEvent* event) = 0;
    virtual void OnEvent(const ExceptionEvent* event) = 0;
    virtual void OnEvent(const TranslationCanceledEvent* event) = 0;
    // Only the cancel response (1) cancels; every other value goes on.
    virtual TranslationProgressEvent::ProgressResponseEnum OnEvent(const TranslationProgressEvent* event) = 0;
    virtual void OnEvent(const TranslationStartEvent* event) = 0;
};

// Whether an event of `severity` passes a listener's `mask`:
//
//   mask   severities that pass
//   1      0
//   2      1
//   4      2
//   8      3
//   16     4
//   7      0, 1, 2
//   15     0, 1, 2, 3
//   31     0 to 4
//   32     0 to 4
//
// Every other mask (0, 3, 24, a negative value ...) and every severity
// outside 0 to 4 passes nothing.
ZEL_API bool SeverityPassesListenType(Event::EventSeverityEnum severity,
                                      ITranslationEventListener::ListenTypeEnum mask);

}  // namespace Zel
