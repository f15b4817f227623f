// The object collector against the container a plug-in would otherwise keep
// its objects in, std::unordered_map<std::string, std::unique_ptr<IObject>>:
// adding, looking up and disposing 10^6 objects by id. Both sides read the id
// from the object (IObject::Id) when adding, and look up and dispose by the
// UTF8String ids that a caller of the library holds, in shuffled order (the
// baseline makes its std::string key from each).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "zel/model/IGenericObject.h"
#include "zel/model/ObjectCollector.h"

namespace {

using Zel::IObject;
using Zel::ObjectCollector;
using Zel::UTF16String;
using Zel::UTF8String;

// Runs the same add, lookup and dispose loops over two registries. Each benchmark is a template on
// the registry type, and the overloads of AddAll, Find and Dispose supply the calls that differ.
// All cases share one id table, built once on first use and addressed by index, so both registries
// see identical ids in identical order. Objects are made as raw pointers and handed to a registry,
// which must be filled before anything is looked up or disposed.
constexpr size_t kObjectCount = 1'000'000;

class Object : public Zel::IGenericObject {
public:
    explicit Object(UTF8String id) : m_id(std::move(id)) {}
    // Returns by value, so each call made while adding yields a new string object on both sides.
    UTF8String Id() const override { return m_id; }
    UTF16String Label() const override { return UTF16String(); }

private:
    UTF8String m_id;
};

using Baseline = std::unordered_map<std::string, std::unique_ptr<IObject>>;

// Passing the length spares a search for the terminator. The ids here have at most 13 characters.
std::string Key(const UTF8String& id)
{
    return std::string(id.Value(), id.Length());
}

// Ids shaped like a producer's ("body-" and a number), and the order in which
// they are looked up and disposed.
struct Ids {
    std::vector<UTF8String> zel;
    std::vector<size_t> shuffled;
};

// The first call builds the table, so it has to happen outside timed code. The benchmarks ensure
// this by calling MakeObjects before timing or while it is paused.
const Ids& TheIds()
{
    static const Ids ids = [] {
        Ids made;
        made.zel.reserve(kObjectCount);
        for (size_t i = 0; i < kObjectCount; ++i) {
            // The ids are distinct because 7919 and 10,000,019 share no factor and i stays below
            // the modulus. They are also out of numeric order: 1 gives body-7919, while 1263 gives
            // 10,001,697 and wraps to body-1678. The product reaches about 7.9 billion, so it
            // needs a 64-bit size_t.
            made.zel.emplace_back(("body-" + std::to_string(i * 7919 % 10'000'019)).c_str());
        }
        made.shuffled.resize(kObjectCount);
        for (size_t i = 0; i < kObjectCount; ++i) {
            made.shuffled[i] = i;
        }
        // The fixed seed repeats the same order on every run with the same standard library.
        std::shuffle(made.shuffled.begin(), made.shuffled.end(), std::mt19937_64(7));
        return made;
    }();
    return ids;
}

// The caller receives owning raw pointers and must pass them on to a registry, since the vector
// does not delete them.
std::vector<IObject*> MakeObjects()
{
    std::vector<IObject*> objects;
    objects.reserve(kObjectCount);
    for (const UTF8String& id : TheIds().zel) {
        objects.push_back(new Object(id));
    }
    return objects;
}

void AddAll(ObjectCollector& collector, const std::vector<IObject*>& objects)
{
    for (IObject* object : objects) {
        collector.AddObject(object);
    }
}

void AddAll(Baseline& baseline, const std::vector<IObject*>& objects)
{
    for (IObject* object : objects) {
        // The map owns the object from here. With a duplicate key, emplace would keep the first
        // entry and the new object would be deleted.
        baseline.emplace(Key(object->Id()), std::unique_ptr<IObject>(object));
    }
}

template <class Registry>
void BM_Add(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto objects = MakeObjects();
        auto registry = std::make_unique<Registry>();
        state.ResumeTiming();
        AddAll(*registry, objects);
        state.PauseTiming();
        // Destroying a million entries is kept out of the add time.
        registry.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjectCount);
}

IObject* Find(ObjectCollector& collector, size_t index)
{
    return collector.QueryObject(TheIds().zel[index]);
}

IObject* Find(Baseline& baseline, size_t index)
{
    const auto found = baseline.find(Key(TheIds().zel[index]));
    return found == baseline.end() ? nullptr : found->second.get();
}

// The registry is filled once before the loop and only read afterwards, so iterations can share
// it. Every index has its object, which means only successful lookups are measured.
template <class Registry>
void BM_Lookup(benchmark::State& state)
{
    Registry registry;
    AddAll(registry, MakeObjects());
    for (auto _ : state) {
        for (size_t index : TheIds().shuffled) {
            benchmark::DoNotOptimize(Find(registry, index));
        }
    }
    state.SetItemsProcessed(state.iterations() * kObjectCount);
}

bool Dispose(ObjectCollector& collector, size_t index)
{
    return collector.Dispose(TheIds().zel[index]);
}

bool Dispose(Baseline& baseline, size_t index)
{
    // Keys are unique, so erase returns 1 or 0, and the object is destroyed along with its entry
    // inside the timed section.
    return baseline.erase(Key(TheIds().zel[index])) == 1;
}

// Disposing empties the registry, so each iteration needs a newly filled one, made while the timer
// is paused.
template <class Registry>
void BM_Dispose(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto registry = std::make_unique<Registry>();
        AddAll(*registry, MakeObjects());
        state.ResumeTiming();
        for (size_t index : TheIds().shuffled) {
            benchmark::DoNotOptimize(Dispose(*registry, index));
        }
        state.PauseTiming();
        registry.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjectCount);
}

BENCHMARK(BM_Add<ObjectCollector>)->Name("Add/ObjectCollector")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add<Baseline>)->Name("Add/unordered_map")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lookup<ObjectCollector>)->Name("Lookup/ObjectCollector")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lookup<Baseline>)->Name("Lookup/unordered_map")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dispose<ObjectCollector>)->Name("Dispose/ObjectCollector")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dispose<Baseline>)->Name("Dispose/unordered_map")->Unit(benchmark::kMillisecond);

}  // namespace
