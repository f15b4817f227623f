// Loading string-resource files: a plain file of 2000 resources as the
// baseline, against files built to expand or nest without bound (refused
// after a bounded amount of work) and the deepest nesting that is still read.
// Each benchmark reports the peak of heap memory live during one load
// ("peak_MiB"), counted by the replaced global allocation functions below,
// which the parser's default memory manager calls too.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "tests/events/ResourceFile.h"
#include "zel/events/IStringProvider.h"
#include "zel/events/MessageProvider.h"

namespace {

std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

void* Allocate(size_t size)
{
    // The size is kept in front of the block, so that delete can count it.
    void* block = std::malloc(size + alignof(std::max_align_t));
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    const size_t live = g_live.fetch_add(size, std::memory_order_relaxed) + size;
    size_t peak = g_peak.load(std::memory_order_relaxed);
    while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return static_cast<char*>(block) + alignof(std::max_align_t);
}

void Free(void* pointer)
{
    if (pointer == nullptr)
        return;
    void* block = static_cast<char*>(pointer) - alignof(std::max_align_t);
    g_live.fetch_sub(*static_cast<size_t*>(block), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Free(pointer); }
void operator delete[](void* pointer) noexcept { Free(pointer); }
void operator delete(void* pointer, size_t) noexcept { Free(pointer); }
void operator delete[](void* pointer, size_t) noexcept { Free(pointer); }

namespace {

std::string Plain()
{
    std::string xml = "<strings><locale>C</locale><resources>";
    for (int id = 0; id < 2000; ++id)
        xml += "<resource ID=\"" + std::to_string(id) + "\">Error %1% in %2% of the wall</resource>";
    return xml + "</resources></strings>";
}

std::string EntityBomb()
{
    std::string xml = "<!DOCTYPE strings [<!ENTITY big \"" + std::string(size_t{1} << 20, 'x') +
                      "\">]><strings><resources><resource ID=\"1\">";
    for (int i = 0; i < 99; ++i)
        xml += "&big;";
    return xml + "</resource></resources></strings>";
}

std::string Nested(size_t depth, size_t leaves)
{
    std::string xml = "<strings><resources><resource ID=\"1\">one</resource></resources>";
    for (size_t i = 0; i < depth; ++i)
        xml += "<n>";
    for (size_t i = 0; i < leaves; ++i)
        xml += "<l/>";
    for (size_t i = 0; i < depth; ++i)
        xml += "</n>";
    return xml + "</strings>";
}

void Load(benchmark::State& state, const std::string& xml)
{
    const Zel::test::TempFile file(xml);
    const Zel::UTF16String path = file.Path16();
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = g_live.load();
        g_peak.store(before);
        Zel::MessageProvider provider(path);
        benchmark::DoNotOptimize(provider.GetIStringProvider()->GetString(1));
        peak = std::max(peak, g_peak.load() - before);
    }
    state.counters["file_KiB"] = static_cast<double>(xml.size()) / 1024;
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1 << 20);
}

void BM_LoadPlainFile(benchmark::State& state) { Load(state, Plain()); }
BENCHMARK(BM_LoadPlainFile)->Unit(benchmark::kMillisecond);

void BM_LoadEntityExpansion(benchmark::State& state) { Load(state, EntityBomb()); }
BENCHMARK(BM_LoadEntityExpansion)->Unit(benchmark::kMillisecond);

void BM_LoadNestedTooDeep(benchmark::State& state) { Load(state, Nested(100000, 0)); }
BENCHMARK(BM_LoadNestedTooDeep)->Unit(benchmark::kMillisecond);

// The deepest nesting that is read, with many elements at the bottom, where
// each start tag walks the whole stack.
void BM_LoadNestedDeepestRead(benchmark::State& state) { Load(state, Nested(997, 50000)); }
BENCHMARK(BM_LoadNestedDeepestRead)->Unit(benchmark::kMillisecond);

}  // namespace
