#include "bench/BudgetMain.h"
#include "engine/TableEngine.h"
#include "listings/CDraws.h"
#include "lottery/LotteryFile.h"
#include "lottery/LotteryLoad.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The largest lottery the program keeps, written once for all iterations.
constexpr int drawingCount = 32767;

std::string WriteLottery(engine::TableEngine& engine, const std::string& folder) {
    const std::string name = folder + "/BENCH";
    lottery::CreateLotteryTable(engine, name, lottery::LotteryParams{1, 49, 6, lottery::noRepeats});
    engine::TableHandle table = 0;
    engine::RecordHandle record = 0;
    engine.TableOpen(name, table, 0, 0);
    engine.RecBufOpen(table, record);
    engine.TransactionBegin(table);
    engine::EngineDate first = 0;
    engine::TableEngine::DateEncode(1, 1, 1900, first);
    for (int i = 0; i < drawingCount; ++i) {
        engine.RecBufEmpty(record);
        engine.PutDate(record, lottery::dateField, first + i);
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

void FillDrawingsView(benchmark::State& state) {
    // Per run rather than static, so that it is gone before the program's exit handlers run.
    int argc = 1;
    char name[] = "listings_bench";
    char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    char pattern[] = "/tmp/drawkeep-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    {
        engine::TableEngine engine;
        engine.EngineInit("listings bench", 0);
        lottery::OpenLottery openLottery;
        lottery::LoadLottery(engine, openLottery, WriteLottery(engine, folder));
        auto view = std::make_unique<listings::CDraws>(engine, openLottery);
        view->onInitialUpdate();

        for (auto _ : state) {
            // As after a change: the document raises the code and updates its views.
            openLottery.updateCode = lottery::drawingsChanged;
            view->onUpdate(nullptr, 1, nullptr);
        }
        if (view->listBox().count() != drawingCount)
            state.SkipWithError("the view did not list every drawing");
        view.reset();
        lottery::CloseLottery(engine, openLottery);
        engine.EngineExit();
    }
    std::filesystem::remove_all(folder);
}

} // namespace

const auto registration = dkp::bench::Budget("fill the Drawings view from a 32,767-drawing lottery",
                                             50.0, FillDrawingsView);
