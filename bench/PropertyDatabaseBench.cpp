// The property database against a std::unordered_map<std::string,
// std::unique_ptr<IProperty>> holding the same properties: filling either
// with 10^6 single properties of a realistic mix of value kinds, then looking
// each up by id in random order.
//
// The "Container" pair times only what the container does (adding and
// looking up; the properties are made and destroyed outside the timing). The
// "EndToEnd" pair also times making the properties and destroying the
// container with them, which is what a producer pays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "zel/core/Time.h"
#include "zel/properties/PropertyDatabase.h"
#include "zel/properties/PropertySingle.h"
#include "zel/properties/ScalarValues.h"
#include "zel/properties/ValueSets.h"

namespace {

using namespace Zel;

constexpr size_t kPropertyCount = 1'000'000;

// Ids shaped like the UUIDs producers name their properties with.
std::string UuidLikeId(std::mt19937_64& random)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id(36, '-');
    uint64_t bits = random();
    for (size_t i = 0, used = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            continue;
        }
        if (used == 16) {
            bits = random();
            used = 0;
        }
        id[i] = kHex[bits & 15];
        bits >>= 4;
        ++used;
    }
    return id;
}

struct Ids {
    std::vector<std::string> plain;
    std::vector<UTF8String> zel;
    std::vector<size_t> lookupOrder;
};

const Ids& TheIds()
{
    static const Ids ids = [] {
        std::mt19937_64 random(19);
        Ids made;
        made.plain.reserve(kPropertyCount);
        made.zel.reserve(kPropertyCount);
        for (size_t i = 0; i < kPropertyCount; ++i) {
            made.plain.push_back(UuidLikeId(random));
            made.zel.emplace_back(made.plain.back().data(), made.plain.back().size());
        }
        made.lookupOrder.resize(kPropertyCount);
        for (size_t i = 0; i < kPropertyCount; ++i) {
            made.lookupOrder[i] = i;
        }
        std::shuffle(made.lookupOrder.begin(), made.lookupOrder.end(), random);
        return made;
    }();
    return ids;
}

// Numbers, texts, booleans, enumerations, references and times, in the
// proportions a model's property sets tend to have.
IValue* MixedValue(size_t i)
{
    switch (i % 10) {
    case 0:
    case 1:
    case 2:
        return new ValueDouble(static_cast<double>(i) * 0.25);
    case 3:
    case 4:
        return new ValueAString(UTF8String("Concrete C30/37"));
    case 5:
        return new ValueInt(static_cast<int32_t>(i));
    case 6:
        return new ValueBoolean(i % 2 == 0);
    case 7: {
        auto* value = new ValueEnum(UTF8String("PEnum_Status"));
        value->AddValue(UTF8String("NEW"));
        return value;
    }
    case 8:
        return new ValueId(UTF8String("0b5e1c2a-3f4d-4e6a-8b7c-9d0e1f2a3b4c"), kValueIdType_Reference);
    default: {
        std::tm fields{};
        fields.tm_year = 124;
        fields.tm_mday = 1 + static_cast<int>(i % 28);
        return new ValueTime(Time(fields));
    }
    }
}

std::vector<PropertySingle*> MakeProperties()
{
    const Ids& ids = TheIds();
    std::vector<PropertySingle*> properties;
    properties.reserve(kPropertyCount);
    for (size_t i = 0; i < kPropertyCount; ++i) {
        properties.push_back(new PropertySingle(ids.zel[i], UTF16String(u"Width"), MixedValue(i), UTF8String("Pset")));
    }
    return properties;
}

using Baseline = std::unordered_map<std::string, std::unique_ptr<const IProperty>>;

void FillDatabase(PropertyDatabase& db, const std::vector<PropertySingle*>& properties)
{
    for (const PropertySingle* property : properties) {
        db.AddProperty(property);
    }
}

void FillBaseline(Baseline& map, const std::vector<PropertySingle*>& properties)
{
    const Ids& ids = TheIds();
    for (size_t i = 0; i < properties.size(); ++i) {
        map.try_emplace(ids.plain[i], properties[i]);
    }
}

void LookUpDatabase(const PropertyDatabase& db)
{
    const Ids& ids = TheIds();
    for (const size_t i : ids.lookupOrder) {
        const IProperty* found = nullptr;
        db.PropertyAt(ids.zel[i], found);
        benchmark::DoNotOptimize(found);
    }
}

void LookUpBaseline(const Baseline& map)
{
    const Ids& ids = TheIds();
    for (const size_t i : ids.lookupOrder) {
        const auto found = map.find(ids.plain[i]);
        const IProperty* property = found->second.get();
        benchmark::DoNotOptimize(property);
    }
}

void SetCounters(benchmark::State& state)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kPropertyCount));
}

void BM_Container_PropertyDatabase(benchmark::State& state)
{
    TheIds();
    for (auto _ : state) {
        state.PauseTiming();
        const auto properties = MakeProperties();
        auto db = std::make_unique<PropertyDatabase>();
        state.ResumeTiming();
        FillDatabase(*db, properties);
        LookUpDatabase(*db);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    SetCounters(state);
}

void BM_Container_UnorderedMapBaseline(benchmark::State& state)
{
    TheIds();
    for (auto _ : state) {
        state.PauseTiming();
        const auto properties = MakeProperties();
        auto map = std::make_unique<Baseline>();
        state.ResumeTiming();
        FillBaseline(*map, properties);
        LookUpBaseline(*map);
        state.PauseTiming();
        map.reset();
        state.ResumeTiming();
    }
    SetCounters(state);
}

void BM_EndToEnd_PropertyDatabase(benchmark::State& state)
{
    TheIds();
    for (auto _ : state) {
        PropertyDatabase db;
        FillDatabase(db, MakeProperties());
        LookUpDatabase(db);
    }
    SetCounters(state);
}

void BM_EndToEnd_UnorderedMapBaseline(benchmark::State& state)
{
    TheIds();
    for (auto _ : state) {
        Baseline map;
        FillBaseline(map, MakeProperties());
        LookUpBaseline(map);
    }
    SetCounters(state);
}

BENCHMARK(BM_Container_UnorderedMapBaseline)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Container_PropertyDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EndToEnd_UnorderedMapBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EndToEnd_PropertyDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
