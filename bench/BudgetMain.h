#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <string>

// The shared benchmark runner. A bench/<name>_bench.cpp registers its benchmarks at static
// initialisation and gets main() from the runner, which prints one line per benchmark:
//   NAME: MEASURED ms (budget BUDGET ms) ok|over     or     NAME: MEASURED ms (no budget)
//   NAME: MEASURED ms vs REFERENCE R ms = X.XXx (budget B.Bx) ok|over
//   NAME: MEASURED ms vs REFERENCE R ms = X.XXx (budget B ms) ok|over
// MEASURED is the median over the repetitions of the mean wall-clock time of one iteration
// (five repetitions unless the registration chains Repetitions). Register at namespace scope,
// chaining Google Benchmark's options where wanted:
//   const auto registration = dkp::bench::Budget("open a lottery", 20.0, openLottery);
namespace dkp::bench {

using Body = std::function<void(benchmark::State&)>;
using Clock = std::chrono::steady_clock;

// Wall-clock seconds from start until now, for the bodies that time themselves.
inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The wall-clock seconds of a subject and its reference in one iteration.
struct TurnSeconds {
    double subject = 0;
    double reference = 0;
};

// Runs the subject and the reference one after the other, the subject first when
// `subjectFirst`, which it flips for the next iteration, so that neither always runs in what
// the other left behind (caches, the disk, the X server).
inline TurnSeconds TakeTurns(bool& subjectFirst, const std::function<void()>& subject,
                             const std::function<void()>& reference) {
    const auto timed = [](const std::function<void()>& run) {
        const Clock::time_point start = Clock::now();
        run();
        return SecondsSince(start);
    };
    TurnSeconds seconds;
    if (subjectFirst) {
        seconds.subject = timed(subject);
        seconds.reference = timed(reference);
    } else {
        seconds.reference = timed(reference);
        seconds.subject = timed(subject);
    }
    subjectFirst = !subjectFirst;
    return seconds;
}

// Registers a benchmark that must stay within budgetMs per iteration.
benchmark::internal::Benchmark* Budget(const std::string& name, double budgetMs, Body body);

// Registers a benchmark that is measured and reported without a budget.
benchmark::internal::Benchmark* Measure(const std::string& name, Body body);

// A budget as a multiple of a reference measured in the same run, so that a slow or busy
// machine slows both alike. The body reports every iteration through RecordTimes or
// RecordValues; the line compares the medians of both. A budget of 0 means none.
struct Ratio {
    std::string reference; // what the reference is, as the line names it
    double budget = 0;
    std::string unit = "ms";
    // A budget on the measured value itself, in the unit, where the ratio is only shown; it
    // replaces the budget on the ratio.
    double measuredBudget = 0;
};
benchmark::internal::Benchmark* RatioBudget(const std::string& name, Ratio ratio, Body body);

// One iteration of a ratio benchmark timed by its body: the subject's and the reference's
// wall-clock seconds. The subject's time is the iteration's time.
void RecordTimes(benchmark::State& state, double measuredSeconds, double referenceSeconds);

// One iteration of a ratio benchmark in another unit than time; such a benchmark runs one
// iteration per repetition.
void RecordValues(benchmark::State& state, double measured, double reference);

} // namespace dkp::bench
