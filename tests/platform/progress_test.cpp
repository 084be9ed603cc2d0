#include "platform/controls/Progress.h"

#include <QApplication>
#include <QProgressDialog>
#include <gtest/gtest.h>

namespace {

QProgressDialog* ProgressDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget))
            return dialog;
    return nullptr;
}

TEST(Progress, TheQtProgressGoesOnUntilCancelAndLeavesNoWindow) {
    {
        platform::ProgressScope progress("Importing drawings...", 1000);
        EXPECT_TRUE(progress.advance(10));
        QProgressDialog* dialog = ProgressDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), "Importing drawings...");
        dialog->cancel(); // what its Cancel button and Esc do
        EXPECT_FALSE(progress.advance(1000));
    }
    EXPECT_EQ(ProgressDialog(), nullptr);
}

} // namespace
