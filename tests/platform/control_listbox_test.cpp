#include "platform/controls/DialogTemplate.h"
#include "platform/controls/DialogUnits.h"
#include "platform/controls/LineSource.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListBoxView.h"
#include "platform/controls/ListBoxWidget.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::ListBox;

std::vector<std::string> Lines(const ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i)
        lines.push_back(list.text(i));
    return lines;
}

// Lines kept by the test, counting how many the list box asks for.
class TestSource : public platform::LineSource {
public:
    explicit TestSource(std::vector<std::string> initial) : lines(std::move(initial)) {}
    int lineCount() const override { return static_cast<int>(lines.size()); }
    std::string line(int index) const override {
        ++asked;
        return lines[static_cast<std::size_t>(index)];
    }
    std::string widestLine() const override { return widest; }

    std::vector<std::string> lines;
    std::string widest;
    mutable int asked = 0;
};

// What the view heard from its model, one entry a notification.
void RecordModel(QAbstractItemModel* model, std::vector<std::string>& log) {
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                     [&log](const QModelIndex&, int first, int last) {
                         log.push_back("insert " + std::to_string(first) + "-" +
                                       std::to_string(last));
                     });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model,
                     [&log](const QModelIndex&, int first, int last) {
                         log.push_back("remove " + std::to_string(first) + "-" +
                                       std::to_string(last));
                     });
    QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                     [&log](const QModelIndex& first, const QModelIndex& last) {
                         log.push_back("change " + std::to_string(first.row()) + "-" +
                                       std::to_string(last.row()));
                     });
    QObject::connect(model, &QAbstractItemModel::modelReset, model,
                     [&log] { log.push_back("reset"); });
}

struct SortCase {
    const char* name;
    std::vector<std::string> added;
    std::vector<std::string> expected;
};

