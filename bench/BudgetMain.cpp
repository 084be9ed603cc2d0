#include "BudgetMain.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace dkp::bench {

namespace {

constexpr int defaultRepetitions = 5;
constexpr const char* measuredCounter = "measured";
constexpr const char* referenceCounter = "reference";

struct Registration {
    std::optional<double> budgetMs;
    std::optional<Ratio> ratio;
};

std::map<std::string, Registration>& registrations() {
    static std::map<std::string, Registration> registered;
    return registered;
}

benchmark::internal::Benchmark* add(const std::string& name, Registration registration, Body body) {
    registrations()[name] = std::move(registration);
    return benchmark::RegisterBenchmark(name.c_str(),
                                        [body](benchmark::State& state) { body(state); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(defaultRepetitions);
}

void addToCounter(benchmark::State& state, const char* name, double value) {
    benchmark::Counter& counter = state.counters[name];
    counter.value += value;
    counter.flags = benchmark::Counter::kAvgIterations;
}

double counterValue(const benchmark::BenchmarkReporter::Run& run, const char* name) {
    const auto found = run.counters.find(name);
    return found == run.counters.end() ? 0.0 : found->second.value;
}

// Prints one line per benchmark and nothing else: the median once the repetitions are in (or
// the single run), or the first failure; remembers whether any went over or failed.
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (m_reported.count(name) != 0)
                continue;
            if (run.error_occurred) {
                std::printf("%s: failed (%s)\n", name.c_str(), run.error_message.c_str());
                m_failed = true;
                m_reported.insert(name);
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single)
                continue;
            report(name, run);
            m_reported.insert(name);
        }
        std::fflush(stdout);
    }

    bool failed() const { return m_failed; }

private:
    void report(const std::string& name, const Run& run) {
        const Registration& registration = registrations()[name];
        if (registration.ratio) {
            reportRatio(name, *registration.ratio, run);
            return;
        }
        const double measured = run.GetAdjustedRealTime() *
                                benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                                benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (!registration.budgetMs) {
            std::printf("%s: %.2f ms (no budget)\n", name.c_str(), measured);
            return;
        }
        const bool within = measured <= *registration.budgetMs;
        std::printf("%s: %.2f ms (budget %g ms) %s\n", name.c_str(), measured,
                    *registration.budgetMs, within ? "ok" : "over");
        m_failed = m_failed || !within;
    }

    void reportRatio(const std::string& name, const Ratio& ratio, const Run& run) {
        const double measured = counterValue(run, measuredCounter);
        const double reference = counterValue(run, referenceCounter);
        if (reference <= 0) {
            std::printf("%s: failed (no reference measured)\n", name.c_str());
            m_failed = true;
            return;
        }
        const double factor = measured / reference;
        std::printf("%s: %.2f %s vs %s %.2f %s = %.2fx", name.c_str(), measured, ratio.unit.c_str(),
                    ratio.reference.c_str(), reference, ratio.unit.c_str(), factor);
        if (ratio.measuredBudget > 0) {
            const bool within = measured <= ratio.measuredBudget;
            std::printf(" (budget %g %s) %s\n", ratio.measuredBudget, ratio.unit.c_str(),
                        within ? "ok" : "over");
            m_failed = m_failed || !within;
            return;
        }
        if (ratio.budget <= 0) {
            std::printf(" (no budget)\n");
            return;
        }
        const bool within = factor <= ratio.budget;
        std::printf(" (budget %gx) %s\n", ratio.budget, within ? "ok" : "over");
        m_failed = m_failed || !within;
    }

    std::set<std::string> m_reported;
    bool m_failed = false;
};

} // namespace

benchmark::internal::Benchmark* Budget(const std::string& name, double budgetMs, Body body) {
    return add(name, {budgetMs, std::nullopt}, std::move(body));
}

benchmark::internal::Benchmark* Measure(const std::string& name, Body body) {
    return add(name, {}, std::move(body));
}

benchmark::internal::Benchmark* RatioBudget(const std::string& name, Ratio ratio, Body body) {
    const bool timed = ratio.unit == "ms";
    benchmark::internal::Benchmark* registered =
        add(name, {std::nullopt, std::move(ratio)}, std::move(body))->UseManualTime();
    // Without a time of its own an iteration would never reach Google Benchmark's minimum time.
    return timed ? registered : registered->Iterations(1);
}

void RecordTimes(benchmark::State& state, double measuredSeconds, double referenceSeconds) {
    state.SetIterationTime(measuredSeconds);
    addToCounter(state, measuredCounter, measuredSeconds * 1000.0);
    addToCounter(state, referenceCounter, referenceSeconds * 1000.0);
}

void RecordValues(benchmark::State& state, double measured, double reference) {
    state.SetIterationTime(0);
    addToCounter(state, measuredCounter, measured);
    addToCounter(state, referenceCounter, reference);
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
