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

// The two containers behind one interface, so that both run the same loop.
struct DatabaseArm {
    PropertyDatabase db;

    void Fill(const std::vector<PropertySingle*>& properties)
    {
        for (const PropertySingle* property : properties) {
            db.AddProperty(property);
        }
    }

    void LookUp() const
    {
        const Ids& ids = TheIds();
        for (const size_t i : ids.lookupOrder) {
            const IProperty* found = nullptr;
            db.PropertyAt(ids.zel[i], found);
            benchmark::DoNotOptimize(found);
        }
    }
};

struct UnorderedMapArm {
    std::unordered_map<std::string, std::unique_ptr<const IProperty>> map;

    void Fill(const std::vector<PropertySingle*>& properties)
    {
        const Ids& ids = TheIds();
        for (size_t i = 0; i < properties.size(); ++i) {
            map.try_emplace(ids.plain[i], properties[i]);
        }
    }

    void LookUp() const
    {
        const Ids& ids = TheIds();
        for (const size_t i : ids.lookupOrder) {
            const IProperty* found = map.find(ids.plain[i])->second.get();
            benchmark::DoNotOptimize(found);
        }
    }
};

void SetCounters(benchmark::State& state)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kPropertyCount));
}

template <class Arm>
void BM_Container(benchmark::State& state)
{
    TheIds();
    for (auto _ : state) {
        state.PauseTiming();
        const auto properties = MakeProperties();
        auto arm = std::make_unique<Arm>();
        state.ResumeTiming();
        arm->Fill(properties);
        arm->LookUp();
        state.PauseTiming();
        arm.reset();
        state.ResumeTiming();
    }
    SetCounters(state);
}

template <class Arm>
void BM_EndToEnd(benchmark::State& state)
{
    TheIds();
    for (auto _ : state) {
        Arm arm;
        arm.Fill(MakeProperties());
        arm.LookUp();
    }
    SetCounters(state);
}

BENCHMARK_TEMPLATE(BM_Container, UnorderedMapArm)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_TEMPLATE(BM_Container, DatabaseArm)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_TEMPLATE(BM_EndToEnd, UnorderedMapArm)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_TEMPLATE(BM_EndToEnd, DatabaseArm)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
