/*
 * Stands in for a message provider and logs each request for a text. Every Message overload passes
 * the name of its class and the object's address to Record, which appends the call and then picks
 * the text. A scripted answer is looked up under that same name, so SetAnswer has an effect only
 * when its key matches an overload's literal exactly. Answers, log and string provider are
 * independent, and clearing the log keeps the other two.
 */
#include "tests/support/RecordingMessageProvider.h"

namespace Zel::test {

RecordingMessageProvider::RecordingMessageProvider() = default;
RecordingMessageProvider::~RecordingMessageProvider() = default;

// A second answer for the same overload replaces the first. The key is not checked, so a
// misspelled one is stored and never used.
void RecordingMessageProvider::SetAnswer(const std::string& overload, const UTF16String& text)
{
    m_answers[overload] = text;
}

// Keeps the bare pointer without owning it, so the provider must outlive its use here. Null takes
// it away again.
void RecordingMessageProvider::SetStringProvider(const IStringProvider* strings)
{
    m_strings = strings;
}

// Gives the live log, not a copy: it grows with later messages and ClearCalls empties it.
const std::vector<RecordingMessageProvider::Call>& RecordingMessageProvider::Calls() const
{
    return m_calls;
}

void RecordingMessageProvider::ClearCalls()
{
    m_calls.clear();
}

const IStringProvider* RecordingMessageProvider::GetIStringProvider() const
{
    return m_strings;
}

// Logs before the lookup, so a call is counted whether or not an answer was scripted. With nothing
// set, "FileException" comes back as its own name; an empty scripted text counts as an answer and
// is returned as it is.
UTF16String RecordingMessageProvider::Record(const char* overload, const void* object)
{
    m_calls.push_back({overload, object});
    const auto answer = m_answers.find(overload);
    return answer != m_answers.end() ? answer->second : UTF16String(UTF8String(overload));
}

UTF16String RecordingMessageProvider::Message(const HttpException* exception)
{
    return Record("HttpException", exception);
}

UTF16String RecordingMessageProvider::Message(const NumericConverterException* exception)
{
    return Record("NumericConverterException", exception);
}

UTF16String RecordingMessageProvider::Message(const SnapshotException* exception)
{
    return Record("SnapshotException", exception);
}

UTF16String RecordingMessageProvider::Message(const OutOfMemoryException* exception)
{
    return Record("OutOfMemoryException", exception);
}

UTF16String RecordingMessageProvider::Message(const TranslationFailedException* exception)
{
    return Record("TranslationFailedException", exception);
}

UTF16String RecordingMessageProvider::Message(const ObjectException* exception)
{
    return Record("ObjectException", exception);
}

UTF16String RecordingMessageProvider::Message(const GeneralException* exception)
{
    return Record("GeneralException", exception);
}

UTF16String RecordingMessageProvider::Message(const FileException* exception)
{
    return Record("FileException", exception);
}

UTF16String RecordingMessageProvider::Message(const CircularReferenceException* exception)
{
    return Record("CircularReferenceException", exception);
}

UTF16String RecordingMessageProvider::Message(const KirmException* exception)
{
    return Record("KirmException", exception);
}

UTF16String RecordingMessageProvider::Message(const ExceptionEvent* event)
{
    return Record("ExceptionEvent", event);
}

UTF16String RecordingMessageProvider::Message(const StitchEvent* event)
{
    return Record("StitchEvent", event);
}

UTF16String RecordingMessageProvider::Message(const KirmConversionEvent* event)
{
    return Record("KirmConversionEvent", event);
}

UTF16String RecordingMessageProvider::Message(const TranslationProgressEvent* event)
{
    return Record("TranslationProgressEvent", event);
}

UTF16String RecordingMessageProvider::Message(const TranslationEndEvent* event)
{
    return Record("TranslationEndEvent", event);
}

UTF16String RecordingMessageProvider::Message(const TranslationStartEvent* event)
{
    return Record("TranslationStartEvent", event);
}

}  // namespace Zel::test
