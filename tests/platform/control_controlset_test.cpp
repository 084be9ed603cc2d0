#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlSet.h"
#include "platform/controls/DialogTemplate.h"
#include "platform/controls/ListBox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::ControlKind;
using platform::ControlTemplate;

platform::DialogTemplate Fixture() {
    platform::DialogTemplate page;
    page.caption = "Fixture";
    page.rect = {0, 0, 200, 100};
    page.controls = {
        {ControlKind::Label, -1, "&Name:", {4, 4, 40, 8}},
        {ControlKind::Edit, 10, "", {48, 4, 60, 12}},
        {ControlKind::Label, -1, "Just text && more", {4, 20, 60, 8}},
        {ControlKind::CheckBox, 11, "&Sorted", {4, 32, 60, 10}},
        {ControlKind::Label, 20, "&Kind:", {4, 44, 40, 8}},
        {ControlKind::ComboBox, 12, "", {48, 44, 60, 50}, platform::Sorted},
        {ControlKind::ListBox, 13, "", {120, 4, 70, 60}, platform::NoTabStop},
        {ControlKind::DefaultButton, 1, "OK", {120, 80, 30, 14}},
        {ControlKind::Button, 2, "Cancel", {160, 80, 30, 14}, platform::Disabled},
    };
    return page;
}

platform::DialogTemplate OneControl(const ControlTemplate& control) {
    platform::DialogTemplate page;
    page.rect = {0, 0, 100, 20};
    page.controls = {control};
    return page;
}

TEST(ControlSet, PlacesControlsInDialogUnitsOfTheTemplateFont) {
    QWidget parent;
    platform::ControlSet controls(Fixture(), &parent);
    const platform::DialogUnits& units = controls.units();
    ASSERT_GT(units.averageCharWidth(), 0);
    EXPECT_EQ(controls.widget(10)->geometry(),
              QRect(48 * units.averageCharWidth() / 4, 4 * units.charHeight() / 8,
                    60 * units.averageCharWidth() / 4, 12 * units.charHeight() / 8));
    EXPECT_EQ(controls.size().width(), 200 * units.averageCharWidth() / 4);
    // The mapped font is a real sans face at a readable size, not the missing raster font.
    EXPECT_GE(controls.font().pointSize(), 9);
    EXPECT_NE(controls.font().family(), "MS Sans Serif");
    EXPECT_EQ(parent.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(parent.palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(ControlSet, LabelsNameTheFieldAfterThemAndTabFollowsTheTemplate) {
    QWidget parent;
    platform::ControlSet controls(Fixture(), &parent);
    auto* name = qobject_cast<QLabel*>(parent.findChildren<QLabel*>().value(0));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->buddy(), controls.widget(10));
    EXPECT_EQ(controls.widget(10)->accessibleName(), "Name:");
    EXPECT_EQ(controls.widget(12)->accessibleName(), "Kind:");
    EXPECT_EQ(controls.widget(11)->accessibleName(), "Sorted");
    EXPECT_EQ(controls.widget(1)->accessibleName(), "OK");

    // A label with no field after it shows "&&" as one ampersand.
    const QList<QLabel*> labels = parent.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == "Just text & more"; }));

    // Renaming a label renames its field for screen readers too.
    controls.setText(20, "&Type:");
    EXPECT_EQ(controls.widget(12)->accessibleName(), "Type:");
    EXPECT_EQ(controls.text(20), "&Type:");

    // Tab order: edit, check box, combo box, list box, OK, Cancel. The chain also passes
    // through labels and the inner parts of compound widgets, which Tab skips.
    const std::vector<int> fields{10, 11, 12, 13, 1, 2};
    std::vector<int> order;
    QWidget* next = controls.widget(10);
    for (int step = 0; step < 100 && order.size() < fields.size();
         ++step, next = next->nextInFocusChain())
        for (int id : fields)
            if (controls.widget(id) == next &&
                std::find(order.begin(), order.end(), id) == order.end())
                order.push_back(id);
    EXPECT_EQ(order, fields);
    EXPECT_EQ(controls.widget(13)->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(controls.widget(11)->focusPolicy(), Qt::StrongFocus);
}

TEST(ControlSet, AccessByIdAndStyles) {
    QWidget parent;
    platform::ControlSet controls(Fixture(), &parent);
    controls.setText(10, "Pick 6");
    EXPECT_EQ(controls.text(10), "Pick 6");
    EXPECT_FALSE(controls.isEnabled(2));
    controls.enable(2);
    EXPECT_TRUE(controls.isEnabled(2));
    controls.setCheck(11);
    EXPECT_TRUE(controls.isChecked(11));
    EXPECT_FALSE(controls.isChecked(10));
    EXPECT_TRUE(qobject_cast<QPushButton*>(controls.widget(1))->isDefault());

    ASSERT_NE(controls.listBox(13), nullptr);
    ASSERT_NE(controls.comboBox(12), nullptr);
    EXPECT_EQ(controls.listBox(12), nullptr);
    controls.comboBox(12)->addString("Zeta");
    controls.comboBox(12)->addString("Alpha");
    controls.setText(12, "Ze");
    EXPECT_EQ(controls.text(12), "Zeta");

    // Unknown ids read as empty and ignore writes.
    EXPECT_FALSE(controls.contains(99));
    EXPECT_EQ(controls.text(99), "");
    controls.setText(99, "x");
    EXPECT_EQ(controls.widget(99), nullptr);

    controls.focus(10);
    EXPECT_EQ(controls.focusedId(), 10);
}

