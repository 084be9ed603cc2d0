#include "graphics/CGraphvw.h"

#include "graphics/CDrawRangeDlg.h"
#include "graphics/ChartDrawing.h"
#include "graphics/ChartTitles.h"
#include "listframe/PageHeader.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/OpenLottery.h"
#include "platform/controls/ComboBox.h"
#include "platform/documents/Command.h"
#include "platform/documents/Document.h"
#include "resources/Ids.h"

#include <utility>

namespace graphics {

namespace {

// Where the screen title stands, above the chart.
constexpr platform::Point titlePlace{15, 5};

} // namespace

CGraphvw::CGraphvw(engine::TableEngine& engine, lottery::OpenLottery& openLottery,
                   std::function<platform::ComboBox*()> chartCombo)
    : m_engine(engine), m_openLottery(openLottery), m_chartCombo(std::move(chartCombo)) {
    addCommands();
}

void CGraphvw::addCommands() {
    onCommand(ids::SetDrawingRange, [this] { OnSetDrawingRange(); });
    onCommand(ids::ColdNumbersGraph, [this] { OnShowChart(lottery::ChartCold); });
    onCommand(ids::ForecastGraph, [this] { OnShowChart(lottery::ChartForecast); });
    onCommand(ids::FrequencyGraph, [this] { OnShowChart(lottery::ChartFrequency); });
    onCommand(ids::HotNumbersGraph, [this] { OnShowChart(lottery::ChartHot); });
    onCommand(ids::ExtraNumbersGraph, [this] { OnShowChart(lottery::ChartExtraFrequency); });
    // Only a lottery with an extra pool has extras to chart.
    onUpdateCommand(ids::ExtraNumbersGraph, [this](platform::CommandUi& ui) {
        ui.enable(lottery::CountedExtras(m_openLottery.extra) > 0);
    });
    onNotification(ids::ChartCombo, platform::Notification::SelectionChange,
                   [this] { OnChartComboChange(); });
    onUpdateCommand(ids::ChartCombo, [this](platform::CommandUi& ui) { OnUpdateChartCombo(ui); });
}

void CGraphvw::onUpdate(platform::View*, long, platform::UpdateHint*) {
    m_series.reset();
    invalidate();
}

void CGraphvw::onSize(int width, int height) {
    platform::ScrollView::onSize(width, height);
    invalidate();
}

void CGraphvw::onDraw(platform::DrawingContext& context) {
    context.fillRect(context.clipBox(), m_backBrush);
    computeChartSeries();
    const platform::BackgroundMode mode =
        context.setBackgroundMode(platform::BackgroundMode::Transparent);
    context.textOut(titlePlace.x, titlePlace.y,
                    ChartTitle(m_chartType, m_openLottery.firstDrawing, m_openLottery.lastDrawing));
    context.setBackgroundMode(mode);
    m_zeroExtent = context.textExtent("0");
    DrawChart(context, *m_series, m_chartType, ScreenFrame(clientSize()));
}

std::string CGraphvw::toolTipAt(platform::Point point) const {
    if (!m_series)
        return {};
    const std::optional<int> category =
        CategoryAt(*m_series, ScreenFrame(clientSize()), m_zeroExtent, point);
    return category ? BarTip(*m_series, m_chartType, *category) : std::string();
}

bool CGraphvw::onPreparePrinting(platform::PrintInfo& info) {
    info.maxPage = 1;
    return platform::DoPreparePrinting(info);
}

void CGraphvw::onBeginPrinting(platform::DrawingContext&, platform::PrintInfo& info) {
    info.maxPage = 1;
    info.currentPage = 1;
    info.previewPages = 1;
}

void CGraphvw::onPrint(platform::DrawingContext& context, platform::PrintInfo& info) {
    listframe::PrintPageHeader(
        context, info.drawRect,
        ChartHeading(m_chartType, m_openLottery.firstDrawing, m_openLottery.lastDrawing),
        m_openLottery.lotteryPath);
    // The chart of the last paint, unless an update came since.
    if (!m_series)
        computeChartSeries();
    DrawChart(context, *m_series, m_chartType, PaperFrame(context.deviceCaps()));
}

void CGraphvw::OnSetDrawingRange() {
    CDrawRangeDlg dialog(m_openLottery.drawingCount);
    if (dialog.doModal() == platform::Dialog::Ok) {
        m_openLottery.firstDrawing = dialog.m_firstDrawing;
        m_openLottery.lastDrawing = dialog.m_lastDrawing;
    }
    // Confirmed or not, the chart is drawn anew.
    lottery::ChangeNotice notice(lottery::Change::ChartRange);
    if (platform::Document* owner = document())
        owner->updateAllViews(nullptr, 0, &notice);
    else
        onUpdate(nullptr, 0, &notice);
}

void CGraphvw::OnShowChart(lottery::ChartType type) {
    m_chartType = type;
    // A printout before the next paint must not show the series of the chart before.
    m_series.reset();
    invalidate();
}

void CGraphvw::OnChartComboChange() {
    platform::ComboBox* combo = m_chartCombo ? m_chartCombo() : nullptr;
    if (!combo || combo->curSel() < 0)
        return;
    if (const std::optional<lottery::ChartType> type =
            lottery::ChartTypeOf(combo->itemData(combo->curSel())))
        OnShowChart(*type);
}

void CGraphvw::OnUpdateChartCombo(platform::CommandUi& ui) const {
    platform::ComboBox* combo = ui.control();
    // While the user is choosing, the choice is left alone.
    if (!combo || combo->hasFocus())
        return;
    const int line = combo->findItemData(m_chartType);
    if (line >= 0 && line != combo->curSel())
        combo->setCurSel(line);
}

void CGraphvw::computeChartSeries() {
    m_series = lottery::ComputeChartSeries(m_engine, m_openLottery, m_chartType);
}

} // namespace graphics
