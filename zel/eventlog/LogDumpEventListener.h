// The listener that records a translation in an event log: every event that
// passes its severity mask is appended to the log file when it is delivered.
//
//   LogDumpEventListener log(u"/logs/translation.xml");
//   log.SetListenEventSeverity(ITranslationEventListener::kListenType_All);
//   events.AddTranslationEventListener(&log);
//   ...                                            // the translation
//   events.RemoveTranslationEventListener(&log);   // then destroy it
//
// A file that cannot be opened is not reported: the listener then records
// nothing, answers mask 15 (severities 0 to 3) and ignores a new mask. The
// log never cancels a translation, and a cancellation is never recorded
// (TranslationCanceledEvent has no record). Deliveries on several threads
// at once are safe and write whole elements.
#pragma once

#include <memory>

#include "zel/core/Export.h"
#include "zel/core/UTFString.h"
#include "zel/events/ITranslationEventListener.h"

namespace Zel {

class LogXMLDumper;

class ZEL_API LogDumpEventListener : public ITranslationEventListener {
public:
    explicit LogDumpEventListener(const UTF16String& path);
    // Ends the log and closes its file.
    ~LogDumpEventListener() override;
    LogDumpEventListener(const LogDumpEventListener&) = delete;
    LogDumpEventListener& operator=(const LogDumpEventListener&) = delete;

    ListenTypeEnum ListenEventSeverity() const override;

    void OnEvent(const WorkdataEvent* event) override;
    void OnEvent(const TranslationEndEvent* event) override;
    void OnEvent(const ObjectProcessEvent* event) override;
    void OnEvent(const ExceptionEvent* event) override;
    void OnEvent(const TranslationCanceledEvent* event) override;
    // Records the event and lets the translation go on.
    TranslationProgressEvent::ProgressResponseEnum OnEvent(const TranslationProgressEvent* event) override;
    void OnEvent(const TranslationStartEvent* event) override;

    // Takes effect with the next event fired; safe beside deliveries.
    void SetListenEventSeverity(ListenTypeEnum mask);

private:
    std::unique_ptr<LogXMLDumper> m_dumper;   // null when the log could not be opened
};

}  // namespace Zel
