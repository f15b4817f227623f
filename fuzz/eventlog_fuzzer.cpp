// Feeds arbitrary bytes to the event-log reader as the content of a log file.
// Reading must end in a failure of the archive's own kind, never a crash, a
// hang, another exception or an allocation beyond what the input holds; and
// every object read must be of a class that the log can write again. The
// reader of whole files must keep exactly the events read record by record.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "zel/eventlog/internal/LogRecordStream.h"
#include "zel/eventlog/LogXMLReader.h"
#include "zel/events/Event.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Through a file: the log's UTF-8 conversion belongs to its file stream.
    const std::string& path = fuzz::InputFile(data, size);
    std::wifstream in(path, std::ios::binary);
    std::wostringstream again;
    uint64_t events = 0;
    try {
        Zel::internal::LogRecordReader reader(in);
        Zel::internal::LogRecordWriter writer(again);
        // Every record takes bytes of the input, so this ends.
        for (;;) {
            const std::unique_ptr<Zel::Event> event = reader.Read();
            fuzz::Check(event == nullptr || Zel::internal::LogRecordWriter::CanWrite(*event));
            writer.Write(event.get());
            events += event != nullptr;
        }
    } catch (...) {
        fuzz::Check(Zel::internal::ClassifyLogFailure(std::current_exception()) != Zel::internal::LogFailure::kNotArchive);
    }

    Zel::LogXMLReader log;
    fuzz::Check(log.OpenFile(Zel::UTF16String(Zel::UTF8String(path.c_str()))));
    fuzz::Check(log.EventCount() == events);
    return 0;
}