void PrintTo(const SortCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class ListBoxSorting : public ::testing::TestWithParam<SortCase> {};

TEST_P(ListBoxSorting, KeepsLinesInByteOrder) {
    QWidget parent;
    ListBox list(&parent, platform::Sorted);
    for (const std::string& line : GetParam().added)
        list.addString(line);
    EXPECT_EQ(Lines(list), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListBoxSorting,
    ::testing::Values(SortCase{"TwoBlanksBeforeOne",
                               {" Ticket 1:", "  Ticket 9:"},
                               {"  Ticket 9:", " Ticket 1:"}},
                      SortCase{"DigitsByByteNotValue",
                               {" Ticket 999:", " Ticket 1000:"},
                               {" Ticket 1000:", " Ticket 999:"}},
                      SortCase{"CapitalsBeforeSmall", {"b", "a", "B"}, {"B", "a", "b"}},
                      SortCase{"YearsRightAligned",
                               {"   93/05/12", " 2001/01/01", "   93/05/11", " 1999/12/31"},
                               {"   93/05/11", "   93/05/12", " 1999/12/31", " 2001/01/01"}},
                      SortCase{"EqualLinesKept", {"x", "x"}, {"x", "x"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ListBox, UnsortedKeepsOrderAndAddStringGivesTheIndex) {
    QWidget parent;
    ListBox unsorted(&parent, platform::NoStyle);
    EXPECT_EQ(unsorted.addString("b"), 0);
    EXPECT_EQ(unsorted.addString("a"), 1);
    EXPECT_EQ(Lines(unsorted), (std::vector<std::string>{"b", "a"}));

    ListBox sorted(&parent, platform::Sorted);
    EXPECT_EQ(sorted.addString("m"), 0);
    EXPECT_EQ(sorted.addString("z"), 1);
    EXPECT_EQ(sorted.addString("a"), 0);
    EXPECT_EQ(sorted.text(1), "m");
    EXPECT_EQ(sorted.text(3), "");
    EXPECT_EQ(sorted.text(-1), "");
}

// Where the lines are kept: in the list box, or by a source.
enum class Kept { Stored, BySource };

const char* KeptName(Kept kept) {
    return kept == Kept::Stored ? "Stored" : "BySource";
}

void PrintTo(Kept kept, std::ostream* out) {
    *out << KeptName(kept);
}

class ListBoxLines : public ::testing::TestWithParam<Kept> {};

TEST_P(ListBoxLines, SelectionAndPrefixSearch) {
    QWidget parent;
    ListBox list(&parent, platform::Sorted);
    EXPECT_EQ(list.curSel(), -1);
    list.setCurSel(0); // nothing to select in an empty list
    EXPECT_EQ(list.curSel(), -1);

    // Byte order puts capitals first: Apple, Banana, Cherry, apricot.
    if (GetParam() == Kept::Stored) {
        for (const char* line : {"Apple", "apricot", "Banana", "Cherry"})
            list.addString(line);
    } else {
        list.setLineSource(std::make_shared<TestSource>(
            std::vector<std::string>{"Apple", "Banana", "Cherry", "apricot"}));
    }
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.text(1), "Banana");
    EXPECT_EQ(list.text(4), "");
    list.setCurSel(3);
    EXPECT_EQ(list.curSel(), 3);
    list.setCurSel(9);
    EXPECT_EQ(list.curSel(), -1);

    EXPECT_EQ(list.findString("AP"), 0);
    EXPECT_EQ(list.findString("ap", 0), 3);
    EXPECT_EQ(list.findString("ap", 3), 0) << "the search wraps round to the top";
    EXPECT_EQ(list.findString("Durian"), -1);

    EXPECT_EQ(list.selectString("ch"), 2);
    EXPECT_EQ(list.selectString("Durian"), -1);
    EXPECT_EQ(list.curSel(), 2) << "a failed search keeps the selection";

    // Typing in the list selects by the lines' text, as the view reads them from its model.
    QCoreApplication::processEvents();
    auto* view = static_cast<QListView*>(list.widget());
    view->keyboardSearch("b");
    EXPECT_EQ(list.curSel(), 1);

    list.resetContent();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.curSel(), -1);
    list.addString("after");
    EXPECT_EQ(Lines(list), std::vector<std::string>{"after"});
}

INSTANTIATE_TEST_SUITE_P(Both, ListBoxLines, ::testing::Values(Kept::Stored, Kept::BySource),
                         [](const auto& testCase) { return KeptName(testCase.param); });

TEST(ListBoxSource, AsksOnlyForTheLinesItShows) {
    QWidget parent;
    parent.resize(200, 200);
    ListBox list(&parent, platform::FixedPitch);
    list.widget()->setGeometry(0, 0, 200, 100);
    std::vector<std::string> lines;
    for (int i = 0; i < 20000; ++i)
        lines.push_back("Line " + std::to_string(i));
    auto source = std::make_shared<TestSource>(lines);
    list.setLineSource(source);
    list.setCurSel(19999);
    parent.show();
    QCoreApplication::processEvents();

    auto* view = static_cast<QListView*>(list.widget());
    EXPECT_EQ(view->model()->rowCount(), 20000);
    EXPECT_EQ(view->currentIndex().row(), 19999);
    EXPECT_TRUE(view->visualRect(view->currentIndex()).intersects(view->viewport()->rect()))
        << "the selected line is scrolled into view";
    EXPECT_GT(source->asked, 0);
    EXPECT_LT(source->asked, 100) << "a page of lines, not all of them";
}

TEST(ListBoxSource, TellsTheViewOfEachChangedLine) {
    QWidget parent;
    ListBox list(&parent, platform::Sorted);
    int userChanges = 0;
    list.setOnSelectionChange([&userChanges] { ++userChanges; });
    auto source = std::make_shared<TestSource>(std::vector<std::string>{"b", "d", "f"});
    list.setLineSource(source);
    list.setCurSel(1);
    auto* view = static_cast<QListView*>(list.widget());
    std::vector<std::string> log;
    RecordModel(view->model(), log);
    const auto shown = [view](int row) {
        return view->model()->index(row, 0).data().toString().toStdString();
    };

    source->lines.insert(source->lines.begin(), "a");
    list.lineInserted(0);
    EXPECT_EQ(list.text(list.curSel()), "d") << "the selection stays on its line";
    EXPECT_EQ(view->currentIndex().row(), 2);

    source->lines[3] = "g";
    list.lineChanged(3);
    EXPECT_EQ(shown(3), "g");

    source->lines.erase(source->lines.begin() + 2);
    list.lineRemoved(2);
    EXPECT_EQ(list.curSel(), -1) << "the selection goes with its line";
    EXPECT_FALSE(view->selectionModel()->hasSelection());

    source->lines.push_back("h");
    list.lineInserted(3);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "g", "h"}));
    EXPECT_EQ(log,
              (std::vector<std::string>{"insert 0-0", "change 3-3", "remove 2-2", "insert 3-3"}));

    // A change the source does not bear out (no line added) shows every line afresh.
    log.clear();
    list.lineInserted(0);
    EXPECT_EQ(log, std::vector<std::string>{"reset"});
    EXPECT_EQ(view->model()->rowCount(), 4);
    EXPECT_EQ(shown(3), "h");
    EXPECT_EQ(userChanges, 0);
}

