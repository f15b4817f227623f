/*
 * Passes each delivered event to one owned XML dumper; whether that pointer is null, settled once
 * in the constructor, is the only state the methods here test.
 */
#include "zel/eventlog/LogDumpEventListener.h"

#include "zel/eventlog/LogXMLDumper.h"
#include "zel/events/ExceptionEvent.h"
#include "zel/events/ObjectProcessEvent.h"
#include "zel/events/TranslationCanceledEvent.h"
#include "zel/events/TranslationEndEvent.h"
#include "zel/events/TranslationStartEvent.h"
#include "zel/events/WorkdataEvent.h"

namespace Zel {

LogDumpEventListener::LogDumpEventListener(const UTF16String& path) : m_dumper(std::make_unique<LogXMLDumper>())
{
    if (!m_dumper->OpenFile(path)) {
        // Dropping the dumper makes a failed open look the same to each method as having no log,
        // so none has to ask about the file.
        m_dumper.reset();
    }
}

// Defined here because deleting through the unique_ptr needs the complete LogXMLDumper, which the
// header only declares.
LogDumpEventListener::~LogDumpEventListener() = default;

ITranslationEventListener::ListenTypeEnum LogDumpEventListener::ListenEventSeverity() const
{
    return m_dumper ? m_dumper->ListenEventSeverity() : kListenType_Severities0To3;
}

void LogDumpEventListener::SetListenEventSeverity(ListenTypeEnum mask)
{
    if (m_dumper) {
        m_dumper->SetListenEventSeverity(mask);
    }
}

namespace {

// Taking the base Event lets the overloads share one null test; their upcasts need the full event
// classes included above.
void Record(LogXMLDumper* dumper, const Event* event)
{
    if (dumper != nullptr) {
        dumper->Write(event);
    }
}

}  // namespace

void LogDumpEventListener::OnEvent(const WorkdataEvent* event)
{
    Record(m_dumper.get(), event);
}

void LogDumpEventListener::OnEvent(const TranslationEndEvent* event)
{
    Record(m_dumper.get(), event);
}

void LogDumpEventListener::OnEvent(const ObjectProcessEvent* event)
{
    Record(m_dumper.get(), event);
}

void LogDumpEventListener::OnEvent(const ExceptionEvent* event)
{
    Record(m_dumper.get(), event);
}

void LogDumpEventListener::OnEvent(const TranslationCanceledEvent* event)
{
    Record(m_dumper.get(), event);
}

TranslationProgressEvent::ProgressResponseEnum LogDumpEventListener::OnEvent(const TranslationProgressEvent* event)
{
    Record(m_dumper.get(), event);
    // The answer does not depend on the dumper, so it is the same with no log open.
    return TranslationProgressEvent::kProgressResponse_Continue;
}

void LogDumpEventListener::OnEvent(const TranslationStartEvent* event)
{
    Record(m_dumper.get(), event);
}

}  // namespace Zel
