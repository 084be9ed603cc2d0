#include "engine/TableEngine.h"
#include "graphics/CDrawRangeDlg.h"
#include "graphics/CGraphvw.h"
#include "model/lottery/ChangeNotice.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/LotteryLoad.h"
#include "model/lottery/NumberFigures.h"
#include "platform/controls/ComboBox.h"
#include "platform/documents/Command.h"
#include "platform/printing/Printing.h"
#include "resources/Ids.h"
#include "tests/support/LotteryBuilder.h"
#include "tests/support/NoWindowsLeft.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ScriptedModalRunner.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::DrawingCall;
using testsupport::DrawingOp;
using testsupport::RecordingDrawingContext;

constexpr platform::TextMetrics screenFont{14, 11, 3, 0, 7, 14};

// A Graphics view on a 6-of-49 lottery of 30 drawings, with a chart combo box filled as the
// toolbar's is.
class GraphicsView : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_engine.EngineInit("graphics tests", 0), engine::status::Ok);
        ASSERT_TRUE(
            lottery::OpenLotteryFile(m_engine, m_lottery,
                                     testsupport::LotteryBuilder(m_engine, m_folder.file("SIX"))
                                         .drawings(testsupport::ConsecutiveDrawings(30))
                                         .build())
                .opened());
        for (const auto& [text, data] : {std::pair{"Frequency", 0}, std::pair{"Hot Numbers", 1},
                                         std::pair{"Cold Numbers", 3}, std::pair{"Forecast", 2}})
            m_combo.setItemData(m_combo.addString(text), data);
        m_combo.selectString("Frequency");
        m_view =
            std::make_unique<graphics::CGraphvw>(m_engine, m_lottery, [this] { return &m_combo; });
        m_view->widget()->resize(640, 480);
        m_view->onInitialUpdate();
    }
    void TearDown() override {
        m_view.reset();
        lottery::CloseLottery(m_engine, m_lottery);
        m_engine.EngineExit();
    }

    std::unique_ptr<RecordingDrawingContext> paint() {
        auto context = std::make_unique<RecordingDrawingContext>(
            RecordingDrawingContext::LetterAt300Dpi, screenFont, false);
        m_view->onDraw(*context);
        return context;
    }
    void updateCombo() {
        platform::CommandUi ui(ids::ChartCombo, &m_combo);
        EXPECT_TRUE(m_view->update(ui));
    }
    std::string comboShows() const { return m_combo.text(m_combo.curSel()); }

    testsupport::ScriptedMessageBoxes m_messages;
    testsupport::ScriptedModalRunner m_dialogs;
    testsupport::TempFolder m_folder;
    engine::TableEngine m_engine;
    lottery::OpenLottery m_lottery;
    platform::ComboBox m_combo{nullptr, platform::Sorted};
    std::unique_ptr<graphics::CGraphvw> m_view;
};

TEST_F(GraphicsView, PaintsTheTitleOnGreyAndTheChartOfItsType) {
    const std::unique_ptr<RecordingDrawingContext> context = paint();
    ASSERT_FALSE(context->calls().empty());
    const DrawingCall& erase = context->calls().front();
    EXPECT_EQ(erase.op, DrawingOp::FillRect);
    EXPECT_EQ(erase.brush, platform::SolidBrush(platform::Rgb(192, 192, 192)));
    const DrawingCall title = context->callsOf(DrawingOp::Text).front();
    EXPECT_EQ(title.text, "Frequency - Drawings 1 through 30");
    EXPECT_EQ(title.points.front(), (platform::Point{15, 5}));
    EXPECT_EQ(title.backgroundMode, platform::BackgroundMode::Transparent);
    ASSERT_TRUE(m_view->series());
    EXPECT_EQ(m_view->series()->seriesCount, 2);
    EXPECT_EQ(context->callsOf(DrawingOp::Rectangle).size(), 98u);

    struct Case {
        int command;
        lottery::ChartType type;
        const char* title;
        platform::Color bars;
    };
    const Case cases[] = {
        {ids::HotNumbersGraph, lottery::ChartHot, "Hot Numbers - Drawings 1 through 30",
         platform::Rgb(255, 0, 0)},
        {ids::ColdNumbersGraph, lottery::ChartCold, "Cold Numbers - Drawings 1 through 30",
         platform::Rgb(0, 0, 255)},
        {ids::ForecastGraph, lottery::ChartForecast, "Forecast - Drawings 1 through 30",
         platform::Rgb(0, 255, 0)},
        {ids::FrequencyGraph, lottery::ChartFrequency, "Frequency - Drawings 1 through 30",
         platform::Rgb(0, 255, 255)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_view->execute(c.command)) << c.title;
        EXPECT_EQ(m_view->chartType(), c.type);
        const std::unique_ptr<RecordingDrawingContext> chart = paint();
        EXPECT_EQ(chart->callsOf(DrawingOp::Text).front().text, c.title);
        EXPECT_EQ(chart->callsOf(DrawingOp::Rectangle).back().brush.color, c.bars) << c.title;
    }
}

