#include "zel/eventlog/LogXMLDumper.h"

#include <atomic>
#include <exception>
#include <fstream>
#include <locale>
#include <memory>
#include <mutex>
#include <streambuf>
#include <string>

#include "zel/eventlog/internal/LogRecordStream.h"

namespace Zel {
namespace {

// The archive's stream: it collects the text of one element at a time, so
// that only whole elements reach the file.
class ElementBuffer : public std::wstreambuf {
public:
    std::wstring text;

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            text.push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const wchar_t* s, std::streamsize n) override
    {
        text.append(s, static_cast<size_t>(n));
        return n;
    }
};

// Each unit by itself, as the archive's own conversion does it: a UTF-16
// surrogate becomes a three-byte sequence of its own.
void ToUtf8(const std::wstring& text, std::string& out)
{
    out.resize(text.size() * 6);   // the longest sequence of one unit
    char* to = out.data();
    for (const wchar_t unit : text) {
        const auto code = static_cast<uint32_t>(unit);
        if (code < 0x80) {
            *to++ = static_cast<char>(code);
            continue;
        }
        int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : code < 0x200000 ? 3 : code < 0x4000000 ? 4 : 5;
        static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
        *to++ = static_cast<char>(kLead[tail] | (code >> (6 * tail)));
        while (tail-- > 0) {
            *to++ = static_cast<char>(0x80 | ((code >> (6 * tail)) & 0x3F));
        }
    }
    out.resize(static_cast<size_t>(to - out.data()));
}

}  // namespace

class LogXMLDumperImpl {
public:
    ~LogXMLDumperImpl() { End(); }

    // The archive writes the root's end tag as it goes, so it goes first;
    // closing the file then writes out its buffer.
    void End()
    {
        if (archive != nullptr) {
            archive.reset();
            Drain();
        }
        stream.reset();
        file.reset();
        buffer.text.clear();
        broken = false;
    }

    bool Begin(const UTF16String& path)
    {
        // Binary: a line break is one LF. Other processes may open the file
        // beside the log; nothing here locks it.
        file = std::make_unique<std::ofstream>(std::string(UTF8String(path).Value()),
                                               std::ios::out | std::ios::binary | std::ios::trunc);
        if (!*file) {
            return false;
        }
        stream = std::make_unique<std::wostream>(&buffer);
        // Numbers never take the grouping of a host's global locale.
        stream->imbue(std::locale::classic());
        archive = std::make_unique<internal::LogRecordWriter>(*stream);
        // The header counts as written only once it is in the file: a full
        // disk shows at the flush, not while the buffer fills.
        return Drain() && file->flush();
    }

    // Hands the collected text to the file.
    bool Drain()
    {
        ToUtf8(buffer.text, utf8);
        buffer.text.clear();
        return static_cast<bool>(file->write(utf8.data(), static_cast<std::streamsize>(utf8.size())));
    }

    // Atomic only because the setter takes no lock.
    std::atomic<bool> immediateFlush{true};
    std::unique_ptr<std::ofstream> file;
    ElementBuffer buffer;
    std::unique_ptr<std::wostream> stream;
    std::unique_ptr<internal::LogRecordWriter> archive;
    std::string utf8;
    // An element given up halfway may have numbered classes that the file
    // never saw: what would follow could not be read.
    bool broken = false;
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
        if (m_d->Begin(path)) {
            return true;
        }
    } catch (...) {
    }
    m_d->End();
    return false;
}

void LogXMLDumper::Write(const Event* event)
{
    std::lock_guard<std::mutex> lock(m_d->lock);
    // A file that has failed stays failed: nothing more can reach it.
    if (event == nullptr || m_d->archive == nullptr || m_d->broken || !*m_d->file) {
        return;
    }
    try {
        m_d->archive->Write(event);
    } catch (...) {
        m_d->buffer.text.clear();
        // A class the log cannot hold is refused before anything is written.
        if (internal::ClassifyLogFailure(std::current_exception()) == internal::LogFailure::kNotArchive) {
            m_d->broken = true;
            throw;
        }
    }
    m_d->Drain();
    if (m_d->immediateFlush.load(std::memory_order_relaxed)) {
        m_d->file->flush();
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
