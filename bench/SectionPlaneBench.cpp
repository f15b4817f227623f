// Reading section-plane expressions of 64 KiB to 1 MiB, against a baseline
// that only matches the brackets of the same text in one pass (the least any
// reader must do). The time per byte must stay flat as the text grows: the
// reader is linear. Shapes: a balanced tree, a chain nested as deep as the
// reader allows, and a lenient text with a million operands in one union.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zel/model/SectionPlaneOp.h"

namespace {

using Zel::SectionPlaneOp;
using Zel::UTF8String;

// A complete binary tree of unions and intersections, deep enough to fill
// `bytes`.
std::string Balanced(size_t bytes)
{
    std::string text;
    uint32_t depth = 0;
    while (text.size() < bytes) {
        ++depth;
        text.clear();
        uint64_t leaf = 0;
        // An explicit stack of subtrees to write, each by its number of
        // levels, and of the bytes between them.
        constexpr uint32_t kComma = 0;
        constexpr uint32_t kClose = UINT32_MAX;
        std::vector<uint32_t> pending{depth + 1};
        while (!pending.empty()) {
            const uint32_t item = pending.back();
            pending.pop_back();
            if (item == kComma) {
                text += ',';
            } else if (item == kClose) {
                text += ')';
            } else if (item == 1) {
                text += std::to_string(leaf++ % 1000);
            } else {
                text += (item % 2 == 0) ? "+(" : "*(";
                pending.push_back(kClose);
                pending.push_back(item - 1);
                pending.push_back(kComma);
                pending.push_back(item - 1);
            }
        }
    }
    return text;
}

// Unions nested in their right operands nearly as deep as the reader
// allows, doubled side by side until the text fills `bytes`.
std::string Chain(size_t bytes)
{
    std::string deep;
    for (uint32_t i = 0; i < SectionPlaneOp::kMaxNestingDepth - 20; ++i) {
        deep += "+(7,";
    }
    deep += "7";
    deep.append(SectionPlaneOp::kMaxNestingDepth - 20, ')');
    std::string text = deep;
    while (text.size() < bytes) {
        text = "*(" + text + "," + text + ")";
    }
    return text;
}

// "+(1,2,3,...)": read as the union of the first and the last.
std::string Wide(size_t bytes)
{
    std::string text = "+(";
    for (uint32_t i = 0; text.size() < bytes; ++i) {
        text += std::to_string(i % 100) + ",";
    }
    text += "9)";
    return text;
}

enum Shape : int64_t { kBalanced, kChain, kWide };

std::string Make(int64_t shape, size_t bytes)
{
    switch (shape) {
    case kChain:
        return Chain(bytes);
    case kWide:
        return Wide(bytes);
    default:
        return Balanced(bytes);
    }
}

void Label(benchmark::State& state, const std::string& text)
{
    static const char* const kNames[] = {"balanced", "chain", "wide"};
    state.SetLabel(kNames[state.range(0)]);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(static_cast<int64_t>(text.size()));
}

void BM_BracketMatchBaseline(benchmark::State& state)
{
    const std::string text = Make(state.range(0), static_cast<size_t>(state.range(1)));
    std::vector<uint32_t> open;
    std::vector<uint32_t> partner(text.size());
    for (auto _ : state) {
        open.clear();
        for (uint32_t i = 0; i < text.size(); ++i) {
            if (text[i] == '(') {
                open.push_back(i);
            } else if (text[i] == ')' && !open.empty()) {
                partner[open.back()] = i;
                open.pop_back();
            }
        }
        benchmark::DoNotOptimize(partner.data());
        benchmark::ClobberMemory();
    }
    Label(state, text);
}

void BM_Parse(benchmark::State& state)
{
    const std::string text = Make(state.range(0), static_cast<size_t>(state.range(1)));
    const UTF8String input(text.data(), text.size());
    if (!SectionPlaneOp(input).IsValid()) {
        state.SkipWithError("the benchmark text does not read as a valid expression");
        return;
    }
    for (auto _ : state) {
        SectionPlaneOp op(input);
        benchmark::DoNotOptimize(&op);
    }
    Label(state, text);
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    for (const int64_t shape : {kBalanced, kChain, kWide}) {
        for (const int64_t bytes : {int64_t{1} << 16, int64_t{1} << 18, int64_t{1} << 20}) {
            benchmark->Args({shape, bytes});
        }
    }
    benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_BracketMatchBaseline)->Apply(Sizes);
BENCHMARK(BM_Parse)->Apply(Sizes);

}  // namespace
