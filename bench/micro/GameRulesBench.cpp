// The rules that run between a tap and the next frame. Targets: autoBinh under 100 µs, each smart finder under 10 µs.

#include "games/rules/BinhRule.h"
#include "games/rules/TLMNRules.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <random>

namespace {

using namespace Z708::Core;

CardIds dealHand(std::mt19937& random)
{
    CardIds deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    std::shuffle(deck.begin(), deck.end(), random);
    deck.resize(TLMNRules::kHandSize);
    return deck;
}

/// Times `rule(hand)` over seeded hands, each strongest card first as the tables keep them.
template <class Rule>
void onDealtHands(benchmark::State& state, Rule rule)
{
    std::mt19937 random(1);
    std::vector<CardIds> hands(1024);
    for (CardIds& hand : hands) {
        hand = dealHand(random);
        std::ranges::sort(hand, std::greater());
    }
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rule(hands[next++ % hands.size()]));
}

constexpr int kMiddle = TLMNRules::kHandSize / 2;

BENCHMARK_CAPTURE(onDealtHands, autoBinh, BinhRule::autoBinh);
BENCHMARK_CAPTURE(onDealtHands, getDoiSmart,
                  [](const CardIds& hand) { return TLMNRules::getDoiSmart(hand, hand[kMiddle], 0); });
BENCHMARK_CAPTURE(onDealtHands, getXamCoSmart,
                  [](const CardIds& hand) { return TLMNRules::getXamCoSmart(hand, {hand[kMiddle]}, 0); });
BENCHMARK_CAPTURE(onDealtHands, getTuQuySmart,
                  [](const CardIds& hand) { return TLMNRules::getTuQuySmart(hand, {hand[kMiddle]}, 0); });
BENCHMARK_CAPTURE(onDealtHands, getSanhSmart,
                  [](const CardIds& hand) { return TLMNRules::getSanhSmart(hand, {hand[kMiddle]}, 5, 0); });
BENCHMARK_CAPTURE(onDealtHands, getDoiThongSmart,
                  [](const CardIds& hand) { return TLMNRules::getDoiThongSmart(hand, {hand[kMiddle]}, 3, 0); });

/// The finders' longest road: five pairs that are all there.
void findFivePairRun(benchmark::State& state)
{
    const CardIds hand = {30, 27, 23, 19, 18, 15, 14, 11, 10, 7, 6, 3, 2};
    for (auto _ : state)
        benchmark::DoNotOptimize(TLMNRules::getDoiThongSmart(hand, {11}, 5, 0));
}
BENCHMARK(findFivePairRun);

/// Counts the proposals that `checkValid` refuses.
void dealArrangeAndCheck(benchmark::State& state)
{
    std::mt19937 random(1);
    int invalid = 0;
    for (auto _ : state)
        invalid += BinhRule::checkValid(BinhRule::autoBinh(dealHand(random))) ? 0 : 1;
    state.counters["invalid"] = invalid;
}
BENCHMARK(dealArrangeAndCheck)->Iterations(1'000'000);

} // namespace
