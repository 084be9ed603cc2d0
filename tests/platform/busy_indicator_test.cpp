#include "platform/controls/QtBusyIndicator.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

TEST(QtBusyIndicator, ShowsTheWaitCursorTheTextAndTheProgressUntilTheWorkEnds) {
    QMainWindow window;
    QStatusBar* bar = window.statusBar();
    platform::QtBusyIndicator indicator(&window);
    platform::BusyIndicator* previous = platform::InstallBusyIndicator(&indicator);
    {
        platform::BusyScope busy("Opening PICK6.db...");
        EXPECT_EQ(bar->currentMessage(), "Opening PICK6.db...");
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        busy.progress(25);
        busy.progress(60);
        EXPECT_EQ(bar->currentMessage(), "Opening PICK6.db... 60%");
    }
    platform::InstallBusyIndicator(previous);
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtBusyIndicator, AWindowWithoutStatusBarGetsNone) {
    QMainWindow window;
    platform::QtBusyIndicator indicator(&window);
    indicator.begin("Opening PICK6.db...");
    indicator.end();
    EXPECT_EQ(window.findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
