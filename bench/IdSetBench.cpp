// IdSet against the standard containers a caller would otherwise use: the
// checked insertion against std::vector + std::unordered_set, the id hash
// against std::hash<std::string_view>, and IdSet as a std::map key against
// std::vector<std::string>. Each benchmark runs beside its baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "zel/core/HashUtil.h"
#include "zel/core/IdSet.h"

namespace {

using Zel::IdSet;
using Zel::UTF8String;

constexpr size_t kIdCount = 1'000'000;

// Two 64-bit draws give 32 hex digits, four bits each, lowest bits first: a high word of 0x1F
// begins the id with "f1", followed by zeros. With 128 random bits, a chance repeat among a
// million ids is negligible.
std::string RandomId(std::mt19937_64& random)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id(32, '0');
    const uint64_t high = random();
    const uint64_t low = random();
    for (size_t i = 0; i < 16; ++i) {
        id[i] = kHex[(high >> (4 * i)) & 15];
        id[16 + i] = kHex[(low >> (4 * i)) & 15];
    }
    return id;
}

// kIdCount 32-byte ids; with duplicates, every tenth is a repeat of an
// earlier one.
struct Ids {
    // Both lists hold the same ids in the same order, so IdSet and its baseline do the same work.
    std::vector<std::string> plain;
    std::vector<UTF8String> zel;
};

Ids MakeIds(bool withDuplicates)
{
    // Fixed seeds make the ids the same in every run, and the two kinds of list draw from
    // different sequences.
    std::mt19937_64 random(withDuplicates ? 2 : 1);
    Ids ids;
    ids.plain.reserve(kIdCount);
    for (size_t i = 0; i < kIdCount; ++i) {
        // The first repeat falls at i = 9 and copies one of ids 0 to 8, so the remainder is never
        // taken by zero. Of the million ids, 100,000 are repeats, and a repeat may copy another
        // repeat.
        if (withDuplicates && i % 10 == 9) {
            ids.plain.push_back(ids.plain[random() % i]);
        } else {
            ids.plain.push_back(RandomId(random));
        }
    }
    ids.zel.reserve(kIdCount);
    for (const std::string& id : ids.plain) {
        ids.zel.emplace_back(id.data(), id.size());
    }
    return ids;
}

const Ids& DistinctIds()
{
    static const Ids ids = MakeIds(false);
    return ids;
}

const Ids& IdsWithDuplicates()
{
    static const Ids ids = MakeIds(true);
    return ids;
}

// Argument 0 selects the distinct ids, any other value those with repeats. The list is made at its
// first use, before the caller's timing loop starts.
const Ids& IdsFor(const benchmark::State& state)
{
    return state.range(0) == 0 ? DistinctIds() : IdsWithDuplicates();
}

void IdSetAddWithUniquenessCheck(benchmark::State& state)
{
    const Ids& ids = IdsFor(state);
    for (auto _ : state) {
        // Held by pointer so that it can be destroyed while the timer is stopped; otherwise
        // freeing a million entries would count as insertion time. A new set for each iteration
        // makes every pass start empty.
        auto set = std::make_unique<IdSet>();
        for (const UTF8String& id : ids.zel) {
            set->AddWithUniquenessCheck(id);
        }
        benchmark::DoNotOptimize(set->Size());
        state.PauseTiming();
        set.reset();
        state.ResumeTiming();
    }
    // Counts the ids offered, repeats included, not the ids kept; the baseline counts alike.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kIdCount));
}

void BaselineVectorAndUnorderedSet(benchmark::State& state)
{
    const Ids& ids = IdsFor(state);
    // The vector keeps the order of arrival and the hash set answers whether an id was seen, so
    // each distinct id is stored twice.
    struct Unique {
        std::vector<std::string> list;
        std::unordered_set<std::string> seen;
    };
    for (auto _ : state) {
        auto unique = std::make_unique<Unique>();
        for (const std::string& id : ids.plain) {
            // The second member is true only when the id was new, so one lookup both tests and
            // records it.
            if (unique->seen.insert(id).second) {
                unique->list.push_back(id);
            }
        }
        benchmark::DoNotOptimize(unique->list.size());
        state.PauseTiming();
        unique.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kIdCount));
}

