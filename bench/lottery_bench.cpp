#include "bench/BudgetMain.h"
#include "engine/TableEngine.h"
#include "lottery/LotteryFile.h"
#include "lottery/LotteryLoad.h"
#include "lottery/MergeDrawings.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Writes a 6-of-49 lottery of `drawings` drawings on consecutive days from `firstDay` on.
std::string WriteLottery(engine::TableEngine& engine, const std::string& name, int drawings,
                         engine::EngineDate firstDay) {
    lottery::CreateLotteryTable(engine, name, {1, 49, 6, lottery::noRepeats});
    engine::TableHandle table = 0;
    engine::RecordHandle record = 0;
    engine.TableOpen(name, table, 0, 0);
    engine.RecBufOpen(table, record);
    engine.TransactionBegin(table);
    for (int i = 0; i < drawings; ++i) {
        engine.RecBufEmpty(record);
        engine.PutDate(record, lottery::dateField, firstDay + i);
        for (int k = 0; k < 6; ++k)
            engine.PutShort(record, lottery::firstNumberField + k,
                            static_cast<std::int16_t>(1 + (i + k * 7) % 49));
        engine.RecAppend(table, record);
    }
    engine.TransactionCommit(table);
    engine.RecBufClose(record);
    engine.TableClose(table);
    return name + ".db";
}

engine::EngineDate FirstOfJanuary(int year) {
    engine::EngineDate date = 0;
    engine::TableEngine::DateEncode(1, 1, year, date);
    return date;
}

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/drawkeep-bench-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void OpenLargestLottery(benchmark::State& state) {
    TempFolder folder;
    engine::TableEngine engine;
    engine.EngineInit("DKP", 2);
    const std::string path =
        WriteLottery(engine, folder.file("LARGEST"), lottery::maxDrawings, FirstOfJanuary(1900));
    lottery::OpenLottery openLottery;
    for (auto _ : state) {
        lottery::LoadLottery(engine, openLottery, path);
        state.PauseTiming();
        const bool complete = openLottery.drawingCount == lottery::maxDrawings;
        lottery::CloseLottery(engine, openLottery);
        state.ResumeTiming();
        if (!complete)
            state.SkipWithError("the lottery did not open whole");
    }
    engine.EngineExit();
}

void MergeTenThousand(benchmark::State& state) {
    constexpr int drawings = 10000;
    TempFolder folder;
    engine::TableEngine engine;
    engine.EngineInit("DKP", 2);
    const std::string source =
        WriteLottery(engine, folder.file("SOURCE"), drawings, FirstOfJanuary(2000));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh lottery each time, holding drawings of other dates.
        const std::string target = WriteLottery(engine, folder.file("T" + std::to_string(++run)),
                                                100, FirstOfJanuary(1990));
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
    dkp::bench::Budget("merge 10,000 drawings from another file", 2000.0, MergeTenThousand)
        -> Iterations(3);

} // namespace
