#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "engine/TableEngine.h"
#include "model/exchange/DrawingExport.h"
#include "model/exchange/DrawingImport.h"
#include "model/lottery/LotteryLoad.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using dkp::bench::Clock;
using dkp::bench::SecondsSince;
using testsupport::TempFolder;

constexpr int historyLines = 32000;

// A published 6-of-49 history: a header, a draw number, the date as MM/DD/YYYY, six numbers
// in the order drawn and a bonus ball.
void WriteHistory(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << "Draw Number,Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n";
    engine::EngineDate day = dkp::bench::FirstOfJanuary(1900);
    for (int i = 0; i < historyLines; ++i, ++day) {
        int month = 0;
        int dayOfMonth = 0;
        int year = 0;
        engine::TableEngine::DateDecode(day, month, dayOfMonth, year);
        file << 1000 + i << ',' << month << '/' << dayOfMonth << '/' << year;
        for (int k = 0; k < 6; ++k)
            file << ',' << 1 + (i * 5 + k * 7) % 49;
        file << ',' << 1 + (i * 3) % 49 << '\n';
    }
}

// From the chosen file to the figures of the imported drawings: the file read, its layout
// found, every line checked and stored, and the one recompute.
void ImportHistory(benchmark::State& state) {
    TempFolder folder;
    const std::string csv = folder.file("history.csv");
    WriteHistory(csv);
    engine::TableEngine engine;
    engine.EngineInit("DKP", 2);
    const std::string empty = dkp::bench::WriteLottery(engine, folder.file("EMPTY"), 0, 0);
    const std::string path = folder.file("IMPORTED.db");
    for (auto _ : state) {
        std::filesystem::copy_file(empty, path, std::filesystem::copy_options::overwrite_existing);
        lottery::OpenLottery open;
        lottery::OpenLotteryFile(engine, open, path);
        const Clock::time_point start = Clock::now();
        lottery::TextFile text;
        lottery::ReadTextFile(csv, text);
        const lottery::ImportLayout layout =
            lottery::FindLayout(text, open.params(), lottery::LotteryYearForm(engine, open));
        const lottery::ImportReport report =
            lottery::ImportDrawings(engine, open, text, layout, {});
        lottery::Recompute(engine, open, lottery::ChangeNotice(lottery::Change::DrawingsMerged),
                           {});
        state.SetIterationTime(SecondsSince(start));
        const bool complete = report.imported == historyLines && open.drawingCount == historyLines;
        lottery::CloseLottery(engine, open);
        if (!complete) {
            state.SkipWithError("the history did not import whole");
            break;
        }
    }
}

void ExportLargest(benchmark::State& state) {
    dkp::bench::BenchLottery largest(lottery::maxDrawings);
    if (!largest.opened()) {
        state.SkipWithError("the lottery did not open");
        return;
    }
    TempFolder folder;
    const std::string csv = folder.file("largest.csv");
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const lottery::ExportReport report =
            lottery::ExportDrawings(largest.engine(), largest.openLottery(), csv);
        state.SetIterationTime(SecondsSince(start));
        if (report.exported != lottery::maxDrawings) {
            state.SkipWithError("the export is not whole");
            break;
        }
    }
}

[[maybe_unused]] const auto importRegistration =
    dkp::bench::Budget("import a 32,000-line CSV into an empty lottery", 1000.0, ImportHistory)
        -> UseManualTime() -> Iterations(1);
[[maybe_unused]] const auto exportRegistration =
    dkp::bench::Budget("export a 32,767-drawing lottery to CSV", 200.0, ExportLargest)
        -> UseManualTime() -> Iterations(3);

} // namespace
