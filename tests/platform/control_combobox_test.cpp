#include "platform/controls/ComboBox.h"
#include "platform/controls/DialogTemplate.h"

#include <QComboBox>
#include <QWidget>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::ComboBox;

// Filled the way the toolbar fills its chart-type box: add, then set the data of the index
// that addString returned.
void Fill(ComboBox& combo, const std::vector<std::pair<std::string, std::int64_t>>& entries) {
    for (const auto& [text, data] : entries)
        combo.setItemData(combo.addString(text), data);
}

TEST(ComboBox, ItemDataTravelsWithItsLineWhenSorted) {
    QWidget parent;
    ComboBox combo(&parent, platform::Sorted);
    Fill(combo, {{"Frequency", 0}, {"Hot Numbers", 1}, {"Cold Numbers", 3}, {"Forecast", 2}});

    const std::vector<std::pair<std::string, std::int64_t>> expected{
        {"Cold Numbers", 3}, {"Forecast", 2}, {"Frequency", 0}, {"Hot Numbers", 1}};
    ASSERT_EQ(combo.count(), 4);
    for (int i = 0; i < combo.count(); ++i) {
        EXPECT_EQ(combo.text(i), expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(combo.itemData(i), expected[static_cast<std::size_t>(i)].second);
    }
    EXPECT_EQ(combo.curSel(), -1) << "nothing is shown until the program selects";
    EXPECT_EQ(combo.findItemData(2), 1) << "item data stays with its line";
    EXPECT_EQ(combo.findItemData(7), -1);

    EXPECT_EQ(combo.selectString("Frequency"), 2);
    EXPECT_EQ(combo.itemData(combo.curSel()), 0);
    EXPECT_EQ(combo.selectString("fo"), 1) << "prefix, either case";
    EXPECT_EQ(combo.itemData(combo.curSel()), 2);
    EXPECT_EQ(combo.selectString("Pie"), -1);
    EXPECT_EQ(combo.curSel(), 1);

    EXPECT_EQ(combo.itemData(9), 0);
    combo.setItemData(9, 5); // ignored, no crash
    combo.setCurSel(7);
    EXPECT_EQ(combo.curSel(), -1);
}

TEST(ComboBox, UnsortedKeepsOrder) {
    QWidget parent;
    ComboBox combo(&parent, platform::NoStyle);
    Fill(combo, {{"One Ticket", 0}, {"Best Bets", 3}});
    EXPECT_EQ(combo.text(0), "One Ticket");
    EXPECT_EQ(combo.itemData(1), 3);
    combo.resetContent();
    EXPECT_EQ(combo.count(), 0);
}

TEST(ComboBox, NotifiesOnlyWhenTheUserPicks) {
    QWidget parent;
    ComboBox combo(&parent, platform::Sorted);
    Fill(combo, {{"One Ticket", 0}, {"Short Method", 1}});
    int picks = 0;
    combo.setOnSelectionChange([&picks] { ++picks; });
    combo.setCurSel(1);
    combo.selectString("One");
    EXPECT_EQ(picks, 0);

    emit combo.widget()->activated(1); // what a click on a line of the drop-down sends
    EXPECT_EQ(picks, 1);
}

} // namespace
