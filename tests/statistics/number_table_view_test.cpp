#include "model/lottery/ChangeNotice.h"
#include "model/lottery/DrawingChanges.h"
#include "model/lottery/NumberFigures.h"
#include "platform/controls/Table.h"
#include "platform/printing/Printing.h"
#include "resources/Ids.h"
#include "statistics/CNumberTable.h"
#include "statistics/NumberTableList.h"
#include "tests/model/statistics/StatisticsFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ScriptedModalRunner.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using lotterytest::DrawingsOf;
using testsupport::DialogDriver;
using testsupport::DrawingOp;

// 1 to 9, three drawn: 9 is never drawn, 5 has waited 3 drawings, 3, 4 and 7 came last.
const std::vector<std::vector<std::int16_t>> fiveDrawings{
    {1, 2, 3}, {1, 4, 5}, {1, 4, 6}, {2, 7, 8}, {3, 4, 7}};

class NumberTableViewTest : public lotterytest::StatisticsFixture {
protected:
    void TearDown() override {
        m_view.reset();
        StatisticsFixture::TearDown();
    }

    statistics::CNumberTable& makeView() {
        m_view = std::make_unique<statistics::CNumberTable>(m_engine, m_open);
        m_view->onInitialUpdate();
        return *m_view;
    }
    QTreeView& widget() { return *static_cast<QTreeView*>(m_view->table().widget()); }
    // The table's column as shown, top to bottom.
    std::vector<std::string> column(int index) {
        std::vector<std::string> shown;
        QAbstractItemModel& model = *widget().model();
        for (int row = 0; row < model.rowCount(); ++row)
            shown.push_back(model.index(row, index).data().toString().toStdString());
        return shown;
    }
    void clickHeading(int index) { emit widget().header()->sectionClicked(index); }

    std::unique_ptr<statistics::CNumberTable> m_view;
};

TEST_F(NumberTableViewTest, ShowsEveryNumberAndSortsByAHeadingBothWays) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    makeView();
    QAbstractItemModel& model = *widget().model();
    ASSERT_EQ(model.columnCount(), 11);
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), "Skip");
    EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(widget().accessibleName(), "Number Table");

    // The most overdue first, ties in number order; a second click turns it round.
    clickHeading(5);
    EXPECT_EQ(column(0), (std::vector<std::string>{"9", "5", "1", "6", "2", "8", "3", "4", "7"}));
    EXPECT_EQ(column(5), (std::vector<std::string>{"5", "3", "2", "2", "1", "1", "0", "0", "0"}));
    EXPECT_EQ(widget().header()->sortIndicatorSection(), 5);
    EXPECT_EQ(widget().header()->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeading(5);
    EXPECT_EQ(column(0), (std::vector<std::string>{"3", "4", "7", "2", "8", "1", "6", "5", "9"}));
    EXPECT_EQ(widget().header()->sortIndicatorOrder(), Qt::AscendingOrder);
    // From the keyboard: the headings, the sixth of them, Space.
    QHeaderView& heading = *widget().header();
    EXPECT_TRUE(heading.focusPolicy() & Qt::TabFocus);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                              Qt::Key_Right, Qt::Key_Space}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&heading, &press);
    }
    EXPECT_EQ(column(0), (std::vector<std::string>{"9", "5", "1", "6", "2", "8", "3", "4", "7"}));
    clickHeading(5);
    // A number never drawn has no average skip and no date.
    EXPECT_EQ(column(6).back(), "-");
    EXPECT_EQ(column(8).back(), "-");
    EXPECT_EQ(column(8).front(), "01/05/2000");
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(NumberTableViewTest, CopiesTheSelectedRowsAsTabSeparatedText) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    makeView();
    m_view->table().setCurSel(0);
    widget().selectionModel()->select(widget().model()->index(8, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    widget().setFocus();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(&widget(), &copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "1\t3\t60.00\t1.7\t+1.3\t2\t0.0\t2\t01/03/2000\t1\t0\n"
              "9\t0\t0.00\t1.7\t-1.7\t5\t-\t5\t-\t-5\t0\n");
}

TEST_F(NumberTableViewTest, AnAddChangesTheRowsWithoutRebuildingTheTable) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    makeView();
    clickHeading(5);
    int resets = 0;
    std::vector<int> changedRows;
    QAbstractItemModel& model = *widget().model();
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         for (int row = from.row(); row <= to.row(); ++row)
                             changedRows.push_back(row);
                     });

    lottery::DrawRecord drawing;
    ASSERT_EQ(engine::TableEngine::DateEncode(12, 31, 2099, drawing.date), engine::status::Ok);
    drawing.numbers = {9, 5, 1};
    std::optional<lottery::ChangeNotice> added = lottery::AppendDrawing(m_engine, m_open, drawing);
    ASSERT_TRUE(added);
    lottery::UpdateNumberFigures(m_engine, m_open, *added);
    m_view->onUpdate(nullptr, 0, &*added);

    EXPECT_EQ(resets, 0);
    EXPECT_FALSE(changedRows.empty());
    // Still the most overdue first, now over six drawings.
    EXPECT_EQ(column(0), (std::vector<std::string>{"6", "2", "8", "3", "4", "7", "1", "5", "9"}));
    EXPECT_EQ(column(5), (std::vector<std::string>{"3", "2", "2", "1", "1", "1", "0", "0", "0"}));
    EXPECT_EQ(m_view->lastDrawing(), 6);

    // A notice of the charts' range leaves the table alone.
    changedRows.clear();
    lottery::ChangeNotice range(lottery::Change::ChartRange);
    m_view->onUpdate(nullptr, 0, &range);
    EXPECT_TRUE(changedRows.empty());
}

