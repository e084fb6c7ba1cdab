// Sixty leaderboard rivals simulated over a year of server days. The counter
// "day" is the time of one server day for all sixty rivals.
//   Rebuild: a fresh server history replayed from the head starts to day 365.
//   DayByDay: the history extended one day at a time, as a long-running game
//   sees it, each call also replaying today on copies.
#include <benchmark/benchmark.h>

#include "game/data/rank_db.hpp"

namespace {

using lomavia::RankDB;

constexpr int64_t kDays = 365;
constexpr int64_t kSeed = 1234567;

void Rebuild(benchmark::State& state) {
    for (auto _ : state) {
        RankDB::clear_cache();
        benchmark::DoNotOptimize(RankDB::simulate(kSeed, kDays, 250000));
    }
    state.counters["day"] =
        benchmark::Counter(static_cast<double>(kDays),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Rebuild)->Unit(benchmark::kMillisecond);

void DayByDay(benchmark::State& state) {
    for (auto _ : state) {
        RankDB::clear_cache();
        for (int64_t day = 0; day <= kDays; ++day)
            benchmark::DoNotOptimize(RankDB::simulate(kSeed, day, 250000));
    }
    state.counters["day"] =
        benchmark::Counter(static_cast<double>(kDays + 1),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DayByDay)->Unit(benchmark::kMillisecond);

}  // namespace
