#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "graphics/CGraphvw.h"
#include "model/charts/ChartSeries.h"
#include "platform/printing/OffscreenApplication.h"
#include "platform/printing/PainterDrawingContext.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>

namespace {

// The largest lottery, open, with a Graphics view of a common window size; made per run rather
// than static, so that it is gone before the program's exit handlers run.
class ChartFixture {
public:
    ChartFixture()
        : m_view(std::make_unique<graphics::CGraphvw>(m_lottery.engine(), m_lottery.openLottery(),
                                                      [] { return nullptr; })) {
        m_view->widget()->resize(1024, 700);
    }

    dkp::bench::BenchLottery& lottery() { return m_lottery; }
    graphics::CGraphvw& view() { return *m_view; }

private:
    // In this order, so that the view goes before the lottery and the application last.
    platform::OffscreenApplication m_application{"graphics_bench"};
    dkp::bench::BenchLottery m_lottery{lottery::maxDrawings};
    std::unique_ptr<graphics::CGraphvw> m_view;
};

void PaintChart(benchmark::State& state) {
    ChartFixture fixture;
    if (!fixture.lottery().opened()) {
        state.SkipWithError("the lottery did not open");
        return;
    }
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
    if (!fixture.lottery().opened()) {
        state.SkipWithError("the lottery did not open");
        return;
    }
    std::int32_t largest = 0;
    for (auto _ : state) {
        const lottery::ChartSeries series = lottery::ComputeChartSeries(
            fixture.lottery().engine(), fixture.lottery().openLottery(), lottery::ChartFrequency);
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
