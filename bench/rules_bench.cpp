// A new puzzle's rules work: the solution grid and the starting keys of one
// board size, as the board runs them for every "New Puzzle".

#include "board/board_variant.h"
#include "board/solution.h"
#include "board/start_keys.h"
#include "core/random_source.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace tessolo {
namespace {

void newPuzzleRules(benchmark::State& state)
{
    const int boardsize = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    const BoardVariant& variant = boardVariant(boardsize);
    SystemRandom random;
    SolutionState solution;
    StartKeys keys;
    for (auto _ : state) {
        makeSolution(variant, random, solution);
        makeStartKeys(variant, random, solution, level, keys);
        benchmark::DoNotOptimize(solution);
        benchmark::DoNotOptimize(keys);
    }
    state.SetLabel(std::to_string(variant.n) + "x" + std::to_string(variant.n) + " level " +
                   std::to_string(level + 1));
}

// The same work with a generator that ignores reseeding: the rules' own share.
class UnseededRandom final : public RandomSource {
public:
    void reseed() override {}
    float rnd() override { return static_cast<float>(gen_() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 gen_{12345};
};

void newPuzzleRulesWithoutReseed(benchmark::State& state)
{
    const BoardVariant& variant = boardVariant(static_cast<int>(state.range(0)));
    UnseededRandom random;
    SolutionState solution;
    StartKeys keys;
    for (auto _ : state) {
        makeSolution(variant, random, solution);
        makeStartKeys(variant, random, solution, 0, keys);
        benchmark::DoNotOptimize(solution);
        benchmark::DoNotOptimize(keys);
    }
}

// One reseed of the board's generator, which a new puzzle does several times.
void reseed(benchmark::State& state)
{
    SystemRandom random;
    for (auto _ : state) {
        random.reseed();
        benchmark::DoNotOptimize(random.rnd());
    }
}

BENCHMARK(newPuzzleRulesWithoutReseed)->DenseRange(0, 2)->ArgName("size")->Unit(benchmark::kMicrosecond);
BENCHMARK(reseed)->Unit(benchmark::kMicrosecond);

BENCHMARK(newPuzzleRules)
    ->ArgsProduct({{0, 1, 2}, {0, 2}})
    ->ArgNames({"size", "level"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessolo

BENCHMARK_MAIN();
