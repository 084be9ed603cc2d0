#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "engine/TableEngine.h"
#include "listings/CDraws.h"
#include "lottery/ChangeNotice.h"
#include "lottery/DrawingChanges.h"
#include "lottery/LotteryFile.h"
#include "lottery/LotteryLoad.h"
#include "platform/controls/ListBox.h"

#include <QApplication>
#include <memory>
#include <string>

namespace {

using dkp::bench::FirstOfJanuary;
using dkp::bench::TempFolder;
using dkp::bench::WriteLottery;

// A Drawings view on a lottery of `drawings` drawings, with the application it needs; made per
// run rather than static, so that it is gone before the program's exit handlers run.
class DrawingsViewFixture {
public:
    explicit DrawingsViewFixture(int drawings) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        m_engine.EngineInit("DKP", 2);
        lottery::LoadLottery(
            m_engine, m_openLottery,
            WriteLottery(m_engine, m_folder.file("BENCH"), drawings, FirstOfJanuary(1900)));
        m_view = std::make_unique<listings::CDraws>(m_engine, m_openLottery);
        m_view->onInitialUpdate();
    }
    ~DrawingsViewFixture() {
        m_view.reset();
        lottery::CloseLottery(m_engine, m_openLottery);
        m_engine.EngineExit();
    }
    DrawingsViewFixture(const DrawingsViewFixture&) = delete;
    DrawingsViewFixture& operator=(const DrawingsViewFixture&) = delete;

    engine::TableEngine& engine() { return m_engine; }
    lottery::OpenLottery& openLottery() { return m_openLottery; }
    listings::CDraws& view() { return *m_view; }

private:
    int m_argc = 1;
    char m_name[15] = "listings_bench";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
    TempFolder m_folder;
    engine::TableEngine m_engine;
    lottery::OpenLottery m_openLottery;
    std::unique_ptr<listings::CDraws> m_view;
};

void FillDrawingsView(benchmark::State& state) {
    DrawingsViewFixture fixture(lottery::maxDrawings);
    lottery::ChangeNotice merged(lottery::Change::DrawingsMerged);
    for (auto _ : state) {
        // As after a change the view rebuilds for.
        fixture.view().onUpdate(nullptr, 0, &merged);
    }
    if (fixture.view().listBox().count() != lottery::maxDrawings)
        state.SkipWithError("the view did not list every drawing");
}

// What Add new drawing does once its dialog has closed: store, count, recompute, update.
void AddOneDrawing(benchmark::State& state) {
    DrawingsViewFixture fixture(lottery::maxDrawings - 1);
    engine::TableEngine& engine = fixture.engine();
    lottery::OpenLottery& open = fixture.openLottery();
    lottery::DrawRecord drawing;
    drawing.date = FirstOfJanuary(2100);
    drawing.numbers = {3, 4, 5, 6, 7, 8, 0};
    for (auto _ : state) {
        const auto added = lottery::AppendDrawing(engine, open, drawing);
        if (!added) {
            state.SkipWithError("the drawing was not stored");
            break;
        }
        lottery::ChangeNotice notice = *added;
        lottery::Recompute(engine, open, notice,
                           [&] { fixture.view().onUpdate(nullptr, 0, &notice); });
        QCoreApplication::processEvents();

        state.PauseTiming();
        if (fixture.view().listBox().count() != lottery::maxDrawings)
            state.SkipWithError("the view did not show the new drawing");
        if (const auto removed = lottery::RemoveDrawing(engine, open, drawing))
            lottery::Recompute(engine, open, *removed, {});
        state.ResumeTiming();
    }
}

[[maybe_unused]] const auto fillRegistration = dkp::bench::Budget(
    "fill the Drawings view from a 32,767-drawing lottery", 50.0, FillDrawingsView);
[[maybe_unused]] const auto addRegistration = dkp::bench::Budget(
    "add one drawing to a lottery of 32,766 with the Drawings view open, until it shows", 100.0,
    AddOneDrawing);

} // namespace
