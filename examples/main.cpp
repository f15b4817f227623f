// A host's first translation with the library.
//
// The host connects a producer that presents a tiny in-memory model to a
// consumer that writes an outline of it to a text file, through the
// library's interfaces (IProducer, IConsumer, ObjectVisitor). A listener
// registered with the event manager draws a progress bar and cancels when
// asked to. With --log, a second listener records every event in an event
// log, which the program reads back and summarizes by class; with --journal,
// it writes the settings journal of the translation and reads it back; with
// --telemetry, it opts in to the usage data and sends the translation's
// workdata to the analytics libraries of a folder (UsageTelemetry.h):
//
//   zel_example [--cancel-at=PERCENT] [--output=PATH] [--log=PATH] [--journal=PATH]
//               [--telemetry=FOLDER]
//
// The outline goes to zel_example_outline.txt beside the program unless
// --output names another file. The program answers 0 when the translation
// ran to its end or was cancelled in order, and 1 on a failure.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "EventLogSummary.h"
#include "MemoryTranslation.h"
#include "UsageTelemetry.h"
#include "zel/core/UTFString.h"
#include "zel/eventlog/LogDumpEventListener.h"
#include "zel/eventlog/LogXMLReader.h"
#include "zel/events/EventListenerManager.h"
#include "zel/events/ITranslationEventListener.h"
#include "zel/settings/JournalFileHeader.h"
#include "zel/settings/JournalUtil.h"
#include "zel/settings/ModelingServiceSettings.h"
#include "zel/settings/StitchSettings.h"

namespace {

using Zel::TranslationProgressEvent;

// Draws the progress of a translation on the terminal and answers the cancel
// response once the progress reaches `cancelAt` (never, when it is above 100).
class ProgressBar : public Zel::ITranslationEventListener {
public:
    explicit ProgressBar(int cancelAt) : m_cancelAt(cancelAt) {}

    ListenTypeEnum ListenEventSeverity() const override { return kListenType_All; }

    void OnEvent(const Zel::TranslationStartEvent*) override { std::printf("translation started\n"); }
    void OnEvent(const Zel::TranslationEndEvent*) override { std::printf("translation ended\n"); }
    void OnEvent(const Zel::TranslationCanceledEvent*) override { std::printf("\ntranslation cancelled\n"); }
    void OnEvent(const Zel::WorkdataEvent*) override {}
    void OnEvent(const Zel::ObjectProcessEvent*) override {}
    void OnEvent(const Zel::ExceptionEvent*) override {}

    TranslationProgressEvent::ProgressResponseEnum OnEvent(const TranslationProgressEvent* event) override
    {
        constexpr int kWidth = 30;
        const int percentage = event->Percentage();
        const int filled = percentage * kWidth / 100;
        std::printf("\r[%s%s] %3d%%  %-24s", std::string(filled, '#').c_str(),
                    std::string(kWidth - filled, '.').c_str(), percentage, event->Description().Value());
        if (percentage >= 100) {
            std::printf("\n");
        }
        std::fflush(stdout);
        return percentage >= m_cancelAt ? TranslationProgressEvent::kProgressResponse_Cancel
                                        : TranslationProgressEvent::kProgressResponse_Continue;
    }

private:
    int m_cancelAt;
};

struct Options {
    int cancelAt = 101;
    std::filesystem::path output;
    std::string log;       // no event log when empty
    std::string journal;   // no settings journal when empty
    std::string telemetry;   // no usage data when empty
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--cancel-at=", 0) == 0) {
            char* end = nullptr;
            const char* value = argument.c_str() + std::strlen("--cancel-at=");
            const long percentage = std::strtol(value, &end, 10);
            if (end == value || *end != '\0' || percentage < 0 || percentage > 100) {
                std::fprintf(stderr, "--cancel-at takes a percentage from 0 to 100\n");
                return false;
            }
            options.cancelAt = static_cast<int>(percentage);
        } else if (argument.rfind("--output=", 0) == 0 && argument.size() > std::strlen("--output=")) {
            options.output = argument.substr(std::strlen("--output="));
        } else if (argument.rfind("--log=", 0) == 0 && argument.size() > std::strlen("--log=")) {
            options.log = argument.substr(std::strlen("--log="));
        } else if (argument.rfind("--journal=", 0) == 0 && argument.size() > std::strlen("--journal=")) {
            options.journal = argument.substr(std::strlen("--journal="));
        } else if (argument.rfind("--telemetry=", 0) == 0 && argument.size() > std::strlen("--telemetry=")) {
            options.telemetry = argument.substr(std::strlen("--telemetry="));
        } else {
            std::fprintf(stderr, "usage: %s [--cancel-at=PERCENT] [--output=PATH] [--log=PATH] [--journal=PATH] "
                         "[--telemetry=FOLDER]\n",
                         argv[0]);
            return false;
        }
    }
    if (options.output.empty()) {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        options.output = (error ? std::filesystem::path(".") : program.parent_path()) / "zel_example_outline.txt";
    }
    return true;
}