TEST_F(NumberTableViewTest, TheRangeDialogRefusesDrawingsNotOnFileAndCountsTheChosenOnes) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    makeView();
    testsupport::ScriptedModalRunner dialogs;
    dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.text(ids::RangeFirstDrawing), "1");
        EXPECT_EQ(dialog.text(ids::RangeLastDrawing), "5");
        dialog.setText(ids::RangeFirstDrawing, "2");
        dialog.setText(ids::RangeLastDrawing, "6");
        dialog.press(ids::Ok);
        EXPECT_TRUE(dialog.isOpen());
        EXPECT_EQ(dialog.text(ids::RangeLastDrawing), "6");
        dialog.setText(ids::RangeLastDrawing, "5");
        dialog.press(ids::Ok);
    });
    m_view->OnSetRange();
    EXPECT_EQ(m_messages.texts(),
              std::vector<std::string>{"Can't compute on non\nexisting drawings..."});
    EXPECT_EQ(m_view->firstDrawing(), 2);
    // Drawing 1 is left out: 1 is drawn twice, 2 once.
    EXPECT_EQ(column(1)[0], "2");
    EXPECT_EQ(column(1)[1], "1");
}

TEST_F(NumberTableViewTest, ListsThePairsOrTriplesByTheirDrawingsTogether) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    makeView();
    testsupport::ScriptedModalRunner dialogs;
    dialogs.queue([](DialogDriver& dialog) {
        EXPECT_EQ(dialog.caption(), "Pairs and Triples");
        platform::Table& table = *dialog.dialog().controls().table(ids::PairsGrid);
        // 1 and 4 came together twice, last in drawing 3; 3 and 5 never.
        table.setCurSel(0);
        EXPECT_EQ(table.selectedText(), "1 4\t2\t2\n");
        dialog.check(ids::PairsTriples);
        table.selectAll();
        const std::string triples = table.selectedText();
        EXPECT_EQ(std::count(triples.begin(), triples.end(), '\n'), 84);
        EXPECT_EQ(triples.substr(0, triples.find('\n')), "3 4 7\t1\t0");
        EXPECT_NE(triples.find("7 8 9\t0\tnever\n"), std::string::npos);
        dialog.press(ids::Ok);
    });
    m_view->OnPairs();
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(NumberTableViewTest, ShowsTheSumsAndSplitsWithTheirMiddleEightyPercent) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    makeView();
    testsupport::ScriptedModalRunner dialogs;
    dialogs.queue([](DialogDriver& dialog) {
        // Sums 6, 10, 11, 17, 14: none of five drawings is a tenth.
        EXPECT_EQ(dialog.text(ids::SumsSummary),
                  "Mean sum 11.6; the middle 80% of drawings have sums 6 to 17.");
        platform::Table& table = *dialog.dialog().controls().table(ids::SumsGrid);
        table.selectAll();
        const std::string rows = table.selectedText();
        EXPECT_EQ(rows.substr(0, rows.find('\n')),
                  "Sum 6\t1\t20.00\t\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588"
                  "\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588");
        // 1 2 3, 1 4 5, 3 4 7 have two odd numbers; 1 4 6 and 2 7 8 one.
        EXPECT_NE(rows.find("2 odd, 1 even\t3\t60.00\t"), std::string::npos) << rows;
        // Low is up to 4: 1 4 5, 1 4 6 and 3 4 7 have two low numbers.
        EXPECT_NE(rows.find("2 low, 1 high\t3\t60.00\t"), std::string::npos) << rows;
        dialog.press(ids::Ok);
    });
    m_view->OnSums();
}

