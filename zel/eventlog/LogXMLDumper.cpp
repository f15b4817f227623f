#include "zel/eventlog/LogXMLDumper.h"

#include <atomic>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include "zel/eventlog/LogRecordStream.h"

namespace Zel {

class LogXMLDumperImpl {
public:
    ~LogXMLDumperImpl() { End(); }

    // The archive writes the root's end tag into the stream, so it goes
    // first; closing the stream then writes out its buffer.
    void End()
    {
        archive.reset();
        stream.reset();
    }

    // Atomic only because the setter takes no lock.
    std::atomic<bool> immediateFlush{true};
    std::unique_ptr<std::wofstream> stream;
    std::unique_ptr<internal::LogRecordWriter> archive;
    std::mutex lock;
    std::atomic<ITranslationEventListener::ListenTypeEnum> mask{ITranslationEventListener::kListenType_Severities0To3};
};

LogXMLDumper::LogXMLDumper() = default;

LogXMLDumper::~LogXMLDumper() = default;

bool LogXMLDumper::OpenFile(const UTF16String& path)
{
    std::lock_guard<std::mutex> lock(m_d->lock);
    m_d->End();
    try {
        // Binary: a line break is one LF. Other processes may open the file
        // beside the log; nothing here locks it.
        m_d->stream = std::make_unique<std::wofstream>(std::string(UTF8String(path).Value()),
                                                       std::ios::out | std::ios::binary | std::ios::trunc);
        m_d->archive = std::make_unique<internal::LogRecordWriter>(*m_d->stream);
        // The header counts as written only once it is in the file: a full
        // disk shows at the flush, not while the buffer fills.
        if (!m_d->stream->flush()) {
            m_d->End();
            return false;
        }
        return true;
    } catch (...) {
        m_d->End();
        return false;
    }
}

void LogXMLDumper::Write(const Event* event)
{
    std::lock_guard<std::mutex> lock(m_d->lock);
    // A stream that has failed stays failed: nothing more can reach the file.
    if (event == nullptr || m_d->archive == nullptr || !*m_d->stream) {
        return;
    }
    try {
        m_d->archive->Write(event);
    } catch (...) {
        // A class the log cannot hold is refused before anything is written;
        // a stream that fails leaves the file as far as it got.
        if (internal::ClassifyLogFailure(std::current_exception()) == internal::LogFailure::kNotArchive) {
            throw;
        }
    }
    if (m_d->immediateFlush.load(std::memory_order_relaxed)) {
        m_d->stream->flush();
    }
}

void LogXMLDumper::SetImmediateFlush(bool immediate)
{
    m_d->immediateFlush.store(immediate, std::memory_order_relaxed);
}

ITranslationEventListener::ListenTypeEnum LogXMLDumper::ListenEventSeverity() const
{
    return m_d->mask.load(std::memory_order_relaxed);
}

void LogXMLDumper::SetListenEventSeverity(ITranslationEventListener::ListenTypeEnum mask)
{
    m_d->mask.store(mask, std::memory_order_relaxed);
}

}  // namespace Zel