TEST(ListBox, ReportsOnlyTheUsersSelectionChanges) {
    QWidget parent;
    ListBox list(&parent, platform::NoStyle);
    int changes = 0;
    list.setOnSelectionChange([&changes] { ++changes; });
    list.addString("one");
    list.addString("two");
    list.setCurSel(1);
    list.resetContent();
    EXPECT_EQ(changes, 0);

    list.addString("one");
    QCoreApplication::processEvents(); // the view shows added lines once back in the loop
    auto* view = static_cast<QListView*>(list.widget());
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.curSel(), 0);
}

TEST(ListBox, SelectionStaysOnItsLineWhenLinesGoAboveIt) {
    QWidget parent;
    ListBox list(&parent, platform::Sorted);
    list.addString("m");
    list.setCurSel(0);
    list.addString("a");
    EXPECT_EQ(list.text(list.curSel()), "m");
    QCoreApplication::processEvents();
    const auto* view = static_cast<QListView*>(list.widget());
    EXPECT_EQ(view->currentIndex().row(), 1) << "the view shows the same line selected";
}

TEST(TabLayout, StopsInDialogUnits) {
    platform::TabLayout tabs;
    const int charWidth = 8; // 2 pixels per dialog unit
    tabs.setStops({}, charWidth);
    EXPECT_EQ(tabs.nextStop(0), 64) << "every 32 units without stops of its own";
    EXPECT_EQ(tabs.nextStop(64), 128);

    tabs.setStops({20}, charWidth);
    EXPECT_EQ(tabs.nextStop(0), 40) << "one stop repeats";
    EXPECT_EQ(tabs.nextStop(45), 80);

    tabs.setStops({10, 50, 60}, charWidth);
    EXPECT_EQ(tabs.nextStop(0), 20);
    EXPECT_EQ(tabs.nextStop(20), 100);
    EXPECT_EQ(tabs.nextStop(110), 120);
    EXPECT_EQ(tabs.nextStop(120), 184) << "past the last stop, the default spacing";
}

TEST(ListBox, TabsExpandAtTheStopsInTheListBoxFont) {
    QWidget parent;
    ListBox list(&parent, platform::FixedPitch);
    list.setTabStops({100});
    const auto* widget = static_cast<platform::ListBoxWidget*>(list.widget());
    const int stop = 100 * platform::DialogUnits(widget->font()).averageCharWidth() / 4;
    EXPECT_EQ(widget->lineWidth("a\tb") - widget->lineWidth("b"), stop);
    EXPECT_TRUE(widget->font().fixedPitch());
}

