// Settings to journal text and back, for a default hub and one with every
// step wanted, beside the protocol-buffer runtime's own JSON printer and
// parser on the same messages: the conversion between settings and messages
// may add at most half of the runtime's time (a ratio of 1.5).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/json_util.h>

#include "zel/geometry/Vector.h"
#include "zel/settings/FixLargeCoordinatesSettings.h"
#include "zel/settings/KirmApproximationSettings.h"
#include "zel/settings/ModelingServiceSettings.h"

namespace {

using Zel::EditableModelingServiceSettings;
using Hub = EditableModelingServiceSettings;

// With full unset the hub stays as constructed. Otherwise twelve switches are turned on and a few
// values set, so that the text has more to carry.
std::unique_ptr<Hub> MakeHub(bool full)
{
    auto hub = std::make_unique<Hub>();
    if (!full) {
        return hub;
    }
    // The element type is deduced from the list, so all these setters must have the same
    // signature; one with another parameter or return type would not compile here.
    for (auto want : {&Hub::SetWantKirmApproximation, &Hub::SetWantKirmTessellation, &Hub::SetWantContainersMapping,
                      &Hub::SetWantStitch, &Hub::SetWantAdvancedHealing, &Hub::SetWantFlushTransform,
                      &Hub::SetWantGeometrySimplification, &Hub::SetWantMixedObjectDispatchOrder,
                      &Hub::SetMakePhantomPartForAssemblyGeometry, &Hub::SetWantKirmPCurveApproximation,
                      &Hub::SetWantFixLargeCoordinates, &Hub::SetWantConvertPolygonMeshToBRep}) {
        (hub.get()->*want)(true);
    }
    // The results of the two accessors are used without a null check, so keep these calls after
    // the loop that turns the steps on.
    hub->ApproximationSettings()->SetApproxForSATVersion(7);
    hub->EditableFixLargeCoordinatesSettings()->SetSuggestedOffset(Zel::Vector(1e6, 2.0, 3.0), Zel::kUnitType_Meter);
    hub->CreateUnitScaleSettingsForOneUnitFormat(nullptr);
    return hub;
}

// The settings text is pasted in unquoted and unescaped, so it must already be a complete JSON
// object.
std::string JournalOf(const std::string& settingsText)
{
    return "{\"fileHeader\": {\"producerName\": \"P\", \"consumerName\": \"C\"}, \"modelingServiceSettings\": " +
           settingsText + "}";
}

// The same messages without the library: dynamic messages of the library's
// registered schemas, filled from the library's own text.
struct Runtime {
    // The type must be a full message name registered in the generated pool. An unknown name gives
    // a null descriptor, which is not checked before use.
    explicit Runtime(const char* type)
        : prototype(
              factory.GetPrototype(google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(type))),
          message(prototype->New())
    {
        print.add_whitespace = true;
        print.always_print_primitive_fields = true;
        print.always_print_enums_as_ints = true;
        print.preserve_proto_field_names = true;
        // Fields the schema does not know are skipped instead of failing the parse.
        parse.ignore_unknown_fields = true;
    }

    // Must stay the first member. The prototype belongs to the factory and the message is made
    // from it, so the factory has to be built before both and destroyed after them.
    google::protobuf::DynamicMessageFactory factory;
    const google::protobuf::Message* prototype;
    std::unique_ptr<google::protobuf::Message> message;
    google::protobuf::util::JsonPrintOptions print;
    google::protobuf::util::JsonParseOptions parse;
};

void BM_SettingsToText(benchmark::State& state)
{
    auto hub = MakeHub(state.range(0) != 0);
    size_t bytes = 0;
    for (auto _ : state) {
        // The hub is built before the loop, so only the conversion to text is timed. The length is
        // the same in each pass, and the last one is reported.
        bytes = hub->ToSerializedString().Length();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_RuntimeMessageToJson(benchmark::State& state)
{
    auto hub = MakeHub(state.range(0) != 0);
    // The message is filled before timing from the text of an equal hub, so the runtime prints the
    // same settings as BM_SettingsToText.
    Runtime runtime("Zel.protoModelingServiceSettings");
    (void)google::protobuf::util::JsonStringToMessage(hub->ToSerializedString().Value(), runtime.message.get());
    size_t bytes = 0;
    for (auto _ : state) {
        // A new string for each pass makes its growth part of the measured time.
        std::string text;
        (void)google::protobuf::util::MessageToJsonString(*runtime.message, &text, runtime.print);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_JournalTextToSettings(benchmark::State& state)
{
    // The temporary hub and its text live until the end of this statement, long enough for
    // JournalOf to copy the characters.
    const Zel::UTF8String journal(JournalOf(MakeHub(state.range(0) != 0)->ToSerializedString().Value()).c_str());
    // One hub takes every parse, so from the second pass on it already holds the values being
    // read.
    Hub hub;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hub.ParseSerializedJournalString(journal));
    }
}

void BM_RuntimeJsonToMessage(benchmark::State& state)
{
    const std::string journal = JournalOf(MakeHub(state.range(0) != 0)->ToSerializedString().Value());
    // The journal type, not the settings type used for printing, because this text wraps the
    // settings beside a file header.
    Runtime runtime("Zel.protoModelingServiceSettingsJournal");
    for (auto _ : state) {
        // Each pass starts from an empty message while the message object itself is reused.
        runtime.message->Clear();
        benchmark::DoNotOptimize(
            google::protobuf::util::JsonStringToMessage(journal, runtime.message.get(), runtime.parse));
    }
}

// 0: a default hub; 1: every step wanted.
BENCHMARK(BM_SettingsToText)->Arg(0)->Arg(1);
// Ratios are read at equal arguments: SettingsToText against RuntimeMessageToJson, and
// JournalTextToSettings against RuntimeJsonToMessage.
BENCHMARK(BM_RuntimeMessageToJson)->Arg(0)->Arg(1);
BENCHMARK(BM_JournalTextToSettings)->Arg(0)->Arg(1);
BENCHMARK(BM_RuntimeJsonToMessage)->Arg(0)->Arg(1);

}  // namespace
