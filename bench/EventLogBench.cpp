// Writing and reading an event log beside plain stdio of the same fields.
//
// Each run writes 10^5 events, progress and object-process events in turn,
// into a fresh log file under the temporary folder, and reads them back; the
// items-per-second figure is events per second (the reciprocal is the time
// per event). The listener flushes after each event, as it always does, so
// its baseline is fprintf followed by fflush; the dumper with immediate
// flush off is set beside fprintf alone. The reading baseline parses the
// stdio file's lines with sscanf.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/TempFile.h"
#include "zel/core/Time.h"
#include "zel/eventlog/LogDumpEventListener.h"
#include "zel/eventlog/LogXMLDumper.h"
#include "zel/eventlog/LogXMLReader.h"
#include "zel/events/FilterEvent.h"
#include "zel/events/TranslationProgressEvent.h"

namespace {

using namespace Zel;
using test::TempFile;

constexpr int kEvents = 100000;

struct Events {
    Events()
    {
        std::tm fields{};
        fields.tm_year = 124;
        fields.tm_mon = 2;
        fields.tm_mday = 14;
        fields.tm_hour = 9;
        object.SetObjectId("body-00017");
        object.SetStartTime(Time(fields));
        fields.tm_sec = 3;
        object.SetEndTime(Time(fields));
    }
    const TranslationProgressEvent progress{40, "faces"};
    FilterEvent object;
};

template <class Sink>
void WriteAll(const Events& events, Sink& sink)
{
    for (int i = 0; i < kEvents; i += 2) {
        sink.OnEvent(&events.progress);
        sink.OnEvent(static_cast<const ObjectProcessEvent*>(&events.object));
    }
}

// The dumper under the same two calls as the listener.
struct DumperSink {
    LogXMLDumper& dumper;
    template <class E>
    void OnEvent(const E* event) { dumper.Write(event); }
};

// The fields a log stores of the two events, one line each.
struct StdioSink {
    std::FILE* file;
    bool flush;
    void OnEvent(const TranslationProgressEvent* e)
    {
        std::fprintf(file, "progress %d %s\n", e->Percentage(), e->Description().Value());
        Flush();
    }
    void OnEvent(const ObjectProcessEvent* e)
    {
        std::fprintf(file, "object %d %d %s %s %s\n", static_cast<int>(e->Reporter()),
                     static_cast<int>(e->EventSeverity()), e->ObjectId().Value(), e->StartTime().ToString().Value(),
                     e->EndTime().ToString().Value());
        Flush();
    }
    void Flush()
    {
        if (flush) {
            std::fflush(file);
        }
    }
};

void BM_Baseline_FprintfFflush(benchmark::State& state)
{
    const Events events;
    for (auto _ : state) {
        TempFile file;
        StdioSink sink{std::fopen(file.Path().c_str(), "wb"), true};
        WriteAll(events, sink);
        std::fclose(sink.file);
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}

void BM_Listener_Write(benchmark::State& state)
{
    const Events events;
    for (auto _ : state) {
        TempFile file;
        LogDumpEventListener listener(file.Path16());
        WriteAll(events, listener);
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}

void BM_Baseline_Fprintf(benchmark::State& state)
{
    const Events events;
    for (auto _ : state) {
        TempFile file;
        StdioSink sink{std::fopen(file.Path().c_str(), "wb"), false};
        WriteAll(events, sink);
        std::fclose(sink.file);
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}

void BM_Dumper_WriteBuffered(benchmark::State& state)
{
    const Events events;
    for (auto _ : state) {
        TempFile file;
        LogXMLDumper dumper;
        dumper.SetImmediateFlush(false);
        dumper.OpenFile(file.Path16());
        DumperSink sink{dumper};
        WriteAll(events, sink);
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}

void BM_Baseline_Sscanf(benchmark::State& state)
{
    const Events events;
    TempFile file;
    {
        StdioSink sink{std::fopen(file.Path().c_str(), "wb"), false};
        WriteAll(events, sink);
        std::fclose(sink.file);
    }
    for (auto _ : state) {
        std::FILE* in = std::fopen(file.Path().c_str(), "rb");
        char line[256];
        int read = 0;
        while (std::fgets(line, sizeof line, in) != nullptr) {
            int percentage = 0;
            char text[64];
            int role = 0;
            int severity = 0;
            char id[64];
            char start[2][16];
            char end[2][16];
            read += std::sscanf(line, "progress %d %63s", &percentage, text) == 2 ||
                    std::sscanf(line, "object %d %d %63s %15s %15s %15s %15s", &role, &severity, id, start[0], start[1],
                                end[0], end[1]) == 7;
        }
        std::fclose(in);
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}

void BM_Reader_Read(benchmark::State& state)
{
    const Events events;
    TempFile file;
    {
        LogDumpEventListener listener(file.Path16());
        WriteAll(events, listener);
    }
    for (auto _ : state) {
        LogXMLReader reader;
        reader.OpenFile(file.Path16());
        if (reader.EventCount() != kEvents) {
            state.SkipWithError("the log lost events");
        }
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}

BENCHMARK(BM_Baseline_FprintfFflush)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Listener_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_Fprintf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dumper_WriteBuffered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_Sscanf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reader_Read)->Unit(benchmark::kMillisecond);

}  // namespace
