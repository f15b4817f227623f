// Feeds arbitrary bytes to the event-log reader as the content of a log file.
// Reading must end in a failure of the archive's own kind, never a crash, a
// hang, another exception or an allocation beyond what the input holds; and
// every object read must be of a class that the log can write again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "zel/eventlog/LogRecordStream.h"
#include "zel/events/Event.h"

namespace {

// One file per fuzzing process, rewritten for every input: the log's UTF-8
// conversion belongs to its file stream.
const std::string& InputPath()
{
    static const std::string path = [] {
        char name[] = "/tmp/zel-eventlog-fuzz-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0)
            ::close(fd);
        std::atexit([] { ::unlink(InputPath().c_str()); });
        return std::string(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::wifstream in(InputPath(), std::ios::binary);
    std::wostringstream again;
    try {
        Zel::internal::LogRecordReader reader(in);
        Zel::internal::LogRecordWriter writer(again);
        // Every record takes bytes of the input, so this ends.
        for (;;) {
            const std::unique_ptr<Zel::Event> event = reader.Read();
            fuzz::Check(event == nullptr || Zel::internal::LogRecordWriter::CanWrite(*event));
            writer.Write(event.get());
        }
    } catch (...) {
        fuzz::Check(Zel::internal::ClassifyLogFailure(std::current_exception()) != Zel::internal::LogFailure::kNotArchive);
    }
    return 0;
}
