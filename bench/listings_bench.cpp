#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "engine/TableEngine.h"
#include "listings/CDraws.h"
#include "lottery/ChangeNotice.h"
#include "lottery/LotteryFile.h"
#include "lottery/LotteryLoad.h"
#include "platform/controls/ListBox.h"
#include "platform/printing/OffscreenApplication.h"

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
        m_engine.EngineInit("DKP", 2);
        lottery::OpenLotteryFile(
            m_engine, m_openLottery,
            WriteLottery(m_engine, m_folder.file("BENCH"), drawings, FirstOfJanuary(1900)))
            .opened();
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

    lottery::OpenLottery& openLottery() { return m_openLottery; }
    listings::CDraws& view() { return *m_view; }

private:
    platform::OffscreenApplication m_application{"listings_bench"};
    TempFolder m_folder;
    engine::TableEngine m_engine;
    lottery::OpenLottery m_openLottery;
    std::unique_ptr<listings::CDraws> m_view;
};

void FillDrawingsView(benchmark::State& state) {
    DrawingsViewFixture fixture(lottery::maxDrawings);
    for (auto _ : state) {
        // As after a merge: the document tells its views to rebuild.
        lottery::ChangeNotice merged(lottery::Change::DrawingsMerged);
        fixture.view().onUpdate(nullptr, 0, &merged);
    }
    if (fixture.view().listBox().count() != lottery::maxDrawings)
        state.SkipWithError("the view did not list every drawing");
}

[[maybe_unused]] const auto fillRegistration = dkp::bench::Budget(
    "fill the Drawings view from a 32,767-drawing lottery", 50.0, FillDrawingsView);

} // namespace
