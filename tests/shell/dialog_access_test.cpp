#include "platform/controls/ControlSet.h"
#include "resources/ImportDialogs.h"
#include "resources/ListViewTemplates.h"
#include "resources/LotteryDialogs.h"
#include "resources/ShellDialogs.h"
#include "resources/StatisticsDialogs.h"
#include "resources/WheelingDialogs.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct NamedTemplate {
    const char* name;
    platform::DialogTemplate (*make)();
};

// Every dialog and view page of the program: whatever takes the keyboard focus must carry a
// name a screen reader can say, its own text or the label's beside it.
const NamedTemplate programTemplates[] = {
    {"About", resources::AboutDialogTemplate},
    {"NewLottery", resources::NewLotteryDialogTemplate},
    {"AddDrawing", resources::AddDrawingDialogTemplate},
    {"AddDrawingWithExtras", [] { return resources::AddDrawingDialogTemplate(2); }},
    {"EditDrawing", resources::EditDrawingDialogTemplate},
    {"DeleteDrawing", resources::DeleteDrawingDialogTemplate},
    {"Merge", resources::MergeDialogTemplate},
    {"FileMaintenance", resources::FileMaintenanceDialogTemplate},
    {"Compare", resources::CompareDialogTemplate},
    {"CompareWithPrizeTiers", [] { return resources::CompareDialogTemplate(2); }},
    {"HotNumbers", resources::HotNumbersDialogTemplate},
    {"HotNumbersWithExtraPool", [] { return resources::HotNumbersDialogTemplate(true); }},
    {"HighLow", resources::HighLowDialogTemplate},
    {"Import", resources::ImportDialogTemplate},
    {"ImportWithExtras", [] { return resources::ImportDialogTemplate(2); }},
    {"ImportSummary", resources::ImportSummaryDialogTemplate},
    {"WheelSystem", resources::WheelSystemDialogTemplate},
    {"Guarantee", resources::GuaranteeDialogTemplate},
    {"GuaranteedWheel", resources::GuaranteedWheelDialogTemplate},
    {"CheckTickets", resources::CheckTicketsDialogTemplate},
    {"CheckTicketsWithExtras", [] { return resources::CheckTicketsDialogTemplate(2); }},
};

TEST(DialogAccess, EveryFieldAndButtonHasAnAccessibleName) {
    for (const NamedTemplate& entry : programTemplates) {
        const platform::DialogTemplate dialog = entry.make();
        QWidget page;
        platform::ControlSet controls(dialog, &page);
        for (const platform::ControlTemplate& control : dialog.controls) {
            QWidget* widget = control.id >= 0 ? controls.widget(control.id) : nullptr;
            if (!widget)
                continue;
            SCOPED_TRACE(std::string(entry.name) + " control " + std::to_string(control.id));
            EXPECT_FALSE(widget->accessibleName().trimmed().isEmpty());
            EXPECT_NE(widget->accessibleName(), "of");
        }
    }
}

// Our dialog font is wider than the one the templates were laid out for: every text must
// still fit the room its template gives it, or its end is cut off on screen.
TEST(DialogAccess, EveryTextFitsItsControl) {
    for (const NamedTemplate& entry : programTemplates) {
        QWidget page;
        platform::ControlSet controls(entry.make(), &page);
        for (const QLabel* label : page.findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            SCOPED_TRACE(std::string(entry.name) + ": " + label->text().toStdString());
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(label->width()), label->height());
            else
                EXPECT_LE(label->sizeHint().width(), label->width());
        }
        for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(std::string(entry.name) + ": " + button->text().toStdString());
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
        }
        for (const QGroupBox* group : page.findChildren<QGroupBox*>()) {
            SCOPED_TRACE(std::string(entry.name) + ": " + group->title().toStdString());
            EXPECT_LE(group->minimumSizeHint().width(), group->width());
        }
    }
}

} // namespace
