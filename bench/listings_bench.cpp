#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "listings/CDraws.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/LotteryFile.h"
#include "platform/controls/ListBox.h"
#include "platform/printing/OffscreenApplication.h"

#include <memory>

namespace {

// A Drawings view on a lottery of `drawings` drawings, with the application it needs; made per
// run rather than static, so that it is gone before the program's exit handlers run.
class DrawingsViewFixture {
public:
    explicit DrawingsViewFixture(int drawings)
        : m_lottery(drawings),
          m_view(std::make_unique<listings::CDraws>(m_lottery.engine(), m_lottery.openLottery())) {
        m_view->onInitialUpdate();
    }

    dkp::bench::BenchLottery& lottery() { return m_lottery; }
    listings::CDraws& view() { return *m_view; }

private:
    // In this order, so that the view goes before the lottery and the application last.
    platform::OffscreenApplication m_application{"listings_bench"};
    dkp::bench::BenchLottery m_lottery;
    std::unique_ptr<listings::CDraws> m_view;
};

void FillDrawingsView(benchmark::State& state) {
    DrawingsViewFixture fixture(lottery::maxDrawings);
    if (!fixture.lottery().opened()) {
        state.SkipWithError("the lottery did not open");
        return;
    }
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
