#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "engine/TableEngine.h"
#include "graphics/CGraphvw.h"
#include "lottery/ChartSeries.h"
#include "lottery/LotteryLoad.h"
#include "platform/printing/OffscreenApplication.h"
#include "platform/printing/PainterDrawingContext.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>

namespace {

using dkp::bench::FirstOfJanuary;
using dkp::bench::TempFolder;
using dkp::bench::WriteLottery;

// The largest lottery, open, with a Graphics view of a common window size; made per run rather
// than static, so that it is gone before the program's exit handlers run.
class ChartFixture {
public:
    ChartFixture() {
        m_engine.EngineInit("DKP", 2);
        lottery::OpenLotteryFile(m_engine, m_openLottery,
                                 WriteLottery(m_engine, m_folder.file("BENCH"),
                                              lottery::maxDrawings, FirstOfJanuary(1900)))
            .opened();
        m_view =
            std::make_unique<graphics::CGraphvw>(m_engine, m_openLottery, [] { return nullptr; });
        m_view->widget()->resize(1024, 700);
    }
    ~ChartFixture() {
        m_view.reset();
        lottery::CloseLottery(m_engine, m_openLottery);
        m_engine.EngineExit();
    }
    ChartFixture(const ChartFixture&) = delete;
    ChartFixture& operator=(const ChartFixture&) = delete;

    engine::TableEngine& engine() { return m_engine; }
    lottery::OpenLottery& openLottery() { return m_openLottery; }
    graphics::CGraphvw& view() { return *m_view; }

private:
    platform::OffscreenApplication m_application{"graphics_bench"};
    TempFolder m_folder;
    engine::TableEngine m_engine;
    lottery::OpenLottery m_openLottery;
    std::unique_ptr<graphics::CGraphvw> m_view;
};

void PaintChart(benchmark::State& state) {
    ChartFixture fixture;
    QImage image(1024, 700, QImage::Format_RGB32);
    // The chart with the most bars: the frequency counts and the average row behind them.
    for (auto _ : state) {
        QPainter painter(&image);
        platform::PainterDrawingContext context(painter, platform::DeviceKind::Screen);
        fixture.view().onDraw(context);
    }
    if (!fixture.view().series() || fixture.view().series()->largest() == 0)
        state.SkipWithError("the chart counted no drawing");
}

void ComputeSeries(benchmark::State& state) {
    ChartFixture fixture;
    std::int32_t largest = 0;
    for (auto _ : state) {
        const lottery::ChartSeries series = lottery::ComputeChartSeries(
            fixture.engine(), fixture.openLottery(), lottery::ChartFrequency);
        largest = series.largest();
        benchmark::DoNotOptimize(largest);
    }
    if (largest == 0)
        state.SkipWithError("the series counted no drawing");
}

[[maybe_unused]] const auto paintRegistration = dkp::bench::Budget(
    "paint the chart over a 32,767-drawing lottery into an image", 16.0, PaintChart);
[[maybe_unused]] const auto seriesRegistration =
    dkp::bench::Measure("chart series over a 32,767-drawing lottery", ComputeSeries);

} // namespace