TEST(ControlSet, PathLabelShowsItsTextAsItIsAndShortensItInTheMiddle) {
    QWidget parent;
    platform::ControlSet controls(
        OneControl({ControlKind::Label, 30, "", {4, 4, 80, 8}, platform::PathEllipsis}), &parent);
    const auto* label = qobject_cast<QLabel*>(controls.widget(30));
    ASSERT_NE(label, nullptr);

    controls.setText(30, "/home/R&D");
    EXPECT_EQ(label->text(), "/home/R&D");

    const std::string longPath = "/home/someone/" + std::string(200, 'x') + "/drawkeep";
    controls.setText(30, longPath);
    const QString shown = label->text();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width());
    EXPECT_TRUE(shown.startsWith("/home")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("drawkeep")) << shown.toStdString();
    EXPECT_EQ(controls.text(30), longPath);
    EXPECT_EQ(label->accessibleName().toStdString(), longPath);
}

TEST(ControlSet, NotifiesButtonsAndUserSelections) {
    QWidget parent;
    platform::ControlSet controls(Fixture(), &parent);
    std::vector<std::pair<int, platform::Notification>> seen;
    controls.setNotify([&seen](int id, platform::Notification n) { seen.emplace_back(id, n); });
    qobject_cast<QPushButton*>(controls.widget(1))->click();
    qobject_cast<QPushButton*>(controls.widget(2))->click(); // disabled: no notification
    qobject_cast<QCheckBox*>(controls.widget(11))->click();
    controls.comboBox(12)->addString("A");
    emit qobject_cast<QComboBox*>(controls.widget(12))->activated(0);
    EXPECT_EQ(seen, (std::vector<std::pair<int, platform::Notification>>{
                        {1, platform::Notification::Command},
                        {11, platform::Notification::Command},
                        {12, platform::Notification::SelectionChange}}));
}

// What a box enables follows its state, so every change notifies, by whatever means; setting
// the state it already has is no change.
TEST(ControlSet, ACheckBoxNotifiesEveryChangeOfItsState) {
    QWidget parent;
    platform::ControlSet controls(Fixture(), &parent);
    auto* box = qobject_cast<QCheckBox*>(controls.widget(11));
    ASSERT_NE(box, nullptr);
    int notified = 0;
    controls.setNotify([&notified](int id, platform::Notification n) {
        EXPECT_EQ(id, 11);
        EXPECT_EQ(n, platform::Notification::Command);
        ++notified;
    });
    struct Change {
        const char* how;
        std::function<void()> change;
        bool checked;
        int notifications;
    };
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(box)->actionInterface();
    ASSERT_NE(actions, nullptr);
    const std::vector<Change> changes{
        {"a click", [box] { box->click(); }, true, 1},
        {"the program", [&controls] { controls.setCheck(11, false); }, false, 1},
        {"the program, to the state it has", [&controls] { controls.setCheck(11, false); }, false,
         0},
        {"an assistive tool's toggle",
         [actions] { actions->doAction(QAccessibleActionInterface::toggleAction()); }, true, 1},
        {"the widget itself", [box] { box->toggle(); }, false, 1},
    };
    for (const Change& c : changes) {
        notified = 0;
        c.change();
        EXPECT_EQ(box->isChecked(), c.checked) << c.how;
        EXPECT_EQ(notified, c.notifications) << c.how;
    }
}

// Qt's read-only line edit refuses keys, but its accessibility interface edits it all the same.
TEST(ControlSet, AReadOnlyEditShowsOnlyWhatTheProgramPutThere) {
    QWidget parent;
    platform::ControlSet controls(
        OneControl({ControlKind::Edit, 40, "", {4, 4, 40, 12}, platform::ReadOnly}), &parent);
    controls.setText(40, "12");
    QWidget* edit = controls.widget(40);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(accessible, nullptr);
    QAccessibleEditableTextInterface* text = accessible->editableTextInterface();
    ASSERT_NE(text, nullptr);
    struct Attempt {
        const char* how;
        std::function<void()> attempt;
    };
    const std::vector<Attempt> attempts{
        {"a key",
         [edit] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
             QCoreApplication::sendEvent(edit, &press);
         }},
        {"an insert", [text] { text->insertText(0, "x"); }},
        {"a replacement", [text] { text->replaceText(0, 1, "x"); }},
        {"a deletion", [text] { text->deleteText(0, 1); }},
        {"a new value", [accessible] { accessible->setText(QAccessible::Value, "x"); }},
    };
    for (const Attempt& a : attempts) {
        a.attempt();
        EXPECT_EQ(controls.text(40), "12") << a.how;
    }
    controls.setText(40, "13");
    EXPECT_EQ(controls.text(40), "13");
}

} // namespace