// Arg 0: distinct ids; 1: every tenth a duplicate.
BENCHMARK(IdSetAddWithUniquenessCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineVectorAndUnorderedSet)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Hashing a batch makes the loop's own cost small beside the work. It must not exceed kIdCount,
// since the loops index the first 4096 ids without a check.
constexpr size_t kHashBatch = 4096;

void AStringHash(benchmark::State& state)
{
    const Ids& ids = DistinctIds();
    const Zel::HashUtil::AStringHash hash;
    for (auto _ : state) {
        size_t sum = 0;
        for (size_t i = 0; i < kHashBatch; ++i) {
            // Adding up the results keeps every hash in use, so the compiler cannot drop the
            // calls. The sum may wrap, which is well defined for size_t.
            sum += hash(ids.zel[i]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kHashBatch));
}

void BaselineStdHashStringView(benchmark::State& state)
{
    const Ids& ids = DistinctIds();
    const std::hash<std::string_view> hash;
    for (auto _ : state) {
        size_t sum = 0;
        for (size_t i = 0; i < kHashBatch; ++i) {
            sum += hash(std::string_view(ids.plain[i]));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kHashBatch));
}

BENCHMARK(AStringHash);
BENCHMARK(BaselineStdHashStringView);

// Occurrence paths of depth 5 to 20 through a tree with few children per
// node, so that paths share long prefixes as they do in an assembly.
constexpr size_t kPathCount = 20'000;

std::vector<std::vector<std::string>> MakePaths()
{
    std::mt19937_64 random(3);
    std::vector<std::vector<std::string>> paths(kPathCount);
    for (auto& path : paths) {
        // The remainder is 0 to 15, which gives depths of 5 to 20.
        const size_t depth = 5 + random() % 16;
        std::string parent = "root";
        for (size_t level = 0; level < depth; ++level) {
            path.push_back(parent + "/" + std::to_string(random() % 4));
            // Only the last 24 characters carry over to the next level, so ids stop growing at 26.
            // They start at 6 ("root/2") and gain 2 per level, so the cut first takes effect after
            // the eleventh.
            parent = path.back().substr(path.back().size() > 24 ? path.back().size() - 24 : 0);
        }
    }
    return paths;
}

const std::vector<std::vector<std::string>>& Paths()
{
    static const auto paths = MakePaths();
    return paths;
}

void IdSetAsMapKey(benchmark::State& state)
{
    std::vector<IdSet> keys;
    for (const auto& path : Paths()) {
        IdSet key;
        for (const std::string& id : path) {
            key.AddWithoutUniquenessCheck(UTF8String(id.data(), id.size()));
        }
        // The key is not used again in this pass, so its contents can be moved out.
        keys.push_back(std::move(key));
    }
    std::map<IdSet, size_t> map;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The random paths may repeat. emplace then keeps the first index and changes nothing, and
        // the lookup of the later key finds that entry.
        map.emplace(keys[i], i);
    }
    for (auto _ : state) {
        size_t sum = 0;
        for (const IdSet& key : keys) {
            // Dereferenced without comparing to end(), which holds because every key looked up was
            // inserted above.
            sum += map.find(key)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * keys.size()));
}

void BaselineVectorOfStringsAsMapKey(benchmark::State& state)
{
    const auto& keys = Paths();
    // Vectors of strings compare string by string from the front, so a prefix shared by two paths
    // is read again in each comparison on the way down the map.
    std::map<std::vector<std::string>, size_t> map;
    for (size_t i = 0; i < keys.size(); ++i) {
        map.emplace(keys[i], i);
    }
    for (auto _ : state) {
        size_t sum = 0;
        for (const auto& key : keys) {
            sum += map.find(key)->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * keys.size()));
}

BENCHMARK(IdSetAsMapKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineVectorOfStringsAsMapKey)->Unit(benchmark::kMillisecond);

}  // namespace
