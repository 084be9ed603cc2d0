#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "cli/CommandLine.h"
#include "engine/TableEngine.h"
#include "model/lottery/OpenLottery.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace {

using dkp::bench::Clock;
using dkp::bench::SecondsSince;
using testsupport::TempFolder;

// The whole command as a terminal runs it, less the process start: the Qt application, the
// lottery opened, the Drawings view filled and every page printed into the file.
void PrintLargestDrawings(benchmark::State& state) {
    TempFolder folder;
    std::string path;
    {
        engine::TableEngine engine;
        engine.EngineInit("DKP", 2);
        path = dkp::bench::WriteLottery(engine, folder.file("LARGEST"), lottery::maxDrawings,
                                        dkp::bench::FirstOfJanuary(1900));
        engine.EngineExit();
    }
    const std::string pdf = folder.file("drawings.pdf");
    for (auto _ : state) {
        std::filesystem::remove(pdf);
        std::ostringstream out;
        std::ostringstream err;
        const Clock::time_point start = Clock::now();
        const std::optional<int> status =
            cli::RunCommandLine({"--print", "drawings", path, "--pdf", pdf}, out, err);
        state.SetIterationTime(SecondsSince(start));
        if (status != cli::allDone || !std::filesystem::exists(pdf)) {
            state.SkipWithError(("the drawings did not print: " + err.str()).c_str());
            break;
        }
    }
}

[[maybe_unused]] const auto printRegistration =
    dkp::bench::Measure("drawkeep --print drawings of a 32,767-drawing lottery to PDF, the whole "
                        "command",
                        PrintLargestDrawings) -> UseManualTime() -> Iterations(1);

} // namespace
