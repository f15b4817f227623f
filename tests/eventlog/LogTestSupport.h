// Writing event logs to bytes and reading bytes back, through real files:
// the UTF-8 conversion of a log belongs to its file stream.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogFields.h"
#include "tests/support/TempFile.h"
#include "zel/core/UTFString.h"
#include "zel/eventlog/LogXMLDumper.h"
#include "zel/eventlog/LogXMLReader.h"
#include "zel/eventlog/internal/LogRecordStream.h"
#include "zel/events/Event.h"

namespace Zel::test {

// The bytes of a log into which `write` wrote its records.
inline std::string WriteLog(const std::function<void(internal::LogRecordWriter&)>& write)
{
    TempFile file;
    {
        std::wofstream out(file.Path(), std::ios::binary | std::ios::trunc);
        internal::LogRecordWriter writer(out);
        write(writer);
    }
    return file.Bytes();
}

inline std::string WriteLog(const std::vector<const Event*>& events)
{
    return WriteLog([&](internal::LogRecordWriter& writer) {
        for (const Event* event : events) {
            writer.Write(event);
        }
    });
}

struct ReadResult {
    std::vector<std::unique_ptr<Event>> events;   // absent events included as null
    std::optional<internal::LogFailure> failure;
};

// Reads records until the first archive failure, which every log ends with
// (the root's end tag is no record).
inline ReadResult ReadLog(const std::string& bytes, size_t maxRecords = 1000)
{
    TempFile file;
    file.SetBytes(bytes);
    std::wifstream in(file.Path(), std::ios::binary);
    ReadResult result;
    try {
        internal::LogRecordReader reader(in);
        for (size_t i = 0; i < maxRecords; ++i) {
            result.events.push_back(reader.Read());
        }
    } catch (...) {
        result.failure = internal::ClassifyLogFailure(std::current_exception());
    }
    return result;
}

// The bytes of a log that one dumper wrote `events` into.
inline std::string DumpedLog(const std::vector<const Event*>& events)
{
    TempFile file;
    {
        LogXMLDumper dumper;
        EXPECT_TRUE(dumper.OpenFile(file.Path16()));
        for (const Event* event : events) {
            dumper.Write(event);
        }
    }
    return file.Bytes();
}

// The fields of each event that the log reader reads from `file`.
inline std::vector<std::string> ReadBack(const TempFile& file)
{
    LogXMLReader reader;
    EXPECT_TRUE(reader.OpenFile(file.Path16()));
    std::vector<std::string> fields;
    for (uint64_t i = 0; i < reader.EventCount(); ++i) {
        fields.push_back(Fields(*reader.At(i)));
    }
    return fields;
}

}  // namespace Zel::test
