#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "bench/RawLotteryRead.h"
#include "engine/TableEngine.h"
#include "model/lottery/LotteryFile.h"
#include "model/lottery/LotteryLoad.h"

#include <memory>
#include <optional>
#include <string>

namespace {

using dkp::bench::FirstOfJanuary;
using dkp::bench::WriteLottery;
using testsupport::TempFolder;

bool SameFigures(const lottery::OpenLottery& open, const dkp::bench::RawFigures& raw) {
    if (open.drawingCount != raw.drawings)
        return false;
    for (int number = 0; number < dkp::bench::rawNumberRows; ++number) {
        const auto n = static_cast<std::size_t>(number);
        if (open.timesDrawn(number) != raw.timesDrawn[n] ||
            open.drawingsSince(number) != raw.drawingsSince[n] ||
            open.extraFigures.timesDrawn[n] != raw.extraTimesDrawn[n])
            return false;
    }
    return true;
}

// The program's way of opening, through the lottery model: one open that recognises the file
// and loads it with its per-number figures. Against it, the raw read of the same file in the same
// iteration, the two taking turns at going first.
void OpenLargestLottery(benchmark::State& state, const lottery::ExtraPool& extra) {
    TempFolder folder;
    std::string path;
    {
        engine::TableEngine writer;
        writer.EngineInit("DKP", 2);
        path = WriteLottery(writer, folder.file("LARGEST"), lottery::maxDrawings,
                            FirstOfJanuary(1900), extra);
    }
    bool programFirst = true;
    for (auto _ : state) {
        // A fresh engine each time: it has never seen the file, as at the program's start.
        auto engine = std::make_unique<engine::TableEngine>();
        engine->EngineInit("DKP", 2);
        lottery::OpenLottery openLottery;
        std::optional<dkp::bench::RawFigures> raw;
        bool opened = false;
        const dkp::bench::TurnSeconds seconds = dkp::bench::TakeTurns(
            programFirst,
            [&] { opened = lottery::OpenLotteryFile(*engine, openLottery, path).opened(); },
            [&] { raw = dkp::bench::ReadRawFigures(path); });
        const bool agree = opened && raw && SameFigures(openLottery, *raw) &&
                           raw->drawings == lottery::maxDrawings;
        lottery::CloseLottery(*engine, openLottery);
        engine.reset();
        if (!agree) {
            state.SkipWithError("the program's figures and the raw read's differ");
            break;
        }
        dkp::bench::RecordTimes(state, seconds.subject, seconds.reference);
    }
}

[[maybe_unused]] const auto openRegistration = dkp::bench::RatioBudget(
    "open a 32,767-drawing lottery and build its per-number figures", {"raw SQLite read", 1.5},
    [](benchmark::State& state) { OpenLargestLottery(state, {}); });
[[maybe_unused]] const auto openExtraPoolRegistration = dkp::bench::RatioBudget(
    "open a 32,767-drawing lottery with an extra pool and build its figures",
    {"raw SQLite read", 1.5}, [](benchmark::State& state) {
        OpenLargestLottery(state, {1, 1, 26, false});
    });

} // namespace