TEST_F(GraphicsView, RescalesToTheWindowsSize) {
    const auto firstAxis = [this] { return paint()->callsOf(DrawingOp::Line).front().points; };
    const std::vector<platform::Point> before = firstAxis();
    m_view->widget()->resize(1280, 960);
    const std::vector<platform::Point> after = firstAxis();
    EXPECT_GT(after.front().y, before.front().y + 400) << "the foot of the value axis";
}

TEST_F(GraphicsView, TheComboBoxChoosesByItemDataAndFollowsTheView) {
    // Lines sorted: Cold Numbers, Forecast, Frequency, Hot Numbers.
    m_combo.setCurSel(0);
    ASSERT_TRUE(m_view->execute(ids::ChartCombo, platform::Notification::SelectionChange));
    EXPECT_EQ(m_view->chartType(), lottery::ChartCold);
    m_combo.setCurSel(1);
    m_view->execute(ids::ChartCombo, platform::Notification::SelectionChange);
    EXPECT_EQ(m_view->chartType(), lottery::ChartForecast);

    m_view->execute(ids::HotNumbersGraph);
    updateCombo();
    EXPECT_EQ(comboShows(), "Hot Numbers");

    // While the user is in the combo box, the view does not change what it shows.
    QWidget window;
    m_combo.widget()->setParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    m_combo.widget()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(m_combo.hasFocus());
    m_view->execute(ids::ColdNumbersGraph);
    updateCombo();
    EXPECT_EQ(comboShows(), "Hot Numbers");
    m_combo.widget()->setParent(nullptr);
}

TEST_F(GraphicsView, UpdatesReleaseTheSeries) {
    paint();
    EXPECT_TRUE(m_view->series());
    lottery::ChangeNotice merged(lottery::Change::DrawingsMerged);
    m_view->onUpdate(nullptr, 0, &merged);
    EXPECT_FALSE(m_view->series());
}

TEST_F(GraphicsView, TheRangeDialogRefusesDrawingsNotOnFile) {
    const auto enter = [](const std::string& first, const std::string& last) {
        return [first, last](testsupport::DialogDriver& dialog) {
            dialog.setText(ids::RangeFirstDrawing, first);
            dialog.setText(ids::RangeLastDrawing, last);
            dialog.press(platform::Dialog::Ok);
        };
    };
    m_dialogs.queue([&](testsupport::DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Set Drawing Range");
        // The whole file is proposed, whatever the range is.
        EXPECT_EQ(dialog.text(ids::RangeFirstDrawing), "1");
        EXPECT_EQ(dialog.text(ids::RangeLastDrawing), "30");
        for (const auto& [first, last] :
             {std::pair{"0", "10"}, std::pair{"5", "4"}, std::pair{"1", "31"}}) {
            enter(first, last)(dialog);
            ASSERT_TRUE(dialog.isOpen()) << first << ".." << last;
            EXPECT_EQ(dialog.text(ids::RangeFirstDrawing), first) << "what was typed stays";
        }
        enter("1", "1")(dialog);
    });
    paint();
    m_view->OnSetDrawingRange();
    ASSERT_EQ(m_messages.shown().size(), 3u);
    for (const auto& shown : m_messages.shown()) {
        EXPECT_EQ(shown.text, "Can not chart with non\nexisting drawings...");
        EXPECT_EQ(shown.icon, platform::MessageIcon::Stop);
        EXPECT_EQ(shown.buttons, platform::MessageButtons::Ok);
    }
    EXPECT_EQ(m_lottery.firstDrawing, 1);
    EXPECT_EQ(m_lottery.lastDrawing, 1);
    EXPECT_FALSE(m_view->series()) << "the chart is drawn anew";
    EXPECT_EQ(paint()->callsOf(DrawingOp::Text).front().text, "Frequency - Drawings 1 through 1");

    m_dialogs.queue([](testsupport::DialogDriver& dialog) {
        dialog.setText(ids::RangeFirstDrawing, "10");
        dialog.press(platform::Dialog::Cancel);
    });
    m_view->OnSetDrawingRange();
    EXPECT_EQ(m_lottery.firstDrawing, 1) << "cancelled";
    EXPECT_FALSE(m_view->series()) << "cancelled, and still drawn anew";
}