TEST_F(NumberTableViewTest, PrintsItsHeadingsAboveTheRowsOfEveryPage) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    makeView();
    // Three lines a page between the inches: the headings and two rows.
    const int lineHeight = 50;
    testsupport::RecordingPrinter printer({2400, 600 + 3 * lineHeight, 300, 300});
    {
        testsupport::ScopedTestPrinter installed(printer);
        EXPECT_TRUE(platform::Print(*m_view, nullptr));
    }
    const auto& context = printer.context();
    EXPECT_EQ(context.page(), 5);
    std::vector<std::string> numbers;
    int headings = 0;
    for (const auto& call : context.callsOf(DrawingOp::Text)) {
        if (call.text == "Number Table/Draw 1 - 5") {
            EXPECT_EQ(call.font.weight, 700);
        }
        if (call.text == "Forecast score")
            ++headings;
        // The number column is the leftmost, right-aligned.
        if (call.text.size() == 1 && call.align == platform::TextAlign::Right &&
            call.points[0].y > 300 && call.points[0].x < 400)
            numbers.push_back(std::to_string(call.page) + ":" + call.text);
    }
    EXPECT_EQ(headings, 5);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1:1", "1:2", "2:3", "2:4", "3:5", "3:6", "4:7",
                                                 "4:8", "5:9"}));
}

// The extra pool 1 to 4, one a drawing: 2, 2, 4, 1, 2.
TEST_F(NumberTableViewTest, TheExtraPoolIsAChoiceThatSortsCopiesAndPrintsAsTheMainTable) {
    open(1, 9, 3, DrawingsOf(fiveDrawings));
    makeView();
    platform::CommandUi none(ids::NumberTableExtras);
    ASSERT_TRUE(m_view->update(none));
    EXPECT_FALSE(none.isEnabled()) << "a lottery without an extra pool";
    m_view.reset();
    lottery::CloseLottery(m_engine, m_open);

    openWithExtras(1, 9, 3, {1, 1, 4, false}, fiveDrawings, {{2}, {2}, {4}, {1}, {2}});
    makeView();
    platform::CommandUi ui(ids::NumberTableExtras);
    m_view->update(ui);
    EXPECT_TRUE(ui.isEnabled());
    EXPECT_EQ(ui.checked(), false);
    ASSERT_TRUE(m_view->execute(ids::NumberTableExtras));
    m_view->update(ui);
    EXPECT_EQ(ui.checked(), true);
    EXPECT_EQ(column(0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(column(1), (std::vector<std::string>{"1", "3", "0", "1"}));

    clickHeading(1);
    EXPECT_EQ(column(0), (std::vector<std::string>{"2", "1", "4", "3"}));
    m_view->table().setCurSel(0);
    widget().setFocus();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(&widget(), &copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "2\t3\t60.00\t1.2\t+1.8\t0\t0.7\t2\t01/05/2000\t3\t0\n");

    // An added drawing is counted into the extras' rows too.
    lottery::DrawRecord drawing;
    drawing.date = engine::detail::dayNumber(1, 6, 2000);
    drawing.numbers = {1, 2, 3};
    drawing.extras = {3, 0};
    std::optional<lottery::ChangeNotice> added = lottery::AppendDrawing(m_engine, m_open, drawing);
    ASSERT_TRUE(added);
    lottery::UpdateNumberFigures(m_engine, m_open, *added);
    m_view->onUpdate(nullptr, 0, &*added);
    EXPECT_EQ(column(0), (std::vector<std::string>{"2", "1", "3", "4"}));
    EXPECT_EQ(column(1), (std::vector<std::string>{"3", "1", "1", "1"}));

    testsupport::RecordingPrinter printer({2400, 3000, 300, 300});
    {
        testsupport::ScopedTestPrinter installed(printer);
        EXPECT_TRUE(platform::Print(*m_view, nullptr));
    }
    std::vector<std::string> texts;
    for (const auto& call : printer.context().callsOf(DrawingOp::Text))
        texts.push_back(call.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Number Table/Extra Pool/Draw 1 - 6"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "01/06/2000"), texts.end());

    // Chosen again, the table is the main numbers'.
    m_view->execute(ids::NumberTableExtras);
    EXPECT_EQ(column(0).size(), 9u);
}

} // namespace
