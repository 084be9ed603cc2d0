#include "BudgetMain.h"

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace dkp::bench {

namespace {

// Budgets by benchmark name; a name without an entry has no budget.
std::map<std::string, std::optional<double>>& budgets() {
    static std::map<std::string, std::optional<double>> registered;
    return registered;
}

benchmark::internal::Benchmark* add(const std::string& name, std::optional<double> budgetMs,
                                    Body body) {
    budgets()[name] = budgetMs;
    return benchmark::RegisterBenchmark(name.c_str(),
                                        [body](benchmark::State& state) { body(state); })
        ->Unit(benchmark::kMillisecond);
}

// Prints one line per benchmark and nothing else; remembers whether any went over.
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.function_name;
            if (run.error_occurred) {
                std::printf("%s: failed (%s)\n", name.c_str(), run.error_message.c_str());
                m_failed = true;
                continue;
            }
            const double measured = run.GetAdjustedRealTime() *
                                    benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                    benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto found = budgets().find(name);
            if (found == budgets().end() || !found->second) {
                std::printf("%s: %.2f ms (no budget)\n", name.c_str(), measured);
                continue;
            }
            const bool within = measured <= *found->second;
            std::printf("%s: %.2f ms (budget %g ms) %s\n", name.c_str(), measured, *found->second,
                        within ? "ok" : "over");
            m_failed = m_failed || !within;
        }
        std::fflush(stdout);
    }

    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
};

} // namespace

benchmark::internal::Benchmark* Budget(const std::string& name, double budgetMs, Body body) {
    return add(name, budgetMs, std::move(body));
}

benchmark::internal::Benchmark* Measure(const std::string& name, Body body) {
    return add(name, std::nullopt, std::move(body));
}

} // namespace dkp::bench

// Exits 1 when a benchmark went over its budget or failed, so scripts can tell.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    dkp::bench::BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