// Prints how many events of each class the log at `path` holds; false when
// it holds none (a log that could not be written is not reported otherwise).
bool SummarizeEventLog(const std::string& path)
{
    Zel::LogXMLReader reader;
    reader.OpenFile(Zel::UTF16String(Zel::UTF8String(path.c_str())));
    std::printf("event log %s holds %llu events:\n", path.c_str(),
                static_cast<unsigned long long>(reader.EventCount()));
    for (const auto& [name, count] : ZelExample::CountEventsByClass(reader)) {
        std::printf("%6llu %s\n", static_cast<unsigned long long>(count), name.c_str());
    }
    return reader.EventCount() > 0;
}

// Labels travel as UTF-16 and ids as UTF-8; the outline holds the UTF-8 form.
bool OutlineKeepsLabels(const std::string& outline)
{
    const Zel::UTF16String label(u"Flange \u00D840");
    const Zel::UTF8String utf8(label);
    const Zel::UTF32String codePoints(label);
    return Zel::UTF16String(Zel::UTF8String(codePoints)) == label && codePoints.Length() == 10 &&
           outline.find(std::string(utf8.Value(), utf8.Length())) != std::string::npos;
}

// --journal=PATH: records the settings of the translation in a settings
// journal at PATH and reads the journal back into new settings, which must
// print as the recorded ones do.
bool WriteAndReadJournal(const std::string& path)
{
    Zel::EditableModelingServiceSettings settings;
    settings.SetWantStitch(true);
    settings.StitchSettings()->SetTolerance(0.01);
    settings.CreateUnitScaleSettingsForOneUnitFormat(nullptr);

    Zel::ModelingServiceSettingsJournalHeader header(Zel::UTF8String("MemoryProducer"),
                                                     Zel::UTF8String("OutlineConsumer"));
    header.SetProductName(Zel::UTF8String("zel_example"));
    Zel::UTF16String journalPath{Zel::UTF8String(path.c_str())};
    if (Zel::JournalUtil::JournalFileFromModelingServiceSettings(header, &settings, journalPath) !=
        Zel::kIsValueSpecified_Yes) {
        std::fprintf(stderr, "could not write the journal %s\n", path.c_str());
        return false;
    }

    std::ifstream file(path, std::ios::binary);
    std::ostringstream journal;
    journal << file.rdbuf();
    Zel::EditableModelingServiceSettings readBack;
    if (readBack.ParseSerializedJournalString(Zel::UTF8String(journal.str().c_str())) != Zel::kIsValueSpecified_Yes ||
        readBack.ToSerializedString() != settings.ToSerializedString()) {
        std::fprintf(stderr, "the journal %s did not read back\n", path.c_str());
        return false;
    }
    std::printf("settings journal written to %s and read back\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 1;
    }

    ProgressBar bar(options.cancelAt);
    Zel::EventListenerManager events;
    // The log goes first: listeners after the one that cancels do not get
    // the event it cancelled on.
    std::unique_ptr<Zel::LogDumpEventListener> log;
    if (!options.log.empty()) {
        log = std::make_unique<Zel::LogDumpEventListener>(Zel::UTF16String(Zel::UTF8String(options.log.c_str())));
        log->SetListenEventSeverity(Zel::ITranslationEventListener::kListenType_All);
        events.AddTranslationEventListener(log.get());
    }
    events.AddTranslationEventListener(&bar);

    std::ofstream file(options.output, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "could not open %s\n", options.output.c_str());
        return 1;
    }
    ZelExample::MemoryProducer producer;
    ZelExample::OutlineConsumer consumer(file);
    const ZelExample::TranslationResult result = ZelExample::Translate(producer, consumer, events);
    events.RemoveTranslationEventListener(&bar);
    if (log != nullptr) {
        events.RemoveTranslationEventListener(log.get());
        log.reset();   // ends the log
    }
    file.close();
    if (!file) {
        std::fprintf(stderr, "could not write %s\n", options.output.c_str());
        return 1;
    }

    std::printf("%llu of %llu objects delivered, %llu written%s\n",
                static_cast<unsigned long long>(result.delivered),
                static_cast<unsigned long long>(producer.PresentedCount()),
                static_cast<unsigned long long>(result.written), result.cancelled ? " (cancelled)" : "");

    std::ifstream written(options.output, std::ios::binary);
    std::ostringstream outline;
    outline << written.rdbuf();
    std::printf("outline written to %s:\n%s", options.output.c_str(), outline.str().c_str());
    if (!result.cancelled && !OutlineKeepsLabels(outline.str())) {
        std::printf("the outline lost a label's text\n");
        return 1;
    }
    if (!options.log.empty() && !SummarizeEventLog(options.log)) {
        std::printf("the event log holds no events\n");
        return 1;
    }
    if (!options.journal.empty() && !WriteAndReadJournal(options.journal)) {
        return 1;
    }
    if (!options.telemetry.empty()) {
        ZelExample::ReportUsage(options.telemetry, events, "MemoryProducer");
        std::printf("usage data offered to the analytics libraries of %s\n", options.telemetry.c_str());
    }
    std::printf("example finished\n");
    return 0;
}
