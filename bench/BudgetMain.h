#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

// The shared benchmark runner. A bench/<name>_bench.cpp registers its benchmarks at static
// initialisation and gets main() from the runner, which prints one line per benchmark:
//   NAME: MEASURED ms (budget BUDGET ms) ok|over     or     NAME: MEASURED ms (no budget)
// MEASURED is the mean wall-clock time of one iteration of the benchmark's loop. Register at
// namespace scope, chaining Google Benchmark's options where wanted:
//   const auto registration = dkp::bench::Budget("open a lottery", 20.0, openLottery);
namespace dkp::bench {

using Body = std::function<void(benchmark::State&)>;

// Registers a benchmark that must stay within budgetMs per iteration.
benchmark::internal::Benchmark* Budget(const std::string& name, double budgetMs, Body body);

// Registers a benchmark that is measured and reported without a budget.
benchmark::internal::Benchmark* Measure(const std::string& name, Body body);

} // namespace dkp::bench
