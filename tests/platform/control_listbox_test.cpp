#include "platform/controls/DialogUnits.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListBoxWidget.h"
#include "platform/documents/Templates.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>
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

TEST(ListBox, SelectionAndPrefixSearch) {
    QWidget parent;
    ListBox list(&parent, platform::Sorted);
    EXPECT_EQ(list.curSel(), -1);
    list.setCurSel(0); // nothing to select in an empty list
    EXPECT_EQ(list.curSel(), -1);

    // Byte order puts capitals first: Apple, Banana, Cherry, apricot.
    for (const char* line : {"Apple", "apricot", "Banana", "Cherry"})
        list.addString(line);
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

    list.resetContent();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.curSel(), -1);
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

} // namespace
