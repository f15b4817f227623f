#include "zel/eventlog/LogXMLReader.h"

#include <ext/stdio_filebuf.h>

#include <cstdint>
#include <exception>
#include <istream>
#include <limits>
#include <locale>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "zel/eventlog/internal/LogRecordStream.h"
#include "zel/events/Event.h"
#include "zel/platform/InputFile.h"

namespace Zel {

class LogXMLReaderImpl {
public:
    std::mutex lock;
    // Each record read makes a new object, so no event stands here twice.
    std::vector<std::unique_ptr<Event>> events;
};

LogXMLReader::LogXMLReader() = default;

LogXMLReader::~LogXMLReader() = default;

bool LogXMLReader::OpenFile(const UTF16String& path)
{
    std::lock_guard<std::mutex> lock(m_d->lock);
    // A path that is no regular file (a FIFO nobody writes to, a device, a
    // folder, a socket) is refused before anything is read, as a missing
    // file is: neither is a log.
    platform::InputFile file = platform::OpenInputFile(UTF8String(path).Value());
    if (file.error != 0) {
        return true;
    }
    __gnu_cxx::stdio_filebuf<wchar_t> buffer(file.descriptor.Get(), std::ios::in | std::ios::binary);
    file.descriptor.Release();   // the buffer closes it
    std::wistream stream(&buffer);
    stream.imbue(std::locale::classic());   // numbers as the writer wrote them
    try {
        internal::LogRecordReader reader(stream);
        for (uint32_t i = 0; i < std::numeric_limits<uint32_t>::max(); ++i) {
            std::unique_ptr<Event> event = reader.Read();
            if (event != nullptr) {
                m_d->events.push_back(std::move(event));
            }
        }
        return true;
    } catch (...) {
        // Every log ends in a failure of the archive: its end tag is no
        // record, and neither is the end of a log still being written.
        return internal::ClassifyLogFailure(std::current_exception()) != internal::LogFailure::kNotArchive;
    }
}

uint64_t LogXMLReader::EventCount() const
{
    return m_d->events.size();
}

const Event* LogXMLReader::At(uint64_t index) const
{
    if (index >= m_d->events.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return m_d->events[index].get();
}

}  // namespace Zel