TEST(ListBox, HorizontalScrollReachesTheWidestLine) {
    QWidget parent;
    parent.resize(200, 200);
    ListBox list(&parent, platform::HorizontalScroll | platform::Sorted);
    auto* widget = static_cast<platform::ListBoxWidget*>(list.widget());
    widget->setGeometry(0, 0, 80, 120);
    parent.show();
    const auto scrollReach = [widget] {
        QCoreApplication::processEvents();
        return widget->horizontalScrollBar()->maximum() + widget->viewport()->width();
    };
    list.addString("narrow");
    const std::string wide(60, 'W');
    list.addString(wide);
    EXPECT_GE(scrollReach(), widget->lineWidth(wide));
    // A wider line added later, at the top of the sorted list, widens the reach.
    const std::string wider = " " + std::string(90, 'W');
    list.addString(wider);
    EXPECT_GE(scrollReach(), widget->lineWidth(wider));
    list.resetContent();
    EXPECT_EQ(widget->widest(), 0);
}

TEST(ListBoxSource, SourcesWidestLineSetsTheScrollReachWithTabsExpanded) {
    QWidget parent;
    parent.resize(200, 200);
    ListBox list(&parent, platform::HorizontalScroll | platform::FixedPitch);
    auto* widget = static_cast<platform::ListBoxWidget*>(list.widget());
    widget->setGeometry(0, 0, 80, 120);
    list.setTabStops({100});
    parent.show();
    auto source = std::make_shared<TestSource>(std::vector<std::string>{"a", "b"});
    source->widest = "a\tb";
    list.setLineSource(source);
    const auto scrollReach = [widget] {
        QCoreApplication::processEvents();
        return widget->horizontalScrollBar()->maximum() + widget->viewport()->width();
    };
    // Wider than the list with its tab expanded, though not written out.
    ASSERT_GT(widget->lineWidth("a\tb"), widget->viewport()->width());
    EXPECT_GE(scrollReach(), widget->lineWidth("a\tb"));

    source->widest = "a\tb\tc";
    list.lineChanged(1);
    EXPECT_GE(scrollReach(), widget->lineWidth("a\tb\tc"));
}

// A list box's view places its lines by arithmetic; the user must not tell it from QListView.
// Both views play the same script on lines of the same size, and every step must leave them
// alike: scroll bars, current line, where each line is and which line a point finds, and the
// pixels.
struct ViewCase {
    const char* name;
    int lines;
    QSize lineSize;
    QSize viewSize;
    Qt::ScrollBarPolicy horizontal;
};

void PrintTo(const ViewCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class TestLines : public QAbstractListModel {
public:
    TestLines(int count, QSize size) : m_count(count), m_size(size) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_count;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole)
            return QString("Line %1 of the test lines").arg(index.row());
        if (role == Qt::SizeHintRole)
            return m_size;
        return {};
    }
    void insertLine(int row) {
        beginInsertRows({}, row, row);
        ++m_count;
        endInsertRows();
    }
    void removeLine(int row) {
        beginRemoveRows({}, row, row);
        --m_count;
        endRemoveRows();
    }

private:
    int m_count;
    QSize m_size;
};

// What a person would see of a view, and what the view answers about it.
std::vector<int> Appearance(QListView& view, QImage& pixels) {
    QCoreApplication::processEvents();
    std::vector<int> seen;
    for (const QScrollBar* bar : {view.horizontalScrollBar(), view.verticalScrollBar()})
        seen.insert(seen.end(), {bar->minimum(), bar->maximum(), bar->pageStep(), bar->value(),
                                 bar->isVisible() ? 1 : 0});
    seen.insert(seen.end(),
                {view.viewport()->width(), view.viewport()->height(), view.currentIndex().row()});
    const int count = view.model()->rowCount();
    for (int row : {0, count / 2, count - 1}) {
        const QRect rect = view.visualRect(view.model()->index(row, 0));
        seen.insert(seen.end(), {rect.x(), rect.y(), rect.width(), rect.height()});
    }
    for (int y = -2; y < view.viewport()->height() + 2; y += 5)
        for (int x : {0, view.viewport()->width() - 1, view.viewport()->width() + 5})
            seen.push_back(view.indexAt(QPoint(x, y)).row());
    pixels = view.grab().toImage();
    return seen;
}

