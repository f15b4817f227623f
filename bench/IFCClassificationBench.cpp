// IFC entity classification against a std::unordered_map<std::string, …> of
// the lower-cased hierarchy names: 10^6 entity names as files spell them
// (CamelCase, upper case as STEP files write them, lower case, some with
// spaces), a tenth of them unknown to the hierarchy.
//
// "Classify" asks IsBuiltElement of each name: normalizing, finding the row
// and walking up. The baseline only lower-cases each name into a
// std::string and finds it in the map, which is less work than a full
// answer; classification should take no longer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "zel/core/UTFString.h"
#include "zel/properties/AECSourceTypeUtils.h"

namespace {

using namespace Zel;

constexpr size_t kNameCount = 1'000'000;

const char* const kEntities[] = {
#define ZEL_IFC_ENTITY(Entity) #Entity,
#include "zel/properties/IFCEntityTests.def"
#undef ZEL_IFC_ENTITY
};

const char* const kHierarchyNames[] = {
#define ZEL_IFC_PARENT(name, parent) name,
#include "zel/properties/IFCParentTable.def"
#undef ZEL_IFC_PARENT
};

std::string Spelled(const std::string& entity, std::mt19937_64& random)
{
    std::string name = "Ifc" + entity;
    switch (random() % 10) {
    case 0:
    case 1:
    case 2:
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        break;
    case 3:
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        break;
    case 4:
        name.insert(3, " ");
        break;
    default:
        break;
    }
    return name;
}

const std::vector<UTF8String>& TheNames()
{
    static const std::vector<UTF8String> names = [] {
        std::mt19937_64 random(20);
        std::vector<UTF8String> made;
        made.reserve(kNameCount);
        const size_t entities = std::size(kEntities);
        for (size_t i = 0; i < kNameCount; ++i) {
            std::string entity = kEntities[random() % entities];
            if (random() % 10 == 0) {
                entity += "Custom" + std::to_string(random() % 1000);
            }
            made.emplace_back(Spelled(entity, random).c_str());
        }
        return made;
    }();
    return names;
}

void Classify(benchmark::State& state)
{
    const auto& names = TheNames();
    for (auto _ : state) {
        size_t hits = 0;
        for (const UTF8String& name : names) {
            hits += AECSourceTypeUtils::IFC::IsBuiltElement(name) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(Classify)->Unit(benchmark::kMillisecond);

void BaselineLowerCaseMapLookup(benchmark::State& state)
{
    std::unordered_map<std::string, size_t> rows;
    for (size_t i = 0; i < std::size(kHierarchyNames); ++i) {
        rows.emplace(kHierarchyNames[i], i);
    }
    const auto& names = TheNames();
    for (auto _ : state) {
        size_t hits = 0;
        for (const UTF8String& name : names) {
            std::string lowered(name.Value(), name.Length());
            std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            hits += rows.find(lowered) != rows.end() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BaselineLowerCaseMapLookup)->Unit(benchmark::kMillisecond);

}  // namespace
