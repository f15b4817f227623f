#include "zel/eventlog/LogXMLDumper.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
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

// The archive's stream: it collects the UTF-8 of what is put into it, so
// that only whole elements reach the file. Characters go into a put area, so
// that a number costs no call per digit, and are converted a run at a time,
// each character to its own sequence, as the archive's own conversion
// writes it.
class ElementBuffer : public std::wstreambuf {
public:
    ElementBuffer() { setp(m_area, m_area + kArea); }

    // What has been put, in UTF-8, and not yet handed to the file.
    std::string& Bytes()
    {
        Settle();
        return m_utf8;
    }
    // Forgets what was put after the first `keep` bytes.
    void Discard(size_t keep)
    {
        setp(m_area, m_area + kArea);
        m_utf8.resize(std::min(keep, m_utf8.size()));
    }

protected:
    int_type overflow(int_type c) override
    {
        Settle();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const wchar_t* s, std::streamsize n) override
    {
        if (n <= epptr() - pptr()) {
            std::copy(s, s + n, pptr());
            pbump(static_cast<int>(n));
        } else {
            Settle();
            Append(s, s + n);
        }
        return n;
    }
    int sync() override
    {
        Settle();
        return 0;
    }

private:
    void Settle()
    {
        Append(pbase(), pptr());
        setp(m_area, m_area + kArea);
    }

    void Append(const wchar_t* from, const wchar_t* to)
    {
        // ASCII first, a byte a unit; from the first other unit on, room for
        // the longest sequence of each, given back after.
        size_t at = m_utf8.size();
        m_utf8.resize(at + static_cast<size_t>(to - from));
        char* out = m_utf8.data() + at;
        // In blocks that the compiler can take several units at a time.
        constexpr ptrdiff_t kBlock = 16;
        while (to - from >= kBlock) {
            uint32_t any = 0;
            for (ptrdiff_t i = 0; i < kBlock; ++i) {
                any |= static_cast<uint32_t>(from[i]);
            }
            if (any >= 0x80) {
                break;
            }
            for (ptrdiff_t i = 0; i < kBlock; ++i) {
                out[i] = static_cast<char>(from[i]);
            }
            from += kBlock;
            out += kBlock;
        }
        while (from != to && static_cast<uint32_t>(*from) < 0x80) {
            *out++ = static_cast<char>(*from++);
        }
        if (from == to) {
            return;
        }
        at = static_cast<size_t>(out - m_utf8.data());
        m_utf8.resize(at + 6 * static_cast<size_t>(to - from));
        out = m_utf8.data() + at;
        for (; from != to; ++from) {
            const auto code = static_cast<uint32_t>(*from);
            if (code < 0x80) {
                *out++ = static_cast<char>(code);
                continue;
            }
            int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : code < 0x200000 ? 3 : code < 0x4000000 ? 4 : 5;
            static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
            *out++ = static_cast<char>(kLead[tail] | (code >> (6 * tail)));
            while (tail-- > 0) {
                *out++ = static_cast<char>(0x80 | ((code >> (6 * tail)) & 0x3F));
            }
        }
        m_utf8.resize(static_cast<size_t>(out - m_utf8.data()));
    }

    static constexpr size_t kArea = 512;
    wchar_t m_area[kArea];
    std::string m_utf8;
};

// Bytes gathered before they go to the file when the log is not flushed
// after every event: a write of a few hundred bytes per event would reach
// the system each time, the file stream passing long writes straight on.
constexpr size_t kWriteOutBytes = 64 * 1024;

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
        buffer.Discard(0);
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

    // Hands the collected bytes to the file.
    bool Drain()
    {
        std::string& bytes = buffer.Bytes();
        file->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.clear();
        return static_cast<bool>(*file);
    }

    // Atomic only because the setter takes no lock.
    std::atomic<bool> immediateFlush{true};
    std::unique_ptr<std::ofstream> file;
    ElementBuffer buffer;
    std::unique_ptr<std::wostream> stream;
    std::unique_ptr<internal::LogRecordWriter> archive;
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
    const size_t before = m_d->buffer.Bytes().size();
    try {
        m_d->archive->Write(event);
    } catch (...) {
        m_d->buffer.Discard(before);
        // A class the log cannot hold is refused before anything is written.
        if (internal::ClassifyLogFailure(std::current_exception()) == internal::LogFailure::kNotArchive) {
            m_d->broken = true;
            throw;
        }
    }
    if (m_d->immediateFlush.load(std::memory_order_relaxed)) {
        m_d->Drain();
        m_d->file->flush();
    } else if (m_d->buffer.Bytes().size() >= kWriteOutBytes) {
        m_d->Drain();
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