// A window with one view of the case's lines, stock or ours.
struct PlayedView {
    QWidget window;
    TestLines lines;
    QListView* view;

    PlayedView(const ViewCase& c, bool ours) : lines(c.lines, c.lineSize) {
        if (ours) {
            auto* listBoxView = new platform::ListBoxView(&window);
            listBoxView->setLineSize(c.lineSize);
            view = listBoxView;
        } else {
            view = new QListView(&window);
            view->setUniformItemSizes(true);
            view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        }
        view->setHorizontalScrollBarPolicy(c.horizontal);
        view->setModel(&lines);
        view->setGeometry(QRect(QPoint(4, 4), c.viewSize));
        window.resize(c.viewSize + QSize(80, 60));
        window.show();
        window.activateWindow();
        view->setFocus();
    }
    void key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
    }
    void click(QPoint point) {
        const QPointF global = view->viewport()->mapToGlobal(QPointF(point));
        QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &release);
    }
};

struct Seen {
    std::vector<int> answers;
    QImage pixels;
};

// Plays the script on one view, in a window of its own so that it has the focus.
std::vector<Seen> Play(const ViewCase& c, bool ours) {
    PlayedView p(c, ours);
    const auto last = [&p] { return p.lines.index(p.lines.rowCount() - 1); };
    const std::vector<std::function<void()>> script{
        [] {},
        [&] { p.view->scrollTo(last(), QAbstractItemView::PositionAtCenter); },
        [&] { p.view->scrollTo(p.lines.index(0)); },
        [&] {
            p.view->scrollTo(p.lines.index(p.lines.rowCount() / 2),
                             QAbstractItemView::PositionAtBottom);
        },
        [&] { p.key(Qt::Key_Down); },
        [&] { p.key(Qt::Key_PageDown); },
        [&] { p.key(Qt::Key_PageDown); },
        [&] { p.key(Qt::Key_End); },
        [&] { p.key(Qt::Key_PageUp); },
        [&] { p.key(Qt::Key_Home); },
        [&] { p.key(Qt::Key_Right); },
        [&] { p.view->horizontalScrollBar()->setValue(30); },
        [&] { p.click(QPoint(10, 20)); },
        [&] {
            p.lines.insertLine(p.lines.rowCount());
            p.view->scrollTo(last());
        },
        [&] { p.lines.removeLine(0); },
        [&] { p.view->resize(p.view->size() + QSize(37, -9)); },
    };
    std::vector<Seen> seen;
    for (const auto& step : script) {
        step();
        Seen now;
        now.answers = Appearance(*p.view, now.pixels);
        seen.push_back(now);
    }
    return seen;
}

class ListBoxViewLikeQListView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ListBoxViewLikeQListView, ScrollsSelectsAndPaintsAlike) {
    const std::vector<Seen> stock = Play(GetParam(), false);
    const std::vector<Seen> ours = Play(GetParam(), true);
    ASSERT_EQ(ours.size(), stock.size());
    for (std::size_t step = 0; step < stock.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(ours[step].answers, stock[step].answers);
        EXPECT_TRUE(ours[step].pixels == stock[step].pixels);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListBoxViewLikeQListView,
    ::testing::Values(
        ViewCase{"FewerLinesThanRoom", 3, {50, 13}, {200, 150}, Qt::ScrollBarAsNeeded},
        ViewCase{"ManyLines", 1000, {190, 16}, {200, 150}, Qt::ScrollBarAsNeeded},
        ViewCase{"WiderThanTheView", 40, {400, 13}, {220, 161}, Qt::ScrollBarAsNeeded},
        ViewCase{"NoHorizontalBar", 40, {400, 13}, {220, 161}, Qt::ScrollBarAlwaysOff},
        ViewCase{"NoLines", 0, {50, 13}, {200, 150}, Qt::ScrollBarAsNeeded}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
