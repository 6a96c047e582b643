#include "sandbox/games/XiangqiRules.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sandbox::xiangqi;

/// Every legal sequence of four plies from the opening: the sandbox's move generator at full stretch.
void perftFromTheOpening(benchmark::State& state, int plies)
{
    const Position opening = Position::opening();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(perft(opening, plies));
}

} // namespace

BENCHMARK_CAPTURE(perftFromTheOpening, fourPlies, 4)->Unit(benchmark::kMillisecond);