TEST_F(GraphicsView, PrintsOnePageInGreyUnderTheHeader) {
    m_view->execute(ids::HotNumbersGraph);
    m_lottery.lastDrawing = 20;
    testsupport::RecordingPrinter printer;
    {
        testsupport::ScopedTestPrinter installed(printer);
        ASSERT_TRUE(platform::Print(*m_view, nullptr));
    }
    const RecordingDrawingContext& page = printer.context();
    EXPECT_TRUE(page.callsOf(DrawingOp::PageBreak).empty());
    const std::vector<std::string> texts = page.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Hot Numbers/Draw 1 - 20"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Numbers"), texts.end());
    const int dpiY = RecordingDrawingContext::LetterAt300Dpi.pixelsPerInchY;
    const std::vector<DrawingCall> bars = page.callsOf(DrawingOp::Rectangle);
    ASSERT_EQ(bars.size(), 49u);
    for (const DrawingOp op : {DrawingOp::Rectangle, DrawingOp::Polygon})
        for (const DrawingCall& call : page.callsOf(op)) {
            EXPECT_EQ(call.brush.color, platform::Rgb(192, 192, 192));
            EXPECT_EQ(call.font, RecordingDrawingContext::DefaultFont());
            for (const platform::Point& point : call.points)
                EXPECT_GT(point.y, dpiY) << "below the header's rule";
        }
}

TEST_F(GraphicsView, ABarsTooltipTellsItsNumberAndValues) {
    const std::unique_ptr<RecordingDrawingContext> context = paint();
    // The counts are drawn last, in front of the averages; number 7 is the seventh of them.
    const std::vector<DrawingCall> bars = context->callsOf(DrawingOp::Rectangle);
    ASSERT_EQ(bars.size(), 98u);
    const DrawingCall& seventh = bars[49 + 6];
    const platform::Point inside{(seventh.points[0].x + seventh.points[1].x) / 2,
                                 seventh.points[1].y - 1};
    const lottery::ChartSeries& series = *m_view->series();
    EXPECT_EQ(m_view->toolTipAt(inside), "Number 7: Times drawn " +
                                             std::to_string(series.value(0, 6)) + ", Average " +
                                             std::to_string(series.value(1, 6)));
    EXPECT_EQ(m_view->toolTipAt({2, 2}), "");

    QHelpEvent help(QEvent::ToolTip, QPoint(inside.x, inside.y),
                    m_view->widget()->mapToGlobal(QPoint(inside.x, inside.y)));
    QApplication::sendEvent(m_view->widget(), &help);
    EXPECT_EQ(QToolTip::text().toStdString(), m_view->toolTipAt(inside));
}

// Extras 1 to 10, one a drawing: drawing i of twelve holds extra (i - 1) % 10 + 1, so 1 and 2
// twice and the rest once.
TEST_F(GraphicsView, TheExtraChartLabelsLegendsAndTipsTheExtraPool) {
    m_view.reset();
    lottery::CloseLottery(m_engine, m_lottery);
    ASSERT_TRUE(lottery::OpenLotteryFile(m_engine, m_lottery,
                                         testsupport::LotteryBuilder(m_engine, m_folder.file("TWO"))
                                             .params(1, 49, 6)
                                             .extraPool({1, 1, 10, false})
                                             .build())
                    .opened());
    for (std::int16_t i = 0; i < 12; ++i)
        ASSERT_TRUE(lottery::AppendDrawing(
            m_engine, m_lottery,
            {800000 + i, {1, 2, 3, 4, 5, 6}, {static_cast<std::int16_t>(i % 10 + 1), 0}}));
    lottery::BuildNumberFigures(m_engine, m_lottery);
    m_view = std::make_unique<graphics::CGraphvw>(m_engine, m_lottery, [this] { return &m_combo; });
    m_view->widget()->resize(640, 480);
    m_view->onInitialUpdate();
    ASSERT_TRUE(m_view->execute(ids::ExtraNumbersGraph));

    const std::unique_ptr<RecordingDrawingContext> context = paint();
    const std::vector<std::string> texts = context->texts();
    const auto shown = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_EQ(texts.front(), "Extra Numbers - Drawings 1 through 12");
    for (const char* label : {"1", "3", "10", "Numbers", "Times drawn"})
        EXPECT_TRUE(shown(label)) << label;
    EXPECT_FALSE(shown("49")) << "the main pool's last number";
    EXPECT_FALSE(shown("Average"));
    const std::vector<DrawingCall> fills = context->callsOf(DrawingOp::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].brush.color, platform::Rgb(255, 0, 255));

    const std::vector<DrawingCall> bars = context->callsOf(DrawingOp::Rectangle);
    ASSERT_EQ(bars.size(), 10u);
    for (const auto& [bar, tip] :
         {std::pair{0, "Number 1: Times drawn 2"}, std::pair{9, "Number 10: Times drawn 1"}}) {
        const DrawingCall& call = bars[static_cast<std::size_t>(bar)];
        const platform::Point inside{(call.points[0].x + call.points[1].x) / 2,
                                     call.points[1].y - 1};
        EXPECT_EQ(m_view->toolTipAt(inside), tip);
    }
}

} // namespace
