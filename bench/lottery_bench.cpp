#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "engine/TableEngine.h"
#include "lottery/LotteryFile.h"
#include "lottery/LotteryLoad.h"
#include "lottery/MergeDrawings.h"

#include <memory>
#include <string>

namespace {

using dkp::bench::FirstOfJanuary;
using dkp::bench::TempFolder;
using dkp::bench::WriteLottery;

// The program's way of opening: one open that recognises the file and loads it.
void OpenLargestLottery(benchmark::State& state) {
    TempFolder folder;
    std::string path;
    {
        engine::TableEngine writer;
        writer.EngineInit("DKP", 2);
        path = WriteLottery(writer, folder.file("LARGEST"), lottery::maxDrawings,
                            FirstOfJanuary(1900));
    }
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh engine each time: it has never seen the file, as at the program's start.
        auto engine = std::make_unique<engine::TableEngine>();
        engine->EngineInit("DKP", 2);
        lottery::OpenLottery openLottery;
        state.ResumeTiming();
        const bool recognised = lottery::OpenLotteryFile(*engine, openLottery, path).opened();
        state.PauseTiming();
        const bool complete = recognised && openLottery.drawingCount == lottery::maxDrawings;
        lottery::CloseLottery(*engine, openLottery);
        engine.reset();
        state.ResumeTiming();
        if (!complete)
            state.SkipWithError("the lottery did not open whole");
    }
}

// Merges 10,000 drawings of 2000 on into a fresh lottery of `targetDrawings` drawings from
// `targetFirstYear` on, so that they land after or before every drawing on file.
void MergeTenThousand(benchmark::State& state, int targetDrawings, int targetFirstYear) {
    constexpr int drawings = 10000;
    TempFolder folder;
    engine::TableEngine engine;
    engine.EngineInit("DKP", 2);
    const std::string source =
        WriteLottery(engine, folder.file("SOURCE"), drawings, FirstOfJanuary(2000));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string targetName = "T";
        targetName += std::to_string(++run);
        const std::string target = WriteLottery(engine, folder.file(targetName), targetDrawings,
                                                FirstOfJanuary(targetFirstYear));
        lottery::OpenLottery openLottery;
        lottery::LoadLottery(engine, openLottery, target);
        state.ResumeTiming();
        const lottery::MergeReport report = lottery::MergeDrawings(engine, openLottery, source, {});
        lottery::BuildNumberFigures(engine, openLottery);
        state.PauseTiming();
        if (report.stored != drawings)
            state.SkipWithError("the merge did not store every drawing");
        lottery::CloseLottery(engine, openLottery);
        state.ResumeTiming();
    }
    engine.EngineExit();
}

[[maybe_unused]] const auto openRegistration = dkp::bench::Budget(
    "open a 32,767-drawing lottery and build its per-number figures", 20.0, OpenLargestLottery);
// Each iteration writes 10,000 drawings one commit at a time: a few runs say enough.
[[maybe_unused]] const auto mergeRegistration =
    dkp::bench::Budget("merge 10,000 drawings from another file", 2000.0,
                       [](benchmark::State& state) { MergeTenThousand(state, 100, 1990); })
        -> Iterations(3);
// The hardest merge: every drawing goes in front of a lottery that ends full.
[[maybe_unused]] const auto mergeBeforeRegistration =
    dkp::bench::Budget("merge 10,000 older drawings into a 22,767-drawing lottery", 2000.0,
                       [](benchmark::State& state) {
                           MergeTenThousand(state, lottery::maxDrawings - 10000, 2040);
                       }) -> Iterations(3);

} // namespace
