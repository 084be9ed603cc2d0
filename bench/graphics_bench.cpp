#include "bench/BenchLottery.h"
#include "bench/BudgetMain.h"
#include "graphics/CGraphvw.h"
#include "model/charts/ChartSeries.h"
#include "model/lottery/ReadDrawings.h"
#include "platform/printing/OffscreenApplication.h"
#include "platform/printing/PainterDrawingContext.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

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

// The numbers of every drawing, drawn after drawn, as a plain array holds them.
std::vector<std::int16_t> PlainNumbers(dkp::bench::BenchLottery& lottery) {
    std::vector<std::int16_t> numbers;
    const lottery::OpenLottery& open = lottery.openLottery();
    lottery::ReadDrawings(lottery.engine(), open.tableHandle, open.recordHandle, 1,
                          open.drawingCount, [&](std::int32_t, const lottery::DrawRecord& record) {
                              numbers.insert(numbers.end(), record.numbers.begin(),
                                             record.numbers.begin() + open.numbersDrawn);
                              return true;
                          });
    return numbers;
}

// The bars of `type` over the plain array, as the chart counts them.
std::vector<std::int32_t> PlainBars(const std::vector<std::int16_t>& numbers,
                                    const lottery::OpenLottery& open, lottery::ChartType type) {
    const int drawn = open.numbersDrawn;
    const auto drawings = static_cast<std::int32_t>(numbers.size()) / drawn;
    std::array<std::int32_t, lottery::numberRows> counts{};
    if (type == lottery::ChartCold) {
        counts.fill(drawings);
        std::array<bool, lottery::numberRows> seen{};
        int missing = open.highNumber - open.lowNumber + 1;
        for (std::int32_t i = drawings - 1; i >= 0 && missing > 0; --i)
            for (int k = 0; k < drawn; ++k) {
                const auto n =
                    static_cast<std::size_t>(numbers[static_cast<std::size_t>(i * drawn + k)]);
                if (!seen[n]) {
                    seen[n] = true;
                    counts[n] = drawings - 1 - i;
                    --missing;
                }
            }
    } else {
        for (const std::int16_t n : numbers)
            ++counts[static_cast<std::size_t>(n)];
    }
    std::vector<std::int32_t> bars;
    for (int n = open.lowNumber; n <= open.highNumber; ++n)
        bars.push_back(counts[static_cast<std::size_t>(n)]);
    if (type == lottery::ChartFrequency)
        bars.insert(bars.end(), bars.size(), drawings * drawn / (open.highNumber - open.lowNumber));
    return bars;
}

// The chart series over all drawings against the same counting over a plain array, in turns.
void ComputeSeries(benchmark::State& state, lottery::ChartType type) {
    dkp::bench::BenchLottery largest(lottery::maxDrawings);
    if (!largest.opened()) {
        state.SkipWithError("the lottery did not open");
        return;
    }
    const std::vector<std::int16_t> numbers = PlainNumbers(largest);
    bool programFirst = true;
    for (auto _ : state) {
        lottery::ChartSeries series;
        std::vector<std::int32_t> bars;
        const dkp::bench::TurnSeconds seconds = dkp::bench::TakeTurns(
            programFirst,
            [&] {
                series = lottery::ComputeChartSeries(largest.engine(), largest.openLottery(), type);
            },
            [&] { bars = PlainBars(numbers, largest.openLottery(), type); });
        if (series.values != bars || series.largest() == 0) {
            state.SkipWithError("the program's bars and the plain array's differ");
            break;
        }
        dkp::bench::RecordTimes(state, seconds.subject, seconds.reference);
    }
}

[[maybe_unused]] const auto paintRegistration = dkp::bench::Budget(
    "paint the chart over a 32,767-drawing lottery into an image", 16.0, PaintChart);
const dkp::bench::Ratio plainArray{"the same counting over a plain array", 2.0};
[[maybe_unused]] const auto frequencyRegistration = dkp::bench::RatioBudget(
    "frequency chart series over a 32,767-drawing lottery", plainArray,
    [](benchmark::State& state) { ComputeSeries(state, lottery::ChartFrequency); });
[[maybe_unused]] const auto coldRegistration = dkp::bench::RatioBudget(
    "cold chart series over a 32,767-drawing lottery", plainArray,
    [](benchmark::State& state) { ComputeSeries(state, lottery::ChartCold); });

} // namespace
