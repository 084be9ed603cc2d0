#pragma once

#include "model/charts/ChartSeries.h"
#include "platform/documents/ScrollView.h"
#include "platform/printing/DrawingContext.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class TableEngine;
}
namespace lottery {
struct OpenLottery;
}
namespace platform {
class ComboBox;
class CommandUi;
} // namespace platform

namespace graphics {

// The Graphics view: one bar chart of the open lottery over the charts' drawing range, painted
// into the client area and rescaled with it, switched from the Graphics menu or the toolbar's
// chart combo box, and printed on one page under the page header. The series are computed at
// every paint, so the chart always shows the drawings and the range as they are.
class CGraphvw : public platform::ScrollView {
public:
    // chartCombo finds the toolbar's chart combo box, whose choice the view reads (null: none).
    CGraphvw(engine::TableEngine& engine, lottery::OpenLottery& openLottery,
             std::function<platform::ComboBox*()> chartCombo);

    // Releases the series; repaints unless the notice leaves drawings and range as they were.
    void onUpdate(platform::View* sender, long hint, platform::UpdateHint* hintObject) override;
    void onSize(int width, int height) override;
    void onDraw(platform::DrawingContext& context) override;
    // The number and value of the bar under the point, as the last paint drew them.
    std::string toolTipAt(platform::Point point) const override;

    bool onPreparePrinting(platform::PrintInfo& info) override;
    void onBeginPrinting(platform::DrawingContext& context, platform::PrintInfo& info) override;
    void onPrint(platform::DrawingContext& context, platform::PrintInfo& info) override;

    lottery::ChartType chartType() const { return m_chartType; }
    // The series of the last paint; none after an update until the next paint.
    const std::optional<lottery::ChartSeries>& series() const { return m_series; }

    // Set Drawing Range (32782): the range dialog, then every view of the document hears that
    // the range may have changed.
    void OnSetDrawingRange();

private:
    void addCommands();
    void OnShowChart(lottery::ChartType type);
    void OnChartComboChange();
    void OnUpdateChartCombo(platform::CommandUi& ui) const;
    void computeChartSeries();

    engine::TableEngine& m_engine;
    lottery::OpenLottery& m_openLottery;
    std::function<platform::ComboBox*()> m_chartCombo;
    platform::Color m_backColor = platform::Rgb(192, 192, 192);
    platform::Brush m_backBrush = platform::SolidBrush(m_backColor);
    std::optional<lottery::ChartSeries> m_series;
    // The extent of "0" at the last paint, which lays the chart out.
    platform::Size m_zeroExtent{};
    lottery::ChartType m_chartType = lottery::ChartFrequency;
};

} // namespace graphics
